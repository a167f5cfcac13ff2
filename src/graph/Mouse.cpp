// Mouse clicks on the graph: read-outs, the zoom hand-off and the impulse-response pick.
#include "graph/Mouse.h"
#include "graph/Graph.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/MainWindow.h"
#include "graph/Internal.h"
#include "numerics/Complex.h"
#include "numerics/Trig.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "selection/GraphFamily.h"

namespace graph {

using namespace detail;

namespace {

using numerics::kPi;
const QChar kDegree(0x00B0);

// Which stored values an angle read-out shows.
enum class AngleSource { None, Amplitude, Intensity, Watts };

// An index outside the stored values reads as 0, so a shorter companion curve gives a zero in the
// read-out and not an access past its end.
double at(const std::vector<double>& v, int i) { return i >= 0 && std::size_t(i) < v.size() ? v[std::size_t(i)] : 0.0; }

// Gives the modulus of one stored amplitude from its real and imaginary parts, with the same rule
// as at(): outside the array the result is 0.
double modulusAt(const numerics::AmplitudeArray& s, int i)
{
    if (i < 0 || std::size_t(i) >= s.size()) return 0.0;
    double r = 0;
    numerics::ComplexAbs(s[std::size_t(i)][0], s[std::size_t(i)][1], r);
    return r;
}

// The last stored index of a source (0 when nothing is stored).
int storedLast(app::MainWindow& w, AngleSource src)
{
    // Where a source has two curves the shorter one decides, so the index returned exists in both.
    // A size of 182 gives 181. With no source chosen Curve1 still supplies the grid, and the click
    // can snap to an angle although both values read 0.
    std::size_t n = 0;
    switch (src) {
        case AngleSource::Amplitude: n = std::min(w.S1Amp.size(), w.S2Amp.size()); break;
        case AngleSource::Intensity: n = std::min(w.Curve1.size(), w.Curve2.size()); break;
        case AngleSource::Watts: n = std::min(w.Curve4.size(), w.Curve5.size()); break;
        case AngleSource::None: n = w.Curve1.size(); break;
    }
    return n == 0 ? 0 : int(std::min<std::size_t>(n - 1, 2000000000));
}

// Clamps a point index to the computed points that are stored (1 .. last); false when there is
// no stored point at all.
bool clampIndex(app::MainWindow& w, int last, int& i)
{
    // Element 0 is not a computed point, so an array holding nothing else counts as empty.
    if (last < 1) return false;
    int lo = 1, hi = last;
    // On an angle grid only CalcFirst .. CalcLast were computed.
    if (w.CalcFirst >= 1 && w.CalcLast >= w.CalcFirst) {
        // With last = 181 and a computed range of 11 to 51, a click at index 3 becomes 11 and one
        // at 90 becomes 51. The inner minimum keeps lo within the stored points when CalcFirst
        // lies beyond them.
        lo = std::max(lo, std::min(w.CalcFirst, last));
        hi = std::min(hi, w.CalcLast);
        // std::clamp requires lo not to exceed hi, so a range that has collapsed is reduced to the
        // single point lo.
        if (hi < lo) hi = lo;
    }
    i = std::clamp(i, lo, hi);
    return true;
}

// Both values start at 0 and stay so when no source applies. The Watts values sit in Curve4 and
// Curve5, apart from the intensities in Curve1 and Curve2.
void readAngleValues(app::MainWindow& w, AngleSource src, int i, double& y1, double& y2)
{
    y1 = y2 = 0;
    switch (src) {
        case AngleSource::Amplitude:
            y1 = modulusAt(w.S1Amp, i);
            y2 = modulusAt(w.S2Amp, i);
            break;
        case AngleSource::Intensity:
            y1 = at(w.Curve1, i);
            y2 = at(w.Curve2, i);
            break;
        case AngleSource::Watts:
            y1 = at(w.Curve4, i);
            y2 = at(w.Curve5, i);
            break;
        case AngleSource::None: break;
    }
}

// Takes the radio button as a pointer to member, so the missing dialog is tested in one place and
// simply counts as "not chosen".
bool unitIs(app::MainWindow& w, QRadioButton* graph::dlogIntensity::*member)
{
    return w.dlogIntensity && IsChecked(w.dlogIntensity->*member);
}

// A click above or below a rectangular graph (or outside a polar one) erases the read-out.
void eraseReadout(app::MainWindow& w)
{
    // The replot redraws the graph without the marker and is skipped when no marker is up. The
    // flag is cleared after it, so it is 0 on return in either case.
    if (w.MarkerShown == 1) cmdReplot_Click(w);
    w.MarkerShown = 0;
}

// Uses MarkerX as it stands, so the caller must have moved it to the snapped point first. Colour
// and line style are put back, because later drawing on the same canvas would otherwise come out
// red and dotted.
void drawVerticalMarker(app::MainWindow& w)
{
    platform::Canvas& c = w.canvas();
    c.ForeColor = platform::vbRed;
    c.DrawStyle = platform::vbDot;
    c.Line(w.MarkerX, w.GraphTop, w.MarkerX, w.GraphBottom);
    c.ForeColor = platform::vbBlack;
    c.DrawStyle = platform::vbSolid;
}

// The first angle of the stored angle grid: 0 for plane waves (and beams from 0), -180 for a
// beam calculation over -180 .. 180.
double angleGridOrigin(app::MainWindow& w)
{
    if (IsChecked(w.mnuPlaneWave)) return 0;
    return w.CalcXMin < 0 ? -180 : 0;
}

// The hit test of the rectangular read-outs: the marker takes the click in whole twips; a click
// left or right of the graph leaves a read-out alone, one above or below erases it. True when
// the click lies on the graph.
bool hitGraph(app::MainWindow& w, float x, float y)
{
    // MarkerX and MarkerY are overwritten even when the click misses. The horizontal test comes
    // first, so a click both left of and above the graph leaves the read-out alone.
    w.MarkerX = roundIndex(x);
    w.MarkerY = roundIndex(y);
    if (w.MarkerX < w.GraphLeft || w.MarkerX > w.GraphRight) return false;
    if (w.MarkerY < w.GraphTop || w.MarkerY > w.GraphBottom) {
        eraseReadout(w);
        return false;
    }
    return true;
}

// Turns the click into an angle, snaps it to the nearest stored point, reads that point's values,
// replots to remove the previous marker and then draws the new one. The lines returned are those
// printed, and an empty list means that nothing was read.
std::vector<ReadoutLine> rectangularAngleReadout(app::MainWindow& w, float x, float y)
{
    if (!hitGraph(w, x, y)) return {};
    const double span = w.XMax - w.XMin;
    const double width = w.GraphRight - w.GraphLeft;
    // Written as a negated comparison so that a step that is not a number is refused along with
    // zero and negative ones. The other two tests protect the divisions below.
    if (!(w.XStep > 0) || span == 0 || width == 0) return {};

    // Which values: a later rule overrides an earlier one.
    namespace angle = selection::angle;
    const int sub = w.GraphSubType;
    AngleSource src = AngleSource::None;
    // Because each of the three tests can overwrite the one before, an intensity graph with the
    // Watts unit chosen ends up reading Watts.
    if (sub == angle::PhaseFunction || unitIs(w, &graph::dlogIntensity::optStheta)) src = AngleSource::Amplitude;
    if (sub == angle::Intensity || unitIs(w, &graph::dlogIntensity::optStheta2)) src = AngleSource::Intensity;
    if (sub == angle::Watts || unitIs(w, &graph::dlogIntensity::optWatts)) src = AngleSource::Watts;

    // The x value at the click, snapped to the stored grid (index 1 at the grid's first angle).
    const double X = w.XMin + (w.MarkerX - w.GraphLeft) * span / width;
    const double origin = angleGridOrigin(w);
    // With origin 0 and a step of 0.5, a click at 30.3 gives 60.6 + 0.5 = 61.1, so k = 61, the
    // index is 62 and the angle shown is 30.5.
    const double k = floorDec((X - origin) / w.XStep + 0.5);
    int i = roundIndex(k + 1);
    if (!clampIndex(w, storedLast(w, src), i)) return {};
    // The angle is worked out from the index after clamping, so it belongs to the values printed
    // even if the click lay outside the computed range.
    const double A = round12(origin + (i - 1) * w.XStep);

    w.MarkerShown = 1;
    w.MarkerX = roundIndex(w.GraphLeft + (A - w.XMin) / span * width);
    double y1 = 0, y2 = 0;
    readAngleValues(w, src, i, y1, y2);

    // The replot has to come before the text and the marker are drawn, since it would wipe them.
    // The flag is set again afterwards, so it is 1 on return whatever the replot did with it.
    cmdReplot_Click(w);
    w.MarkerShown = 1;
    auto lines = AngleReadoutLines(w.MarkerX, w.MarkerY, A, y1, y2);
    PrintReadout(w.canvas(), lines, platform::vbBlack);
    drawVerticalMarker(w);
    return lines;
}

// Reads the direction of the click from the centre of the polar graph; the distance only decides
// whether the click counts. As in the rectangular case, values are looked up first, then the graph
// is replotted and the ray and texts go on top.
std::vector<ReadoutLine> polarAngleReadout(app::MainWindow& w, float x, float y)
{
    const double dx = x - w.PolarCentreX;
    const double dy = y - w.PolarCentreY;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r >= w.PolarRadius) {
        eraseReadout(w);
        return {};
    }
    if (!(w.XStep > 0)) return {};

