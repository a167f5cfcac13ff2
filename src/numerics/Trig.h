// Inverse sine and cosine clamped at +-1 (arguments beyond give the value at the end).
#pragma once

namespace numerics {

// Radians in [-pi/2, pi/2]; x >= 1 gives pi/2, x <= -1 gives -pi/2 (the program's pi).
double ArcSin(double x);
// Radians in [0, pi]; x >= 1 gives 0, x <= -1 gives pi (the program's pi).
double ArcCos(double x);

}  // namespace numerics
