// Axis numbers of every graph: the tick step of an axis range, the ends of the y axis, the text
// of a tick label, and the drawing of one labelled x or y tick.
#include "graph/Graph.h"

#include "app/MainWindow.h"
#include "graph/Internal.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

#include <cmath>

namespace graph {

using namespace detail;

// Chooses tick steps for an axis range, rounds the y axis to readable ends and draws single ticks
// with their numbers. GridxStep depends on the range alone, while GridYmax and GridYmin also read
// the menus, the combo boxes and the axis ends kept from the previous plot. On an automatic
// logarithmic scale GridYmin can fall back on w.YAxisMax, which must hold the axis top by then.
// The two label routines take place and value from the tick fields of the window, so these must be
// set first.
bool detail::sizeSpecialMarked(app::MainWindow& w) { return IsChecked(w.mnuSizeSpecial); }

namespace {

// The step ladder: the step for the first threshold the rounded range exceeds. The thresholds
// are written as decimal literals so that a rounded range of, say, 0.6 compares equal to 0.6.
struct StepRow {
    double above;
    double step;
};
constexpr StepRow kSteps[] = {
    {6000, 1000}, {3000, 500},    {1200, 200},    {600, 100},     {300, 50},      {120, 20},      {60, 10},
    {20, 5},      {12, 2},        {6, 1},         {3, 0.5},       {1.2, 0.2},     {0.6, 0.1},     {0.3, 0.05},
    {0.12, 0.02}, {0.06, 0.01},   {0.03, 0.005},  {0.012, 0.002}, {0.006, 0.001}, {0.003, 5e-4},  {0.0012, 2e-4},
    {6e-4, 1e-4}, {3e-4, 5e-5},   {1.2e-4, 2e-5}, {6e-5, 1e-5},   {3e-5, 5e-6},   {1.2e-5, 2e-6}, {6e-6, 1e-6},
    {3e-6, 5e-7}, {1.2e-6, 2e-7}, {6e-7, 1e-7},   {3e-7, 5e-8},   {1.2e-7, 2e-8},
};

bool largeOrVeryLarge(app::MainWindow& w) { return IsChecked(w.mnuLarge) || IsChecked(w.mnuVLarge); }

}  // namespace

void GridxStep(double& x1, double& x2, double& n3, double& n4, double& n5)
{
    double r = x2 - x1;
    // The negated test also catches NaN. The step of 0 returned here would never advance a loop
    // along the axis.
    if (!(r > 0)) {  // no positive step exists for an empty or reversed range
        n3 = 0;
        n4 = r;
        n5 = 0;
        return;
    }
    const double e = std::floor(numerics::Log10Safe(r));
    // Keeps three significant digits so that binary noise cannot lift a range over a threshold:
    // 0.6000000001 has e = -1, is rounded to 3 decimals and becomes 0.6, which takes the row of
    // 0.3.
    r = numerics::RoundTo(r, 2 - e);
    n4 = r;
    // Remains in force for ranges above 12000 and for those at or below the last threshold: 20000
    // gets step 2000.
    double step = r / 10;
    if (!(r > 12000)) {
        for (const StepRow& row : kSteps) {
            if (r > row.above) {
                step = row.step;
                break;
            }
        }
    }
    n3 = step;
    n5 = 3 * step;
    // The ladder would give n5 = 3 for a range of 10 and 6 for 20; both get step 1 and n5 = 5
    // instead.
    if (std::fabs(std::floor(e / 2) - e / 2) > 0.1 && (r == 10 || r == 20)) {
        n3 = 1;
        n5 = 5;
    }
}

void GridxStep(app::MainWindow&, double& x1, double& x2, double& n3, double& n4, double& n5)
{
    GridxStep(x1, x2, n3, n4, n5);
}

void GridYmax(app::MainWindow& w, double& y2max, double& y2t)
{
    if (w.OverlayPass == 0 && (y2max <= 0 || w.PlotType == run::PlotOver)) y2max = w.PrevYAxisMax;
    // y2t is not written on this return, so the caller must have put a usable value there.
    if (y2max == 0 || w.OverlayPass == 1) return;
    if (!isAutomatic(w.cboYmax)) {
        y2t = ValueOf(w.cboYmax);
        return;
    }
    // The automatic searches need a positive maximum; a previous top that is not positive
    // leaves the axis as it is.
    if (!(y2max > 0) || !std::isfinite(y2max)) return;
    if (IsChecked(w.optLog)) {
        if (IsChecked(w.mnuPolarPlot)) y2t = y2max;
        else y2t = std::pow(10.0, std::floor(std::log(y2max) / kLn10Wide) + 1);
        return;
    }
    if (y2max > 1) {
        // For 437 the loop ends at k = 3, so d = 100 and r = 4.37. The step is then 50 and the top
        // (8 + 1) * 50 = 450. The added step keeps the top above a maximum that is itself a
        // multiple.
        int k = 1;
        while (floorDec(y2max / std::pow(10.0, k)) != 0 && k < 400) ++k;
        const double d = std::pow(10.0, k - 1);
        const double r = round12(y2max / d);
        double s;
        if (r > 7) s = d;
        else if (r > 3.5) s = 0.5 * d;
        else if (r > 1.5) s = 0.2 * d;
        else s = 0.1 * d;
        y2t = round12((floorDec(y2max / s) + 1) * s);
        return;
    }
    int k = 0;
    double digit = floorDec(y2max / std::pow(10.0, k));
    while (!(digit > 0) && k > -400) {
        --k;
        digit = floorDec(y2max / std::pow(10.0, k));
    }
    double t = round12((digit + 1) * std::pow(10.0, k));
    // One leading digit is too coarse when it leaves over a fifth of the height empty: 0.012 first
    // gives 0.02, then 0.013 with a second digit. 0.034 keeps 0.04.
    if (t / y2max > 1.2) {
        const double f = std::pow(10.0, k - 1);
        t = round12((floorDec(y2max / f) + 1) * f);
    }
    y2t = t;
}

void GridYmin(app::MainWindow& w, double& y1min, double& y1t)
{
    if (w.PlotType == run::PlotOver) y1min = w.PrevYAxisMin;
    if (!IsChecked(w.optLog)) {
        y1t = isAutomatic(w.cboYmin) ? 0.0 : ValueOf(w.cboYmin);
    } else if (!isAutomatic(w.cboYmin)) {
        y1t = ValueOf(w.cboYmin);
    } else {
        // A logarithmic axis cannot reach zero or below, and a minimum over 20 decades under the
        // data maximum would flatten the curve, so both start ten decades below the axis top.
        if (y1min == 0 || (w.YDataMax != 0 && y1min / w.YDataMax < 1e-20) || y1min < 0) y1min = w.YAxisMax * 1e-10;
        if (y1min > 0) {
            // The polar bottom lies whole decades below the top: 250 with a minimum of 3 gives
            // 2.5. Otherwise it is the power of ten at or below the minimum.
            if (IsChecked(w.mnuPolarPlot))
                y1t = w.YAxisMax / std::pow(10.0, std::floor(numerics::Log10Safe(w.YAxisMax / y1min)) + 1);
            else y1t = std::pow(10.0, std::floor(std::log(y1min) / kLn10Wide));
        }
    }
    // Stores the field as it stands now; y1t is recorded only if the caller passed YAxisMin itself
    // for it.
    w.PrevYAxisMin = w.YAxisMin;
}

QString TickLabelText(double value, double decimals)
{
    if (value == 0) return QStringLiteral("0");
    if (value > 0.01) return platform::PlainNumber(numerics::RoundTo(value, decimals));
    if (value < 0) {
        const double m = numerics::RoundTo(-value, decimals);
        return QStringLiteral("-") + platform::PlainNumber(m);
    }
    return platform::Scientific(value);
}

void GridXLabel(app::MainWindow& w)
{
    platform::Canvas& c = w.canvas();
    c.ForeColor = platform::vbBlack;
    c.Line(w.TickPosX, w.GraphBottom, w.TickPosX, w.GraphBottom + 100);
    const double v = w.TickValueX;
    QString label;
    // Narrow axes need more decimals, or neighbouring ticks would read alike: 0.65001 and 0.65002
    // both become 0.65 with four.
    if (v >= 100000) label = platform::Scientific(v);
    else if (w.XMax - w.XMin >= 0.1) label = platform::PlainNumber(numerics::RoundTo(v, 4));
    else if (w.GraphType == selection::FamilyWavelength || w.GraphType == selection::FamilySize)
        label = platform::PlainNumber(numerics::RoundTo(v, 8));
    else label = platform::PlainNumber(numerics::RoundTo(v, 6));
    const double perChar = sizeSpecialMarked(w) ? 100 : (largeOrVeryLarge(w) ? 40 : 30);
    c.CurrentX = w.TickPosX - perChar * label.size();
    c.CurrentY = w.GraphBottom + 150;
    c.ForeColor = platform::vbBlack;
    c.Print(label);
}

void GridYLabel(app::MainWindow& w)
{
    platform::Canvas& c = w.canvas();
    // Splits the value into mantissa and exponent: 2000 gives l = 3.3, e = 3 and m = 2.
    const double l = numerics::RoundTo(numerics::Log10Safe(w.TickValueY), 2);
    const double e = std::floor(l);
    const double m = numerics::RoundTo(std::pow(10.0, l - e), 1);
    c.ForeColor = platform::vbBlack;
    c.Line(w.GraphLeft - 50, w.TickPosY, w.GraphLeft, w.TickPosY);
    c.CurrentY = w.TickPosY - 100;
    if (w.YAxisMax <= 1 && w.YAxisMin >= 0.1) {
        const QString label = platform::PlainNumber(w.TickValueY);
        c.CurrentX = w.GraphLeft - 150 - 100.0 * label.size();
        c.Print(label);
        return;
    }
    const bool sp = sizeSpecialMarked(w);
    if (m == 1) {
        const QString ten = QStringLiteral("10");
        c.CurrentX = w.GraphLeft - (sp ? 300 : 270) - c.TextWidth(ten);
        if (sp) c.CurrentY = w.TickPosY - c.TextHeight(ten) / 2;
        c.Print(ten);
    } else {
        c.CurrentX = 160;
        c.Print(platform::PrintForm(m) + QStringLiteral("x 10"));
    }
    // The small exponent font must not reach later drawing, so no return may be added before
    // PopFont.
    c.PushFont();
    if (sp) {
        c.CurrentX = w.GraphLeft - 350;
        c.CurrentY = w.TickPosY - 300;
        c.FontName = QStringLiteral("Small Fonts");
        c.FontSize = 11;
        c.FontBold = true;
    } else {
        c.CurrentX = w.GraphLeft - 275;
        c.CurrentY = w.TickPosY - 200;
        c.FontName = QStringLiteral("Small Fonts");
        c.FontSize = 7;
        c.FontBold = false;
    }
    c.Print(platform::PrintForm(e));
    c.PopFont();
}

}  // namespace graph
