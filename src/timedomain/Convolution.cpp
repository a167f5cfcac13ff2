#include <QComboBox>
#include <QLineEdit>

#include "app/MainWindow.h"
#include "graph/Graph.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "timedomain/Pulse.h"
#include "timedomain/TimeDomain.h"

namespace timedomain {

void CCF(app::MainWindow& w)
{
    const std::int32_t N = w.FftPoints;
    const bool mapsHoldTime = w.ImpulseAxisMode == 2 && N > 0 && w.MapPerp.cols == N + 1 && w.MapPar.cols == N + 1 &&
                              w.MapPerp.rows == w.MapPar.rows;
    if (!mapsHoldTime) {
        platform::dialogs().MsgBox(QStringLiteral("There is no impulse response to convolve: make a New plot first"),
                                   platform::vbOKOnly, QStringLiteral("Impulse response"));
        return;
    }
    const dlogImpulse& d = *w.dlogImpulse;
    const PulseEnvelope shape =
        PulseEnvelopeFromName(d.cboPulseShape->currentText().toStdString()).value_or(PulseEnvelope::Gaussian);
    // The kernel uses the run's own time step, whatever the dialog shows since.
    const double tau = w.PulseDuration * 1e15;
    const std::vector<double> kernel = ConvolutionKernel(shape, tau, w.TimeStep);
    if (kernel.empty()) {
        platform::dialogs().MsgBox(
            QStringLiteral("The pulse is too long for the time step of this impulse response: reduce its duration"),
            platform::vbOKOnly, QStringLiteral("Impulse response"));
        return;
    }
    for (int r = 0; r < w.MapPerp.rows; ++r) {
        ConvolveRow(&w.MapPerp(r, 0), N, kernel);
        ConvolveRow(&w.MapPar(r, 0), N, kernel);
    }
    graph::cmdReplot_Click(w);
}

}  // namespace timedomain
