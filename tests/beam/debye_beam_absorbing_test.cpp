// The Debye form of the Gaussian-beam series for a strongly absorbing sphere just below
// |Im(m x)| = 300: every term but p = 0 crosses the sphere and is damped by e^(-2 x Im m), so
// the term p = 0 alone is the beam's Mie series.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "Amplitudes.h"
#include "beam/DebyeBeam.h"
#include "beam/GaussianCore.h"
#include "numerics/Constants.h"

namespace {

using beam::Cplx;
using numerics::AmplitudeArray;
using numerics::kPi;

using beam_tests::at;

TEST(DebyeGaussianScalingBand, ExternalReflectionIsTheMieSeriesOfTheBeam)
{
    // A wide beam on the axis and a narrow one beside it.
    struct Beam {
        double x0, w0;
    };
    const double step = 10 * kPi / 180;
    std::vector<int> p0(51, 0);
    p0[0] = 1;
    for (const double x : {149.5, 148.2})
        for (const Beam beam : {Beam{0, 1000}, Beam{5, 3}}) {
            beam::BeamGeometry b;
            b.x0 = beam.x0;
            b.w0 = beam.w0;
            b.phi = kPi / 2;
            b.wavelength = 0.65;
            AmplitudeArray M1(20, {0.0, 0.0}), M2 = M1, D1 = M1, D2 = M1;
            beam::GaussianAmplitudes(b, x, Cplx(1.5, 2), step, false, 1, 19, M1, M2);
            beam::DebyeGaussianAmplitudes(b, x, Cplx(1.5, 2), p0, step, false, 1, 19, D1, D2);
            double peak = 0;
            for (int j = 1; j <= 19; ++j) peak = std::max({peak, std::abs(at(M1, j)), std::abs(at(M2, j))});
            ASSERT_GT(peak, 0);
            for (int j = 1; j <= 19; ++j) {
                EXPECT_LT(std::abs(at(D1, j) - at(M1, j)), 1e-9 * peak) << x << " " << beam.w0 << " " << j;
                EXPECT_LT(std::abs(at(D2, j) - at(M2, j)), 1e-9 * peak) << x << " " << beam.w0 << " " << j;
            }
        }
}

}  // namespace
