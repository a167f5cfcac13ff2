// The pulse core against closed forms: the sampled Gaussian's spectrum and band, Parseval,
// the published defaults, pulse widths of known curves and the convolution's invariants.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "numerics/Constants.h"
#include "timedomain/Pulse.h"

using namespace timedomain;

namespace {
PulseSettings Defaults(double lambda = 0.65)
{
    PulseSettings p;
    p.wavelengthUm = lambda;
    p.durationFs = 5;
    p.shape = PulseEnvelope::Gaussian;
    p.points = 8192;
    p.samplingFactor = 1;
    p.cutoffDB = -60;
    return p;
}
}  // namespace

TEST(Pulse, DefaultGaussianAtSixHundredFiftyNanometres)
{
    const Pulse p = ComputePulse(Defaults());
    // dt = T/4 with T = 0.65e-6 / 3e8 s.
    EXPECT_NEAR(p.TimeStep, 0.65e-6 / 3e8 / 4 * 1e15, 1e-6);
    EXPECT_NEAR(p.ImpulseFactor, 4437.3335f, 1e-3);
    EXPECT_EQ(p.ns, 10);
    EXPECT_DOUBLE_EQ(p.carrierBin, 2048);
    ASSERT_TRUE(p.bandFound);
    EXPECT_EQ(p.ImpulseFirstIndex, 812);
    EXPECT_EQ(p.ImpulseLastIndex, 3284);
    EXPECT_NEAR(p.BandMax, 1.639409, 2e-6);
    EXPECT_NEAR(p.BandMin, 0.405359, 2e-6);
    // The band edge of a Gaussian envelope exp(-a t^2): the spectrum falls as
    // exp(-dw^2 / (4a)), so 60 dB below the peak lies sqrt(4 a ln 1000) from the carrier.
    const double a = 4 * std::log(2.0) / 25.0;
    const double dk = std::sqrt(4 * a * std::log(1000.0)) * 8192 * p.timeStepFs / numerics::kTwoPi;
    EXPECT_NEAR(p.ImpulseFirstIndex, 2048 - dk, 1.0);
    // Peak of the spectrum: half the area of the envelope over dt, sqrt(pi/a) / (2 dt).
    EXPECT_NEAR(p.peak, std::sqrt(numerics::kPi / a) / (2 * p.timeStepFs), 1e-6 * p.peak);
    EXPECT_NEAR(p.magnitude(2048), p.peak, 1e-9 * p.peak);
}

TEST(Pulse, PublishedBandsOfOtherSettings)
{
    struct Case {
        PulseEnvelope shape;
        double lambda, tau;
        int N;
        double s, dB;
        bool found;
        int k1, k2;
        double minNm, maxNm;
    };
    const Case cases[] = {
        {PulseEnvelope::Rectangular, 0.65, 5, 8192, 1, -60, false, 0, 0, 0, 0},
        {PulseEnvelope::RaisedCosine, 0.65, 5, 8192, 1, -60, false, 0, 0, 0, 0},
        {PulseEnvelope::Hamming, 0.65, 5, 8192, 1, -60, false, 0, 0, 0, 0},
        {PulseEnvelope::Rectangular, 0.65, 5, 8192, 1, -12, true, 1398, 2698, 493.4, 952.2},
        {PulseEnvelope::Gaussian, 0.6, 10, 1024, 1, -20, true, 215, 297, 517.2, 714.4},
        {PulseEnvelope::Gaussian, 0.65, 5, 8192, 2, -60, true, 406, 1642, 405.4, 1639.4},
    };
    for (const Case& c : cases) {
        PulseSettings s = Defaults(c.lambda);
        s.shape = c.shape;
        s.durationFs = c.tau;
        s.points = c.N;
        s.samplingFactor = c.s;
        s.cutoffDB = c.dB;
        const Pulse p = ComputePulse(s);
        SCOPED_TRACE(std::string(PulseEnvelopeName(c.shape)) + " " + std::to_string(c.dB));
        ASSERT_EQ(p.bandFound, c.found);
        if (!c.found) continue;
        EXPECT_EQ(p.ImpulseFirstIndex, c.k1);
        EXPECT_EQ(p.ImpulseLastIndex, c.k2);
        EXPECT_NEAR(std::floor(p.BandMin * 1e4 + 0.5) / 10, c.minNm, 1e-9);
        EXPECT_NEAR(std::floor(p.BandMax * 1e4 + 0.5) / 10, c.maxNm, 1e-9);
    }
    PulseSettings s2 = Defaults();
    s2.samplingFactor = 2;
    EXPECT_NEAR(ComputePulse(s2).TimeStep, 0.2708333, 1e-6);
    EXPECT_DOUBLE_EQ(ComputePulse(s2).carrierBin, 1024);
}

