// Gamma function of a real argument.
#pragma once

namespace numerics {

// Gamma(x) from the 26-term power series of 1/Gamma on (-1, 1), the recurrence upwards
// and the reflection formula below -1. Whole x > 0 give (x - 1)! exactly (as far as a
// double holds it); 0 and the negative whole numbers give 1e100, standing for the pole.
double GammaFunction(double x);

}  // namespace numerics
