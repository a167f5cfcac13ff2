// The beam series where their factors leave the double range: the Debye form for large
// absorbing spheres against the exact beam series, and the approximate sum for beams far off
// the sphere's centre against the exact series and its limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "Amplitudes.h"
#include "beam/ApproxSum.h"
#include "beam/DebyeBeam.h"
#include "beam/GaussianCore.h"
#include "numerics/Constants.h"

namespace {

using beam::Cplx;
using numerics::AmplitudeArray;
using numerics::kPi;

using beam_tests::at;

beam::BeamGeometry beamAt(double x0, double w0)
{
    beam::BeamGeometry b;
    b.x0 = x0;
    b.w0 = w0;
    b.phi = kPi / 2;
    b.wavelength = 0.65;
    return b;
}

// For m = 1.5 + 0.1i every internal reflection costs at least e^(-2 x Im m): at x = 300 and
// 700 the terms p = 0 and 1 are the whole beam series to far below double precision.
TEST(DebyeGaussianAbsorbing, FirstTwoTermsAreTheBeamSeriesOfALargeAbsorbingSphere)
{
    const Cplx m(1.5, 0.1);
    const double step = 30 * kPi / 180;
    std::vector<int> p01(51, 0);
    p01[0] = p01[1] = 1;
    for (const double x : {300.0, 700.0}) {
        const beam::BeamGeometry b = beamAt(2, 20);
        AmplitudeArray M1(8, {0.0, 0.0}), M2 = M1, D1 = M1, D2 = M1;
        beam::GaussianAmplitudes(b, x, m, step, false, 1, 7, M1, M2);
        beam::DebyeGaussianAmplitudes(b, x, m, p01, step, false, 1, 7, D1, D2);
        double peak = 0;
        for (int j = 1; j <= 7; ++j) peak = std::max({peak, std::abs(at(M1, j)), std::abs(at(M2, j))});
        ASSERT_GT(peak, 0) << x;
        for (int j = 1; j <= 7; ++j) {
            EXPECT_LT(std::abs(at(D1, j) - at(M1, j)), 1e-9 * peak) << x << " " << j;
            EXPECT_LT(std::abs(at(D2, j) - at(M2, j)), 1e-9 * peak) << x << " " << j;
        }
    }
}

// Beams far off the centre: in the forward and backward zones the beam factor e^lnF underflows
// while J0 and J2 of the complex argument overflow. A beam passing 300 um beside a sphere of
// 10 um radius does not reach it (the exact series gives 0); a 3 um beam through a 100 um
// sphere 30 um off its centre gives what the exact series gives.
TEST(ApproxSumOffset, FarOffsetBeamsGiveFiniteAmplitudes)
{
    for (const auto type :
         {beam::ApproximationType::Eq29, beam::ApproximationType::Aug23, beam::ApproximationType::Nov7}) {
        beam::ApproxOptions o;
        o.type = type;
        o.angleStep = kPi / 180;
        AmplitudeArray S1(182, {0.0, 0.0}), S2 = S1;
        beam::Mie_Gaussian2(beamAt(300, 3), 100, 1.33, o, 1, 181, S1, S2);
        for (int j = 1; j <= 181; ++j) {
            EXPECT_EQ(std::abs(at(S1, j)), 0.0) << j;
            EXPECT_EQ(std::abs(at(S2, j)), 0.0) << j;
        }
        AmplitudeArray T1(182, {0.0, 0.0}), T2 = T1;
        beam::Mie_Gaussian2(beamAt(30, 3), 1000, 1.33, o, 1, 181, T1, T2);
        for (int j = 1; j <= 181; ++j)
            ASSERT_TRUE(std::isfinite(std::abs(at(T1, j))) && std::isfinite(std::abs(at(T2, j)))) << j;
        EXPECT_GT(std::abs(at(T1, 1)), 100.0);
    }
    AmplitudeArray M1(2, {0.0, 0.0}), M2 = M1;
    beam::GaussianAmplitudes(beamAt(300, 3), 100, Cplx(1.33, 0), kPi / 180, false, 1, 1, M1, M2);
    EXPECT_EQ(std::abs(at(M1, 1)), 0.0);
}

// Where the exact series is affordable, the approximate forward amplitude of a narrow beam
// 25 um off the centre of a 31 um sphere is the exact one.
TEST(ApproxSumOffset, OffsetBeamForwardAmplitudeIsTheExactSeries)
{
    AmplitudeArray M1(2, {0.0, 0.0}), M2 = M1, S1 = M1, S2 = M1;
    beam::GaussianAmplitudes(beamAt(25, 3), 300, Cplx(1.33, 0), kPi / 180, false, 1, 1, M1, M2);
    beam::ApproxOptions o;
    o.angleStep = kPi / 180;
    beam::Mie_Gaussian2(beamAt(25, 3), 300, 1.33, o, 1, 1, S1, S2);
    EXPECT_LT(std::abs(at(S1, 1) - at(M1, 1)), 1e-6 * std::abs(at(M1, 1)));
}

}  // namespace