    // Direction: 0 to the right of the centre, pi/2 below it, pi to the left, 3 pi/2 above.
    double phi = 0;
    // Level with the centre dx / dy cannot be formed, so this case is settled by the sign of dx
    // alone. The centre itself counts as direction 0. Below it, dx = dy gives pi/2 - pi/4 = pi/4,
    // so the angle grows clockwise on the screen.
    if (dy == 0) phi = dx >= 0 ? 0 : kPi;
    else if (dy > 0) phi = kPi / 2 - std::atan(dx / dy);
    else phi = 3 * kPi / 2 - std::atan(dx / dy);

    const bool planeWave = IsChecked(w.mnuPlaneWave);
    double D = 0;
    if (planeWave) {
        // Taking the arc cosine of the cosine folds the full circle onto 0 to 180 degrees: a click
        // straight above the centre, at 3 pi/2, reads the point for 90, the same one as a click
        // straight below.
        D = numerics::ArcCos(std::cos(phi)) * 180 / kPi;
    } else {
        D = phi * 180 / kPi;
        if (w.XMin < 0) D += 180;
    }
    const double k = floorDec(D / w.XStep + 0.5);
    double A = round12(k * w.XStep);
    int i = roundIndex(k + 1);
    const int p = w.PointsPer90;
    if (i < 0) i += 2 * p + 1;
    if (i > 2 * p + 1 && planeWave) i -= 2 * p - 1;

