#pragma once
// The pieces of the driver the run code shares between its files.
#include <optional>
#include <vector>

class QAction;

namespace app {
class MainWindow;
}

namespace run {

// Seconds since the start of the run, on the monotonic clock.
double ElapsedSeconds(const app::MainWindow& w);
// The driver's completion from the clearing of a stopped run onwards.
void completionAfterTime(app::MainWindow& w);
// The validation colours of the run's inputs back to white (option buttons: button face).
void restoreBackgrounds(app::MainWindow& w);

// Sets a menu mark as the run itself chooses it: the mark is then one of the run's settings.
void SetMarkOfRun(app::MainWindow& w, QAction* item, bool on);

// The paths of the graph families.
void AngleOneWavelength(app::MainWindow& w);
// Its calculation (grid, method, intensities) and its drawing; AngleCompute is false when the
// run went elsewhere (size distribution, several wavelengths) or ended (stop, method failure).
bool AngleCompute(app::MainWindow& w);
void AngleDraw(app::MainWindow& w);
void TwoAngleContour(app::MainWindow& w);
void ParameterSweep(app::MainWindow& w);
// The Debye analysis at one size parameter and angle (a section of the sweep family 10).
void DebyeAnalysis(app::MainWindow& w);
// The coefficient graphs of one order against the size parameter: whether the graph is one,
// the curves sized for n points, and point k at size parameter x (`refused` carries an order
// refusal over the run, so that it is told once).
bool CoefficientSweep(const app::MainWindow& w);
void SizeCoefficientCurves(app::MainWindow& w, std::size_t n);
void CoefficientPoint(app::MainWindow& w, int k, double x, bool& refused);
// The pictures "New plot" computes without the driver: the field inside the sphere and the
// Mobius-shift map. DirectRun runs the one of the current graph and is false for any other.
void InternalFieldRun(app::MainWindow& w);
void MobiusMapRun(app::MainWindow& w);
bool DirectRun(app::MainWindow& w);
// Their refusals before anything is cleared: one message and the box in red (true for any
// other graph).
bool DirectRunPossible(app::MainWindow& w);
// The ranges of the two-angle contour graph as its dialog holds them.
struct ContourInput;
ContourInput ContourInputOf(const app::MainWindow& w);
void SeveralWavelengths(app::MainWindow& w);
// Refuses, with one message, a run over several wavelengths that could draw nothing sound.
bool SpectralRunRefused(app::MainWindow& w);

// True when the path of the current graph family (and wavelength count) is built.
bool PathAvailable(const app::MainWindow& w);
// The two-dimensional families that "New plot" starts with the map panels (19, 20, 22 to 28).
bool MapFamily(int graphType);
// "New plot" of those families: the panels, then the whole map or the Lee diagram's columns.
void NewPlotMaps(app::MainWindow& w);
// The refusals of a map run before anything is computed (one message, the box marked red).
bool MapRunRefused(app::MainWindow& w);
// The angle maps, column by column, between the entry and the completion of the map driver.
void AngleMapRun(app::MainWindow& w);
// Shared by the column runs of the angle maps and the impulse response: the codes whose routine
// computes a column over the angles, the progress of the columns, the coated sphere's radii.
bool ComputesMapColumn(int code);
void MapColumnProgress(app::MainWindow& w);
// Column c's intensities perp[j], par[j] for the rows CalcFirst..top: the colour sums, the maxima
// and the map cells, in the line colour's weights.
void StoreMapColumn(app::MainWindow& w, int c, int top, const std::vector<double>& perp, const std::vector<double>& par,
                    double lr, double lg, double lb);
void MapCoatedRadii(app::MainWindow& w);
// The angle rows of a map from the range and step boxes; false for a step that is not positive.
bool MapAngleGrid(app::MainWindow& w);
// The impulse response: the band's columns in frequency, then every angle row back to time.
void ImpulseMapRun(app::MainWindow& w);
// The elapsed time of a map run, in red under the panels.
void PrintMapElapsed(app::MainWindow& w);

// The angle grid of an angle graph at one wavelength, from the range and step in degrees.
// Its arrays run from 0 to `top`; no grid has more than kMaxAngleIndex, well beyond the full
// circle of a beam at the finest step (720002).
constexpr int kMaxAngleIndex = 1000000;
struct AngleGrid {
    int PointsPer90 = 0;
    int XFirst = 0, XLast = 0;
    int top = 0;
    double CalcXMin = 0;  // of a beam's grid: -180 or 0
};
// Empty when the step and the range make no grid the arrays may hold (a step of 0 or below, or
// one so fine that the counts would not fit).
std::optional<AngleGrid> AngleGridOf(bool planeWave, int calcType, double xMin, double xMax, double step);
// The refusal of a range and step that make no grid: cboStep red and one message.
void RefuseAngleGrid(app::MainWindow& w);

// The hidden mode's speed figures beside the graph: the speed calibration and the estimated
// duration of the run.
void PrintSpeedFigures(app::MainWindow& w);

// Everything a run must know to be possible before it clears the graph or sizes an array: the
// angle grid of the graph, and for the Mie series the length of the series of the sphere with
// the indices of the boxes, at every wavelength of a spectrum and every radius of a size
// distribution. A run that cannot be made is refused here with one message and the box at fault
// red (ErrorFlag 1), and the graph and the results on screen stay as they are.
bool RunPossible(app::MainWindow& w);

// The wavelengths (micrometres) a run of the window's wavelength count goes through, as the
// spectrum sets them from the band boxes: the wavelength box alone for one.
std::vector<double> RunWavelengths(const app::MainWindow& w);
// The radii (micrometres) a size distribution's run computes for a sphere of radius r in the
// size box (the distribution's mean), as the run draws them.
std::vector<double> SampleRadii(app::MainWindow& w, double r);

}  // namespace run
