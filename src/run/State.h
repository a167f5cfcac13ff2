#pragma once
// The module-level variables of the main window that calculation control owns: the plot mode,
// the method code, the shared loop counters, the angle grid and index ranges of the last run,
// the sphere of the current point and the result arrays that every later reader uses.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "app/Widgets.h"
#include "numerics/ScatteringMethod.h"
#include "run/Codes.h"

namespace run {

// A table read from a file that a run computes with (a material's index, the spectrum, the size
// distribution): what it is, the file it came from, and a digest of the numbers read.
struct LoadedTable {
    QString what;
    QString path;
    std::uint64_t digest = 0;
    // The file's name without its folder: the same numbers read from a copy of the file in
    // another folder are the same table to a run.
    QString fileName() const { return path.section(QLatin1Char('/'), -1); }
    bool operator==(const LoadedTable& o) const
    {
        return what == o.what && digest == o.digest && fileName() == o.fileName();
    }
};

// A two-dimensional single-precision grid indexed (row, column), lower bounds 0.
struct FloatGrid {
    int rows = 0;  // number of rows (upper bound + 1)
    int cols = 0;  // number of columns (upper bound + 1)
    std::vector<float> data;
    // Re-creates the grid (0 to upperRow, 0 to upperCol), all elements 0.
    void redim(int upperRow, int upperCol)
    {
        rows = upperRow < 0 ? 0 : upperRow + 1;
        cols = upperCol < 0 ? 0 : upperCol + 1;
        data.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), 0.0f);
    }
    float& operator()(int r, int c) { return data[static_cast<std::size_t>(r) * cols + c]; }
    float operator()(int r, int c) const { return data[static_cast<std::size_t>(r) * cols + c]; }
    bool inside(int r, int c) const { return r >= 0 && c >= 0 && r < rows && c < cols; }
    // The cell, or 0 outside the grid.
    float valueOr0(int r, int c) const { return inside(r, c) ? (*this)(r, c) : 0.0f; }
};

// A two-dimensional double array indexed (slot, index), lower bounds 0 (the colour sums).
// The grids are wide (every angle index of the finest step) while a run writes a few columns
// of them, and a run re-creates them for every column of a diagram: the grid keeps the span of
// columns handed out for writing since it was last zeroed, and re-creating it in the same shape
// zeroes that span alone.
struct DoubleGrid {
    int rows = 0;
    int cols = 0;
    // Re-creates the grid (0 to upperRow, 0 to upperCol), all elements 0.
    void redim(int upperRow, int upperCol)
    {
        const int r = upperRow < 0 ? 0 : upperRow + 1;
        const int c = upperCol < 0 ? 0 : upperCol + 1;
        const std::size_t n = static_cast<std::size_t>(r) * static_cast<std::size_t>(c);
        if (r == rows && c == cols && data.size() == n) {
            if (lo_ <= hi_)
                for (int k = 0; k < r; ++k) {
                    double* row = data.data() + static_cast<std::size_t>(k) * c;
                    std::fill(row + lo_, row + hi_ + 1, 0.0);
                }
        } else {
            rows = r;
            cols = c;
            data.assign(n, 0.0);
        }
        lo_ = c;
        hi_ = -1;
    }
    double& operator()(int r, int c)
    {
        if (c < lo_) lo_ = c;
        if (c > hi_) hi_ = c;
        return data[static_cast<std::size_t>(r) * cols + c];
    }
    double operator()(int r, int c) const { return data[static_cast<std::size_t>(r) * cols + c]; }
    bool inside(int r, int c) const { return r >= 0 && c >= 0 && r < rows && c < cols; }

    // The elements, row by row: read them here, write them through operator() (a write that
    // goes round it is not seen by redim, which would leave it behind).
    std::vector<double> data;

private:
    int lo_ = 0, hi_ = -1;  // the columns written since the last zeroing (none when lo_ > hi_)
};

