#pragma once
// Calculation control: the run commands ("New plot", "Overplot", "Stop calculation"), the method
// code, the result-array sizing, the calculation driver, the progress display and the run-time
// estimate. Every routine works on the main window's controls and state.

#include <QString>

#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "run/State.h"

namespace app {
class MainWindow;
}

namespace run {

struct FloatGrid;
struct DoubleGrid;

// ---- commands
void cmdNewPlot_Click(app::MainWindow& w);
void cmdOverPlot_Click(app::MainWindow& w);
// Runs one command of the window; an exception that escapes it ends the command with one message
// (MemoryMessage() for a failed allocation, else the exception's own text), the inputs unlocked
// and the picture on screen as it was before the command.
void Guarded(app::MainWindow& w, const std::function<void()>& command);
QString MemoryMessage();
// Asks "Do you want to stop the calculation?"; on Yes raises the stop request (PlotStop) and
// pushes the shared loop counters to their end values (RequestStop), and returns true.
void cmdStop_Click(app::MainWindow& w);
bool AskToStop(app::MainWindow& w);
void RequestStop(app::MainWindow& w);

// ---- the finest angle step of the angle graphs, in degrees: 180001 points per 90 degrees, the
// finest grid a scattering angle is computed on anywhere in the program.
inline constexpr double kFinestAngleStep = 0.0005;

// ---- method code: CalcType (and DiffractionMode) from the exact text of cboType.
void TypeCalc(app::MainWindow& w);

// ---- result arrays and index ranges for the current graph family.
void Array_Size(app::MainWindow& w);
// The colour grids of a map (MapPerp .. MapParB) hold each cell's intensity times the parts of
// the line colour at one wavelength (MapLineWeights), the colour sums of several. The intensity
// of cell (r, c) of one polarisation: the channels over the weights where they are known, else
// the sum of the channels (the intensities up to one factor at one wavelength). 0 outside.
bool MapIntensitiesKnown(const app::MainWindow& w);
double MapCellIntensity(const app::MainWindow& w, bool perpendicular, int r, int c);
// The weights of a map of one wavelength read from a file, which keeps its grids but not the
// line colour: the line colour of the wavelength, where every cell's channels stand in its
// proportions (true); else none (MapLineWeights all 0).
bool MapLineWeightsFromGrids(app::MainWindow& w, double red, double green, double blue);
// The grid re-created as (0 to upperRow, 0 to upperCol), every cell 0. While a run goes on, a
// large grid is cleared a slice at a time with visits of the event loop between slices (and
// Stop heard there); it holds no cells until it is whole.
void RedimGrid(app::MainWindow& w, FloatGrid& g, int upperRow, int upperCol);
void RedimGrid(app::MainWindow& w, DoubleGrid& g, int upperRow, int upperCol);
// The array made n zeros, a slice at a time with visits of the event loop between slices while a
// run goes on: one of n elements already stays whole meanwhile, any other holds none until it is.
void ClearArray(app::MainWindow& w, std::vector<double>& v, std::size_t n);
void ClearArray(app::MainWindow& w, std::vector<std::array<double, 2>>& v, std::size_t n);

// The texts of the boxes that lay out a map's cells and axes (its ranges, steps and sizes): a map
// run keeps them in MapRunRanges, and a map is saved only while its boxes still hold them.
QStringList MapRangeTexts(const app::MainWindow& w);
// Keeps the settings of every control and the Qsca of the results on hand in RunSettings and
// RunQsca: a run that started, a file read, and a redraw of a graph that matches its inputs call
// it, so that a save can tell whether the window still shows the settings its results are of.
void KeepRunSettings(app::MainWindow& w);
// What a redraw of a graph that matches its inputs keeps: every control's setting as it stands
// except those only a run computes with, and the tables and x range of the run. A redraw never makes
// settings it did not compute with the results' own.
void KeepRedrawSettings(app::MainWindow& w);
// Whether a control holds a setting only a run computes with (the dialogs of the sphere, the
// materials, the beam and the distributions, the light's spectrum): no redraw makes it the results'.
bool RunOnlySetting(const app::MainWindow& w, const QObject* c);
// The tables read from files that the window's settings compute with.
std::vector<LoadedTable> LoadedTables(const app::MainWindow& w);
// The window caption names the method, the sphere and the medium of a run, or of the results read.
void MethodCaption(app::MainWindow& w);

// ---- calculation drivers
// The ratio between neighbouring columns of the radius and the index Lee diagrams, from the
// range boxes and the step count they are run with (a lower end of 0 is their smallest step).
double LeeColumnRatio(const app::MainWindow& w);

void Overplot(app::MainWindow& w);      // one run: set-up, family path, completion
void Overplot2(app::MainWindow& w);     // several wavelengths with a size distribution
void Overplot_Map(app::MainWindow& w);  // maps and the impulse response

// ---- progress display: n12 = 1 a plain fraction n10 of n11; otherwise the method's counters.
void Progress(app::MainWindow& w, double n10, double n11, int n12);

// ---- run-time estimate before a Mie or Debye run (may set ErrorFlag after asking).
void Duration(app::MainWindow& w);
// The kinds of work the estimate scales apart: the angle sums of the plane-wave Mie series run on
// the widest vector unit the processor has; the rest of a run (the series' coefficients, the
// Debye series, the beam, what the window stores and draws) is scalar, which a wider unit leaves
// as it is.
enum class EstimatedWork { VectorSums, Scalar };
// A run's cost in seconds of one idle thread of the machine the estimate's constants were
// measured on, by kind of work: what the run's own thread does, and what it spreads over
// `threads` worker threads (counted as if on one).
struct EstimatedCost {
    double vector = 0;
    double scalar = 0;
    double spreadVector = 0;
    double spreadScalar = 0;
    int threads = 1;
};
// How many times slower than the estimate's constants this machine runs a kind of work now, on
// each of `threads` threads running it side by side.
using SlowdownProbe = std::function<double(EstimatedWork, int threads)>;
// The probe Duration(w) uses: a series run over and over on `threads` threads at once over
// several windows back to back, the whole time over every call of each thread (their mean over the
// threads) against what the constants give for it; the vector probe over many angles, the scalar
// one over three. The time counts every slice of a core that other work takes meanwhile, and its
// span holds many of the scheduler's slices, so a busy machine shows as slower, as a slower
// processor does, and threads that must share cores show it as the run's workers would. Kept
// within 1/2 .. 100; 1 when no time could be measured. `between` is called on the calling thread
// between its windows (Duration visits the event loop there); true ends the probe, which then reads 1.
double MeasuredSlowdown(EstimatedWork kind, int threads = 1, const std::function<bool()>& between = {});
// The work (series orders times angles) the probes have done on their calling thread since the
// program started: a run's stretches between two visits of the event loop count it as they count
// the run's own.
double ProbeWorkDone();
// The estimate in seconds on this machine now: each part of the cost times its own slowdown,
// the spread parts over their threads, the window's own beside them as one more (a run too
// short to be worth the probes takes the load per core instead, `loadPerCore` or the system's,
// and calls none).
double ScaledEstimate(const EstimatedCost& cost, const SlowdownProbe& slowdown,
                      const std::function<double()>& loadPerCore = {});
// Duration with the probe given (and the load per core, the system's when empty), asked by no
// visit of the event loop.
void Duration(app::MainWindow& w, const SlowdownProbe& slowdown, const std::function<double()>& loadPerCore = {});
// The probe and the load per core Duration(w) reads in place of the machine's from now on, the
// window's visits of the event loop kept: fixed figures make an estimate that no machine's speed
// or load moves. An empty probe gives the machine's back.
void UseSlowdownProbe(SlowdownProbe slowdown, std::function<double()> loadPerCore = {});
// The first line of the long-run question for an estimate of `seconds`: whole hours, rounded minutes.
QString ExpectedDurationText(double seconds);

// ---- the run-in-progress guard: true while a New plot or Overplot run is going. Handlers that
// would start another run or change its inputs return at once when it is set.
bool RunGoing(const app::MainWindow& w);

// True when the running calculation has been asked to stop (PlotStop).
bool StopRequested(const app::MainWindow& w);

}  // namespace run
