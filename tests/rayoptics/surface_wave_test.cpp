// Surface waves: the emergence angle of the last chord, the paths that reach an angle, the
// ratio of the Lock and Nussenzveig models, the Khare factor, the mode tables against the
// published zeros of Ai, and the refusals of what the tables and formulas cannot take.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "numerics/Constants.h"
#include "numerics/ScatteringMethod.h"
#include "rayoptics/SurfaceWave.h"

namespace {

using numerics::AmplitudeArray;
using numerics::kPi;
using rayoptics::SurfaceModel;
using rayoptics::SurfacePaths;
constexpr int kSwNang = 91;  // 1 degree steps
constexpr int kSwLast = 2 * kSwNang - 1;

struct Waves {
    AmplitudeArray S1, S2;
};

Waves run(SurfaceModel model, SurfacePaths paths, int p = 2, double factor = 1, int jMin = 1, int jMax = 10,
          bool phaseCorrection = false)
{
    rayoptics::SurfaceWaveContext c;
    c.phaseCorrection = phaseCorrection;
    c.p = p;
    c.model = model;
    c.paths = paths;
    c.factor = factor;
    c.jMin = jMin;
    c.jMax = jMax;
    c.angleStep = (kPi / 2) / (kSwNang - 1);
    Waves r;
    rayoptics::SurfaceWave(1000, 103.4507, 0.65, 1.333, kSwNang, r.S1, r.S2, 1, kSwLast, c);
    return r;
}

double mod(const AmplitudeArray& S, int j) { return std::hypot(S[j][0], S[j][1]); }

TEST(SurfaceWave, EmergenceAngleReducedByWholeTurns)
{
    const double thetaC = std::asin(1 / 1.333);
    EXPECT_NEAR(10 * (kPi - 2 * thetaC) * 180 / kPi, 827.87, 0.01);
    EXPECT_NEAR(rayoptics::SurfaceEmergenceAngle(1.333, 10) * 180 / kPi, 107.87, 0.01);
    EXPECT_NEAR(rayoptics::SurfaceEmergenceAngle(1.333, 1), kPi - 2 * thetaC, 1e-12);
}

TEST(SurfaceWave, ModeTablesAreTheZerosOfAi)
{
    // Published: a1 = -2.33810741046, Ai'(a1) = 0.701210822721; a2, a3; a25 = -23.8715644555,
    // Ai'(a25) = 1.24708994526 (the signs of Ai' alternate).
    EXPECT_NEAR(rayoptics::SurfaceAiryZero(1), 2.33810741046, 1e-10);
    EXPECT_NEAR(rayoptics::SurfaceAiryZero(2), 4.08794944413, 1e-10);
    EXPECT_NEAR(rayoptics::SurfaceAiryZero(3), 5.5205598281, 1e-9);
    EXPECT_NEAR(rayoptics::SurfaceAiryZero(25), 23.8715644555, 1e-9);
    EXPECT_NEAR(rayoptics::SurfaceAiryDerivAtZero(1), 0.701210822721, 1e-10);
    EXPECT_NEAR(rayoptics::SurfaceAiryDerivAtZero(2), -0.803111369655, 1e-10);
    EXPECT_NEAR(rayoptics::SurfaceAiryDerivAtZero(3), 0.865204025894, 1e-10);
    EXPECT_NEAR(rayoptics::SurfaceAiryDerivAtZero(25), 1.24708994526, 1e-9);
}

TEST(SurfaceWave, PathsReachOnlyTheAnglesPastTheEmergence)
{
    const double thetaP = rayoptics::SurfaceEmergenceAngle(1.333, 2) * 180 / kPi;  // about 165.6 degrees
    const Waves shortOnly = run(SurfaceModel::Khare, SurfacePaths::Short);
    for (int j = 2; j < kSwLast; ++j) {
        const double deg = j - 1;
        if (deg < thetaP) EXPECT_EQ(mod(shortOnly.S1, j), 0) << deg;
        else EXPECT_GT(mod(shortOnly.S1, j), 0) << deg;
    }
    // The long path reaches every angle up to 360 - Theta_p, here all of them.
    const Waves longOnly = run(SurfaceModel::Khare, SurfacePaths::Long);
    for (int j = 2; j < kSwLast; ++j) EXPECT_GT(mod(longOnly.S1, j), 0) << j;
    // Both paths add.
    const Waves both = run(SurfaceModel::Khare, SurfacePaths::Both);
    for (const int j : {40, 120, 170}) {
        EXPECT_NEAR(both.S1[j][0], shortOnly.S1[j][0] + longOnly.S1[j][0], 1e-9 * mod(both.S1, j) + 1e-300);
        EXPECT_NEAR(both.S2[j][1], shortOnly.S2[j][1] + longOnly.S2[j][1], 1e-9 * mod(both.S2, j) + 1e-300);
    }
    // The axis takes its neighbours' values.
    EXPECT_EQ(both.S1[1], both.S1[2]);
    EXPECT_EQ(both.S2[kSwLast], both.S2[kSwLast - 1]);
}

TEST(SurfaceWave, LockOverNussenzveigIsOneOverRootTwoMSquaredLessOne)
{
    const double want = 1 / std::sqrt(2 * (1.333 * 1.333 - 1));
    EXPECT_NEAR(want, 0.80224, 1e-5);
    for (const SurfacePaths path : {SurfacePaths::Short, SurfacePaths::Long}) {
        const Waves lock = run(SurfaceModel::Lock, path), nuss = run(SurfaceModel::Nussenzveig, path);
        // The short path reaches the angles beyond Theta_p = 165.6 degrees only.
        for (int j = path == SurfacePaths::Short ? 168 : 100; j < kSwLast; j += path == SurfacePaths::Short ? 1 : 7) {
            EXPECT_NEAR(mod(lock.S1, j) / mod(nuss.S1, j), want, 1e-9) << j;
            // The parallel amplitude is m^2 times the perpendicular one in both.
            EXPECT_NEAR(mod(lock.S2, j) / mod(lock.S1, j), 1.333 * 1.333, 1e-9) << j;
        }
    }
}

TEST(SurfaceWave, FactorScalesKhareOnly)
{
    const Waves k1 = run(SurfaceModel::Khare, SurfacePaths::Both),
                k2 = run(SurfaceModel::Khare, SurfacePaths::Both, 2, 2);
    const Waves l1 = run(SurfaceModel::Lock, SurfacePaths::Both),
                l2 = run(SurfaceModel::Lock, SurfacePaths::Both, 2, 2);
    for (const int j : {95, 140, 178}) {
        EXPECT_NEAR(k2.S1[j][0], 2 * k1.S1[j][0], 1e-12 * mod(k2.S1, j));
        EXPECT_NEAR(k2.S2[j][1], 2 * k1.S2[j][1], 1e-12 * mod(k2.S2, j));
        EXPECT_EQ(l2.S1[j], l1.S1[j]);
    }
}

TEST(SurfaceWave, PhaseCorrectionKeepsEachPathsModulusInKhareOnly)
{
    for (const SurfaceModel model : {SurfaceModel::Lock, SurfaceModel::Nussenzveig}) {
        const Waves a = run(model, SurfacePaths::Both), b = run(model, SurfacePaths::Both, 2, 1, 1, 10, true);
        for (const int j : {100, 170}) EXPECT_EQ(a.S1[j], b.S1[j]);
    }
    // One path: the corrected amplitude has the modulus of the uncorrected one.
    const Waves k = run(SurfaceModel::Khare, SurfacePaths::Long),
                kc = run(SurfaceModel::Khare, SurfacePaths::Long, 2, 1, 1, 10, true);
    for (const int j : {60, 120, 170}) {
        EXPECT_NEAR(mod(kc.S1, j), mod(k.S1, j), 1e-12 * mod(k.S1, j));
        EXPECT_NEAR(mod(kc.S2, j), mod(k.S2, j), 1e-12 * mod(k.S2, j));
    }
}

TEST(SurfaceWave, KhareSingleChordAndSingleMode)
{
    // p = 1 and one mode: |S1| = T L e^(-D) with L = 2R/sqrt(m^2 - 1), written out here.
    const Waves r = run(SurfaceModel::Khare, SurfacePaths::Short, 1, 1, 1, 1);
    const double x = 1000, m = 1.333, lambda = 0.65, root = std::sqrt(m * m - 1);
    const double a = x * lambda / (2 * kPi);
    const double thetaP = kPi - 2 * std::asin(1 / m);
    const int j = 121;  // 120 degrees
    const double th = 120 * kPi / 180, R = th - thetaP;
    const double ak = 2.33810741046, d = 0.701210822721, mu = std::cbrt(x / 2);
    const double T = std::pow(2 / x, 1.0 / 6) * x / (std::sqrt(std::sin(th)) * 2 * std::sqrt(kPi) * d * d);
    const double gamma = mu * std::sqrt(3.0) * ak / (2 * 103.4507);  // the radius passed
    const double D = R * a * (gamma - root / a);
    EXPECT_NEAR(mod(r.S1, j), 2 * R / root * T * std::exp(-D), 1e-6 * mod(r.S1, j));
}

TEST(SurfaceWave, ExponentialOnlyForTheFirstTwoOrders)
{
    const Waves r3 = run(SurfaceModel::Exponential, SurfacePaths::Both, 3);
    for (int j = 0; j <= kSwLast; ++j) EXPECT_EQ(mod(r3.S1, j) + mod(r3.S2, j), 0) << j;
    const Waves r2 = run(SurfaceModel::Exponential, SurfacePaths::Both, 2);
    EXPECT_GT(mod(r2.S2, 150), 0);
}

TEST(SurfaceWave, RefusesWhatTheFormulasCannotTake)
{
    EXPECT_TRUE(rayoptics::SurfaceWaveValid(1.333, 170, 1, 25));
    EXPECT_FALSE(rayoptics::SurfaceWaveValid(1.0, 2, 1, 10));   // no critical angle
    EXPECT_FALSE(rayoptics::SurfaceWaveValid(0.75, 2, 1, 10));  // a bubble
    EXPECT_FALSE(rayoptics::SurfaceWaveValid(1.333, 171, 1, 10));
    EXPECT_FALSE(rayoptics::SurfaceWaveValid(1.333, 0, 1, 10));
    EXPECT_FALSE(rayoptics::SurfaceWaveValid(1.333, 2, 0, 10));
    EXPECT_FALSE(rayoptics::SurfaceWaveValid(1.333, 2, 3, 2));
    EXPECT_FALSE(rayoptics::SurfaceWaveValid(1.333, 2, 1, 26));
    // A refused call leaves cleared arrays and no NaN.
    rayoptics::SurfaceWaveContext c;
    c.p = 2;
    c.angleStep = (kPi / 2) / (kSwNang - 1);
    AmplitudeArray S1, S2;
    rayoptics::SurfaceWave(1000, 100, 0.65, 1.0, kSwNang, S1, S2, 1, kSwLast, c);
    ASSERT_EQ(S1.size(), std::size_t(kSwLast) + 1);
    for (int j = 0; j <= kSwLast; ++j) EXPECT_EQ(mod(S1, j) + mod(S2, j), 0);
}

}  // namespace