// The values of the state; State adds the other names some of them go by.
struct StateValues {
    // ---- plot mode and method code
    int PlotType = PlotNothing;              // a PlotMode
    int CalcType = MethodUnknown;            // a CalcMethod
    int DiffractionMode = 0;                 // diffraction variant (read only with MethodDiffraction)
    bool RunInProgress = false;              // a New plot / Overplot run is going (the run-in-progress guard)
    bool RunCompleted = false;               // the last driver run reached its completion without a stop
    bool RunStopped = false;                 // the results on hand are of a run the user stopped (or its file)
    bool LastRunRefused = false;             // the checks refused the last run: the graph is of the one before
    bool SkipToCompletionAfterTime = false;  // a path ended by a method failure or a convergence map

    // ---- shared loop counters and their end values
    int AngleLoop = 0;
    int OrderLoop = 0;
    double SweepLoop = 0;
    int ColumnLoop = 0;
    int NTerms = 0;
    int NMx = 0;
    int OuterIndex2 = 1;
    int OuterSizeIndex = 1;
    int OuterLoopIndex = 1;
    int SizeIndex = 1;
    int WavelengthIndex = 1;

    // ---- progress display and run-time estimate
    float ProgressPercent = 0;
    float ProgressDrawn = 0;
    double ProgressDone = 0;
    double ProgressTotal = 0;
    float EstimatedDuration = 0;
    float SpeedCalibration = 0;    // seconds of the first complete Mie order loop (0 until then)
    QString DurationMessage;       // text of the last long-run question
    QString DurationReply;         // its answer code as text
    double RunStartTime = 0;       // timer (seconds since midnight) at the start of a run
    double RunStartMonotonic = 0;  // the same moment on the monotonic clock

    // ---- x range and index ranges
    double XMin = 0, XMax = 0, XStep = 0;
    double CalcXMin = 0, CalcXMax = 0;
    int XFirst = 0, XLast = 0, CalcFirst = 0, CalcLast = 0;
    int SunHalfWidth = 0;
    int PointsPer90 = 0;
    double AngleStep = 0;
    int NumSAngles = 0;
    int SelAngleFirst = 0, SelAngleLast = 0;
    double NumColumns = 0;
    double MapXStep = 0, MapXMin = 0, MapXMax = 0, MapTickStep = 0;
    double MapAngleMin = 0, MapAngleMax = 0;
    QStringList MapRunRanges;  // MapRangeTexts as the last map run (or results file) left them
    // The settings of every control, and Qsca, as the last run, read or redraw of a current graph
    // left them (KeepRunSettings): a file or report records the results with these.
    app::ControlSettings RunSettings;
    std::vector<LoadedTable> RunTables;  // the tables read from files that those settings use
    // The x range of the results on hand as the boxes held it when the run ended or the file was
    // read: a redraw of part of it leaves these.
    double RunXMin = 0, RunXMax = 0;
    double RunQsca = 0;
    // The results on hand are the whole of what RunSettings were computed with: a run that
    // completed, a file of one that was not stopped, or a redraw of either. While it holds, the
    // window whose inputs all hold those settings again shows the results of its own inputs.
    bool RunSettingsWhole = false;
    // The results file whose curves were laid over the graph on screen since it was drawn, ""
    // when none: the window's arrays hold its own run only.
    QString OverplottedFile;
    float ScanMin = 0, ScanMax = 0;
    double StepRatio = 0;
    float SecondMinA = 0, SecondMaxA = 0, SecondStepA = 0;
    float SecondMinB = 0, SecondMaxB = 0, SecondStepB = 0;
    float MobiusAzimuth = 0, MobiusElevation = 0;

    // ---- the sphere and light of the current point
    double SizeParam = 0;
    double MeanRadius = 0;
    double Wavelength = 0;
    double RelIndexReal = 0, RelIndexImag = 0;
    // The indices as the refractive-index code leaves them: sphere n + ik, medium n (+ its
    // imaginary part), Im of the relative index.
    double SphereRIReal = 0, SphereRIImag = 0, MediumRI = 1, MediumRIImag = 0, RefRelImag = 0;
    double WaveNumber = 0, WaveNumberSq = 1;
    double Theta = 0;
    int CurrentP = 0;
    float FieldAngleDeg = 0;

    // ---- results of one calculation
    double QextResult = 0, QscaResult = 0, QbackResult = 0, GResult = 0;
    double VisibleSum1 = 0;  // power scattered into all directions ("Watts/sq. m." graph)
    double VisibleSum2 = 0;  // power scattered into the backward hemisphere

