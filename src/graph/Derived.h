#pragma once
// Curves derived from the stored results of an angle or sweep graph: powers and the
// scattered-power sums, the normalised phase function, the differential cross-section, the
// cumulative distribution, the phases of the amplitudes, the degree of polarisation, and the
// two-panel layouts "Intensity + Phase" / "Intensity + Polarisation".
//
// Every routine reads Curve1..Curve3 (and the amplitudes) and writes Curve4..Curve6 of the main
// window for point indices first..last; indices outside any series involved are skipped, and a
// normalising total of 0 leaves the curve at 0 instead of dividing by it.

#include <functional>

#include "numerics/ScatteringMethod.h"

namespace app {
class MainWindow;
}

namespace graph {

// The last angle index of the whole computed 0..180 degree grid, 2 * PointsPer90 - 1, cut to
// the last index that Curve1..Curve6 all hold (0 when they hold none). Sums over the grid run
// from 1 to this index, so that the displayed range never changes them.
int AngleGridLast(const app::MainWindow& w);

// The angle graphs whose curves are normalised over every direction of the scattered light
// (the phase function, the cumulative distribution): their runs compute the whole 0..180 degree
// grid (of a beam's circle, at least that half) whatever x range is shown, so that a zoom, a
// results file and a run over a narrower range all divide by the same total.
bool NormalisedOverAllAngles(const app::MainWindow& w);

// Curve1..Curve3 := |S1|^2, |S2|^2 and their mean from S1Amp, S2Amp for j = 1..last.
void IntensitiesFromAmplitudes(app::MainWindow& w, int last);

// Curve4..Curve6 := Curve1..Curve3 * factor for j = 1..last, and the scattered power of the
// rings around each angle (2 pi |cos b - cos a| Curve6(j), a and b half a step either side)
// into ScatteredPowerSum, those from 90 degrees on (j >= PointsPer90) also into
// BackscatteredPowerSum. The points at 0 and 180 degrees add nothing.
void PowerCurves(app::MainWindow& w, double factor, int last);

// Phase function: Curve4..Curve6 := Curve1..Curve3 / Norm with
// Norm = (sum of sin(theta_j) Curve3(j), j = 1..last) * (pi / 2) / (2 PointsPer90 - 1).
void PhaseFunctionCurves(app::MainWindow& w, int last);

// Differential cross-section: Curve4..Curve6 := Curve1..Curve3 * factor * sin(theta_j).
void CrossSectionCurves(app::MainWindow& w, double factor, int last);

// Cumulative distribution: the running sums of Curve1..Curve3 * sin(theta_j) from j = 1,
// each divided by its total, so every curve ends at 1 at `last`.
void CumulativeCurves(app::MainWindow& w, int last);

// Phases in degrees (0..360) of S1, S2 and their mean into Curve4..Curve6.
void PhaseCurves(app::MainWindow& w, const numerics::AmplitudeArray& s1, const numerics::AmplitudeArray& s2, int first,
                 int last);

// Degree of linear polarisation (Curve1 - Curve2) / (Curve1 + Curve2) into Curve4, 0 where both
// intensities are 0; Curve5 and Curve6 := 0.
void PolarisationCurve(app::MainWindow& w, int first, int last);

// Two panels in the graph rectangle: the upper one (top to 0.45 of the height) with
// Curve1..Curve3, the lower one (from 0.55 of the height to the bottom) with Curve4..Curve6 and
// OverlayPass 1; the rectangle and OverlayPass are restored afterwards.
struct SplitLayout {
    bool controlBand = false;  // repaint the control band (0,0)-(15750,2800) in the button face first
    bool sizeOffsets = false;  // "Medium" and "Small" move the lower panel down (0.05 / 0.1 of the height)
    bool keepAxisTop = false;  // YAxisMax and YDataMax end as the upper panel left them
};
// `beforeLower` runs between the two panels (the lower panel's curves may be derived there).
void SplitPanels(app::MainWindow& w, const SplitLayout& layout, const std::function<void()>& beforeLower = {});

}  // namespace graph
