#pragma once
// Light source and spectra: the services the calculation drivers call.
namespace app {
class MainWindow;
}

namespace colour {

// NumWavelengths from the text of cboWave.
void NumberWavelengths(app::MainWindow& w);
// The finite sun disc for the current angle step: SunHalfWidth, SunKernel, SunKernelSum.
void SunCorrection(app::MainWindow& w);

}  // namespace colour
