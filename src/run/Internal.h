#pragma once
// The pieces of the driver the run code shares between its files.
namespace app { class MainWindow; }

namespace run {

// Seconds since the start of the run, on the monotonic clock.
double ElapsedSeconds(const app::MainWindow& w);
// The driver's completion from the clearing of a stopped run onwards.
void completionAfterTime(app::MainWindow& w);
// The validation colours of the run's inputs back to white (option buttons: button face).
void restoreBackgrounds(app::MainWindow& w);

// The paths of the graph families.
void AngleOneWavelength(app::MainWindow& w);
// Its calculation (grid, method, intensities) and its drawing; AngleCompute is false when the
// run went elsewhere (size distribution, several wavelengths) or ended (stop, method failure).
bool AngleCompute(app::MainWindow& w);
void AngleDraw(app::MainWindow& w);
void TwoAngleContour(app::MainWindow& w);
void ParameterSweep(app::MainWindow& w);
void SeveralWavelengths(app::MainWindow& w);

// True when the path of the current graph family (and wavelength count) is built.
bool PathAvailable(const app::MainWindow& w);

}  // namespace run
