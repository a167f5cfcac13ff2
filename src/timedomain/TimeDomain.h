#pragma once
// Time domain and Fourier analysis: the services the calculation drivers call.
namespace app {
class MainWindow;
}

namespace timedomain {

// The "FFT" menu item: while checked, switches the Fourier display off and frees its arrays.
void mnuFFT_Click(app::MainWindow& w);

// F11 on the impulse-response map: every angle row of both time maps is convolved with the
// pulse envelope (a kernel of sum 1, so intensities stay positive and totals are kept), then
// the map is redrawn. Before an impulse run there is nothing to convolve: one message.
void CCF(app::MainWindow& w);

// "Geometrical optics": the delay of every ray of the fan for the current method, stored in
// DelayTable and drawn over the impulse-response map. Settings no ray can be computed for are
// refused with their box red and one message, and nothing is drawn.
void TimePlot(app::MainWindow& w);
// Draws DelayTable over the three panels of the map in exclusive-or yellow (a second identical
// call takes it away), with the impact-parameter ticks and labels of the dialog's settings.
void TimePlotDisplay(app::MainWindow& w);
// "Surface wave": the dashed legs of the wave launched by the grazing ray of DelayTable, or, on an
// inhomogeneous sphere whose surface index is below 1, by the critically reflected ray.
void TimePlotSW(app::MainWindow& w);
// The handlers of the dialog "Time plot".
void connectTimePlot(app::MainWindow& w);

}  // namespace timedomain