TEST(Pulse, SamplesAreEvenAndKeepParsevalsIdentity)
{
    for (PulseEnvelope e :
         {PulseEnvelope::RaisedCosine, PulseEnvelope::Hamming, PulseEnvelope::Gaussian, PulseEnvelope::Rectangular}) {
        PulseSettings s = Defaults();
        s.shape = e;
        s.points = 1024;
        const Pulse p = ComputePulse(s);
        EXPECT_DOUBLE_EQ(p.sampleRe[512], 1.0);
        double time = 0, freq = 0;
        for (int j = 0; j < 1024; ++j) {
            EXPECT_DOUBLE_EQ(p.sampleRe[512 + (j % 512)], p.sampleRe[512 - (j % 512)]);
            time += p.sampleRe[j] * p.sampleRe[j];
            freq += p.magnitude(j) * p.magnitude(j);
        }
        EXPECT_NEAR(time, freq / 1024, 1e-9 * time);
    }
}

TEST(Pulse, RefusesSettingsThatMakeNoPulse)
{
    struct Case {
        double lambda, tau;
        int N;
        double s;
        PulseRefusal r;
    };
    const Case cases[] = {
        {0.65, 5, 8192, 1, PulseRefusal::None},           {0.65, 1000, 8192, 1, PulseRefusal::None},
        {0, 5, 8192, 1, PulseRefusal::Wavelength},        {-0.5, 5, 8192, 1, PulseRefusal::Wavelength},
        {0.65, 0, 8192, 1, PulseRefusal::Duration},       {0.65, -5, 8192, 1, PulseRefusal::Duration},
        {0.65, 1000.5, 8192, 1, PulseRefusal::Duration},  {0.65, 5, 1000, 1, PulseRefusal::Points},
        {0.65, 5, 8192, 0, PulseRefusal::SamplingFactor},
    };
    for (const Case& c : cases) {
        PulseSettings s = Defaults(c.lambda);
        s.durationFs = c.tau;
        s.points = c.N;
        s.samplingFactor = c.s;
        EXPECT_EQ(CheckPulseSettings(s), c.r) << c.lambda << " " << c.tau << " " << c.N << " " << c.s;
        EXPECT_EQ(PulseRefusalMessage(c.r).empty(), c.r == PulseRefusal::None);
    }
    EXPECT_EQ(CutoffTooLowMessage("-60"), "Cut-off of -60dB is too low for this pulse shape");
}

TEST(PulseWidth, LinearCrossingsOnEitherSideOfThePeak)
{
    // Index 9..12 hold 0, 1, 0.6, 0.2; level 0.501 at -6 dB. The fall is searched from the
    // pair (peak, peak + 1) and measured from the earlier sample.
    std::vector<float> row(32, 0.0f);
    row[10] = 1.0f;
    row[11] = 0.6f;
    row[12] = 0.2f;
    auto w = Pulsewidth(row.data(), 32, 1.0, 1.0, 10, -6, 10.0);
    ASSERT_TRUE(w);
    EXPECT_DOUBLE_EQ(w->width, 1.75);
    EXPECT_DOUBLE_EQ(w->leading, -0.5);
    EXPECT_DOUBLE_EQ(w->trailing, 1.25);

    // The only fall lies right after the peak: still measured.
    std::vector<float> row2(32, 0.0f);
    row2[10] = 1.0f;
    row2[11] = 0.4f;
    w = Pulsewidth(row2.data(), 32, 1.0, 1.0, 10, -6, 10.0);
    ASSERT_TRUE(w);
    EXPECT_DOUBLE_EQ(w->width, 1.33);
    EXPECT_DOUBLE_EQ(w->trailing, 0.83);

    // A floor above the level: no line.
    std::vector<float> floorRow(32, 0.01f);
    floorRow[10] = 1.0f;
    EXPECT_FALSE(Pulsewidth(floorRow.data(), 32, 1.0, 1.0, 10, -60, 10.0));
}

