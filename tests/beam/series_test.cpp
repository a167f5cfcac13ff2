// The Gaussian-beam series against the plane-wave Mie series in the limit of a wide beam, and
// its mirror symmetries for an off-axis focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "Amplitudes.h"
#include "beam/GaussianCore.h"
#include "numerics/Constants.h"
#include "numerics/Mie.h"

namespace {

using beam::Cplx;
using numerics::AmplitudeArray;
using numerics::kPi;

// Indices 1 to 2 * 91 - 1 = 181 stand for 0 to 180 degrees, index j at j - 1 degrees. Arrays
// therefore need 182 entries, with entry 0 unused.
constexpr int kNang = 91;  // 1 degree steps, 0 .. 180 degrees
constexpr double kStep = kPi / 180;

struct Plane {
    AmplitudeArray S1, S2;
    double peak = 0;
};

// The peak is the largest modulus of S1 alone and serves as the scale of the tolerances for S1 and
// S2 alike.
Plane planeWave(double x, double m)
{
    Plane p;
    int nang = kNang;
    double qe = 0, qs = 0, qb = 0, g = 0;
    numerics::BHMIE(x, m, 0, nang, p.S1, p.S2, qe, qs, qb, g, 1, 2 * kNang - 1);
    for (int j = 1; j < 2 * kNang; ++j) p.peak = std::max(p.peak, std::hypot(p.S1[j][0], p.S1[j][1]));
    return p;
}

using beam_tests::at;

// At x = 10 and a wavelength of 0.65 the sphere's radius is about 1.03, so a half-width of 1e5
// makes the beam practically flat across it: the profile changes by about 1e-10.
beam::BeamGeometry wide(double x0, double y0, double z0, double tiltDeg)
{
    beam::BeamGeometry b;
    b.x0 = x0;
    b.y0 = y0;
    b.z0 = z0;
    b.w0 = 1e5;
    b.phi = tiltDeg * kPi / 180;
    b.wavelength = 0.65;
    return b;
}

void beamAmplitudes(const beam::BeamGeometry& b, double x, AmplitudeArray& S1, AmplitudeArray& S2, bool lock = false)
{
    // Resizes and clears, so a caller can reuse the same arrays for a second beam.
    S1.assign(2 * kNang, {0.0, 0.0});
    S2.assign(2 * kNang, {0.0, 0.0});
    beam::GaussianAmplitudes(b, x, Cplx(1.33, 0), kStep, false, 1, 2 * kNang - 1, S1, S2, lock);
}

TEST(GaussianSeries, WideBeamOnTheAxisIsThePlaneWave)
{
    const Plane p = planeWave(10, 1.33);
    AmplitudeArray S1, S2;
    beamAmplitudes(wide(0, 0, 0, 90), 10, S1, S2);
    for (int j = 1; j < 2 * kNang; ++j) {
        // Measured against the peak, not the local value, because amplitudes can pass close to
        // zero at some angles, where a relative error means little.
        ASSERT_LT(std::abs(at(S1, j) - at(p.S1, j)), 1e-8 * p.peak) << j;
        ASSERT_LT(std::abs(at(S2, j) - at(p.S2, j)), 1e-8 * p.peak) << j;
    }
}

TEST(GaussianSeries, WideBeamOffTheAxisIsDimmedByItsProfile)
{
    const Plane p = planeWave(10, 1.33);
    struct Case {
        double x0, y0, z0;
    };
    for (const Case c : {Case{30, 0, 0}, Case{0, -40, 0}, Case{0, 0, 50}}) {
        AmplitudeArray S1, S2;
        beamAmplitudes(wide(c.x0, c.y0, c.z0, 90), 10, S1, S2);
        // 1e10 is the square of the half-width. For y0 = -40 the exponent is -1600 / 1e10, so f is
        // 1 - 1.6e-7; z0 does not enter, and f is then exactly 1.
        const double f = std::exp(-(c.x0 * c.x0 + c.y0 * c.y0) / 1e10);
        for (int j = 1; j < 2 * kNang; ++j) {
            // Moduli are compared because moving the focus also shifts the phase, which the plane
            // wave does not share.
            ASSERT_NEAR(std::abs(at(S1, j)), f * std::abs(at(p.S1, j)), 1e-7 * p.peak)
                << c.x0 << " " << c.y0 << " " << j;
            ASSERT_NEAR(std::abs(at(S2, j)), f * std::abs(at(p.S2, j)), 1e-7 * p.peak)
                << c.x0 << " " << c.y0 << " " << j;
        }
    }
}

TEST(GaussianSeries, TiltProjectsThePolarisation)
{
    const Plane p = planeWave(10, 1.33);
    AmplitudeArray S1, S2;
    beamAmplitudes(wide(0, 0, 0, 30), 10, S1, S2);
    for (int j = 1; j < 2 * kNang; ++j) {
        // 0.5 is sin 30 degrees; at the 90 degrees of the other tests this factor is 1. With the
        // lock on, S2 follows cos 30 degrees, about 0.866, instead.
        ASSERT_LT(std::abs(at(S1, j) - 0.5 * at(p.S1, j)), 1e-8 * p.peak) << j;
        ASSERT_LT(std::abs(at(S2, j) - 0.5 * at(p.S2, j)), 1e-8 * p.peak) << j;
    }
    beamAmplitudes(wide(0, 0, 0, 30), 10, S1, S2, true);
    for (int j = 1; j < 2 * kNang; ++j)
        ASSERT_LT(std::abs(at(S2, j) - std::cos(kPi / 6) * at(p.S2, j)), 1e-8 * p.peak) << j;
}

TEST(GaussianSeries, ScaledArithmeticReproducesTheDirectForm)
{
    beam::BeamGeometry b;  // radius 10 um, w0 5 um: Mmax 41
    b.y0 = -40;
    b.w0 = 5;
    b.phi = kPi / 2;
    const double x = 2 * kPi * 10 / 0.65;
    AmplitudeArray d1(2 * kNang), d2(2 * kNang), s1(2 * kNang), s2(2 * kNang);
    // The two calls differ only in the last argument. Mmax 41 lies below 70 and above 40, so the
    // first call takes the direct form and the second the scaled one.
    beam::GaussianAmplitudes(b, x, Cplx(1.33, 0), kStep, false, 1, 2 * kNang - 1, d1, d2, false, 70);
    beam::GaussianAmplitudes(b, x, Cplx(1.33, 0), kStep, false, 1, 2 * kNang - 1, s1, s2, false, 40);
    double peak = 0;
    for (int j = 1; j < 2 * kNang; ++j) peak = std::max({peak, std::abs(at(d1, j)), std::abs(at(d2, j))});
    ASSERT_GT(peak, 0);
    for (int j = 1; j < 2 * kNang; ++j) {
        ASSERT_LT(std::abs(at(s1, j) - at(d1, j)), 1e-10 * peak) << j;
        ASSERT_LT(std::abs(at(s2, j) - at(d2, j)), 1e-10 * peak) << j;
    }
}

// Mirror symmetry: a focus below the axis scatters at theta as a focus above it at -theta; a
// focus on the x axis scatters symmetrically. Angles -180 .. 180 on the shifted grid.
TEST(GaussianSeries, OffAxisFocusMirrorSymmetry)
{
    constexpr int kPoints = 361;  // index 1 at -180, 181 at 0, 361 at 180 degrees
    // Passes true for the shifted grid, where index j stands for j - 181 degrees, and returns
    // |S1|^2 + |S2|^2 at each index.
    auto intensity = [&](double x, double x0, double y0, double z0) {
        beam::BeamGeometry b;
        b.x0 = x0;
        b.y0 = y0;
        b.z0 = z0;
        b.w0 = 3;
        b.phi = kPi / 2;
        AmplitudeArray S1(kPoints + 1), S2(kPoints + 1);
        beam::GaussianAmplitudes(b, x, Cplx(1.33, 0), kStep, true, 1, kPoints, S1, S2);
        std::vector<double> I(kPoints + 1);
        for (int j = 1; j <= kPoints; ++j) I[j] = std::norm(at(S1, j)) + std::norm(at(S2, j));
        return I;
    };
    // Maps an angle to its negative: 362 - j takes 1 to 361, 201 (+20 degrees) to 161 (-20
    // degrees) and leaves 181 in place.
    auto mirror = [](int j) { return kPoints + 1 - j; };
    for (double x : {10.0, 30.0}) {
        for (double z0 : {0.0, 2.0}) {
            const auto below = intensity(x, 0, -4, z0), above = intensity(x, 0, 4, z0);
            double peak = *std::max_element(below.begin(), below.end());
            for (int j = 1; j <= kPoints; ++j)
                ASSERT_NEAR(below[j], above[mirror(j)], 1e-9 * peak) << x << " " << z0 << " " << j;
        }
        // A focus displaced along x only is compared with its own mirror image, so one run is
        // enough.
        const auto side = intensity(x, 3, 0, 0);
        double peak = *std::max_element(side.begin(), side.end());
        for (int j = 1; j <= kPoints; ++j) ASSERT_NEAR(side[j], side[mirror(j)], 1e-9 * peak) << x << " " << j;
    }
}

}  // namespace
