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

}  // namespace timedomain
