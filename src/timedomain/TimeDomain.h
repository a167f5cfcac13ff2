#pragma once
// Time domain and Fourier analysis: the services the calculation drivers call.
namespace app {
class MainWindow;
}

namespace timedomain {

// The "FFT" menu item: while checked, switches the Fourier display off and frees its arrays.
void mnuFFT_Click(app::MainWindow& w);

}  // namespace timedomain
