// Bounds of the result arrays for the current graph family, and the angle index range of the
// map families. Every resize clears the previous contents.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "platform/Convert.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "run/StopPoll.h"
#include "selection/GraphFamily.h"

namespace run {

namespace {

// Array bounds never trust an unchecked input: a bound that is not a finite, non-negative
// number becomes 0, and one beyond any sensible grid is capped.
constexpr int32_t kMaxBound = 20000000;

int bound(double v)
{
    int32_t n = 0;
    if (platform::tryCLng(v, n, 0, kMaxBound)) return n;
    return v > kMaxBound ? kMaxBound : 0;
}

int roundBound(double v) { return bound(platform::RoundHalfEven(v)); }

// An index of the angle grid, when the step makes one at all.
bool boundIndex(double v, int& out) { return platform::tryCLng(v, out, -kMaxBound, kMaxBound); }

void redimCurves(app::MainWindow& w, int n, bool withCurve7)
{
    for (auto* c : {&w.Curve0, &w.Curve1, &w.Curve2, &w.Curve3, &w.Curve4, &w.Curve5, &w.Curve6})
        ClearArray(w, *c, std::size_t(n) + 1);
    if (withCurve7) ClearArray(w, w.Curve7, std::size_t(n) + 1);
}

void redimAmplitudes(app::MainWindow& w, numerics::AmplitudeArray& a, int n) { ClearArray(w, a, std::size_t(n) + 1); }

void redimAngular(app::MainWindow& w, int n)
{
    for (auto* c : {&w.AngleMu, &w.AnglePi, &w.AnglePi0, &w.AnglePi1, &w.AngleTau})
        ClearArray(w, *c, std::size_t(n) + 1);
}

void redimMaps(app::MainWindow& w, int rows, int cols)
{
    const std::array<FloatGrid*, 12> grids = {&w.MapPerp,     &w.MapPar,     &w.MapPerpG,    &w.MapParG,
                                              &w.MapPerpB,    &w.MapParB,    &w.SunMapPerpR, &w.SunMapParR,
                                              &w.SunMapPerpG, &w.SunMapParG, &w.SunMapPerpB, &w.SunMapParB};
    for (FloatGrid* g : grids) RedimGrid(w, *g, rows, cols);
    w.MapLineWeights = {};
    // A stop heard while they were cleared leaves them all empty, those cleared before it too: the
    // writers of a column test the shape of one grid for all.
    if (w.RunInProgress && StopRequested(w))
        for (FloatGrid* g : grids) RedimGrid(w, *g, -1, -1);
}

}  // namespace

namespace {

// A slice of memory cleared takes well under a millisecond where memory is quick; the window
// visits the event loop once a slice of time is over, and at the latest after a bounded number
// of bytes, counted over the arrays of a run, whatever the clock says.
constexpr std::size_t kSliceBytes = std::size_t(1) << 20, kBytesPerVisit = std::size_t(1) << 21;
std::size_t bytesSinceVisit = 0;

// True once Stop is heard.
bool clearedSlice(app::MainWindow& w, std::size_t bytes)
{
    bytesSinceVisit += bytes;
    if (StopRequested(w)) return true;
    if (bytesSinceVisit >= kBytesPerVisit) {
        YieldNow();
        bytesSinceVisit = 0;
    } else {
        YieldIfDue();
    }
    return StopRequested(w);
}

// What an array cleared while a run goes on becomes once Stop is heard: whole, the rest cleared
// at once so that the run ends with every array whole, or (a map grid, whose every reader tests
// its shape) empty, nothing more cleared.
enum class OnStop { Whole, Empty };

// `v` made n elements of `value`, in slices with visits of the event loop between them while a
// run goes on. An array of that size already is overwritten where it stands, so it stays whole
// throughout; any other holds no elements until it is whole (the old ones are given back first,
// so that the old and the new never add up), so nothing the window does meanwhile reads one
// that is not there.
template <class T>
void clearInSlices(app::MainWindow& w, std::vector<T>& v, std::size_t n, const T& value, OnStop onStop = OnStop::Whole)
{
    const std::size_t slice = std::max<std::size_t>(1, kSliceBytes / sizeof(T));
    const bool emptyOnStop = w.RunInProgress && onStop == OnStop::Empty;
    if (emptyOnStop && StopRequested(w)) return std::vector<T>().swap(v);
    if (!w.RunInProgress || n <= slice) {
        // A small array is cleared at once; its bytes count towards the next visit all the same.
        if (w.RunInProgress) bytesSinceVisit += n * sizeof(T);
        return v.assign(n, value);
    }
    if (v.size() == n) {
        for (std::size_t done = 0; done < n;) {
            const std::size_t next = std::min(n, done + slice);
            std::fill(v.begin() + std::ptrdiff_t(done), v.begin() + std::ptrdiff_t(next), value);
            if (clearedSlice(w, (next - done) * sizeof(T)) && emptyOnStop) return std::vector<T>().swap(v);
            done = next;
        }
        return;
    }
    std::vector<T>().swap(v);
    v.reserve(n);
    while (v.size() < n) {
        const std::size_t before = v.size();
        v.resize(std::min(n, before + slice), value);
        if (clearedSlice(w, (v.size() - before) * sizeof(T)) && emptyOnStop) return std::vector<T>().swap(v);
    }
}

}  // namespace

void RedimGrid(app::MainWindow& w, FloatGrid& g, int upperRow, int upperCol)
{
    const int rows = upperRow < 0 ? 0 : upperRow + 1, cols = upperCol < 0 ? 0 : upperCol + 1;
    const std::size_t n = std::size_t(rows) * std::size_t(cols);
    // While it is cleared the grid has no shape, so that nothing the window does meanwhile reads a
    // cell; a stop heard meanwhile leaves it so, with no cells.
    g.rows = g.cols = 0;
    clearInSlices(w, g.data, n, 0.0f, OnStop::Empty);
    if (g.data.size() != n) return;
    g.rows = rows;
    g.cols = cols;
}

void RedimGrid(app::MainWindow& w, DoubleGrid& g, int upperRow, int upperCol)
{
    const int rows = upperRow < 0 ? 0 : upperRow + 1, cols = upperCol < 0 ? 0 : upperCol + 1;
    const std::size_t n = std::size_t(rows) * std::size_t(cols);
    if (!w.RunInProgress || (g.rows == rows && g.cols == cols && g.data.size() == n))
        return g.redim(upperRow, upperCol);
    // Emptied first (no shape, no written span), then cleared with visits; as for a FloatGrid.
    g.redim(-1, -1);
    clearInSlices(w, g.data, n, 0.0);
    g.rows = rows;
    g.cols = cols;
}

void ClearArray(app::MainWindow& w, std::vector<double>& v, std::size_t n) { clearInSlices(w, v, n, 0.0); }

void ClearArray(app::MainWindow& w, std::vector<std::array<double, 2>>& v, std::size_t n)
{
    clearInSlices(w, v, n, numerics::ComplexPair{0.0, 0.0});
}

void Array_Size(app::MainWindow& w)
{
    // 1. The range.
    w.XMin = app::ValueOf(w.txtXmin);
    w.XMax = app::ValueOf(w.txtXmax);
    w.XStep = app::ValueOf(w.cboStep);
    const int g = w.GraphType;
    const int sub = w.GraphSubType;

    // 2. Map grids and the index range.
    if (g < selection::FamilyImpulseResponse || g == selection::FamilyInternalField) {
        redimMaps(w, 1, 1);
        w.MapColumnInfo.redim(1, 1);
    } else {
        double rows = 0;
        if (g >= selection::FamilyMapQVsIndexAndSize && g <= selection::FamilyMapTwoParameter) {
            w.MapXStep = w.XStep;
            rows = w.CalcLast - w.CalcFirst + 1;
        } else {
            int lastIndex = 0, first = 0, last = 0;
            // A step that makes no grid (0, or one so fine the indices would not fit) leaves an
            // empty index range: nothing large is sized from it.
            if (!boundIndex(180 / w.XStep + 1, lastIndex) || !boundIndex(w.XMin / w.XStep + 1, first) ||
                !boundIndex(w.XMax / w.XStep + 1, last))
                lastIndex = first = last = 0;
            w.XFirst = first;
            w.XLast = last;
            if (g == selection::FamilyImpulseResponse) {
                w.CalcFirst = w.XFirst;
                w.CalcLast = w.XLast;
            } else {
                w.SunHalfWidth = lastIndex > 0 ? bound(std::floor(0.25 / w.XStep)) : 0;
                w.CalcFirst = w.XFirst - w.SunHalfWidth;
                if (w.CalcFirst < 1) w.CalcFirst = 1;
                w.CalcLast = w.XLast + w.SunHalfWidth;
                if (w.CalcLast > 180 / w.XStep + 1) w.CalcLast = lastIndex;
            }
            rows = double(w.CalcLast) - w.CalcFirst + 1;
        }
        if (g == selection::FamilyImpulseResponse) w.NumColumns = w.FftPoints;
        else if (g == selection::FamilyLeeDiagram &&
                 (sub == selection::lee::Radius || sub == selection::lee::RefractiveIndex))
            w.NumColumns = app::ValueOf(w.txtRstep);
        else if (g >= selection::FamilyMapAngleVsIndex && g <= selection::FamilyMapAngleVsWavelength)
            w.NumColumns = app::ValueOf(w.txtF9_step);
        else if (g == selection::FamilyMapQVsIndexAndSize || g == selection::FamilyMapQVsImagIndexAndSize ||
                 (g == selection::FamilyMapTwoParameter &&
                  (sub == selection::mapTwo::RealImag || sub == selection::mapTwo::RadiusWavelength ||
                   sub == selection::mapTwo::RealVsImag || sub == selection::mapTwo::CRadiusWavelength))) {
            w.NumColumns = app::ValueOf(w.txtF9_step);
            rows = app::ValueOf(w.cboStep);
        }
        if (g == selection::FamilyImpulseResponse) {
            redimMaps(w, roundBound(rows), bound(w.FftPoints));
            w.MapColumnInfo.redim(bound(w.FftPoints), 3);
        } else {
            redimMaps(w, roundBound(rows), roundBound(w.NumColumns));
            w.MapColumnInfo.redim(roundBound(w.NumColumns), 3);
        }
    }

    // 3. Curves of the angle families.
    const double sunKernelTop = 0.25 / app::ValueOf(w.cboStep) + 1;
    if (g == selection::FamilyAngle) {
        const int n = bound(double(w.CalcLast) + 1);
        redimCurves(w, n, true);
        w.SunKernel.assign(std::size_t(roundBound(sunKernelTop)) + 1, 0.0);
        redimAngular(w, n);
        for (auto* a : {&w.S1Amp, &w.S2Amp, &w.S1Aux, &w.S2Aux}) redimAmplitudes(w, *a, n);
    } else if (g < selection::FamilyWavelength || g == selection::FamilyConvergence ||
               g == selection::FamilyLeeDiagram) {
        const double count = double(w.CalcLast) - w.CalcFirst + 1;
        if (count < 18001) {
            redimCurves(w, 18001, true);
            w.SunKernel.assign(26, 0.0);
            redimAngular(w, 9001);
            redimAmplitudes(w, w.S1Amp, 18001);
            redimAmplitudes(w, w.S2Amp, 18001);
            RedimGrid(w, w.ColourSumPerp, 7, 18001);
            RedimGrid(w, w.ColourSumPar, 7, 18001);
        } else {
            const int n = roundBound(count + 1);
            redimCurves(w, n, true);
            w.SunKernel.assign(std::size_t(roundBound(sunKernelTop)) + 1, 0.0);
            redimAngular(w, roundBound(count / 2 + 1));
            for (auto* a : {&w.S1Amp, &w.S2Amp, &w.S1Aux, &w.S2Aux, &w.SweepS1, &w.SweepS2}) redimAmplitudes(w, *a, n);
            RedimGrid(w, w.ColourSumPerp, 7, n);
            RedimGrid(w, w.ColourSumPar, 7, n);
        }
    }

    // 4. The Q impulse response.
    if (g == selection::FamilyEfficiencyVsWavelength && sub == selection::efficiencyWavelength::ImpulseResponse) {
        const int f = bound(w.FftPoints);
        for (auto* c : {&w.Curve0, &w.Curve1, &w.Curve2, &w.Curve3, &w.Curve4, &w.Curve5, &w.Curve6, &w.QImpulseCurve1,
                        &w.QImpulseCurve2, &w.QImpulseCurve3})
            c->assign(std::size_t(f) + 1, 0.0);
        for (FloatGrid* m : {&w.MapPerp, &w.MapPar, &w.MapPerpG, &w.MapParG}) m->redim(f, 0);
        for (FloatGrid* m : {&w.MapPerpB, &w.MapParB, &w.SunMapPerpR, &w.SunMapParR, &w.SunMapPerpG, &w.SunMapParG,
                             &w.SunMapPerpB, &w.SunMapParB})
            m->redim(1, 1);
        w.MapColumnInfo.redim(1, 1);
    }

    // 5. Parameter sweeps.
    if (g >= selection::FamilyWavelength && g <= selection::FamilyScatteredPower) {
        const bool logSteps = app::IsChecked(w.mnuXStepLog);
        double points = logSteps ? app::ValueOf(w.cboStep)
                                 : (app::ValueOf(w.txtXmax) - app::ValueOf(w.txtXmin)) / app::ValueOf(w.cboStep);
        points = std::floor(points + 0.5);
        if (g == selection::FamilyConvergence && sub == selection::convergence::Series) points = 18000;
        if (logSteps && g == selection::FamilyWavelength &&
            (sub == selection::wavelength::Intensity || sub == 11 || sub == 14 || sub == 15 || sub == 16 || sub == 17 ||
             sub == 18)) {
            points = app::ValueOf(w.cboStep);
            redimAmplitudes(w, w.S1Aux, roundBound(points + 1));
            redimAmplitudes(w, w.S2Aux, roundBound(points + 1));
        }
        redimCurves(w, points >= 18001 ? roundBound(points + 1) : 18001, false);
        for (auto* a : {&w.S1Amp, &w.S2Amp, &w.SweepS1, &w.SweepS2}) redimAmplitudes(w, *a, roundBound(points + 1));
    }

    // 6. The heiligenschein method.
    if (w.CalcType == MethodHeiligenschein) {
        const int n = roundBound(1 / w.XStep + w.CalcLast + 1);
        redimCurves(w, n, false);
        redimAmplitudes(w, w.S1Amp, n);
        redimAmplitudes(w, w.S2Amp, n);
        const int nSlots = app::IsChecked(w.chkComponents) ? 7 : 3;
        RedimGrid(w, w.ColourSumUnpol, nSlots, n);
        RedimGrid(w, w.ColourSumPerp, nSlots, n);
        RedimGrid(w, w.ColourSumPar, nSlots, n);
    }
}

}  // namespace run
