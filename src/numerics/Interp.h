// Four-point interpolation helpers.
#pragma once

#include <functional>
#include <string>

namespace numerics {

// Called with the exact text and title of a refused interpolation.
using InterpolationMessage = std::function<void(const std::string& text, const std::string& title)>;

inline constexpr const char* kInterpolationEqualXText = "All x values must be different";
inline constexpr const char* kInterpolationEqualXTitle = "Error in input data";

// Lagrange cubic through (x1, y1) .. (x4, y4), evaluated at x (extrapolates outside the
// nodes). Two equal abscissae are reported through `report` ("All x values must be
// different", "Error in input data") and leave y unchanged; returns false then.
bool CubicInterpolate(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double x,
                      double& y, const InterpolationMessage& report = {});

// Position t (in sample spacings from the second sample; samples at t = -1, 0, 1, 2) and
// value of the maximum of the cubic through four equally spaced samples. (0, 0) means
// that no maximum was found.
void CubicPeakInterpolate(double y1, double y2, double y3, double y4, double& t, double& peak);

}  // namespace numerics
