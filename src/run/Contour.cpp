// "Contour 2-angle": for a grid of real refractive indices and radii, the power a sphere scatters
// into two ranges of scattering angle, drawn as a net with the power into range 1 along x and
// into range 2 along y: red curves of constant index, blue curves of constant radius.
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cmath>

#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/MieWindow.h"
#include "app/Widgets.h"
#include "graph/Graph.h"
#include "numerics/Constants.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/Internal.h"
#include "run/Methods.h"
#include "run/StopPoll.h"
#include "run/Sweep.h"

namespace run {

ContourInput ContourInputOf(const app::MainWindow& w)
{
    ContourInput in;
    const auto* d = w.dlogTwoAngle;
    if (!d) return in;
    in.angle1Min = app::ValueOf(d->txtAngle1min);
    in.angle1Max = app::ValueOf(d->txtAngle1max);
    in.angle2Min = app::ValueOf(d->txtAngle2min);
    in.angle2Max = app::ValueOf(d->txtAngle2max);
    in.indexMin = app::ValueOf(d->txtRImin);
    in.indexMax = app::ValueOf(d->txtRImax);
    in.indexStep = app::ValueOf(d->txtRIstep);
    in.radiusMin = app::ValueOf(d->txtRmin);
    in.radiusMax = app::ValueOf(d->txtRmax);
    in.radiusStep = app::ValueOf(d->txtRstep);
    return in;
}

namespace {

using numerics::kHalfPi;

// A point of the net: its cell and the sphere's index and radius (um) there.
struct NetPoint {
    int i, m;
    double index, radius;
};

struct Net {
    app::MainWindow& w;
    ContourGrid grid;
    double F = 0;  // P0 pi / k^2: the power of |S|^2 sin(theta) d(theta) in watts
    // The series' link to the window, made once: every cell has the same options.
    numerics::MieContext base;

    // The powers of one cell (index n relative to the medium already in RelIndexReal).
    bool cell(int i, int m)
    {
        numerics::MieContext ctx = base;
        RunMie(w, ctx, w.S1Amp, w.S2Amp);
        // The caption is set by the first cell.
        base.caption.clear();
        // Each cell lets the events through when a yield is due, so that "Stop calculation" is
        // seen within a cell or two.
        if (PollStop(w)) return false;
        auto sum = [this](int from, int to, double& perp, double& par) {
            perp = par = 0;
            for (w.AngleLoop = from; w.AngleLoop <= to; ++w.AngleLoop) {
                const std::size_t j = std::size_t(w.AngleLoop);
                if (j >= w.S1Amp.size() || j >= w.S2Amp.size()) break;
                w.Theta = (w.AngleLoop - 1) * w.AngleStep;
                const double s = std::sin(w.Theta) * w.AngleStep * F;
                const auto& a = w.S1Amp[j];
                const auto& b = w.S2Amp[j];
                perp += (a[1] * a[1] + a[0] * a[0]) * s;
                par += (b[1] * b[1] + b[0] * b[0]) * s;
            }
        };
        sum(grid.i1, grid.i2, w.ColourSumPerp(i, m), w.ColourSumPar(i, m));
        if (w.ColourSumPerp(i, m) > w.MaxBoth) w.MaxBoth = w.ColourSumPerp(i, m);
        if (w.ColourSumPar(i, m) > w.MaxBoth) w.MaxBoth = w.ColourSumPar(i, m);
        sum(grid.i3, grid.i4, w.MapPowerPerp(i, m), w.MapPowerPar(i, m));
        if (w.MapPowerPerp(i, m) > w.MaxBoth) w.MaxBoth = w.MapPowerPerp(i, m);
        if (w.MapPowerPar(i, m) > w.MaxBoth) w.MaxBoth = w.MapPowerPar(i, m);
        if (w.f3maxmax < w.MaxBoth) w.f3maxmax = w.MaxBoth;
        return true;
    }

    void setRadius(double r)
    {
        w.MeanRadius = r;
        w.SizeParam = r * numerics::kTwoPi / w.Wavelength * w.MediumRI;
    }

    void redim(int rows, int cols)
    {
        for (DoubleGrid* a : {&w.ColourSumPerp, &w.ColourSumPar, &w.MapPowerPerp, &w.MapPowerPar}) a->redim(rows, cols);
    }