TEST(PulseWidth, GaussianIntensityMatchesClosedForm)
{
    // I(t) = exp(-4 ln2 (t/w)^2) crosses 10^(dB/20) at a full width w sqrt(-dB/20 ln10 / ln2).
    const int N = 4096;
    const double dt = 0.05, w = 20, t0 = 100;
    std::vector<float> row(N + 1);
    for (int j = 0; j <= N; ++j) row[j] = float(std::exp(-4 * std::log(2.0) * std::pow((j * dt - t0) / w, 2)));
    const int peak = int(t0 / dt);
    for (int dB : {-6, -12, -20, -40, -60}) {
        auto r = Pulsewidth(row.data(), N, dt, 1.0, peak, dB, t0);
        ASSERT_TRUE(r) << dB;
        const double expected = w * std::sqrt(-dB / 20.0 * std::log(10.0) / std::log(2.0));
        EXPECT_NEAR(r->width, expected, 0.02) << dB;
        EXPECT_NEAR(-r->leading, r->trailing, 0.011) << dB;
    }
}

TEST(Convolution, KernelSpansTheDurationAtTheRunsStep)
{
    const Pulse p1 = ComputePulse(Defaults());
    PulseSettings s2 = Defaults();
    s2.samplingFactor = 2;
    const Pulse p2 = ComputePulse(s2);
    const auto k1 = ConvolutionKernel(PulseEnvelope::Gaussian, 5, p1.TimeStep);
    const auto k2 = ConvolutionKernel(PulseEnvelope::Gaussian, 5, p2.TimeStep);
    EXPECT_EQ(k1.size(), 10u);
    EXPECT_EQ(k2.size(), 19u);
    for (const auto* k : {&k1, &k2}) {
        const double sum = std::accumulate(k->begin() + 1, k->end(), 0.0) * 2 + (*k)[0];
        EXPECT_NEAR(sum, 1.0, 1e-12);
        for (double v : *k) EXPECT_GE(v, 0.0);
    }
}

// The envelope depends on t / tau alone: a kernel of a million steps of 1e302 fs over 1e308 fs
// (where pi t passes the range of a double) is the kernel of a million steps of 1 fs over 1e6 fs.
TEST(Convolution, KernelOfTheLongestDurationsIsTheKernelOfTheirRatio)
{
    for (PulseEnvelope e : {PulseEnvelope::RaisedCosine, PulseEnvelope::Hamming, PulseEnvelope::Gaussian}) {
        const auto big = ConvolutionKernel(e, 1e308, 1e302), unit = ConvolutionKernel(e, 1e6, 1);
        ASSERT_EQ(big.size(), unit.size()) << int(e);
        for (std::size_t b = 0; b < big.size(); b += 99991) EXPECT_NEAR(big[b], unit[b], 1e-12 * unit[0]) << b;
        EXPECT_NEAR(big.back(), unit.back(), 1e-12 * unit[0]);
    }
}

TEST(Convolution, SpreadsWrapsAndKeepsTheRowsSum)
{
    const int N = 64;
    const auto K = ConvolutionKernel(PulseEnvelope::Gaussian, 5, 0.5416667);
    const int A = int(K.size()) - 1;

    std::vector<float> spike(N + 1, 0.0f);
    spike[2] = 3.0f;
    spike[N] = 7.0f;  // the column beyond the window is left alone
    ConvolveRow(spike.data(), N, K);
    for (int m = 0; m <= A; ++m) {
        EXPECT_NEAR(spike[2 + m], 3 * K[m], 1e-6);
        EXPECT_NEAR(spike[(2 - m + N) % N], 3 * K[m], 1e-6);
    }
    EXPECT_FLOAT_EQ(spike[N], 7.0f);
    EXPECT_NEAR(std::accumulate(spike.begin(), spike.begin() + N, 0.0), 3.0, 1e-5);

    std::vector<float> flat(N + 1, 2.5f), zero(N + 1, 0.0f);
    ConvolveRow(flat.data(), N, K);
    ConvolveRow(zero.data(), N, K);
    for (int j = 0; j < N; ++j) {
        EXPECT_NEAR(flat[j], 2.5f, 1e-5);
        EXPECT_EQ(zero[j], 0.0f);
    }

    // Two Gaussians of widths w1 and w2 convolve into one of width sqrt(w1^2 + w2^2).
    const int M = 4096;
    const double dt = 0.5;
    std::vector<float> g(M + 1, 0.0f);
    const double w1 = 20;
    for (int j = 0; j < M; ++j) g[j] = float(std::exp(-4 * std::log(2.0) * std::pow((j - M / 2) * dt / w1, 2)));
    ConvolveRow(g.data(), M, ConvolutionKernel(PulseEnvelope::Gaussian, 15, dt));
    // The kernel's own cut at one duration trims its tails to 1/16: widths agree to 2 %.
    const double fwhm = std::sqrt(w1 * w1 + 15.0 * 15.0);
    auto r = Pulsewidth(g.data(), M, dt, g[M / 2], M / 2, -6, M / 2 * dt);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->width, fwhm, 0.05 * fwhm);
}