    // Just two sources are used on the polar graph: amplitudes when that unit is chosen,
    // intensities in every other case.
    const AngleSource src =
        unitIs(w, &graph::dlogIntensity::optStheta) ? AngleSource::Amplitude : AngleSource::Intensity;
    const int wanted = i;
    if (!clampIndex(w, storedLast(w, src), i)) return {};
    // The angle is recomputed only when clamping moved the index; otherwise it already matches the
    // point.
    if (i != wanted) A = round12((i - 1) * w.XStep);  // the point actually shown
    double y1 = 0, y2 = 0;
    readAngleValues(w, src, i, y1, y2);

    w.MarkerShown = 1;
    cmdReplot_Click(w);
    w.MarkerShown = 1;
    platform::Canvas& c = w.canvas();
    c.ForeColor = platform::vbRed;
    c.DrawStyle = platform::vbDot;
    // The ray follows the direction clicked, not the snapped angle, so it can differ slightly from
    // the angle printed.
    c.Line(w.PolarCentreX + w.PolarRadius * std::cos(phi), w.PolarCentreY + w.PolarRadius * std::sin(phi),
           w.PolarCentreX, w.PolarCentreY);
    // Above the centre the angle is counted the other way round.
    auto lines = AngleReadoutLines(x, y, dy < 0 ? 360 - A : A, y1, y2);
    PrintReadout(c, lines, platform::vbRed);
    c.ForeColor = platform::vbBlack;
    c.DrawStyle = platform::vbSolid;
    return lines;
}

// ---- texts of the x-scan read-out ----------------------------------------------------------

struct XLabel {
    // A null label means that the graph has no x value to name; ScanReadoutLines then leaves that
    // line out.
    const char* label = nullptr;
    const char* unit = "";
};

bool oneOf(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// Sub-type numbers have a meaning only within their family, so the family is chosen first. A
// combination not listed gives an empty XLabel and no error.
XLabel xLabelOf(int g, int sub)
{
    namespace sel = selection;
    namespace es = selection::efficiencySize;
    namespace ew = selection::efficiencyWavelength;
    const XLabel radius{"Radius = ", " um"}, size{"x = ", ""}, diameter{"Diameter = ", " um"},
        wavelength{"Wavelength = ", " nm"}, index{"Refractive index = ", ""};
    switch (g) {
        case sel::FamilyWavelength: return wavelength;
        case sel::FamilySize:
            return sub == sel::sizeScan::Radius          ? radius
                   : sub == sel::sizeScan::SizeParameter ? size
                   : sub == sel::sizeScan::Diameter      ? diameter
                                                         : XLabel{};
        case sel::FamilyRefractiveIndex: return index;
        case sel::FamilyEfficiencyVsSize:
            if (oneOf(sub, {es::QRadius, es::CRadius, es::QbackRadius, es::QradarRadius, es::CradarRadius}))
                return radius;
            if (oneOf(sub, {es::QSizeParameter, es::CSizeParameter, es::QbackSizeParameter, es::QradarSizeParameter,
                            es::CradarSizeParameter}))
                return size;
            if (oneOf(sub, {es::QDiameter, es::CDiameter, es::QbackDiameter, es::QradarDiameter, es::CradarDiameter}))
                return diameter;
            return {};
        case sel::FamilyEfficiencyVsWavelength:
            return oneOf(sub, {ew::Q, ew::C, ew::Qback, ew::Qradar, ew::Cradar}) ? wavelength : XLabel{};
        case sel::FamilyAsymmetry:
        case sel::FamilyAlbedo:
            return sub == sel::sweep::Radius          ? radius
                   : sub == sel::sweep::SizeParameter ? size
                   : sub == sel::sweep::Wavelength    ? wavelength
                                                      : XLabel{};
        case sel::FamilyScatteredPower:
            return sub == sel::power::Radius       ? radius
                   : sub == sel::power::Diameter   ? diameter
                   : sub == sel::power::Wavelength ? wavelength
                                                   : XLabel{};
        default: return {};
    }
}

// The value lines of an efficiency read-out.
enum class EfficiencyRow { None, Q, C, Qback, Qradar, Cradar };

EfficiencyRow efficiencyRow(int g, int sub)
{
    namespace es = selection::efficiencySize;
    namespace ew = selection::efficiencyWavelength;
    if (g == selection::FamilyEfficiencyVsSize) {
        if (oneOf(sub, {es::QRadius, es::QSizeParameter, es::QDiameter})) return EfficiencyRow::Q;
        if (oneOf(sub, {es::CRadius, es::CSizeParameter, es::CDiameter})) return EfficiencyRow::C;
        if (oneOf(sub, {es::QbackRadius, es::QbackDiameter, es::QbackSizeParameter})) return EfficiencyRow::Qback;
        if (oneOf(sub, {es::QradarRadius, es::QradarDiameter, es::QradarSizeParameter})) return EfficiencyRow::Qradar;
        if (oneOf(sub, {es::CradarRadius, es::CradarDiameter, es::CradarSizeParameter})) return EfficiencyRow::Cradar;
    } else if (g == selection::FamilyEfficiencyVsWavelength) {
        switch (sub) {
            case ew::Q: return EfficiencyRow::Q;
            case ew::C: return EfficiencyRow::C;
            case ew::Qback: return EfficiencyRow::Qback;
            case ew::Qradar: return EfficiencyRow::Qradar;
            case ew::Cradar: return EfficiencyRow::Cradar;
            default: break;
        }
    }
    // The asymmetry and albedo families end here too, so their read-out consists of the x line
    // alone.
    return EfficiencyRow::None;
}

QString r4(double v) { return platform::Str(numerics::RoundTo(v, 4)); }

}  // namespace

// ---- read-out texts ----------------------------------------------------------------------------

std::vector<ReadoutLine> AngleReadoutLines(double x, double y, double angle, double y1, double y2)
{
    // The block stands to the right of the marker and above the click, in rows 200 apart from y -
    // 600 to y - 200.
    const double left = x + 100;
    return {
        {QStringLiteral("Angle: ") + platform::Str(numerics::RoundTo(angle, 2)) + kDegree, left, y - 600},
        {QStringLiteral("Pol 1: ") + platform::Scientific(y1), left, y - 400},
        {QStringLiteral("Pol 2: ") + platform::Scientific(y2), left, y - 200},
    };
}

// Builds the texts and their positions without touching the canvas; PrintReadout does the drawing.
// Which of y1, y2 and y3 appear depends on the graph, for example only y1 for the backscatter and
// radar rows.
std::vector<ReadoutLine> ScanReadoutLines(int g, int sub, double x, double y, double a, double y1, double y2, double y3)
{
    std::vector<ReadoutLine> lines;
    const double left = x + 100;
    const XLabel xl = xLabelOf(g, sub);
    if (xl.label)
        lines.push_back(
            {QString::fromLatin1(xl.label) + platform::Str(a) + QString::fromLatin1(xl.unit), left, y - 600});
    // The second argument is the height above y, so 400, 200 and 0 put the rows one under another,
    // with the last level with the click.
    auto add = [&](const QString& t, double dy) { lines.push_back({t, left, y - dy}); };
    const QString sci1 = platform::Scientific(y1), sci2 = platform::Scientific(y2), sci3 = platform::Scientific(y3);
    const QString sqm = QStringLiteral(" sq. m.");
    if (g == selection::FamilyWavelength || g == selection::FamilySize || g == selection::FamilyRefractiveIndex) {
        add(QStringLiteral("Pol. 1:  ") + sci1, 400);
        add(QStringLiteral("Pol. 2:  ") + sci2, 200);
    } else if (g == selection::FamilyScatteredPower) {
        add(QStringLiteral("Pol 1: ") + sci1 + QLatin1Char('W'), 400);
        add(QStringLiteral("Pol 2: ") + sci2 + QLatin1Char('W'), 200);
    } else {
        switch (efficiencyRow(g, sub)) {
            case EfficiencyRow::Q:
                add(QStringLiteral("Qext:  ") + r4(y1), 400);
                add(QStringLiteral("Qsca:  ") + r4(y2), 200);
                add(QStringLiteral("Qabs:  ") + r4(y3), 0);
                break;
            case EfficiencyRow::C:
                add(QStringLiteral("Cext:  ") + sci1 + sqm, 400);
                add(QStringLiteral("Csca:  ") + sci2 + sqm, 200);
                add(QStringLiteral("Cabs:  ") + sci3 + sqm, 0);
                break;
            case EfficiencyRow::Qback: add(QStringLiteral("Qback:  ") + sci1, 400); break;
            case EfficiencyRow::Qradar: add(QStringLiteral("Qradar:  ") + sci1, 400); break;
            case EfficiencyRow::Cradar: add(QStringLiteral("Cradar:  ") + sci1 + sqm, 400); break;
            case EfficiencyRow::None: break;
        }
    }
    return lines;
}

// Leaves ForeColor at the given colour, so a caller that passes anything but black has to reset
// it.
void PrintReadout(platform::Canvas& c, const std::vector<ReadoutLine>& lines, long colour)
{
    c.ForeColor = colour;
    for (const ReadoutLine& l : lines) {
        c.CurrentX = l.x;
        c.CurrentY = l.y;
        c.Print(l.text);
    }
}

// ---- the read-outs -----------------------------------------------------------------------------

std::vector<ReadoutLine> AngleReadout(app::MainWindow& w, float x, float y)
{
    return IsChecked(w.mnuPolarPlot) ? polarAngleReadout(w, x, y) : rectangularAngleReadout(w, x, y);
}

// Converts the click to an x value on the displayed axis, then finds the nearest computed point on
// the calculation grid. The two are separate: the axis runs from XMin to XMax, the grid from
// CalcXMin to CalcXMax, and each may be linear or logarithmic by itself.
std::vector<ReadoutLine> ScanReadout(app::MainWindow& w, float x, float y)
{
    if (!hitGraph(w, x, y)) return {};
    const double width = w.GraphRight - w.GraphLeft;
    if (width == 0 || w.XMax == w.XMin || !(w.XStep > 0)) return {};
    const double f = (w.MarkerX - w.GraphLeft) / width;
    const bool linearAxis = IsChecked(w.optXLinear);
    if (!linearAxis && !(w.XMin > 0 && w.XMax > 0)) return {};  // no logarithmic axis to read
    // On a logarithmic axis equal distances are equal ratios: halfway between 0.1 and 10 is 0.1 *
    // exp(0.5 * ln 100) = 1.
    const double X = linearAxis ? w.XMin + f * (w.XMax - w.XMin) : w.XMin * std::exp(f * std::log(w.XMax / w.XMin));

    const int g = w.GraphType;
    const bool power = g == selection::FamilyScatteredPower;
    // The scattered-power family keeps its results in Curve4 to Curve6. These are references, so
    // nothing is copied.
    const std::vector<double>& c1 = power ? w.Curve4 : w.Curve1;
    const std::vector<double>& c2 = power ? w.Curve5 : w.Curve2;
    const std::vector<double>& c3 = power ? w.Curve6 : w.Curve3;
    if (c1.size() < 2) return {};  // nothing stored to read
    // The computed points: 1 .. count, index 1 at CalcXMin.
    int count = int(std::min<std::size_t>(c1.size() - 1, 2000000000));

    double A = 0;
    int k = 0;
    if (IsChecked(w.mnuXStepLog)) {
        if (!(w.CalcXMin > 0 && w.CalcXMax > 0 && X > 0)) return {};
        // With logarithmic steps XStep holds the number of steps and not their width, so there is
        // one point more than XStep.
        count = std::min(count, roundIndex(w.XStep) + 1);
        // From 1 to 100 in 4 steps the ratio is 3.1623. A click at 9 gives ln 9 / ln 3.1623 =
        // 1.91, so k = 2 and the point shown is 10. The ratio is stored in the window as well, not
        // just used here.
        w.StepRatio = std::pow(w.CalcXMax / w.CalcXMin, 1 / w.XStep);
        const double lr = std::log(w.StepRatio);
        // The logarithm of the ratio is zero when both ends of the range are equal, and the first
        // point is then taken instead of dividing by it.
        k = lr != 0 ? roundIndex(round12((std::log(X) - std::log(w.CalcXMin)) / lr)) : 0;
        k = std::clamp(k, 0, std::max(count - 1, 0));
        A = numerics::RoundTo(std::pow(w.StepRatio, k) * w.CalcXMin, 4);
    } else {
        // From 1 to 2 in steps of 0.1 there are 11 points. A click at 1.27 gives 2.7 + 0.5 = 3.2,
        // so k = 3 and the value shown is 1.3.
        if (w.CalcXMax >= w.CalcXMin)
            count = std::min(count, roundIndex(round12((w.CalcXMax - w.CalcXMin) / w.XStep)) + 1);
        k = roundIndex(floorDec((X - w.CalcXMin) / w.XStep + 0.5));
        k = std::clamp(k, 0, std::max(count - 1, 0));
        A = round12(w.CalcXMin + k * w.XStep);
    }
    const int i = k + 1;

    double g1 = 0;
    // Maps the snapped value back to a fraction of the axis, the inverse of the step that gave X.
    // A value that was rounded to 0 has no logarithm, and its marker stays at the left edge.
    if (linearAxis) g1 = (A - w.XMin) / (w.XMax - w.XMin);
    else if (A > 0) g1 = std::log(A / w.XMin) / std::log(w.XMax / w.XMin);
    w.MarkerX = roundIndex(w.GraphLeft + g1 * width);
    // The index is bounded by the length of the first curve only; at() supplies 0 where the second
    // or third is shorter.
    const double y1 = at(c1, i), y2 = at(c2, i), y3 = at(c3, i);

    w.MarkerShown = 1;
    cmdReplot_Click(w);
    w.MarkerShown = 1;
    auto lines = ScanReadoutLines(g, w.GraphSubType, w.MarkerX, w.MarkerY, A, y1, y2, y3);
    PrintReadout(w.canvas(), lines, platform::vbBlack);
    drawVerticalMarker(w);
    return lines;
}

void ZoomHandOff(app::MainWindow& w, float x, float y)
{
    // The menu item is checked even when there is no zoom dialog. With one, the click becomes the
    // text of its two position boxes, and it opens modeless so that the graph can still be used.
    check(w.mnuZoom, true);
    if (!w.dlogZoom) return;
    if (w.dlogZoom->cboX0) w.dlogZoom->cboX0->setCurrentText(platform::StrSingle(x));
    if (w.dlogZoom->cboY0) w.dlogZoom->cboY0->setCurrentText(platform::StrSingle(y));
    platform::dialogs().ShowModeless(w.dlogZoom);
}

// Fills the angle list of the impulse window from the range and step boxes, selects the row
// nearest to the clicked height, and replots before the window is shown. The caller has made sure
// that y lies strictly between GraphTop and GraphBottom, so their difference is not zero.
void ImpulseAnglePick(app::MainWindow& w, float y)
{
    ImpulsePlotWindow* ip = ImpulsePlot(w);
    if (!ip) return;
    ip->txtXmin->setText(TextOf(w.txtF9_min));
    ip->txtXmax->setText(TextOf(w.txtF9_max));
    // Cleared before the checks, so an unusable step or range leaves an empty list and not the
    // angles of an earlier click.
    ip->cboTheta->clear();
    const double a = ValueOf(w.txtXmin), b = ValueOf(w.txtXmax), s = ValueOf(w.cboStep);
    // Without a positive step there is no list of angles to choose from.
    if (!(s > 0) || !std::isfinite(a) || !std::isfinite(b)) return;
    // Bounds the list, and the time to build it, when the step is tiny compared with the range.
    constexpr int kMaxRows = 100000;
    QStringList items;
    for (int n = 0; n < kMaxRows; ++n) {
        const double v = a + n * s;
        // The tenth of a step keeps the final angle in spite of rounding: 3 * 0.1 comes out
        // slightly above 0.3 and would otherwise be dropped. Each value is formed from n, so
        // errors do not add up.
        if (v > b + s / 10) break;
        items << platform::PlainNumber(numerics::RoundTo(v, 3));
    }
    if (items.isEmpty()) return;
    ip->cboTheta->addItems(items);
    // The angle runs from a at the top to b at the bottom. For 0 to 180 between heights 4000 and
    // 13000, a click at 8500 gives 90, which is row 45 with a step of 2.
    const double theta = a + (b - a) * (y - w.GraphTop) / (w.GraphBottom - w.GraphTop);
    const double row = numerics::RoundTo((theta - a) / s, 0);
    // A row outside the list (range or step edited after the run) is the nearest row.
    const int r = int(std::clamp(row, 0.0, double(items.size() - 1)));
    w.ColumnLoop = r;
    ip->cboTheta->setCurrentIndex(r);
    ImpulsePlot_cmdReplot_Click(w);
    // Opened while a run (the pulse convolution) goes on, the window is shown without waiting:
    // the run goes on meanwhile.
    if (app::RunOrRedrawGoing(w)) platform::dialogs().ShowNoWait(ip);
    else platform::dialogs().ShowModal(ip);
}

// ---- the events --------------------------------------------------------------------------------

void Form_MouseDown(app::MainWindow& w, int button, int, float& x, float& y)
{
    namespace sel = selection;
    // The numbered steps are not exclusive, and one press can pass through several. The
    // coordinates come by reference because MapReadout, the last step, may shift them to the first
    // panel.
    const int g = w.GraphType, sub = w.GraphSubType;
    // 1: the size-distribution panel of a distribution read from a file.
    if (IsChecked(w.optDisp) && TextOf(w.cboDistrib) == QLatin1String("Data from file") && w.DistPanelLeft < x &&
        x < w.DistPanelLeft + w.DistPanelWidth + 800 && 0 < y && y < 2700 && w.dlogDistDisplay) {
        // Its choice redraws the distribution a run may be summing over: not while one goes on.
        if (!app::RefusedDuringRun(w)) platform::dialogs().ShowModal(w.dlogDistDisplay);
    }
    // 2: the chromaticity diagram's selection.
    if (g == sel::FamilyAngle && sub == sel::angle::Cie) CieSelectionPress(w, button, x, y);
    // 3: the zoom of the Debye analysis (and of the intensity against size parameter).
    if (debyeAnalysis(g, sub) || (g == sel::FamilySize && sub == sel::sizeScan::SizeParameter)) {
        // This leaves the whole handler, not just the step, so none of the later steps runs while
        // the graph is out of date. After a hand-off there is no return, and the size-parameter
        // scan can still get its read-out below.
        if (w.SetupState != app::GraphCurrent) return;
        ZoomHandOff(w, x, y);
    }
    // 4: the impulse response at the clicked angle.
    if (g == sel::FamilyImpulseResponse && w.SetupState == app::GraphCurrent && w.GraphTop < y && y < w.GraphBottom)
        ImpulseAnglePick(w, y);
    // 5: angle graphs.
    if (g == sel::FamilyAngle && sub < sel::angle::Cpdf && w.MeasureMode == 1 && w.SetupState == app::GraphCurrent &&
        w.NumWavelengths == 1)
        AngleReadout(w, x, y);
    // 6: efficiency and x-scan graphs.
    const bool scan = (g >= sel::FamilyWavelength && g <= sel::FamilyRefractiveIndex) ||
                      (g >= sel::FamilyEfficiencyVsSize && g <= sel::FamilyScatteredPower);
    if (scan && w.MeasureMode == 1) ScanReadout(w, x, y);
    // 7: two-variable maps.
    if (g == sel::FamilyMapTwoParameter &&
        (sub == sel::mapTwo::RadiusWavelength || sub == sel::mapTwo::CRadiusWavelength))
        MapReadout(w, button, x, y);
}

void Form_MouseMove(app::MainWindow& w, int button, int, float x, float y)
{
    const int g = w.GraphType, sub = w.GraphSubType;
    if (debyeAnalysis(g, sub) && IsChecked(w.mnuZoom)) {
        // A swatch of the colour under the pointer.
        platform::Canvas& c = w.canvas();
        // A negative result is not used as a colour, and the swatch then stays as it was.
        const long colour = c.Point(x, y);
        if (colour >= 0) {
            c.ForeColor = colour;
            c.FilledBox(18000, 100, 18200, 300);
        }
    }
    if (g == selection::FamilyAngle && sub == selection::angle::Cie && w.RubberBandState > 0)
        CieSelectionMove(w, button, x, y);
}

void Form_MouseUp(app::MainWindow& w, int button, int, float x, float y)
{
    // The release depends on CieMode and not on the graph family; in any other mode it is ignored.
    if (w.CieMode == 1 || w.CieMode == 2) CieSelectionRelease(w, button, x, y);
}

// To be called once for a window, as a second call would connect the handlers again and each click
// would run twice.
void connectMouse(app::MainWindow& w)
{
    if (w.canvasWidget) {
        auto* cw = w.canvasWidget;
        // The window is also the context object, so Qt drops the connection when it is destroyed
        // and the captured reference is not used after that.
        QObject::connect(cw, &platform::CanvasWidget::mouseDown, &w, [&w](int b, int s, double x, double y) {
            // Form_MouseDown needs variables it can change, so the coordinates are copied to local
            // floats; any shift made there ends with the call.
            float fx = float(x), fy = float(y);
            Form_MouseDown(w, b, s, fx, fy);
        });
        QObject::connect(cw, &platform::CanvasWidget::mouseMove, &w,
                         [&w](int b, int s, double x, double y) { Form_MouseMove(w, b, s, float(x), float(y)); });
        QObject::connect(cw, &platform::CanvasWidget::mouseUp, &w,
                         [&w](int b, int s, double x, double y) { Form_MouseUp(w, b, s, float(x), float(y)); });
    }
    connectZoom(w);
}

}  // namespace graph
