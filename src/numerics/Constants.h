#pragma once
// The program's pi, in one place for every folder (header only: the drawing layer uses it too).
// It is the 15-digit decimal, not the nearest double, so that results match across methods.

namespace numerics {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kHalfPi = kPi / 2;
inline constexpr double kDegree = 0.017453292519943278;  // kPi / 180

}  // namespace numerics