    // ---- values a run leaves for later code
    int StoreColours = 0;
    int OverplotFlag = 0;
    QString ErrorFileName = QStringLiteral("Orvalis-Error.txt");
    int ErrorFileWritten = 0;
    double MaxBoth = 0, MaxPerp = 0, MaxPar = 0, MaxUnpol = 0;

    // ---- result arrays
    std::vector<double> Curve0, Curve1, Curve2, Curve3, Curve4, Curve5, Curve6, Curve7;
    numerics::AmplitudeArray S1Amp, S2Amp;  // index j: (real, imaginary)
    numerics::AmplitudeArray S1Aux, S2Aux;
    // The term range of the last Debye analysis (S1Aux entry p + 1 is term p).
    double DebyeAnalysisN1 = 0, DebyeAnalysisN2 = 0;
    numerics::AmplitudeArray SweepS1, SweepS2;
    // Per sweep point: the sphere's index (real, imaginary) and the medium's index.
    numerics::AmplitudeArray SweepSphereRI;
    std::vector<double> SweepMediumRI;
    std::vector<double> AngleMu, AnglePi, AnglePi0, AnglePi1, AngleTau;
    std::vector<double> SunKernel;
    DoubleGrid ColourSumUnpol, ColourSumPerp, ColourSumPar;
    // The two-angle contour graph: power into angle range 2 by polarisation (range 1 is held in
    // ColourSumPerp and ColourSumPar), indexed (index step, radius step).
    DoubleGrid MapPowerPerp, MapPowerPar;
    // The net that contour drew, one point a row: the sphere's index, its radius in um and the
    // perpendicular powers in W into angle ranges 1 (x) and 2 (y); the curves of constant index
    // first, then those of constant radius. The arrays above keep only the second set of curves.
    std::vector<std::array<double, 4>> ContourNet;
    FloatGrid MapPerp, MapPar, MapPerpG, MapParG, MapPerpB, MapParB;
    FloatGrid SunMapPerpR, SunMapParR, SunMapPerpG, SunMapParG, SunMapPerpB, SunMapParB;
    FloatGrid MapColumnInfo;
    // The red, green and blue parts (0 to 1) of the line colour that the colour grids above were
    // weighted by, in a map of one wavelength, so that its cells give back their intensities; all
    // 0 while the grids hold the colours of several wavelengths, or weights nothing recorded.
    std::array<double, 3> MapLineWeights{};
    std::vector<double> QImpulseCurve1, QImpulseCurve2, QImpulseCurve3;
    // Coefficient curves by order n of the coefficient graphs (the chosen Bn or R121, T21, T12).
    std::vector<double> CoefCurveRe, CoefCurveIm, T21CurveRe, T21CurveIm, T12CurveRe, T12CurveIm;
    // Colour maxima of a run over several wavelengths.
    double f3maxmax = 0, f3maxmax3 = 0;
    // The field inside the sphere on the picture grid: point (i across 0 .. 600, k from the
    // centre line outwards 0 .. 300) at index i * 301 + k holds the field's two parts and its
    // magnitude; points outside the sphere stay 0. Empty before the first picture.
    std::vector<std::array<double, 3>> InternalField;
    // The Mobius shift of the rainbow in degrees (rows: sun elevation, columns: azimuth).
    DoubleGrid MobiusMap;
    // ---- two-parameter maps: the last column index of the run, the cells of the largest
    // Qext, Qsca and Qabs (row, column), and the last row counted by the fixed-angle maps.
    int ColumnFirst = 0, ColumnLast = 0;
    int QextPeakRow = 0, QextPeakCol = 0, QscaPeakRow = 0, QscaPeakCol = 0, QabsPeakRow = 0, QabsPeakCol = 0;
    int MapMarkCount = -1;
};

struct State : StateValues {
    // The two scattered-power sums by the names of the scattered-power figures.
    double& ScatteredPowerSum = VisibleSum1;
    double& BackscatteredPowerSum = VisibleSum2;
    State() = default;
    // A copy's other names are of its own values.
    State(const State& o) : StateValues(o) {}
    State& operator=(const State& o)
    {
        StateValues::operator=(o);
        return *this;
    }
};

}  // namespace run
