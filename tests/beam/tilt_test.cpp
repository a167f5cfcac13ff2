// The tilt of the beam's polarisation against the plane-wave limit: a wide beam on the axis
// scatters as the plane wave, whose perpendicular and parallel fields are S1 sin(phi) and
// S2 cos(phi) for a polarisation at phi to the scattering plane (Bohren and Huffman 3.12).
#include <gtest/gtest.h>

#include <cmath>

#include "beam/GaussianCore.h"
#include "numerics/Mie.h"

namespace {

double intensity(const numerics::ComplexPair& c) { return c[0] * c[0] + c[1] * c[1]; }

}  // namespace

// With Lock's definition both curves belong to the one beam of tilt phi: S1 sin(phi) and
// S2 cos(phi). The program's own definition gives, for the perpendicular curve, the beam of tilt
// phi and, for the parallel one, the beam turned by 90 degrees, so that at its fixed 90 degrees
// the curves are the amplitude functions S1 and S2; both then go as sin(phi) and vanish at 0.
TEST(BeamTilt, WideBeamOnTheAxisScattersAsThePlaneWave)
{
    const double x = 20, step = M_PI / 2 / 45;
    const int last = 91;
    numerics::AmplitudeArray M1, M2;
    int nang = 46;
    double qe = 0, qs = 0, qb = 0, g = 0;
    numerics::BHMIE(x, 1.33, 0, nang, M1, M2, qe, qs, qb, g, 1, last);
    for (bool lock : {false, true})
        for (double phi : {0.0, 0.3, M_PI / 4, M_PI / 2, 2.0}) {
            SCOPED_TRACE(testing::Message() << (lock ? "Lock" : "own") << " definition, tilt " << phi);
            beam::BeamGeometry b;
            b.w0 = 1000;  // 500 times the radius: the plane wave to (a / w0)^2
            b.phi = phi;
            numerics::AmplitudeArray S1(last + 1), S2(last + 1);
            ASSERT_TRUE(beam::GaussianAmplitudes(b, x, {1.33, 0}, step, false, 1, last, S1, S2, lock));
            const double f1 = std::pow(std::sin(phi), 2), f2 = std::pow(lock ? std::cos(phi) : std::sin(phi), 2);
            for (int j = 1; j <= last; j += 5) {
                EXPECT_NEAR(intensity(S1[j]), f1 * intensity(M1[j]), 1e-4 * intensity(M1[1])) << j;
                EXPECT_NEAR(intensity(S2[j]), f2 * intensity(M2[j]), 1e-4 * intensity(M2[1])) << j;
            }
        }
}
