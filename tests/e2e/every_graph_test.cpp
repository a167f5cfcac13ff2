// Every graph type of the standard list and every method of the method list, then "New plot":
// it either draws or refuses with a message; it never crashes, hangs or leaves a silent blank.
// The table test pairs every graph entry (with those the two hidden modes add) with every method
// entry, one size and a size distribution, a plane wave and, where offered, a Gaussian beam.

#include "fixture.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "app/Widgets.h"
#include "beam/Beam.h"
#include "platform/Colour.h"
#include "run/Run.h"

namespace e2e {
namespace {

// The outcome of one New plot: drawn (a completed run) or refused with at least one message.
struct Outcome {
    bool completed = false;
    size_t messages = 0;
};

class EveryChoice : public Session {
protected:
    Outcome press()
    {
        dialogs->calls.clear();
        w->SetupState = 1;
        w->cmdNewPlot->click();
        return {w->SetupState == 0 && w->PlotType != 4, dialogs->messages().size()};
    }
};

TEST_F(EveryChoice, EachGraphTypeDrawsOrRefusesWithAMessage)
{
    start();
    const int n = w->cboGraph->count();
    ASSERT_GE(n, 57);
    QStringList refused;
    for (int i = 0; i < 57; ++i) {
        const QString text = w->cboGraph->itemText(i);
        SCOPED_TRACE(text.toStdString());
        w->cboGraph->setCurrentIndex(i);
        const Outcome o = press();
        EXPECT_TRUE(o.completed || o.messages > 0);
        if (!o.completed) refused << text;
    }
    std::printf("[ refused ] %d of 57 graph types: %s\n", int(refused.size()), qPrintable(refused.join("; ")));
    // Back to the first graph type and one wavelength (the colour graphs set several): the
    // default plot still works afterwards.
    w->cboGraph->setCurrentIndex(0);
    choose(w->cboWave, "1");
    EXPECT_TRUE(press().completed);
}

TEST_F(EveryChoice, EachMethodDrawsOrRefusesWithAMessage)
{
    start();
    QStringList refused;
    for (int i = 0; i < w->cboType->count(); ++i) {
        const QString text = w->cboType->itemText(i);
        SCOPED_TRACE(text.toStdString());
        w->cboType->setCurrentIndex(i);
        const Outcome o = press();
        EXPECT_TRUE(o.completed || o.messages > 0);
        if (!o.completed) refused << text;
    }
    std::printf("[ refused ] methods: %s\n", qPrintable(refused.join("; ")));
    w->cboType->setCurrentIndex(0);
    EXPECT_TRUE(press().completed);
}

// The chromaticity track of a distribution of sizes is drawn like the one of a single size.
TEST_F(EveryChoice, ChromaticityTrackOfASizeDistribution)
{
    start();
    choose(w->cboGraph, "CIE plot");
    choose(w->cboWave, "10");
    type(w->txtXmin, "137");
    type(w->txtXmax, "142");
    w->optDisp->click();
    ASSERT_TRUE(w->optDisp->isChecked());
    const Outcome o = press();
    EXPECT_TRUE(o.completed);
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    savePicture("cie_plot_disperse.png");
}

// ---- every graph entry x every method entry x size x illumination ------------------------------
//
// The expected answer of each row comes from the input checks a run must pass, written out here
// from the rules themselves (graph family, method code, wavelength count, distribution and
// illumination), not from what the program answers.

enum class Mode { Standard, Expert, Special };

struct GraphEntry {
    const char* text;
    int family;
    int sub;  // -1: the entry keeps the sub-type it finds
    Mode mode;
};

struct MethodEntry {
    const char* text;
    int code;
    bool special;
};

const GraphEntry kGraphs[] = {
    {"Intensity v. scattering angle", 1, -1, Mode::Standard},  // 3 in the "Watts/sq.m." unit
    {"Watts/sq. m. v. scattering angle", 1, 3, Mode::Standard},
    {"Phase function", 1, 2, Mode::Standard},
    {"CPDF", 1, 7, Mode::Standard},
    {"Scattering matrix", 1, 6, Mode::Standard},
    {"Scattering matrix: wavelength", 10, 2, Mode::Standard},
    {"Scattered power v. radius", 18, 1, Mode::Standard},
    {"Scattered power v. diameter", 18, 2, Mode::Standard},
    {"Scattered power v. wavelength", 18, 3, Mode::Standard},
    {"Intensity v. wavelength", 10, 1, Mode::Standard},
    {"Intensity v. radius", 11, 1, Mode::Standard},
    {"Intensity v. diameter", 11, 3, Mode::Standard},
    {"Intensity v. size parameter x", 11, 2, Mode::Standard},
    {"Intensity v. refractive index", 12, -1, Mode::Standard},
    {"Lee diagram: radius", 20, 1, Mode::Standard},
    {"Lee diagram: refractive index", 20, 2, Mode::Standard},
    {"Qext/Qsca/Qabs v. radius", 14, 1, Mode::Standard},
    {"Cext/Csca/Cabs v. radius", 14, 2, Mode::Standard},
    {"Qext/Qsca/Qabs v. diameter", 14, 5, Mode::Standard},
    {"Cext/Csca/Cabs v. diameter", 14, 6, Mode::Standard},
    {"Qext/Qsca/Qabs v. size x", 14, 3, Mode::Standard},
    {"Cext/Csca/Cabs v. size x", 14, 4, Mode::Standard},
    {"Qext/Qsca/Qabs v. wavelength", 15, 1, Mode::Standard},
    {"Cext/Csca/Cabs v. wavelength", 15, 2, Mode::Standard},
    {"Qback v. radius", 14, 7, Mode::Standard},
    {"Qback v. diameter", 14, 8, Mode::Standard},
    {"Qback v. size x", 14, 9, Mode::Standard},
    {"Qback v. wavelength", 15, 9, Mode::Standard},
    {"Qradar v. radius", 14, 10, Mode::Standard},
    {"Qradar v. diameter", 14, 11, Mode::Standard},
    {"Qradar v. size x", 14, 12, Mode::Standard},
    {"Qradar v. wavelength", 15, 12, Mode::Standard},
    {"Cradar v. radius", 14, 14, Mode::Standard},
    {"Cradar v. diameter", 14, 15, Mode::Standard},
    {"Cradar v. size x", 14, 16, Mode::Standard},
    {"Cradar v. wavelength", 15, 16, Mode::Standard},
    {"Asymmetry g v. radius", 16, 1, Mode::Standard},
    {"Asymmetry g v. size x", 16, 2, Mode::Standard},
    {"Asymmetry g v. wavelength", 16, 3, Mode::Standard},
    {"Albedo v. radius", 17, 1, Mode::Standard},
    {"Albedo v. size x", 17, 2, Mode::Standard},
    {"Albedo v. wavelength", 17, 3, Mode::Standard},
    {"Map: angle v. RI of sphere", 22, 1, Mode::Standard},
    {"Map: angle v. RI of medium", 22, 2, Mode::Standard},
    {"Map: angle v. imaginary RI", 23, 1, Mode::Standard},
    {"Map: angle v. radius", 24, 1, Mode::Standard},
    {"Map: angle v. diameter", 24, 2, Mode::Standard},
    {"Map: angle v. size x", 24, 3, Mode::Standard},
    {"Map: angle v. wavelength", 25, 1, Mode::Standard},
    {"Map: real RI v. imag RI", 28, 3, Mode::Standard},
    {"Map: RI v. size x", 26, 4, Mode::Standard},
    {"Map: Q v. RI & size x", 26, 1, Mode::Standard},
    {"Map: Q v. Imag RI & size x", 27, 1, Mode::Standard},
    {"Map: Q v. Real RI & Imag RI", 28, 1, Mode::Standard},
    {"Map: Q v. radius & wavelength", 28, 2, Mode::Standard},
    {"Impulse response", 19, 1, Mode::Standard},
    {"CIE plot", 1, 8, Mode::Standard},
    {"Debye analysis", 10, 10, Mode::Expert},
    {"Mie An Bn", 13, 2, Mode::Expert},
    {"Debye R121", 13, 3, Mode::Expert},
    {"Internal field", 21, 1, Mode::Special},
    {"Lee diagram: Mobius az", 20, 3, Mode::Special},
    {"Lee diagram: Mobius h", 20, 4, Mode::Special},
    {"Map: Mobius shift v. h & az", 29, 1, Mode::Special},
    {"Contour 2-angle", 1, 5, Mode::Special},
    {"Differential cross-section v. angle", 1, 4, Mode::Special},
    {"Map: Q1 v. RI and size x", 26, 2, Mode::Special},
    {"Convergence", 13, 1, Mode::Special},
    {"Qext/Qsca/Qabs impulse response", 15, 13, Mode::Special},
    {"Map: C v. radius & wavelength", 28, 5, Mode::Special},
};

const MethodEntry kMethods[] = {
    {"Mie", 1, false},
    {"Debye", 2, false},
    {"Rayleigh", 3, false},
    {"Airy", 5, false},
    {"Diffraction", 4, false},
    {"Descartes", 6, false},
    {"Young", 7, false},
    {"Young mod", 8, false},
    {"Young + Airy", 14, false},
    {"Surface wave", 11, false},
    {"Coated sphere", 13, false},
    {"Inhomogeneous sphere", 17, false},
    {"van de Hulst", 12, true},
    {"Aperture", 10, true},
    {"Huygens", 9, true},
    {"Diffraction new", 4, true},
    {"Resonant waves", 4, true},
    {"Multiple scattering", 18, true},
};

// The inputs of one row as they stand when "New plot" is pressed.
struct RowInputs {
    int family = 0, sub = 0, method = 0;
    int wavelengths = 1;  // the wavelength count as a number ("RGB" and its kind read as 0)
    bool disperse = false, gaussian = false;
    QString distribution;
    double radius = 0, lambda = 0, realIndex = 0, imagIndex = 0, p = 0;
    QString rays;
    double jMin = 0, jMax = 0;
    double xMin = 0, xMax = 0;
    bool iapws = false;  // a water model valid from 200 to 2000 nm, for the sphere or the medium
};

bool in(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// The start of the message with which the checks before the run refuse a row, in the order the
// checks are made; empty when the checks let the row run.
QString expectedRefusal(const RowInputs& r)
{
    const int g = r.family, m = r.method, sub = r.sub;
    if (m == 13 && in(g, {12, 22, 23, 26, 27})) return "Coated sphere calculations are not available for graph type";
    if (m == 17 && in(g, {12, 22, 23, 26, 27, 28}))
        return "Inhomogeneous sphere calculations are not available for graph type";
    if (m == 17 && r.wavelengths > 1) return "Inhomogeneous sphere calculations are limited to one wavelength";
    if (g == 14 && r.disperse && r.distribution != "Normal" && r.distribution != "Log-normal")
        return "Only Normal or Log-normal distributions are permissible for this graph type";
    // The internal field is formed for a plane wave only, whatever the method.
    if (r.gaussian && g == 21) return "Gaussian beam calculations are not available for graph type";
    if (r.gaussian && m > 2 && m != 8) return "Gaussian beam calculations are available only for";
    // Graphs of efficiencies: only the exact series of the sphere under a plane wave give them.
    const bool efficiencies = in(g, {14, 15, 16, 17, 27}) || (g == 26 && sub != 4) || (g == 28 && sub != 3);
    if (r.gaussian && efficiencies) return "Gaussian beam calculations are not available for graph type";
    if (efficiencies && !in(m, {1, 2, 3, 13, 17, 18})) return "Efficiencies are not computed by";
    if ((g == 1 || g == 19) && m != 1 && sub == 2) return "This graph type is available only for Mie calculations";
    if (g == 1 && sub >= 2 && sub <= 7 && r.wavelengths > 1)
        return "This graph type is available only for single wavelength calculations";
    if (g == 1 && sub == 8 && r.wavelengths < 10) return "This graph type requires at least 10 wavelengths";
    const bool wavelengthAxis = (g == 10 && sub == 1) || g == 15 || (g >= 16 && g <= 18 && sub == 3);
    if (wavelengthAxis && r.iapws && (r.xMin < 200 || r.xMax > 2000))
        return "IAPWS values are valid only for the 200 - 2000 nm band";
    if (r.disperse && g == 20 && (sub == 1 || sub == 2) && r.distribution != "Log-normal")
        return "Log-normal distribution must be used for Lee diagrams";
    if (r.disperse && g == 19) return "This graph cannot be drawn for a distribution of sizes";
    if ((m == 3 || m == 5) && r.imagIndex != 0)
        return "Complex values of refractive index are not valid for this calculation method";
    if (m == 2 && r.lambda > 0 && r.imagIndex * r.radius * 2 * M_PI / r.lambda > 100 && r.rays != "0")
        return "Debye rays for p > 0 are suppressed";
    if (m == 5 && r.rays != "Multiple" && r.p < 2) return "Airy theory is valid only for p > 1";
    if (m == 4 && !(r.realIndex > 1)) return "Refractive index must be greater than 1 for this calculation method";
    if (m == 11 && (r.jMin == 0 || r.jMax == 0 || r.jMin > r.jMax || r.jMin > 25 || r.jMax > 25 || r.p <= 0))
        return "J";  // one of the surface-wave order messages
    if (g == 20 && (sub == 3 || sub == 4) && (m < 5 || m > 8)) return "Mobius shifts are not valid for";
    // The Mobius-shift map is defined for the Airy method only and may say so.
    if (g == 29 && m != 5) return "The Mobius-shift map needs the method Airy";
    return {};
}

// Where the rules leave a case open, or a method gives up on the inputs it is handed, the program
// refuses with a message of its own. These are the refusals a row may meet besides the checks.
QStringList ownRefusals(const RowInputs& r)
{
    const int g = r.family, m = r.method, sub = r.sub;
    QStringList own;
    // A distribution of sizes: the size-distribution run has no call for the aperture model and
    // van de Hulst's approximation, and a multiple-scattering run replaces the whole driver; for
    // the radar cross-sections, the efficiency impulse response and the two-angle contour no sum
    // over the sizes is defined, nor for the scattering matrix against wavelength.
    if (r.disperse && (m == 10 || m == 12 || m == 18)) own << "This method cannot be used with a distribution of sizes";
    const bool distributionRun = r.disperse && (g == 1 || (g >= 10 && g <= 18 && g != 13 && !(g == 10 && sub == 10)));
    if (distributionRun && ((g == 1 && sub == 5) || (g == 10 && sub == 2) || (g == 14 && sub >= 14) ||
                            (g == 15 && (sub == 13 || sub == 16))))
        own << "This graph cannot be drawn for a distribution of sizes";
    // The aperture model and van de Hulst's approximation have no call in the sweeps, the maps
    // and the runs over several wavelengths.
    if (m == 10 || m == 12)
        own << "Aperture is not available for"
            << "van de Hulst is not available for"
            << "Aperture cannot calculate"
            << "van de Hulst cannot calculate";
    // The cloud of the multiple-scattering run is made of the angle graph computed before it.
    if (m == 18)
        own << "Run an angle graph over the angles of the cloud graph first"
            << "Multiple scattering cannot calculate";
    // The methods' own refusals of the inputs they get (too few rays or sources in the box that
    // holds a fixed angle for most graphs, an index outside the range of a ray theory, orders).
    if (m == 9) own << "The number of rays must lie between";
    if (m == 10) own << "The number of sources must be at least";
    if (m == 11) own << "Surface wave calculations";
    if (m == 5) own << "Airy theory";
    // The impulse response of the efficiencies is not drawn yet; its run says so.
    return own;
}

// One pairing: which list entries, and what came of "New plot".
struct Row {
    QString graph, method;
    bool disperse = false, gaussian = false;
    QString expected;  // the refusal the checks give, or empty
    QStringList own;   // the program's own refusals the row may meet
    bool drawn = false;
    QStringList messages;
    QString red;      // the controls a refused row left red
    QString numbers;  // what is wrong with the numbers of a drawn row, shown without a message
    bool says(const QString& start) const
    {
        return std::any_of(messages.begin(), messages.end(), [&](const QString& m) { return m.startsWith(start); });
    }
    bool saysOwn() const
    {
        return std::any_of(own.begin(), own.end(), [&](const QString& o) { return says(o); });
    }
};

struct Part {
    int graph;
    bool specialMethods;  // the methods the special mode adds, or the start-up methods
};

class EveryPairing : public Session, public ::testing::WithParamInterface<Part> {
protected:
    static constexpr QRgb kUntouched = 0xFF010203u;  // a colour the program never draws

    void enterModes(const GraphEntry& g, bool specialMethods)
    {
        if (g.mode == Mode::Expert)
            for (int code : w->ExpertKeyTable) {
                int k = code, s = 0;
                app::Form_KeyDown(*w, k, s);
            }
        if (g.mode == Mode::Special || specialMethods) specialMode();
    }
    static bool offered(const QWidget* c, const QWidget* top) { return c->isVisibleTo(top) && c->isEnabled(); }

    RowInputs inputs(const GraphEntry& g, const MethodEntry& m) const
    {
        RowInputs r;
        r.family = g.family;
        r.sub = g.sub < 0 ? w->GraphSubType : g.sub;
        r.method = m.code;
        const QString wave = w->cboWave->currentText();
        r.wavelengths =
            wave == "RGB" || wave == "Low" || wave == "Med." || wave == "High" ? 0 : int(app::ValueOf(w->cboWave));
        r.disperse = w->optDisp->isChecked();
        r.gaussian = w->mnuGaussian->isChecked();
        r.distribution = w->cboDistrib->currentText();
        r.radius = app::ValueOf(w->txtRadius);
        r.lambda = app::ValueOf(w->txtLambda);
        r.realIndex = app::ValueOf(w->txtRefractReal);
        r.imagIndex = app::ValueOf(w->txtRefractImag);
        r.rays = w->cboRays->currentText();
        r.p = app::ValueOf(w->cboRays);
        r.jMin = app::ValueOf(w->cboQmin);
        r.jMax = app::ValueOf(w->cboQmax);
        r.xMin = app::ValueOf(w->txtXmin);
        r.xMax = app::ValueOf(w->txtXmax);
        r.iapws = w->mnuRI_IAPWS->isChecked() || w->mnuRI_IAPWS2->isChecked();
        return r;
    }
    // Pixels of the picture that differ from its commonest colour: a blank frame has almost none.
    int drawnPixels() const
    {
        const QImage& img = w->canvas().image();
        std::map<QRgb, int> counts;
        int total = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2, ++total) ++counts[img.pixel(x, y) | 0xFF000000u];
        int most = 0;
        for (const auto& [c, n] : counts) most = std::max(most, n);
        return total - most;
    }
    // The graph rectangle as the press left it: a refused run must not have drawn there (the
    // size-distribution panel beside it may be refreshed by the checks).
    bool untouched() const
    {
        const QImage& img = w->canvas().image();
        const int x0 = platform::Canvas::toPixel(w->GraphLeft) + 2, x1 = platform::Canvas::toPixel(w->GraphRight) - 2;
        const int y0 = platform::Canvas::toPixel(w->GraphTop) + 2, y1 = platform::Canvas::toPixel(w->GraphBottom) - 2;
        for (int y = std::max(0, y0); y < std::min(img.height(), y1); y += 5)
            for (int x = std::max(0, x0); x < std::min(img.width(), x1); x += 5)
                if ((img.pixel(x, y) | 0xFF000000u) != kUntouched) return false;
        return true;
    }

    // Fewer points than the defaults of each graph: a few x points, map columns and diagram
    // steps, and smaller spheres where the x axis reaches large ones. The boxes are typed as a
    // user types them.
    void smallRun(const GraphEntry& g)
    {
        const int f = g.family, sub = w->GraphSubType;
        const double lo = app::ValueOf(w->txtXmin), hi = app::ValueOf(w->txtXmax);
        const bool sweep = (f >= 10 && f <= 18 && !(f == 10 && sub == 10) && !(f == 13 && sub == 1));
        if (sweep) {
            double top = hi;
            const bool radius = (f == 14 && in(sub, {1, 2, 7, 10, 14})) || (f >= 16 && f <= 18 && sub == 1);
            const bool diameter = (f == 14 && in(sub, {5, 6, 8, 11, 15})) || (f == 18 && sub == 2);
            const bool sizeX = (f == 14 && in(sub, {3, 4, 9, 12, 16})) || ((f == 16 || f == 17) && sub == 2);
            if (radius) top = std::min(hi, 3.0);
            if (diameter) top = std::min(hi, 6.0);
            if (sizeX) top = std::min(hi, 30.0);
            if (top != hi) type(w->txtXmax, QString::number(top));
            if (w->mnuXStepLog->isChecked()) setStep("6");
            else setStep(QString::number((top - lo) / 6));
        }
        // The Mobius-shift diagrams step the azimuth or the elevation in degrees: two columns.
        if (f == 20 && sub >= 3) {
            type(w->txtRmax, "20");
            type(w->txtRstep, "10");
        } else if (f == 20) {
            type(w->txtRstep, "4");
        }
        // The chromaticity track needs ten wavelengths at least; a user coming from another
        // graph family gives them after the graph is chosen.
        if (f == 1 && sub == 8) smallColourTrack();
        if (f == 19) type(w->txtXmin, QString::number(std::max(lo, hi - 10)));
        if (f == 10 && sub == 10) type(w->txtRadius, "3");
        if (f >= 22 && f <= 28 && app::ValueOf(w->txtF9_step) > 6) type(w->txtF9_step, "6");
        if (f == 28 && sub != 3 && !w->mnuXStepLog->isChecked() && app::ValueOf(w->cboStep) > 6) setStep("6");
    }
    void setStep(const QString& t) { setListText(w->cboStep, t); }

    // ---- the numbers behind the picture ----------------------------------------------------
    // Every result array the runs of the families write. Each is zeroed before a press (sizes
    // kept), so that what is found after it is what this run wrote.
    template <class F>
    void eachResult(F&& f)
    {
        for (auto* v : {&w->Curve1, &w->Curve2, &w->Curve3, &w->Curve4, &w->Curve5, &w->Curve6, &w->QImpulseCurve1,
                        &w->QImpulseCurve2, &w->QImpulseCurve3, &w->CoefCurveRe, &w->CoefCurveIm, &w->MultipleCurve1,
                        &w->MultipleCurve2, &w->MultipleCurve3})
            f(*v);
        for (auto* g : {&w->MapPerp, &w->MapPar}) f(g->data);
        for (auto* g : {&w->ColourSumPerp, &w->ColourSumPar, &w->MobiusMap}) f(g->data);
    }
    void clearResults()
    {
        eachResult([](auto& v) { std::fill(v.begin(), v.end(), 0); });
        for (auto& p : w->InternalField) p = {0, 0, 0};
        for (auto* a : {&w->S1Aux, &w->S2Aux})
            for (auto& c : *a) c = {0, 0};
    }
    template <class V>
    static bool allFinite(const V& v, std::size_t from = 0, std::size_t to = SIZE_MAX)
    {
        for (std::size_t i = from; i < std::min(to, v.size()); ++i)
            if (!std::isfinite(double(v[i]))) return false;
        return true;
    }
    template <class V>
    static bool anyNonZero(const V& v, std::size_t from = 0, std::size_t to = SIZE_MAX)
    {
        for (std::size_t i = from; i < std::min(to, v.size()); ++i)
            if (v[i] != 0) return true;
        return false;
    }
    // What is wrong with the numbers a drawn row shows: a value that is not finite anywhere in
    // the results, or a graph whose every curve (or map) is zero. Empty when all is well.
    QString drawnNumbersFault(const GraphEntry& g, const MethodEntry& m)
    {
        bool finite = true;
        eachResult([&](const auto& v) { finite = finite && allFinite(v); });
        for (const auto& p : w->InternalField)
            finite = finite && std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
        for (const auto* a : {&w->S1Aux, &w->S2Aux})
            for (const auto& c : *a) finite = finite && std::isfinite(c[0]) && std::isfinite(c[1]);
        if (!finite) return "a value that is not finite";

        const int f = g.family, sub = w->GraphSubType;
        bool shown = true;  // some number of the graph is not zero
        if (f == 1 && sub == 8) {
            // The chromaticity track is drawn from the colour sums of the run.
        } else if (f == 1 && sub == 5) {
            shown = anyNonZero(w->ColourSumPerp.data) || anyNonZero(w->ColourSumPar.data);
        } else if (f == 15 && sub == 13) {
            shown = anyNonZero(w->QImpulseCurve1) || anyNonZero(w->QImpulseCurve2) || anyNonZero(w->QImpulseCurve3);
        } else if (f == 10 && sub == 10) {
            shown = false;
            for (const auto& c : w->S1Aux) shown = shown || c[0] != 0 || c[1] != 0;
        } else if (f == 21) {
            shown = false;
            for (const auto& p : w->InternalField) shown = shown || p[2] != 0;
        } else if (f == 29) {
            shown = anyNonZero(w->MobiusMap.data);
        } else if (f == 19 || f == 20 || (f >= 22 && f <= 28)) {
            shown = anyNonZero(w->MapPerp.data) || anyNonZero(w->MapPar.data);
        } else if (f == 13 || m.code == 18) {
            // The coefficient and convergence graphs, and the cloud of the multiple scattering.
        } else {
            // A line graph: the series over the index range of the graph.
            const std::size_t from = std::size_t(std::max(0, w->XFirst)), to = std::size_t(std::max(0, w->XLast)) + 1;
            shown = false;
            for (const auto* v : {&w->Curve1, &w->Curve2, &w->Curve3, &w->Curve4, &w->Curve5, &w->Curve6})
                shown = shown || anyNonZero(*v, from, to);
        }
        return shown ? QString() : QString("every curve is zero");
    }

    // Sets the row up as a user would: the graph, then the method, then the size and the light.
    // Returns false when the window does not offer the row (the option is hidden or disabled).
    bool setUp(const GraphEntry& g, const MethodEntry& m, bool disperse, bool gaussian)
    {
        if (!w->mnuPlaneWave->isChecked()) beam::mnuPlaneWave_Click(*w);
        if (!w->optMono->isChecked()) w->optMono->click();
        // Through a graph of another family, as a user coming from it, so that the set-up of
        // this one writes its own defaults for every row.
        const GraphEntry& other = kGraphs[g.family == 1 ? 10 : 0];
        choose(w->cboGraph, other.text);
        w->PrevGraphType = other.family;
        w->PrevGraphSubType = other.sub;
        choose(w->cboGraph, g.text);
        EXPECT_EQ(w->GraphType, g.family);
        if (g.sub >= 0) {
            EXPECT_EQ(w->GraphSubType, g.sub);
        }
        // A choice of the method that the list already shows raises no change: pass through
        // another, as a user who picks the method again.
        if (w->cboType->currentText() == m.text) w->cboType->setCurrentIndex(w->cboType->currentIndex() == 0 ? 1 : 0);
        choose(w->cboType, m.text);
        smallRun(g);
        if (disperse) {
            if (!offered(w->optDisp, w.get())) return false;
            w->optDisp->click();
            if (w->cboN->isEnabled()) w->cboN->setEditText("5");
        }
        if (gaussian) {
            if (!w->mnuIllumination->isVisible() || !w->mnuGaussian->isVisible()) return false;
            beam::mnuGaussian_Click(*w);
        }
        return true;
    }

    Row press(const GraphEntry& g, const MethodEntry& m, bool disperse, bool gaussian)
    {
        Row row;
        row.graph = g.text;
        row.method = m.text;
        row.disperse = disperse;
        row.gaussian = gaussian;
        const RowInputs in = inputs(g, m);
        row.expected = expectedRefusal(in);
        row.own = ownRefusals(in);
        dialogs->calls.clear();
        w->canvas().image().fill(kUntouched);
        clearResults();
        w->SetupState = 1;
        w->cmdNewPlot->click();
        row.drawn = w->SetupState == 0;
        for (const auto& c : dialogs->messages()) row.messages << QString(c.prompt).replace(QChar(13), ' ');
        if (row.drawn && row.messages.isEmpty()) row.numbers = drawnNumbersFault(g, m);
        if (!row.drawn)
            for (QWidget* c : w->findChildren<QWidget*>())
                if (app::BackColorOf(c) == platform::RGB(255, 0, 0)) row.red += " " + c->objectName();
        return row;
    }
};

QString describe(const QString& graph, const QString& method, bool disperse, bool gaussian)
{
    return graph + " / " + method + (disperse ? " / Disperse" : " / Monodisperse") +
           (gaussian ? " / Gaussian beam" : " / plane wave");
}
QString describe(const Row& r) { return describe(r.graph, r.method, r.disperse, r.gaussian); }

TEST_P(EveryPairing, DrawsOrIsRefusedBeforeTheRunAsTheChecksSay)
{
    const GraphEntry& g = kGraphs[GetParam().graph];
    const bool specialMethods = GetParam().specialMethods;
    start();
    enterModes(g, specialMethods);
    // The graph entries that the modes add are in the list now.
    ASSERT_GE(w->cboGraph->findText(g.text), 0);

    QStringList refusals;
    int rows = 0;
    for (const MethodEntry& m : kMethods) {
        if (m.special != specialMethods) continue;
        for (bool disperse : {false, true})
            for (bool gaussian : {false, true}) {
                SCOPED_TRACE(describe(g.text, m.text, disperse, gaussian).toStdString());
                if (!setUp(g, m, disperse, gaussian)) continue;
                const Row r = press(g, m, disperse, gaussian);
                ++rows;
                const std::string said = r.messages.join(" | ").toStdString() + " [red:" + r.red.toStdString() + "]";
                if (r.expected.isEmpty()) {
                    // Allowed by the checks: it draws, or a refusal of its own says why.
                    EXPECT_TRUE(r.drawn || r.saysOwn()) << "refused: " << said;
                    if (r.drawn) {
                        EXPECT_GT(drawnPixels(), 500) << "a blank frame";
                        EXPECT_TRUE(r.numbers.isEmpty()) << "drawn without a word: " << r.numbers.toStdString();
                    }
                } else {
                    EXPECT_FALSE(r.drawn) << "expected the refusal " << r.expected.toStdString();
                    EXPECT_TRUE(r.says(r.expected) || r.saysOwn())
                        << "message: " << said << "\nexpected: " << r.expected.toStdString();
                    if (r.says(r.expected)) {
                        EXPECT_TRUE(untouched()) << "a refused run draws nothing";
                    }
                }
                if (!r.drawn)
                    refusals << describe(r) + ": " +
                                    (r.messages.isEmpty() ? QString("(no message)") : r.messages.join(" | "));
            }
    }
    EXPECT_GT(rows, 0);
    for (const QString& s : refusals) std::printf("[ refused ] %s\n", qPrintable(s));
}

std::vector<Part> everyPart()
{
    std::vector<Part> parts;
    for (int i = 0; i < int(std::size(kGraphs)); ++i) {
        parts.push_back({i, false});
        parts.push_back({i, true});
    }
    return parts;
}

std::string partName(const ::testing::TestParamInfo<Part>& info)
{
    std::string s;
    for (const char* c = kGraphs[info.param.graph].text; *c; ++c)
        s += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return s + (info.param.specialMethods ? "_special_methods" : "_methods") + "_" + std::to_string(info.param.graph);
}

INSTANTIATE_TEST_SUITE_P(AllEntries, EveryPairing, ::testing::ValuesIn(everyPart()), partName);

}  // namespace
}  // namespace e2e
