// The time passes of an impulse run: column wavelengths, the intensity scale, the time
// shift's wrap and Parseval's identity between a row's spectrum and its time map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "run/ImpulseRun.h"
#include "timedomain/Pulse.h"

TEST(ImpulseRun, ColumnWavelengthsScaleAndShift)
{
    // The carrier column N / (4 s) lies at exactly the carrier wavelength.
    EXPECT_DOUBLE_EQ(run::ImpulseColumnWavelength(8192, 2048, 1, 0.65), 0.65);
    EXPECT_DOUBLE_EQ(run::ImpulseColumnWavelength(8192, 1024, 2, 0.65), 0.65);
    EXPECT_DOUBLE_EQ(run::ImpulseColumnWavelength(8192, 1024, 1, 0.65), 1.3);
    EXPECT_DOUBLE_EQ(run::ImpulseIntensityScale(0.65), 4.065828e-14);
    EXPECT_DOUBLE_EQ(run::ImpulseIntensityScale(1.3), 4 * 4.065828e-14);

    struct Case {
        int N;
        bool ref;
        double tau, dt;
        int shift;
    };
    const Case cases[] = {
        {1024, true, 500, 0.5, 512},   // time reference at the pulse centre
        {1024, false, 100, 0.5, 312},  // the travel time moves the response later
        {1024, false, 300, 0.5, 936},  // beyond half the window: wraps modulo N
        {1024, false, 800, 0.5, 960},  // more than a whole window
    };
    for (const Case& c : cases) EXPECT_EQ(run::ImpulseTimeShift(c.N, c.ref, c.tau, c.dt), c.shift) << c.tau;
}

TEST(ImpulseRun, TimeRowKeepsParsevalAndRepeatsColumnZero)
{
    // A band around the carrier of the default pulse, weighted by an arbitrary amplitude.
    timedomain::PulseSettings s;
    s.wavelengthUm = 0.65;
    s.durationFs = 5;
    s.points = 1024;
    s.cutoffDB = -60;
    const timedomain::Pulse p = timedomain::ComputePulse(s);
    ASSERT_TRUE(p.bandFound);
    const int N = 1024, first = p.ImpulseFirstIndex, last = p.ImpulseLastIndex;
    std::vector<float> re, im;
    double band = 0;
    for (int c = first; c <= last; ++c) {
        const double kr = 1e6 * c, sr = std::cos(0.01 * c), si = std::sin(0.03 * c);
        const double pr = p.spectrumRe[c] * kr, pi = p.spectrumIm[c] * kr;
        re.push_back(float(pr * sr - pi * si));
        im.push_back(float(pr * si + pi * sr));
        band += double(re.back()) * re.back() + double(im.back()) * im.back();
    }
    const double scale = run::ImpulseIntensityScale(0.65);
    run::ImpulseWork work;
    work.resize(N);
    for (int shift : {0, 300, 1023}) {
        std::vector<float> inten(N + 1), phase(N + 1);
        run::ImpulseTimeRow(N, first, last, re.data(), im.data(), shift, scale, work, inten.data(), phase.data());
        double sum = 0;
        for (int t = 0; t < N; ++t) sum += inten[t];
        EXPECT_NEAR(sum, scale * band / N, 1e-6 * sum);
        EXPECT_EQ(inten[N], inten[0]);
        EXPECT_EQ(phase[N], phase[0]);
        for (float v : phase) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 360.0f);
        }
    }
}

// One bin c of value X goes back to x(n) = X e^(-2 pi i c n / N) / N: a constant intensity
// |X|^2 / N^2 and a phase falling by 360 c / N per sample; column t shows sample t + shift.
TEST(ImpulseRun, SingleBinGivesTheInverseExponentialShifted)
{
    const int N = 64, c = 5;
    const float re[1] = {3}, im[1] = {4};
    run::ImpulseWork work;
    work.resize(N);
    for (int shift : {0, 7, -3}) {
        SCOPED_TRACE(shift);
        std::vector<float> inten(N + 1), phase(N + 1);
        run::ImpulseTimeRow(N, c, c, re, im, shift, 2.0, work, inten.data(), phase.data());
        const double arg = std::atan2(4.0, 3.0) * 180 / 3.14159265358979;
        for (int t = 0; t <= N; ++t) {
            EXPECT_NEAR(inten[t], 2.0 * 25 / (N * N), 1e-9);
            const int n = ((t + shift) % N + N) % N;
            double want = std::fmod(arg - 360.0 * c * n / N, 360.0);
            if (want < 0) want += 360;
            double diff = std::fabs(phase[t] - want);
            diff = std::min(diff, 360 - diff);
            EXPECT_LT(diff, 1e-3) << t;
        }
    }
}

// The phase of every quadrant and axis against the library's arctangent, to single precision.
TEST(ImpulseRun, PhaseDegreesMatchesTheArctangentAllRound)
{
    EXPECT_EQ(run::PhaseDegrees(1, 0), 0.f);
    EXPECT_NEAR(run::PhaseDegrees(0, 1), 90.f, 1e-5);
    EXPECT_NEAR(run::PhaseDegrees(-1, 0), 180.f, 1e-5);
    EXPECT_NEAR(run::PhaseDegrees(0, -1), 270.f, 1e-4);
    for (int k = 0; k < 3600; ++k) {
        const double a = 2 * 3.14159265358979 * (k + 0.37) / 3600, r = 1e-7 * (1 + k);
        const float x = float(r * std::cos(a)), y = float(r * std::sin(a));
        double want = std::atan2(double(y), double(x)) * 180 / 3.14159265358979;
        if (want < 0) want += 360;
        const float got = run::PhaseDegrees(x, y);
        ASSERT_GE(got, 0.f);
        ASSERT_LT(got, 360.f);
        double diff = std::fabs(got - want);
        ASSERT_LT(std::min(diff, 360 - diff), 1e-4) << k;
    }
}
