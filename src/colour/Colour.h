#pragma once
// Light source and spectra: the number of wavelengths and their set, the colours of light, the
// spectrum menu and its dialogs, the spectrum file and the sun's disc.
namespace app {
class MainWindow;
}

namespace colour {

// ---- the wavelength set
// NumWavelengths from the text of cboWave.
void NumberWavelengths(app::MainWindow& w);
// The wavelengths, spectrum weights and colours of a run; the white-point swatch Label4.
void lambdaN(app::MainWindow& w);
// The number-of-wavelengths box: single-wavelength or spectral layout of the window.
void cboWave_Click(app::MainWindow& w);
void cboWave_Change(app::MainWindow& w);
void chkComponents_Click(app::MainWindow& w);

// ---- colours of light (0..255 scale, not limited)
// With the eye's sensitivity while "Eye sensitivity" is checked.
void colRGB2(app::MainWindow& w, double lambda, double& R3, double& g3a, double& b3);
// The colours of the spectral locus.
void colrgb3(double lambda, double& R3, double& g3a, double& b3);
void mnuEyeSensitivity_Click(app::MainWindow& w);

// ---- the "Spectrum" menu and its dialogs
void ClearMenuSpectrum(app::MainWindow& w);
void mnuSpectrumLee_Click(app::MainWindow& w);
void mnuSpectrumWernand_Click(app::MainWindow& w);
void mnuSpectrumWernand2_Click(app::MainWindow& w);
void mnuSpectrumFlat_Click(app::MainWindow& w);
void mnuSpectrumBlackBody_Click(app::MainWindow& w);
void mnuSpectrumFile_Click(app::MainWindow& w);
void mnuSpectrumBand_Click(app::MainWindow& w);
void dlogBlackBody_OKButton_Click(app::MainWindow& w);
void dlogSpectrumBand_OKButton_Click(app::MainWindow& w);
void dlogSpectrumBand_CancelButton_Click(app::MainWindow& w);
void dlogSpectrumFile_OKButton_Click(app::MainWindow& w);
void dlogSpectrumFile_CancelButton_Click(app::MainWindow& w);
void dlogWernand_OKButton_Click(app::MainWindow& w);
void dlogWernand_CancelButton_Click(app::MainWindow& w);
// Asks for a spectrum file and, when it is valid, makes it the table of "Spectrum from file"
// and its range the band. True when a file was read.
bool ReadSpectrum(app::MainWindow& w);

// ---- the sun's disc
// SunHalfWidth, SunKernel and SunKernelSum for the current angle step.
void SunCorrection(app::MainWindow& w);
void optSun_Click(app::MainWindow& w);
void optPoint_Click(app::MainWindow& w);
void mnuSun_Click(app::MainWindow& w);

}  // namespace colour
