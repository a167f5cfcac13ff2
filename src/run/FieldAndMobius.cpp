// The two pictures "New plot" computes itself, without the calculation driver: the field inside
// the sphere and the map of the Mobius shift of a rainbow.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/MieWindow.h"
#include "app/State.h"
#include "app/Widgets.h"
#include "debye/Debye.h"
#include "debye/Dialogs.h"
#include "debye/InternalField.h"
#include "graph/Graph.h"
#include "maps/Maps.h"
#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/Internal.h"
#include "run/MobiusPicture.h"
#include "run/MobiusShift.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "selection/GraphFamily.h"

namespace run {

namespace {

constexpr int kHalfWidth = 300;  // the field grid: 601 points across, 301 rows to the centre line
constexpr int kRows = kHalfWidth + 1;

// One refusal: the box in red, one message, nothing cleared.
void refuse(QWidget* box, const QString& text)
{
    if (box) app::SetBackColor(box, platform::vbRed);
    platform::dialogs().MsgBox(text, platform::vbOKOnly, QStringLiteral("Error"));
}

void showStop(app::MainWindow& w, bool on)
{
    if (!w.cmdStop) return;
    w.cmdStop->setVisible(on);
    w.cmdStop->setEnabled(on);
}

// The start both pictures share: the window cleared, the graph marked as not matching the
// inputs until the picture is complete, and the time of the start.
void commonStart(app::MainWindow& w)
{
    w.canvas().Cls();
    w.SetupState = app::RecalcNeeded;
    w.RunStartTime = platform::Timer();
    w.RunStartMonotonic = platform::MonotonicSeconds();
}

double largestMagnitude(const std::vector<std::array<double, 3>>& field)
{
    double m = 0;
    for (const auto& v : field) m = std::max(m, v[2]);
    return m;
}

// A number rounded as the lines under the field picture print it.
QString fieldNumber(double v) { return platform::Str(numerics::RoundTo(v, 6)); }

// A line under the field picture, at (GraphLeft, GraphHeight), replacing the one before it: its
// place is erased first, as wide as the widest line the run prints up to `largest` (its whole
// digits, six decimals, a point at a corner of the grid) and one line high.
void printUnderField(app::MainWindow& w, const QString& text, double largest)
{
    platform::Canvas& c = w.canvas();
    const QString widest = QStringLiteral("Maximum = ") + fieldNumber(std::floor(largest)) +
                           QStringLiteral(".888888 at x = -888, y = -888");
    const double width = std::max(c.TextWidth(widest), c.TextWidth(text));
    c.FilledBox(w.GraphLeft, w.GraphHeight, w.GraphLeft + width,
                w.GraphHeight + c.TextHeight(text) - platform::TwipsPerPixel, c.BackColor);
    c.ForeColor = platform::vbBlack;
    platform::printAt(c, w.GraphLeft, w.GraphHeight, text);
}

void printRunningMaximum(app::MainWindow& w, int dx, int dy)
{
    printUnderField(w,
                    QStringLiteral("Maximum = ") + fieldNumber(w.MaxBoth) + QStringLiteral(" at x = ") +
                        platform::Str(dx) + QStringLiteral(", y = ") + platform::Str(dy),
                    w.MaxBoth);
}

// The sphere of the field picture as the boxes give it: size parameter (in the medium) and
// relative index.
struct FieldSphere {
    double x = 0, m1 = 0, m2 = 0;
};
FieldSphere fieldSphereInBoxes(const app::MainWindow& w)
{
    const double lambda = app::WavelengthInBox(w);
    double medium = app::MediumIndexInBox(w);
    if (!(medium > 0)) medium = 1;
    FieldSphere s;
    s.x = app::IsChecked(w.mnuRadiusX) ? app::SizeInBox(w)
                                       : numerics::kTwoPi * app::RadiusFromSizeBox(w, lambda, medium) * medium / lambda;
    s.m1 = app::SphereIndexRealInBox(w) / medium;
    s.m2 = app::SphereIndexImagInBox(w) / medium;
    return s;
}

bool fieldPossible(app::MainWindow& w)
{
    const FieldSphere s = fieldSphereInBoxes(w);
    // The field sums are those of a real index above the medium's.
    if (!debye::UsesRealRoutine(s.m1, s.m2)) {
        QWidget* box = s.m2 != 0 ? static_cast<QWidget*>(w.txtRefractImag) : w.txtRefractReal;
        refuse(box, QStringLiteral("The internal field needs a non-absorbing sphere of higher index than the medium"));
        return false;
    }
    if (!(s.x > 0) || !std::isfinite(s.x)) {
        refuse(w.txtRadius, QStringLiteral("The internal field needs a sphere of positive size"));
        return false;
    }
    return true;
}

// The Mobius map's grid from its boxes.
struct MobiusGrid {
    double hMin, hMax, hStep, azMin, azMax, azStep, NH, NA;
    int rows, cols;
};
MobiusGrid mobiusGridInBoxes(const app::MainWindow& w)
{
    MobiusGrid g;
    g.hMin = app::ValueOf(w.txtF9_min);
    g.hMax = app::ValueOf(w.txtF9_max);
    g.hStep = app::ValueOf(w.txtF9_step);
    g.azMin = app::ValueOf(w.txtXmin);
    g.azMax = app::ValueOf(w.txtXmax);
    g.azStep = app::ValueOf(w.cboStep);
    g.NH = (g.hMax - g.hMin) / g.hStep;
    g.NA = (g.azMax - g.azMin) / g.azStep;
    g.rows = std::isfinite(g.NH) && std::fabs(g.NH) < 1e9 ? int(platform::RoundHalfEven(g.NH)) : 0;
    g.cols = std::isfinite(g.NA) && std::fabs(g.NA) < 1e9 ? int(platform::RoundHalfEven(g.NA)) : 0;
    return g;
}

int mobiusOrder(const app::MainWindow& w) { return int(platform::RoundHalfEven(app::ValueOf(w.cboRays))); }

bool mobiusPossible(app::MainWindow& w)
{
    if (w.CalcType != MethodAiry) {
        refuse(w.cboType, QStringLiteral("The Mobius-shift map needs the method Airy"));
        return false;
    }
    const int p = mobiusOrder(w);
    if (!MobiusOrderKnown(p)) {
        refuse(w.cboRays, QStringLiteral("The Mobius shift is known for the rainbows p = 2 to 6 only"));
        return false;
    }
    if (!RainbowRayOf(p, app::SphereIndexRealInBox(w)).valid) {
        refuse(w.txtRefractReal,
               QStringLiteral("This refractive index has no rainbow of order p = ") + platform::Trimmed(p));
        return false;
    }
    // A grid needs a positive step and a range that is not reversed; its size is bounded.
    const MobiusGrid g = mobiusGridInBoxes(w);
    if (!(g.hStep > 0) || !(g.NH >= 0) || !std::isfinite(g.NH)) {
        refuse(w.txtF9_step, QStringLiteral("The elevation range and step make no grid"));
        return false;
    }
    if (!(g.azStep > 0) || !(g.NA >= 0) || !std::isfinite(g.NA)) {
        refuse(w.cboStep, QStringLiteral("The azimuth range and step make no grid"));
        return false;
    }
    if ((g.rows + 1.0) * (g.cols + 1.0) > 1e6) {
        refuse(w.cboStep, QStringLiteral("The map would have more than a million points"));
        return false;
    }
    return true;
}

}  // namespace

bool DirectRunPossible(app::MainWindow& w)
{
    if (w.GraphType == selection::FamilyInternalField) return fieldPossible(w);
    if (w.GraphType == selection::FamilyMapMobiusShift) return mobiusPossible(w);
    return true;
}

void InternalFieldRun(app::MainWindow& w)
{
    w.Wavelength = app::WavelengthInBox(w);
    double medium = app::MediumIndexInBox(w);
    if (!(medium > 0)) medium = 1;
    w.MediumRI = medium;
    w.MeanRadius = app::RadiusFromSizeBox(w, w.Wavelength, medium);
    // The size parameter is that of the sphere in its medium, as the relative index is.
    const FieldSphere sphere = fieldSphereInBoxes(w);
    w.SizeParam = sphere.x;
    w.RelIndexReal = sphere.m1;
    w.RelIndexImag = sphere.m2;
    const double x = w.SizeParam;
    w.XLast = int(platform::RoundHalfEven(7 * std::cbrt(x) + x + 20));

    commonStart(w);
    auto* d = w.dlogPartialInternal;
    if (d) platform::dialogs().ShowModal(d);
    w.CurrentP = int(platform::RoundHalfEven(app::ValueOf(w.cboRays)));
    w.Theta = numerics::kPi / 6;
    w.FieldAngleDeg = 30;

    // The coefficients belong to the whole sphere: formed once, for its own size parameter.
    debye::CoefficientContext ctx;
    debye::FillCoefficientContext(w, ctx);
    debye::SphereFieldCoefficients coefficients;
    {
        const numerics::ScopedComplexErrorSink sink(app::ShowNumericsMessage);
        debye::SphereCoefficients(x, w.RelIndexReal, w.RelIndexImag, w.XLast, w.DebyeTable, ctx, coefficients);
    }
    if (d && app::IsChecked(d->chkTest)) {
        w.RunCompleted = true;
        return;
    }

    const debye::FieldForm form =
        d && app::IsChecked(d->optLockField) ? debye::FieldForm::Lock : debye::FieldForm::Arruda;
    debye::FieldTerms terms;
    if (d && app::IsChecked(d->optTerm2)) terms = {false, true};
    else if (d && app::IsChecked(d->optTerm1_2)) terms = {true, true};

    platform::CanvasWidget* box = graph::ClearFieldPicture(w);
    const bool normalise = app::IsChecked(w.mnuMapNormalise);
    w.MaxBoth = 0;
    if (!normalise) w.f3maxmax = 0;

    std::vector<std::array<double, 3>> field(std::size_t(2 * kHalfWidth + 1) * kRows, {0.0, 0.0, 0.0});
    debye::FieldWork work;
    showStop(w, true);
    bool stopped = false;
    const int H = kHalfWidth, W = kHalfWidth;
    // Rows from the centre line to the top edge; the lower half is the mirror image.
    for (int j = H; j >= 0 && !stopped; --j) {
        const int dy = j - H;
        for (int i = 0; i <= 2 * W; ++i) {
            // A large sphere takes its time over one row: a stop is heard within the row.
            stopped = PollStop(w);
            if (stopped) break;
            const int dx = i - W;
            const double r = std::hypot(double(dx), double(dy));
            if (!(r > 0) || r > W) continue;
            // The angle from the direction of incidence, continuous across the vertical line.
            const double theta =
                dx == 0 ? -numerics::kPi / 2 : std::atan(double(dy) / dx) + (dx < 0 ? numerics::kPi : 0);
            w.FieldAngleDeg = float(theta * 180 / numerics::kPi);
            const numerics::ComplexPair e = debye::FieldAt(coefficients, x, r / W, theta, form, terms, work);
            const double magnitude = std::hypot(e[0], e[1]);
            field[std::size_t(i) * kRows + std::size_t(-dy)] = {e[0], e[1], magnitude};
            if (magnitude > w.MaxBoth) {
                w.MaxBoth = magnitude;
                printRunningMaximum(w, dx, dy);
            }
            if (box) {
                const int red = w.MaxBoth > 0 ? int(platform::RoundHalfEven(255 * magnitude / w.MaxBoth)) : 0;
                const QRgb rgb = qRgb(std::clamp(red, 0, 255), 0, 0);
                QImage& img = box->canvas().image();
                img.setPixel(i, j, rgb);
                img.setPixel(i, 2 * H - j, rgb);
            }
        }
        if (box) box->update();
        platform::DoEvents();
        stopped = stopped || w.PlotType == PlotStop;
    }
    showStop(w, false);
    if (stopped) {
        // A picture cut short is not a result: the previous field stays for Replot.
        w.MaxBoth = largestMagnitude(w.InternalField);
        return;
    }
    w.InternalField = std::move(field);
    if (w.f3maxmax == 0 || !normalise) w.f3maxmax = w.MaxBoth;
    graph::cmdReplot_Click(w);
    if (w.cmdReplot) {
        w.cmdReplot->setVisible(true);
        w.cmdReplot->setEnabled(true);
    }
    // The scale the picture is coloured by is printed once, in the picture's header: Replot has
    // cleared the running maximum below the picture and written the header.
    w.RunCompleted = true;
}

void MobiusMapRun(app::MainWindow& w)
{
    const double m = app::SphereIndexRealInBox(w);
    const int p = mobiusOrder(w);
    const RainbowRay ray = RainbowRayOf(p, m);
    const double radius = app::ValueOf(w.txtF9_fixed);
    const MobiusGrid grid = mobiusGridInBoxes(w);
    const int rows = grid.rows, cols = grid.cols;

    commonStart(w);
    w.RelIndexReal = m;
    w.CurrentP = p;
    w.MeanRadius = radius;
    w.XStep = grid.azStep;
    w.MobiusMap.redim(rows, cols);
    const double eps0 = MobiusFlattening(radius);
    for (int a = 0; a <= rows; ++a)
        for (int b = 0; b <= cols; ++b)
            w.MobiusMap(a, b) =
                MobiusShiftDegrees(p, ray, eps0, grid.hMin + a * grid.hStep, grid.azMin + b * grid.azStep);
    DrawMobiusMap(w);
    w.RunCompleted = true;
}

void DrawMobiusMap(app::MainWindow& w)
{
    // The grid's extent comes from the boxes; its size from the stored map, so that a redraw
    // after the boxes changed never reads past it.
    const MobiusGrid grid = mobiusGridInBoxes(w);
    const double hMin = grid.hMin, hMax = grid.hMax, azMin = grid.azMin, azMax = grid.azMax;
    const int rows = w.MobiusMap.rows - 1, cols = w.MobiusMap.cols - 1;
    if (rows < 0 || cols < 0) return;
    const double NH = rows, NA = cols;
    const double eps0 = MobiusFlattening(w.MeanRadius);
    w.f3maxmax = 0;
    double minimum = 100;
    int minRow = 0, minCol = 0, maxRow = 0, maxCol = 0;
    for (int a = 0; a <= rows; ++a)
        for (int b = 0; b <= cols; ++b) {
            const double v = w.MobiusMap(a, b);
            if (v < minimum) {
                minimum = v;
                minRow = a;
                minCol = b;
            }
            if (v > w.f3maxmax) {
                w.f3maxmax = v;
                maxRow = a;
                maxCol = b;
            }
        }

    // The frame and the grid's place in it.
    platform::Canvas& c = w.canvas();
    double left = 5000, right = 12000, top = 4000, bottom = 10000;
    double x1 = azMin, x2 = azMax, y1 = hMin, y2 = hMax;
    graph::DrawGraphFrame(w, left, right, top, bottom, x1, x2, y1, y2);
    c.FilledBox(5000, 4000, 12000, 10000, platform::vbWhite);
    c.Box(5000, 4000, 12000, 10000, platform::vbBlack);
    const double hw = cols > 0 ? 7000 / (2.0 * NA) : 3500, hh = rows > 0 ? 6000 / (2.0 * NH) : 3000;
    auto X = [&](int b) { return 5000 + 2 * b * hw; };
    auto Y = [&](int a) { return 10000 - 2 * a * hh; };
    // Each cell in its colour, bounded by the half-way lines to its neighbours and the frame.
    for (int a = 0; a <= rows; ++a) {
        for (int b = 0; b <= cols; ++b) {
            maps::ColourScale2(w, w.MobiusMap(a, b), w.f3maxmax, minimum);
            const double cx1 = std::max(5000.0, X(b) - hw), cx2 = std::min(12000.0, X(b) + hw);
            const double cy1 = std::max(4000.0, Y(a) - hh), cy2 = std::min(10000.0, Y(a) + hh);
            c.FilledBox(cx1, cy1, cx2, cy2);
        }
        platform::DoEvents();
    }
    c.Box(5000, 4000, 12000, 10000, platform::vbBlack);

    // The extremes.
    c.FontBold = true;
    auto mark = [&](int a, int b, double v) {
        c.FilledBox(X(b) - 40, Y(a) - 40, X(b) + 40, Y(a) + 40, platform::vbBlack);
        c.ForeColor = platform::vbBlack;
        c.CurrentX = X(b) + 75;
        c.CurrentY = Y(a) - 175;
        c.Print(platform::Str(numerics::RoundTo(v, 2)));
    };
    mark(maxRow, maxCol, w.f3maxmax);
    mark(minRow, minCol, minimum);
    c.FontBold = false;

    // Marks where the shift crosses a whole degree between neighbours.
    auto crossing = [&](double v, double u, double from, double to, double span) {
        // The place between `from` (value v) and `to` (value u) where the whole degree lies.
        if (v > u) return from + span * (v - std::floor(v)) / (v - u);
        return to - span * (u - std::floor(u)) / (u - v);
    };
    for (int a = 0; a <= rows; ++a)
        for (int b = 0; b <= cols; ++b) {
            const double v = w.MobiusMap(a, b);
            if (b < cols) {
                const double u = w.MobiusMap(a, b + 1);
                if (std::fabs(std::floor(v) - std::floor(u)) == 1) {
                    const double px = crossing(v, u, X(b), X(b + 1), 2 * hw);
                    c.FilledBox(px - 8, Y(a) - 8, px + 8, Y(a) + 8, platform::vbBlack);
                }
            }
            if (a < rows) {
                const double u = w.MobiusMap(a + 1, b);
                if (std::fabs(std::floor(v) - std::floor(u)) == 1) {
                    const double py = crossing(v, u, Y(a), Y(a + 1), -2 * hh);
                    c.FilledBox(X(b) - 8, py - 8, X(b) + 8, py + 8, platform::vbBlack);
                }
            }
        }

    // The colour scale: +4 degrees at the frame's left edge to -3 at its right, in steps of a
    // thousandth of a degree. Only the part that falls on the window is drawn, so that a huge
    // shift (a very large drop) costs no more than the window is wide.
    const double vTop = std::min(std::floor(w.f3maxmax + 1), 9.0);
    const double vBottom = std::max(std::floor(minimum), std::floor(4 - (c.Width() - 5000) / 1000) - 1);
    const long steps = vTop >= vBottom ? std::lround((vTop - vBottom) * 1000) : -1;
    for (long k = 0; k <= steps; ++k) {
        const double v = vTop - k * 0.001;
        maps::ColourScale2(w, v, w.f3maxmax, minimum);
        const double x = 5000 + 1000 * (4 - v);
        c.Line(x, 3300, x, 3600);
        if (k % 1000 == 0) {
            c.Line(x, 3300, x, 3200, platform::vbBlack);
            const QString t = platform::Str(vTop - double(k / 1000));
            c.ForeColor = platform::vbBlack;
            c.CurrentX = x - 40 * t.size();
            c.CurrentY = 2970;
            c.Print(t);
        }
    }
    c.ForeColor = platform::vbBlack;
    c.CurrentX = 1000;
    c.CurrentY = 5000;
    c.Print(platform::Str(1 + eps0));
}

bool DirectRun(app::MainWindow& w)
{
    w.RunCompleted = false;
    if (w.GraphType == selection::FamilyInternalField) InternalFieldRun(w);
    else if (w.GraphType == selection::FamilyMapMobiusShift) MobiusMapRun(w);
    else return false;
    return true;
}

}  // namespace run