    // One curve through the cells (i, m) of `count` + 1 points, in the current colour; each point
    // is kept with the index and the radius of its sphere.
    template <typename CellOf>
    void curve(int count, CellOf cellOf)
    {
        platform::Canvas& c = w.canvas();
        const double side = w.PanelWidth - w.GraphLeft;
        for (int p = 0; p <= count; ++p) {
            const auto [i, m, index, radius] = cellOf(p);
            w.ContourNet.push_back({index, radius, w.ColourSumPerp(i, m), w.MapPowerPerp(i, m)});
            w.Curve1[std::size_t(p)] = w.YAxisMax != 0 ? side * w.ColourSumPerp(i, m) / w.YAxisMax + w.GraphLeft : 0;
            w.Curve2[std::size_t(p)] = w.YAxisMax != 0 ? w.GraphHeight - side * w.MapPowerPerp(i, m) / w.YAxisMax : 0;
        }
        for (int p = 0; p < count; ++p)
            c.Line(float(w.Curve1[std::size_t(p)]), float(w.Curve2[std::size_t(p)]),
                   float(w.Curve1[std::size_t(p) + 1]), float(w.Curve2[std::size_t(p) + 1]));
    }
};

}  // namespace

void TwoAngleContour(app::MainWindow& w)
{
    // The ranges were judged before the run; this only keeps a net beyond the arrays from being formed.
    const ContourInput in = ContourInputOf(w);
    const std::optional<ContourGrid> grid = ContourGridOf(in);
    if (!grid) {
        w.PlotType = PlotStop;
        return;
    }
    Net net{w, *grid};
    // Only the curves this run draws are the net on screen.
    w.ContourNet.clear();
    w.Wavelength = app::WavelengthInBox(w);
    w.MediumRI = app::MediumIndexInBox(w);
    if (w.MediumRI == 0) w.MediumRI = 1;
    w.PointsPer90 = 901;
    w.AngleStep = kHalfPi / 900;
    w.ScanMin = float(in.radiusMin);
    w.ScanMax = float(in.radiusMax);
    w.NumColumns = in.radiusStep;
    w.CalcFirst = grid->i1;
    w.CalcLast = grid->i4;
    w.SelAngleFirst = grid->i1;
    w.RelIndexImag = 0;
    const int Nn = grid->indexSteps, Nr = grid->radiusSteps;
    w.S1Amp.assign(std::size_t(2 * w.PointsPer90), numerics::ComplexPair{0.0, 0.0});
    w.S2Amp.assign(std::size_t(2 * w.PointsPer90), numerics::ComplexPair{0.0, 0.0});
    // The coordinate buffers hold the longest curve of either pass.
    const std::size_t points = std::size_t(10 * std::max(Nn, Nr)) + 1;
    w.Curve1.assign(points, 0.0);
    w.Curve2.assign(points, 0.0);
    w.WaveNumber = w.MediumRI * numerics::kTwoPi / (w.Wavelength * 1e-6);
    w.WaveNumberSq = w.WaveNumber * w.WaveNumber;
    const double P0 = w.dlogIncident ? app::ValueOf(w.dlogIncident->txtIncidentPD) : 1.0;
    // A power does not depend on where it is measured: the distance does not enter.
    net.F = w.WaveNumberSq != 0 ? P0 * numerics::kPi / w.WaveNumberSq : 0;
    net.base = MakeMieContext(w);

    // First pass: curves of constant index, the radius in tenths of its step.
    net.redim(Nn, 10 * Nr);
    for (w.ColumnLoop = 0; w.ColumnLoop <= Nn; ++w.ColumnLoop) {
        w.RelIndexReal = (w.ColumnLoop * in.indexStep + in.indexMin) / w.MediumRI;
        for (int m = 0; m <= 10 * Nr; ++m) {
            net.setRadius((m * in.radiusStep) / 10 + in.radiusMin);
            if (!net.cell(w.ColumnLoop, m)) return;
        }
    }
    if (w.optLinear) {
        if (w.optLinear->isChecked()) graph::optLinear_Click(w);
        else w.optLinear->setChecked(true);
    }
    // The net is drawn on linear axes: the logarithmic x scale is cleared as a setting, not as a
    // user's choice, whose handler would write a sweep step into the angle step box and leave
    // the next run refused.
    if (w.optXLinear && !w.optXLinear->isChecked()) {
        const QSignalBlocker quiet(w.optXLinear);
        w.optXLinear->setChecked(true);
    }
    if (w.PlotType == PlotNew) {
        graph::GridYmax(w, w.f3maxmax, w.YAxisMax);
        double left = w.GraphLeft, right = w.PanelWidth, top = w.GraphHeight - (w.PanelWidth - w.GraphLeft),
               bottom = w.GraphHeight, x1 = 0, x2 = w.YAxisMax, y1 = 0, y2 = w.YAxisMax;
        graph::DrawGraphFrame(w, left, right, top, bottom, x1, x2, y1, y2);
    }
    platform::Canvas& c = w.canvas();
    c.ForeColor = platform::vbRed;
    for (int i = 0; i <= Nn; ++i)
        net.curve(10 * Nr, [&](int m) {
            return NetPoint{i, m, i * in.indexStep + in.indexMin, (m * in.radiusStep) / 10 + in.radiusMin};
        });

    // Second pass: curves of constant radius, the index in tenths of its step.
    net.redim(10 * Nn, Nr);
    for (int m = 0; m <= Nr; ++m) {
        net.setRadius(m * in.radiusStep + in.radiusMin);
        for (w.ColumnLoop = 0; w.ColumnLoop <= 10 * Nn; ++w.ColumnLoop) {
            w.RelIndexReal = ((w.ColumnLoop * in.indexStep) / 10 + in.indexMin) / w.MediumRI;
            if (!net.cell(w.ColumnLoop, m)) return;
        }
    }
    c.ForeColor = platform::vbBlue;
    for (int m = 0; m <= Nr; ++m)
        net.curve(10 * Nn, [&](int i) {
            return NetPoint{i, m, (i * in.indexStep) / 10 + in.indexMin, m * in.radiusStep + in.radiusMin};
        });
    c.ForeColor = platform::vbBlack;
}

}  // namespace run
