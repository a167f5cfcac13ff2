#pragma once
// A line of particles lit by a source at one end and seen by an observer near 170 degrees of
// scattering, with the light weakened along both paths by the cloud. Lengths in metres, angles in
// degrees unless marked. No Qt.
#include <vector>

namespace particles {

// What one call computes: the light of every element of the line, the total light for a sweep of
// particle concentrations, or the fixed test profile.
enum class LineResult { PerElement, TotalVsConcentration, TestProfile };

// One element of the line: its position x on the axis, its distances from the source (d1) and
// to the observer (d2), its scattering angle and its weight in the observer's angular window.
struct LineElement {
    float x = 0;
    double d1 = 0, d2 = 0, theta = 0, weight = 0;
};

// The 2000 elements, from the source end to the far end.
std::vector<LineElement> LineElements();

// The lowest and highest index of the source curves that the elements with a non-zero weight
// read, on a grid whose element j lies at (j - 1) angleStep radians. False when the step is not
// above 0.
bool LineSourceRange(double angleStep, int& lo, int& hi);

struct LineInput {
    LineResult kind = LineResult::PerElement;
    double radius = 0;     // particle radius, micrometres
    double angleStep = 0;  // grid step of the source curves, radians
    // Intensities on that grid; every index LineSourceRange gives must lie in them.
    const std::vector<double>*S1 = nullptr, *S2 = nullptr, *S3 = nullptr;
};

struct LineOutput {
    // Per element (index i = 1 .. 2000), per concentration (k = 0 .. 70) or the profile (2 .. 201).
    std::vector<double> C1, C2, C3;
    std::vector<float> xPart, d1, d2, theta;
    int count = 0;        // upper index of the arrays
    double rowCount = 0;  // rows of the concentration sweep or the profile
};

void LineOfScatterers(const LineInput& in, LineOutput& out);

}  // namespace particles
