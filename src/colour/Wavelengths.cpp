// The number of wavelengths of a run, the wavelength set with its spectrum weights and colours,
// and the single-wavelength and spectral layouts of the window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <cstdint>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "colour/Colour.h"
#include "colour/Spectrum.h"
#include "graph/Graph.h"
#include "materials/Materials.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"
#include "selection/Selection.h"
#include "sizes/DistFile.h"

namespace colour {

using app::IsChecked;
using app::TextOf;
using app::ValueOf;

namespace {

// Matching is exact, case and the full stop of "Med." included. These entries get their count from
// NumberWavelengths instead of from a number in the text.
bool isNamedCount(const QString& t)
{
    return t == QLatin1String("RGB") || t == QLatin1String("High") || t == QLatin1String("Med.") ||
           t == QLatin1String("Low");
}

// A typed count the wavelength arrays cannot hold (or a 16-bit count cannot represent).
bool countRefused(const QString& t)
{
    // Named entries need no limit here: NumberWavelengths gives them at most 1000, which the
    // arrays hold.
    if (isNamedCount(t)) return false;
    const double v = platform::BoxValue(t);
    // 2000 passes and 2001 is refused. Zero and small negative counts pass too; lambdaN then
    // returns without building a set.
    return v > kMaxWavelengths || v < INT16_MIN;
}

// Rounds first, then saturates to the 16-bit range: 40000 gives 32767 and -40000 gives -32768.
int limitedCount(double v)
{
    const double r = platform::RoundHalfEven(v);
    // The negated test also catches NaN, which fails every ordered comparison, so it never reaches
    // the conversion to int, undefined for it.
    if (!(r >= INT16_MIN)) return r > 0 ? INT16_MAX : INT16_MIN;
    return r > INT16_MAX ? INT16_MAX : int(r);
}

// Int(q) limited to lo..hi; an infinite or huge quotient gives the upper limit.
int clampedQuotient(double q, int lo, int hi)
{
    // NaN has to be caught before the comparisons below, since both would be false and int(n)
    // would be undefined.
    if (std::isnan(q)) return lo;
    const double n = std::floor(q);
    return n < lo ? lo : (n > hi ? hi : int(n));
}

// A null widget is skipped, so the layouts can list their widgets without testing each one.
void show(QWidget* c, bool on)
{
    if (c) c->setVisible(on);
}

// The colour of wavelength i of the set: packed colour and fractions.
void setColour(app::MainWindow& w, int i, double lambda)
{
    double r = 0, g = 0, b = 0;
    colRGB2(w, lambda, r, g, b);
    const auto k = std::size_t(i);
    w.WavelengthRGB[k] = float(platform::RGB(r, g, b));
    // The fractions are the channels over 255, so 51 becomes 0.2. whitePoint reads these fractions
    // and not the packed colour.
    w.WavelengthR[k] = r / 255;
    w.WavelengthG[k] = g / 255;
    w.WavelengthB[k] = b / 255;
}

// The spectrum weight of `lambda` for the checked light source; `fallback` when none is checked.
double weightOf(app::MainWindow& w, double lambda, double fallback)
{
    // The tests run in order and the first checked source wins, so their order matters if more
    // than one is checked.
    if (IsChecked(w.mnuSpectrumLee)) return LeeWeight(lambda, w.SunSpectrumLee);
    if (IsChecked(w.mnuSpectrumWernand)) return WernandWeight(lambda, w.SunSpectrumWernand);
    if (IsChecked(w.mnuSpectrumWernand2))
        return ElevationWeight(lambda, ValueOf(w.dlogWernand->txtElevation), w.SunExtraterrestrial, w.SunTransmittance);
    if (IsChecked(w.mnuSpectrumFile)) return FileWeight(lambda, w.SpecFileLambda, w.SpecFileValue);
    if (IsChecked(w.mnuSpectrumFlat)) return 1;
    // The temperature comes from the state, not from the dialog; lambdaN refreshes it before it
    // asks for weights.
    if (IsChecked(w.mnuSpectrumBlackBody)) return BlackBodyWeight(lambda, w.BlackBodyTemp);
    return fallback;
}

// The white point of the set on the swatch Label4.
void whitePoint(app::MainWindow& w, int n)
{
    // The set counts from element 1 while these lists count from 0; both are filled in the same
    // loop so that each colour keeps its own weight.
    std::vector<Rgb> fractions;
    std::vector<double> weights;
    for (int i = 1; i <= n; ++i) {
        const auto k = std::size_t(i);
        fractions.push_back({w.WavelengthR[k], w.WavelengthG[k], w.WavelengthB[k]});
        weights.push_back(w.SpectrumWeightD[k]);
    }
    const Rgb s = WhitePoint(fractions, weights);
    if (w.Label4) app::SetBackColor(w.Label4, platform::RGB(s.r, s.g, s.b));
    if (app::IsShown(w.mnuHidden)) {
        show(w.Label4, true);
        if (w.lblDistance) {
            // Halves round upwards here: 127.5 is shown as 128.
            auto whole = [](double v) { return QString::number(qint64(std::floor(v + 0.5))); };
            w.lblDistance->setText(whole(s.r) + " " + whole(s.g) + " " + whole(s.b));
        }
    }
}

// Sets the window for several wavelengths. It relies on NumWavelengths being set already, and
// leaves SpectralLayout on so that singleLayout knows it has index boxes to bring back.
void spectralLayout(app::MainWindow& w, const QString& t)
{
    w.SpectralLayout = true;
    show(w.Label4, false);
    show(w.Label6, false);
    show(w.txtLambda, false);
    // The boxes for a fixed index stay visible only while the matching menu item is checked.
    const bool sphereFixed = IsChecked(w.mnuRI_Fixed1), mediumFixed = IsChecked(w.mnuRI_Fixed2);
    for (QWidget* c :
         {static_cast<QWidget*>(w.txtRefractReal), static_cast<QWidget*>(w.txtRefractImag),
          static_cast<QWidget*>(w.Label8), static_cast<QWidget*>(w.Label9), static_cast<QWidget*>(w.Label10)})
        show(c, sphereFixed);
    show(w.txtRefractMedium, mediumFixed);
    show(w.Label14, false);
    if (w.cboBright) {
        app::SetText(w.cboBright, "1");
        w.cboBright->setVisible(true);
    }
    if (w.Label18) {
        // A map keeps its own caption when its count of wavelengths changes.
        w.Label18->setText(selection::ColourListCaption(w.GraphType));
        w.Label18->setVisible(true);
    }
    // A typed 7 offers the components and an 8 does not. The three named entries are excluded by
    // their text, because the number read from the box does not tell their real count.
    const bool components = platform::BoxValue(t) <= 7 && t != QLatin1String("Low") && t != QLatin1String("Med.") &&
                            t != QLatin1String("High");
    if (w.chkComponents) {
        w.chkComponents->setEnabled(components);
        w.chkComponents->setChecked(components);
        w.chkComponents->setVisible(components);
    }
    if (IsChecked(w.mnuRadiusX) && w.NumWavelengths > 1) selection::mnuRadius_Click(w);
    show(w.lblSpectrum, true);
    show(w.lblSpectrumBand, true);
    // The handler runs while the item is still checked, before it is hidden. singleLayout shows
    // the item again but does not run the handler.
    if (IsChecked(w.mnuAverage)) graph::mnuAverage_Click(w);
    if (w.mnuAverage) w.mnuAverage->setVisible(false);
}

void singleLayout(app::MainWindow& w)
{
    w.NumWavelengths = 1;
    for (QWidget* c :
         {static_cast<QWidget*>(w.Label4), static_cast<QWidget*>(w.Label6), static_cast<QWidget*>(w.txtLambda)})
        show(c, true);
    // The index boxes and their captions come back from the spectral layout.
    if (w.SpectralLayout) {
        for (QWidget* c :
             {static_cast<QWidget*>(w.txtRefractReal), static_cast<QWidget*>(w.txtRefractImag),
              static_cast<QWidget*>(w.txtRefractMedium), static_cast<QWidget*>(w.Label8),
              static_cast<QWidget*>(w.Label9), static_cast<QWidget*>(w.Label10), static_cast<QWidget*>(w.Label14)})
            show(c, true);
    }
    // Cleared only after the test above, which would otherwise not restore the index boxes.
    w.SpectralLayout = false;
    // The box is read before the calls below because RefRel takes this wavelength as its argument.
    w.Wavelength = ValueOf(w.txtLambda);
    materials::txtLambda_change(w);
    materials::RefRel(w, w.Wavelength);
    show(w.cboBright, false);
    show(w.Label18, false);
    if (w.chkComponents) {
        w.chkComponents->setEnabled(false);
        w.chkComponents->setChecked(false);
        w.chkComponents->setVisible(false);
    }
    if (w.mnuRadiusX) w.mnuRadiusX->setVisible(true);
    show(w.lblSpectrum, false);
    show(w.lblSpectrumBand, false);
    // cboWave_Click has just shown this menu for every accepted count; a single wavelength hides
    // it again.
    if (w.mnuSpectrum) w.mnuSpectrum->setVisible(false);
    if (w.mnuAverage) w.mnuAverage->setVisible(true);
}

}  // namespace

// Turns the text of cboWave into NumWavelengths. It may also overwrite MeanRadius, which the named
// counts divide into.
void NumberWavelengths(app::MainWindow& w)
{
    // A size-distribution file sets the size the spectral counts scale with: the mean of its
    // first and last row radius (the bin centres of a non-uniform table).
    const int rows = w.DistFileRows;
    if (app::IsChecked(w.optDisp) && TextOf(w.cboDistrib) == QLatin1String("Data from file") && rows >= 1) {
        const auto& r = w.DistFileMode == sizes::LayoutNonUniform ? w.DistFileRMid : w.DistFileRMin;
        // Rows count from 1, so the last row needs more than `rows` elements. First and last radii
        // of 2 and 6 give a mean of 4.
        if (std::size_t(rows) < r.size()) w.MeanRadius = (double(r[1]) + double(r[std::size_t(rows)])) / 2;
    }
    const QString t = TextOf(w.cboWave);
    const double r = w.MeanRadius;
    // The named counts fall as the radius grows, within limits. For "High", a radius of 10 gives
    // 600, 1 gives 6000 cut to 1000, and 500 gives 12 raised to 30. A radius of 0 gives an
    // infinite quotient and so the upper limit.
    if (t == QLatin1String("RGB")) w.NumWavelengths = 3;
    else if (t == QLatin1String("High")) w.NumWavelengths = clampedQuotient(6000 / r, 30, 1000);
    else if (t == QLatin1String("Med.")) w.NumWavelengths = clampedQuotient(3000 / r, 10, 300);
    else if (t == QLatin1String("Low")) w.NumWavelengths = clampedQuotient(1000 / r, 7, 100);
    else w.NumWavelengths = limitedCount(platform::BoxValue(t));
}

// Builds the set in dependent order: the count, the band, the wavelengths, then a colour and a
// weight for each one. Calling NumberWavelengths first replaces the provisional count that
// cboWave_Click stores.
void lambdaN(app::MainWindow& w)
{
    NumberWavelengths(w);
    const int n = w.NumWavelengths;
    if (n == 1) {
        // A single wavelength gets its colour in slot 1; the weights and the band stay as they
        // were.
        setColour(w, 1, w.Wavelength);
        return;
    }
    // A count the arrays cannot hold builds nothing (the run check refuses it).
    if (n < 1 || n > kMaxWavelengths) return;
    // The dialog holds nanometres and the set micrometres: 700 becomes 0.70.
    w.BandMax = float(ValueOf(w.dlogSpectrumBand->txtSpectrumMax) / 1000);
    w.BandMin = float(ValueOf(w.dlogSpectrumBand->txtSpectrumMin) / 1000);
    if (TextOf(w.cboWave) == QLatin1String("RGB")) {
        // Slots 1..3 are red, green and blue at fixed wavelengths, whatever the band.
        w.Wavelengths[1] = 0.65;
        w.Wavelengths[2] = 0.51;
        w.Wavelengths[3] = 0.44;
        w.WavelengthRGB[0] = 0;
    } else {
        // Each wavelength is the middle of one of n equal slices, so the band ends are not used
        // themselves. For 0.38..0.70 and n = 4 the slice is 0.08 and the set is 0.42, 0.50, 0.58,
        // 0.66.
        const double delta = (double(w.BandMax) - double(w.BandMin)) / n;
        for (int i = 1; i <= n; ++i) w.Wavelengths[std::size_t(i)] = w.BandMin + (i - 0.5) * delta;
    }
    if (IsChecked(w.mnuSpectrumBlackBody)) w.BlackBodyTemp = float(ValueOf(w.dlogBlackBody->txtBlackBody));
    for (int i = 1; i <= n; ++i) {
        const auto k = std::size_t(i);
        const double lambda = w.Wavelengths[k];
        setColour(w, i, lambda);
        // The old weight is the fallback, so with no light source checked the weights are kept.
        w.SpectrumWeight[k] = float(weightOf(w, lambda, w.SpectrumWeight[k]));
        // Copied from the float, so both arrays hold the same rounded value.
        w.SpectrumWeightD[k] = w.SpectrumWeight[k];
    }
    if (platform::BoxValue(TextOf(w.cboWave)) > 1) whitePoint(w, n);
}

void cboWave_Change(app::MainWindow& w) { cboWave_Click(w); }

// Applies a new choice of count: it refuses or accepts the text, marks the results as outdated,
// chooses the layout, and builds the set when the number read exceeds 1.
void cboWave_Click(app::MainWindow& w)
{
    const QString t = TextOf(w.cboWave);
    // A refused count returns before anything else changes, so the previous count and layout stay
    // in force.
    if (countRefused(t)) {
        app::SetBackColor(w.cboWave, platform::vbRed);
        w.WaveCountRefused = true;
        return;
    }
    // The flag is read here before it is cleared below, so that a box turned red by a refusal
    // becomes white again whatever the plot type.
    if (w.PlotType < run::PlotNew || w.WaveCountRefused) app::SetBackColor(w.cboWave, platform::vbWhite);
    w.WaveCountRefused = false;
    graph::HideReplot(w);
    if (w.cmdOverPlot) w.cmdOverPlot->setVisible(false);
    graph::RequireNewPlot(w);
    if (w.mnuSpectrum) w.mnuSpectrum->setVisible(true);

    // Set before the layouts because spectralLayout tests it.
    w.NumWavelengths = limitedCount(platform::BoxValue(t));
    w.QscaResult = 0;
    // Set before the layouts change chkComponents: in this state chkComponents_Click does not
    // replot.
    w.SetupState = app::RecalcNeeded;

    // From the Lee diagram family upwards even a count of 1 takes the spectral layout.
    const bool lee = w.GraphType >= selection::FamilyLeeDiagram;
    if (t != QLatin1String("1") || lee) spectralLayout(w, t);
    else singleLayout(w);

    // Must follow spectralLayout, which may have shown the components box and has hidden the
    // wavelength box that a count of 1 needs here.
    if (w.GraphType == selection::FamilyLeeDiagram) {
        if (w.chkComponents) {
            w.chkComponents->setEnabled(false);
            w.chkComponents->setChecked(false);
            w.chkComponents->setVisible(false);
        }
        if (w.GraphSubType == selection::lee::RefractiveIndex) {
            show(w.txtRefractReal, false);
            show(w.Label9, false);
        }
        if (t == QLatin1String("1")) {
            show(w.txtLambda, true);
            show(w.Label4, true);
            show(w.Label6, true);
        }
    }
    if (platform::BoxValue(t) > 1) lambdaN(w);
}

void chkComponents_Click(app::MainWindow& w)
{
    // Replots only when no recalculation is pending, and then only for a new plot or while a file
    // is loading.
    if (w.SetupState != app::RecalcNeeded && (w.PlotType == run::PlotNew || w.LoadingFile == 1))
        graph::cmdReplot_Click(w);
}

// ---- colours of light ------------------------------------------------------------------------

void colRGB2(app::MainWindow& w, double lambda, double& R3, double& g3a, double& b3)
{
    // With the menu item unchecked a null table is passed, so the eye sensitivity table plays no
    // part in the colour.
    const Rgb c = WavelengthColour(lambda, IsChecked(w.mnuEyeSensitivity) ? &w.EyeSensitivityTable : nullptr);
    R3 = c.r;
    g3a = c.g;
    b3 = c.b;
}

// Takes no window, so unlike colRGB2 it does not depend on the eye sensitivity menu.
void colrgb3(double lambda, double& R3, double& g3a, double& b3)
{
    const Rgb c = LocusColour(lambda);
    R3 = c.r;
    g3a = c.g;
    b3 = c.b;
}

void mnuEyeSensitivity_Click(app::MainWindow& w)
{
    // Only a checkable action can be checked, so this comes before the toggle. Stored colours are
    // not rebuilt here; colRGB2 reads the new state at its next call.
    w.mnuEyeSensitivity->setCheckable(true);
    w.mnuEyeSensitivity->setChecked(!w.mnuEyeSensitivity->isChecked());
}

}  // namespace colour
