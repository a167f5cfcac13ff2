#pragma once
// A stored amplitude of the angle grid as the beam folder's complex number.
#include <cstddef>

#include "beam/GaussianCore.h"
#include "numerics/Mie.h"

namespace beam_tests {

inline beam::Cplx at(const numerics::AmplitudeArray& S, int j) { return {S[std::size_t(j)][0], S[std::size_t(j)][1]}; }

}  // namespace beam_tests
