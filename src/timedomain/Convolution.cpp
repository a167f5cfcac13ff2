#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/App.h"
#include "app/MainWindow.h"
#include "graph/Graph.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "timedomain/Pulse.h"
#include "timedomain/TimeDomain.h"

namespace timedomain {

namespace {

// The samples of each map convolved at most between two visits of the event loop, whatever the
// clock says: a few tens of milliseconds of transforms.
constexpr std::int64_t kSamplesPerVisit = 1 << 18;

// The convolution is a run of its own while it goes: the inputs are locked, "Stop calculation"
// is offered and no second run (nor a second F11) starts; every way out gives the window back.
class ConvolutionRun {
public:
    explicit ConvolutionRun(app::MainWindow& w) : w_(w), plotType_(w.PlotType)
    {
        w_.RunInProgress = true;
        w_.ConvolvedRows = 0;
        app::LockON(w_);
        showStop(true);
        if (w_.txtProgress) {
            w_.txtProgress->setText(QStringLiteral("0% complete"));
            w_.txtProgress->setVisible(true);
        }
        run::YieldSliceStarts();
    }
    ~ConvolutionRun()
    {
        showStop(false);
        if (w_.txtProgress) w_.txtProgress->setVisible(false);
        app::LockOFF(w_);
        w_.PlotType = plotType_;
        w_.RunInProgress = false;
    }
    ConvolutionRun(const ConvolutionRun&) = delete;
    ConvolutionRun& operator=(const ConvolutionRun&) = delete;

private:
    void showStop(bool on)
    {
        if (!w_.cmdStop) return;
        w_.cmdStop->setVisible(on);
        w_.cmdStop->setEnabled(on);
        w_.cmdStop->setDefault(on);
        w_.cmdStop->setAutoDefault(on);
    }
    app::MainWindow& w_;
    int plotType_;
};

// Rows r .. r + n - 1 of `from` added at the end of `to`.
void takeRows(run::FloatGrid& to, const run::FloatGrid& from, int r, int n)
{
    const auto first = from.data.begin() + std::ptrdiff_t(r) * from.cols;
    to.data.insert(to.data.end(), first, first + std::ptrdiff_t(n) * from.cols);
}

// Both maps convolved row by row into copies, which replace the maps once every row is done: a
// stopped convolution leaves the maps (and the picture drawn from them) as they were. A row is
// copied as it is convolved, so that Stop is heard from the first row on.
// An empty kernel (a pulse beyond any time response) or one the transform cannot take is refused
// with one message.
void convolveMaps(app::MainWindow& w, const std::vector<double>& kernel)
{
    const std::int32_t N = w.FftPoints;
    RowConvolution conv(N, kernel);
    if (kernel.empty() || !conv.usable()) {
        platform::dialogs().MsgBox(
            QStringLiteral("The pulse is too long for the time step of this impulse response: reduce its duration"),
            platform::vbOKOnly, QStringLiteral("Impulse response"));
        return;
    }
    run::FloatGrid perp, par;
    for (auto [copy, map] : {std::pair{&perp, &w.MapPerp}, std::pair{&par, &w.MapPar}}) {
        copy->data.reserve(map->data.size());
        copy->rows = map->rows;
        copy->cols = map->cols;
    }
    // A stopped convolution leaves the run's maps whole: the run is no more stopped than it was.
    const bool runStopped = w.RunStopped;
    bool stopped = false;
    {
        const ConvolutionRun going(w);
        const int rows = perp.rows;
        const int rowsPerVisit = int(std::max<std::int64_t>(2, kSamplesPerVisit / N));
        int sinceVisit = 0, shown = 0;
        for (int r = 0; r < rows; r += 2) {
            const int percent = int(std::floor(100.0 * r / rows));
            if (percent > shown && w.txtProgress) {
                shown = percent;
                w.txtProgress->setText(platform::Str(percent).trimmed() + QStringLiteral("% complete"));
            }
            if (sinceVisit >= rowsPerVisit) {
                run::YieldNow();
                sinceVisit = 0;
            } else {
                run::YieldIfDue();
            }
            if (run::StopRequested(w)) {
                stopped = true;
                break;
            }
            // Two neighbouring rows of a map go through one transform: a row's rounding is
            // then shared with a row of its own polarisation only.
            const bool pair = r + 1 < rows;
            const int done = pair ? 2 : 1;
            takeRows(perp, w.MapPerp, r, done);
            takeRows(par, w.MapPar, r, done);
            conv.convolve(&perp(r, 0), pair ? &perp(r + 1, 0) : nullptr);
            conv.convolve(&par(r, 0), pair ? &par(r + 1, 0) : nullptr);
            sinceVisit += done;
            w.ConvolvedRows = r + done;
        }
    }
    if (stopped) {
        w.RunStopped = runStopped;
        return;
    }
    w.MapPerp = std::move(perp);
    w.MapPar = std::move(par);
    graph::cmdReplot_Click(w);
}

}  // namespace

void CCF(app::MainWindow& w)
{
    // Pressed again while the convolution (or a run) goes on: the key is not taken.
    if (w.RunInProgress) return;
    const std::int32_t N = w.FftPoints;
    const bool mapsHoldTime = w.ImpulseAxisMode == 2 && N > 0 && w.MapPerp.cols == N + 1 && w.MapPar.cols == N + 1 &&
                              w.MapPerp.rows == w.MapPar.rows;
    if (!mapsHoldTime) {
        // The maps of the last run may still be on screen, sampled at a time step or a number of
        // samples the pulse dialog has changed since: they no longer match the pulse.
        const bool otherTimeBase = w.ImpulseMapPoints > 0 && w.MapPerp.cols == w.ImpulseMapPoints + 1;
        platform::dialogs().MsgBox(
            otherTimeBase ? QStringLiteral("The time step or the number of samples of the pulse has changed since the "
                                           "impulse response on screen was computed: make a New plot first")
                          : QStringLiteral("There is no impulse response to convolve: make a New plot first"),
            platform::vbOKOnly, QStringLiteral("Impulse response"));
        return;
    }
    const dlogImpulse& d = *w.dlogImpulse;
    const PulseEnvelope shape =
        PulseEnvelopeFromName(d.cboPulseShape->currentText().toStdString()).value_or(PulseEnvelope::Gaussian);
    // The kernel uses the run's own time step, whatever the dialog shows since.
    const double tau = w.PulseDuration * 1e15;
    const std::vector<double> kernel = ConvolutionKernel(shape, tau, w.TimeStep);
    // A failed allocation (the copies of the maps) ends with one message and the maps as they were.
    run::Guarded(w, [&w, &kernel] { convolveMaps(w, kernel); });
}

}  // namespace timedomain
