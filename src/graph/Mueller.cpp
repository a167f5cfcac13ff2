// The scattering-matrix graphs: S11 and the ratios S12/S11, S33/S11, S34/S11 in four panels,
// against scattering angle (from S1Amp/S2Amp) or against wavelength (from SweepS1/SweepS2).
#include "graph/Graph.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/CheckInputs.h"
#include "app/MainWindow.h"
#include "graph/Internal.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

#include <algorithm>
#include <cmath>

namespace graph {

using namespace detail;

namespace {

const QString kTitle = QStringLiteral("Scattering matrix");

struct Ratios {
    double r12 = 0, r33 = 0, r34 = 0;
};

// The three ratios to S11 at one index. Where S11 is 0 (both amplitudes zero) the ratios have no
// value; they are given as 0 so that the arithmetic never divides by zero.
Ratios ratiosAt(const numerics::ComplexPair& s1, const numerics::ComplexPair& s2, double s11)
{
    Ratios r;
    if (s11 == 0 || !std::isfinite(s11)) return r;
    const double i1 = s1[0] * s1[0] + s1[1] * s1[1];
    const double i2 = s2[0] * s2[0] + s2[1] * s2[1];
    r.r12 = ((i2 - i1) / 2) / s11;
    // P = S1 S2*, Q = S2 S1*.
    double pr = 0, pi = 0, qr = 0, qi = 0;
    numerics::ComplexMul(s2[0], -s2[1], s1[0], s1[1], pr, pi);
    r.r33 = pr / s11;
    numerics::ComplexMul(s2[0], s2[1], s1[0], -s1[1], qr, qi);
    double dr = 0, di = 0, er = 0, ei = 0;
    numerics::ComplexDiv(pr - qr, pi - qi, s11, 0, dr, di);
    numerics::ComplexMul(dr, di, 0, 0.5, er, ei);
    r.r34 = er;
    return r;
}

double intensity(const numerics::ComplexPair& s1, const numerics::ComplexPair& s2)
{
    return (s1[0] * s1[0] + s1[1] * s1[1] + s2[0] * s2[0] + s2[1] * s2[1]) / 2;
}

struct Panel {
    double left, right, top, bottom;
    std::vector<double>* series;
    const char* label;
};

}  // namespace

void Mueller(app::MainWindow& w)
{
    // 1. Input check.
    double xLow = ValueOf(w.txtXmin), xHigh = ValueOf(w.txtXmax);
    app::CheckInputs(w, xLow, xHigh, w.YAxisMin, w.YAxisMax, w.ErrorFlag);
    if (w.ErrorFlag == 1) return;

    const bool sweep = w.GraphType == selection::FamilyWavelength;
    // A size distribution leaves its averaged S11 in MuellerS11; the wavelength graph always
    // computes S11 from its amplitudes.
    const bool disperse = !sweep && IsChecked(w.optDisp);
    const numerics::AmplitudeArray& A1 = sweep ? w.SweepS1 : w.S1Amp;
    const numerics::AmplitudeArray& A2 = sweep ? w.SweepS2 : w.S2Amp;
    const int first = sweep ? w.XFirst : w.CalcFirst;
    const int last = sweep ? w.XLast : w.CalcLast;

    // The amplitudes (and with a distribution its S11) must cover every index of the pass.
    const bool haveAmplitudes =
        first >= 0 && last >= first && A1.size() > std::size_t(last) && A2.size() > std::size_t(last);
    if (!haveAmplitudes) {
        platform::dialogs().MsgBox(QStringLiteral("No scattering amplitudes have been calculated for this graph."
                                                  "  Press \"New plot\" first."),
                                   platform::vbOKOnly, kTitle);
        return;
    }
    if (disperse && (w.MuellerS11.size() <= std::size_t(last) || w.MuellerS11.size() < 2)) {
        platform::dialogs().MsgBox(QStringLiteral("No S11 values of the size distribution are stored for these "
                                                  "angles.  Press \"New plot\" first."),
                                   platform::vbOKOnly, kTitle);
        return;
    }

    // 2. Sizing: every array covers index N.
    const int N = std::max({w.XLast, w.CalcLast, last});
    const std::size_t size = std::size_t(N) + 1;
    w.MuellerS12.assign(size, 0.0);
    w.MuellerS33.assign(size, 0.0);
    w.MuellerS34.assign(size, 0.0);
    if (!disperse) w.MuellerS11.assign(size, 0.0);
    else if (w.MuellerS11.size() < size) w.MuellerS11.resize(size, 0.0);
    double largest = 0, smallest = 1e20;

    // 3-4. The elements.
    for (int j = first; j <= last; ++j) {
        const std::size_t k = std::size_t(j);
        if (!disperse) w.MuellerS11[k] = intensity(A1[k], A2[k]);
        const double s11 = w.MuellerS11[k];
        // With a distribution the amplitudes carry the incoherent averages of the elements.
        const Ratios r = ratiosAt(A1[k], A2[k], s11);
        w.MuellerS12[k] = r.r12;
        w.MuellerS33[k] = r.r33;
        w.MuellerS34[k] = r.r34;
        if (s11 > largest) largest = s11;
        if (s11 < smallest) smallest = s11;
    }

    // 5. The S11 axis: a new plot or a replot sets it, an overplot keeps the first plot's.
    if (w.PlotType == run::PlotNew || w.PlotType == run::PlotReplot) {
        w.OverlayPass = 0;
        if (isAutomatic(w.cboYmin)) {
            double m = smallest;
            GridYmin(w, m, w.S11AxisMin);
        } else {
            w.S11AxisMin = ValueOf(w.cboYmin);
        }
        if (isAutomatic(w.cboYmax)) {
            double m = largest;
            GridYmax(w, m, w.S11AxisMax);
        } else {
            w.S11AxisMax = ValueOf(w.cboYmax);
        }
    }

    const double W = w.GraphRight - w.GraphLeft;
    const double H = w.GraphBottom - w.GraphTop;
    const double leftRight = w.GraphLeft + 0.48 * W;
    const double rightLeft = w.GraphLeft + 0.52 * W;
    // Between the rows: the upper panels' tick labels and axis title, and the top label of the
    // lower panels.
    const double upperBottom = w.GraphTop + 0.44 * H;
    const double lowerTop = w.GraphTop + 0.56 * H;
    Panel panels[4] = {
        {w.GraphLeft, leftRight, w.GraphTop, upperBottom, &w.MuellerS11, "S11"},
        {rightLeft, w.GraphRight, w.GraphTop, upperBottom, &w.MuellerS12, "S12/S11"},
        {w.GraphLeft, leftRight, lowerTop, w.GraphBottom, &w.MuellerS33, "S33/S11"},
        {rightLeft, w.GraphRight, lowerTop, w.GraphBottom, &w.MuellerS34, "S34/S11"},
    };
    double ratioMin[3] = {-1, -1, -1}, ratioMax[3] = {1, 1, 1};
    // The y range of a panel: the S11 axis is the persistent one, the ratios run from -1 to 1.
    auto yLow = [&](int p) -> double& { return p == 0 ? w.S11AxisMin : ratioMin[p - 1]; };
    auto yHigh = [&](int p) -> double& { return p == 0 ? w.S11AxisMax : ratioMax[p - 1]; };

    // 6. Frames: the S11 frame clears the window (unless overplotting), the others draw over it.
    if (w.PlotType != run::PlotOver) {
        for (int p = 0; p < 4; ++p) {
            Panel& q = panels[p];
            w.OverlayPass = p == 0 ? 0 : 1;
            double x1 = w.XMin, x2 = w.XMax;
            DrawGraphFrame(w, q.left, q.right, q.top, q.bottom, x1, x2, yLow(p), yHigh(p));
        }
    }

    // 7. Curves, all in the current line colour.
    for (int p = 0; p < 4; ++p) {
        Panel& q = panels[p];
        w.OverlayPass = p == 0 ? 0 : 1;
        LineColour(w);
        w.PlotCurve = 1;
        int n1 = w.XFirst, n2 = w.XLast;
        double x1 = w.XMin, x2 = w.XMax;
        Plot(w, n1, n2, *q.series, q.left, q.right, q.top, q.bottom, x1, x2, yLow(p), yHigh(p));
    }
    w.OverlayPass = 0;

    // 8. Labels, each ending at its panel's right edge.
    platform::Canvas& c = w.canvas();
    c.FontSize = 12;
    c.FontBold = true;
    for (const Panel& q : panels) {
        const QString label = QString::fromLatin1(q.label);
        c.CurrentX = q.right - c.TextWidth(label);
        c.CurrentY = q.top;
        c.Print(label);
    }
    c.FontSize = 8.25;
    c.FontBold = false;
}

}  // namespace graph
