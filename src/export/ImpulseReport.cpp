// The impulse-plot report: the pulse, the response at the angle of the window's last drawing as
// a table over the time window, and its pulse widths at five levels below the peak.
#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include <cmath>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "export/Export.h"
#include "files/Files.h"
#include "graph/ImpulseWindow.h"
#include "numerics/Interp.h"
#include "platform/Dialogs.h"
#include "timedomain/Dialogs.h"
#include "timedomain/Pulse.h"

namespace exporter {

namespace {

// ColumnLoop serves as a row number of the maps, one row per angle, so it must lie inside MapPerp
// before a row is read. More than two columns are needed because the report leaves out the last
// one, and at least two samples must remain.
bool haveResponse(const app::MainWindow& w)
{
    return w.ImpulseReady == 1 && w.MapPerp.cols > 2 && w.MapPerp.cols == w.MapPar.cols && w.ColumnLoop >= 0 &&
           w.ColumnLoop < w.MapPerp.rows && w.TimeStep > 0;
}

const char* kHeadings[2] = {"Pulse widths (perpendicular polarisaton)", "Pulse widths (parallel polarisaton)"};

}  // namespace

void Save_ImpulsePlot1(app::MainWindow& w)
{
    // Nothing to save is said before a file name is asked for.
    if (!haveResponse(w)) {
        platform::dialogs().MsgBox(QStringLiteral("There is no impulse response to save: make a New plot first"),
                                   platform::vbOKOnly, QStringLiteral("Impulse response"));
        return;
    }
    w.SaveMode = 6;
    files::SaveByMode(w);
}

void Save_ImpulsePlot2(app::MainWindow& w)
{
    // The same check as in Save_ImpulsePlot1, but here a missing response ends the save without a
    // message.
    if (!haveResponse(w)) return;
    const int N = w.MapPerp.cols - 1, row = w.ColumnLoop;
    const double dt = w.TimeStep;
    graph::ImpulsePlotWindow* ip = graph::ImpulsePlot(w);
    const QString theta = ip->cboTheta->itemText(row);
    w.AngleLoop = row;

    ReportText r;
    r.line("Orvalis Impulse response");
    r.field("Wavelength", app::TextOf(w.txtLambda).toStdString() + " \xC2\xB5m");
    r.field("Pulse shape", w.PulseShape);
    // The duration is held in seconds, so 5e-15 is printed as about 5 fs; TimeStep is in
    // femtoseconds already.
    r.field("Pulse duration", Num(w.PulseDuration * 1e15) + " fs");
    r.field("N-point FFT", std::to_string(N));
    if (w.dlogImpulse) r.field("Sampling factor", app::TextOf(w.dlogImpulse->cboN).toStdString());
    r.field("Cut-off", std::to_string(w.PulseCutoffDB) + " dB");
    r.field("Time step", NumSingle(float(dt)) + " fs");
    r.line("Impulse response at theta = " + theta.toStdString() + " degrees");
    Column t{"Time (fs)", {}}, perp{"Perpendicular", {}, true}, par{"Parallel", {}, true},
        perpPhase{"Perpendicular phase", {}, true}, parPhase{"Parallel phase", {}, true};
    for (int j = 0; j < N; ++j) {
        t.values.push_back(j * dt);
        perp.values.push_back(w.MapPerp(row, j));
        par.values.push_back(w.MapPar(row, j));
        // A cell outside the phase grid counts as 0, which keeps this column N long; a shorter one
        // would cut the whole table.
        perpPhase.values.push_back(w.MapPerpG.inside(row, j) ? w.MapPerpG(row, j) : 0.0);
        parPhase.values.push_back(w.MapParG.inside(row, j) ? w.MapParG(row, j) : 0.0);
    }
    r.table({t, perp, par, perpPhase, parPhase});

    for (int pol = 0; pol < 2; ++pol) {
        const float* y = pol == 0 ? &w.MapPerp(row, 0) : &w.MapPar(row, 0);
        int peak = 0;
        // The strict comparison keeps the first of several equal maxima.
        for (int j = 1; j < N; ++j)
            if (y[j] > y[peak]) peak = j;
        // The peak time between the samples, from the cubic through its neighbours.
        double offset = 0, value = 0;
        // The samples are treated as periodic, so a peak at either end still has neighbours: with
        // N = 8, index -1 reads sample 7 and index 9 reads sample 1.
        auto at = [&](int j) { return double(y[((j % N) + N) % N]); };
        numerics::CubicPeakInterpolate(at(peak - 1), at(peak), at(peak + 1), at(peak + 2), offset, value);
        // Written as a negated test so that a NaN offset is dropped too; the peak then stays on
        // its sample.
        if (!(std::fabs(offset) <= 1)) offset = 0;
        // A peak at sample 10 with offset 0.25 and a step of 2 fs gives 20.5 fs.
        const double tPeak = (peak + offset) * dt;
        r.line();
        r.line(kHeadings[pol]);
        for (int dB : {-6, -12, -20, -40, -60}) {
            const auto pw = timedomain::Pulsewidth(y, N, dt, y[peak], peak, dB, tPeak);
            // A level without a width gets no line, so a polarisation can list fewer than five.
            if (!pw) continue;
            r.line(std::to_string(dB) + " dB\t" + Num(pw->width) + " fs\t" + Num(pw->leading) + " fs\t" +
                   Num(pw->trailing) + " fs");
        }
    }
    // The result is not needed here, as WriteReport shows its own message on failure.
    WriteReport(r, w.SelectedFileName);
}

}  // namespace exporter
