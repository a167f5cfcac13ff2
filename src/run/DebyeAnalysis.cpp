// The Debye analysis: at one size parameter and one angle, the amplitude of the whole series
// beside the amplitude of every Debye term from a first to a last one, drawn as the dot plot.
#include "run/Run.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "debye/Dialogs.h"
#include "graph/Graph.h"
#include "platform/Convert.h"
#include "platform/System.h"
#include "run/Internal.h"
#include "run/Methods.h"

#include <algorithm>
#include <cmath>

namespace run {

namespace {

// Entry `at` of the run's amplitudes at the selected angle.
void keep(app::MainWindow& w, std::size_t at)
{
    const std::size_t j = std::size_t(std::max(0, w.SelAngleFirst));
    w.S1Aux[at] = j < w.S1Amp.size() ? w.S1Amp[j] : numerics::ComplexPair{0.0, 0.0};
    w.S2Aux[at] = j < w.S2Amp.size() ? w.S2Amp[j] : numerics::ComplexPair{0.0, 0.0};
}

// The method of CalcType at the selected angle only.
void atSelectedAngle(app::MainWindow& w)
{
    const int first = w.CalcFirst, last = w.CalcLast;
    w.CalcFirst = w.SelAngleFirst;
    w.CalcLast = w.SelAngleFirst;
    CallMethod(w, w.S1Amp, w.S2Amp);
    w.CalcFirst = first;
    w.CalcLast = last;
}

}  // namespace

void DebyeAnalysis(app::MainWindow& w)
{
    const auto* d = w.dlogDebyeSeq;
    w.MediumRI = app::ValueOf(w.txtRefractMedium);
    w.RelIndexReal = app::ValueOf(w.txtRefractReal) / w.MediumRI;
    w.RelIndexImag = app::ValueOf(w.txtRefractImag) / w.MediumRI;
    if (!app::AngleDelta(w)) return;
    w.SizeParam = app::ValueOf(w.txtRadius);
    if (d && d->chkVector && d->chkVector->isChecked() && w.optLinear) w.optLinear->setChecked(true);

    // The run keeps its own term range: the dialog may change before a Replot.
    const double N1 = std::max(0.0, platform::RoundHalfEven(d ? app::ValueOf(d->cboN1) : 0));
    const double N2 = std::max(N1, platform::RoundHalfEven(d ? app::ValueOf(d->cboN2) : 0));
    w.DebyeAnalysisN1 = N1;
    w.DebyeAnalysisN2 = N2;
    const std::size_t entries = std::size_t(N2) + 2;
    w.S1Aux.assign(entries, numerics::ComplexPair{0.0, 0.0});
    w.S2Aux.assign(entries, numerics::ComplexPair{0.0, 0.0});
    const std::size_t angles = std::size_t(std::max({2 * w.PointsPer90 - 1, w.SelAngleFirst, 1})) + 1;
    w.S1Amp.assign(angles, numerics::ComplexPair{0.0, 0.0});
    w.S2Amp.assign(angles, numerics::ComplexPair{0.0, 0.0});

    w.CalcType = MethodMie;
    atSelectedAngle(w);
    keep(w, 0);

    w.CalcType = MethodDebye;
    // Every term is built from the same coefficients of the sphere: they are formed by the
    // first term and kept for the others.
    w.DebyeTable.source = {};
    struct Reuse {
        app::MainWindow& w;
        ~Reuse() { w.DebyeReuseCoefficients = false; }
    } reuse{w};
    const double every = N2 / 50;
    for (double p = N1; p <= N2; p += 1) {
        if (w.PlotType == PlotStop) break;
        app::SetText(w.cboRays, platform::Str(p));
        // With N2 = 0 every term is shown; a single term counts as a total of one.
        if (every <= 0 || std::floor(p / every) == p / every) Progress(w, p - N1, std::max(1.0, N2 - N1), 1);
        atSelectedAngle(w);
        w.DebyeReuseCoefficients = true;
        // A term the stop cut short is not a result.
        if (w.PlotType == PlotStop) break;
        keep(w, std::size_t(p) + 1);
        platform::DoEvents();
    }
    if (w.PlotType == PlotStop) return;

    w.YDataMax = 0;
    w.YDataMin = 1e30;
    for (std::size_t j = 0; j < entries; ++j)
        for (const auto* a : {&w.S1Aux, &w.S2Aux}) {
            const double v = std::hypot((*a)[j][0], (*a)[j][1]);
            w.YDataMax = std::max(w.YDataMax, v);
            w.YDataMin = std::min(w.YDataMin, v);
        }
    if (w.PlotType == PlotNew) {
        if (app::TextOf(w.cboYmax) == QLatin1String("Automatic")) graph::GridYmax(w, w.YDataMax, w.YAxisMax);
        else w.YAxisMax = app::ValueOf(w.cboYmax);
        if (app::TextOf(w.cboYmin) == QLatin1String("Automatic")) graph::GridYmin(w, w.YDataMin, w.YAxisMin);
        else w.YAxisMin = app::ValueOf(w.cboYmin);
    }
    graph::PlotDots(w, N2, w.S1Aux, w.S2Aux, w.YAxisMin, w.YAxisMax);
    w.SetupState = app::GraphCurrent;
}

}  // namespace run
