#pragma once
// The Fourier spectrum of a line graph: the dialog "Fast Fourier Transform" and what it draws
// and reports.
#include <QString>

namespace app {
class MainWindow;
}
namespace exporter {
class ReportText;
}

namespace timedomain {

// Why the graph on screen has no Fourier spectrum: its x values are in logarithmic steps (the
// transform needs even ones), or it holds fewer than the 64 samples of the shortest transform.
// Empty when it has one.
QString FftRefusal(const app::MainWindow& w);
// Prepares the dialog for the graph on screen (the largest N the computed samples hold, the x
// window, the frequency limit) and shows it modally; returns when it is hidden.
void FftDialogSetup(app::MainWindow& w);
// Transforms both polarisations over the dialog's window and draws their spectra in place of the
// graph. An N the transform cannot take is refused with one message and nothing changes.
void FFTcalc(app::MainWindow& w);
// The spectrum on screen as a table closing the text report; only the bins the spectra hold.
void FFT_text(app::MainWindow& w, exporter::ReportText& r);
// The handlers of the dialog.
void connectFftDialog(app::MainWindow& w);

}  // namespace timedomain
