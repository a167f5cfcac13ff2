// Every public routine of the time domain called with hostile arguments (not a number,
// infinities, zero, negative, tiny and huge values, counts beyond memory): none throws, and each
// gives its refusal or finite values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "../support/HostileArgs.h"
#include "timedomain/Pulse.h"
#include "timedomain/Spectrum.h"
#include "timedomain/TimeDelay.h"

namespace {

using hostile::AllFinite;
using hostile::Finite;
using timedomain::PulseEnvelope;

// A pulse of the dialog's kind with one setting changed: refused by the check, or computed with
// finite samples and spectrum.
bool pulseAnswers(timedomain::PulseSettings p)
{
    if (timedomain::CheckPulseSettings(p) != timedomain::PulseRefusal::None) return true;
    const timedomain::Pulse r = timedomain::ComputePulse(p);
    return AllFinite(r.sampleRe) && AllFinite(r.sampleIm) && AllFinite(r.spectrumRe) && AllFinite(r.spectrumIm);
}
timedomain::PulseSettings defaultPulse()
{
    timedomain::PulseSettings p;
    p.wavelengthUm = 0.65;
    p.durationFs = 5;
    p.points = 256;
    return p;
}

// The default pulse with one setting changed.
bool pulseWith(double timedomain::PulseSettings::*setting, double v)
{
    timedomain::PulseSettings p = defaultPulse();
    p.*setting = v;
    return pulseAnswers(p);
}

// A kernel is empty (refused) or finite with its weights summing to 1.
bool kernelAnswers(double duration, double step, PulseEnvelope e = PulseEnvelope::Gaussian)
{
    const std::vector<double> k = timedomain::ConvolutionKernel(e, duration, step);
    if (k.empty()) return true;
    double sum = k[0];
    for (std::size_t b = 1; b < k.size(); ++b) sum += 2 * k[b];
    return AllFinite(k) && std::fabs(sum - 1) < 1e-9;
}

bool delaysAnswer(const timedomain::TimeDelayContext& c)
{
    if (timedomain::RefuseDelayInputs(c)) return true;
    const timedomain::RayDelayTable t = timedomain::RayDelays(c);
    for (std::size_t k = 0; k < t.DelayTime.size(); ++k)
        if (!Finite(t.DelayTime[k]) || !Finite(t.DelayAngle[k])) return false;
    return true;
}
timedomain::TimeDelayContext withRadius(double a)
{
    timedomain::TimeDelayContext c;
    c.radius = a;
    return c;
}
timedomain::TimeDelayContext withSphereIndex(double m)
{
    timedomain::TimeDelayContext c;
    c.sphereIndex = m;
    return c;
}

const std::vector<hostile::Row> kArguments{
    {"PulseEnvelopeValue time",
     [](double t) {
         return !std::isfinite(t) || Finite(timedomain::PulseEnvelopeValue(PulseEnvelope::Gaussian, t, 5));
     }},
    {"PulseEnvelopeUncut duration",
     [](double tau) {
         return !(tau > 0) || !std::isfinite(tau) ||
                Finite(timedomain::PulseEnvelopeUncut(PulseEnvelope::RaisedCosine, 1, tau));
     }},
    {"ComputePulse wavelength", [](double v) { return pulseWith(&timedomain::PulseSettings::wavelengthUm, v); }},
    {"ComputePulse duration", [](double v) { return pulseWith(&timedomain::PulseSettings::durationFs, v); }},
    {"ComputePulse sampling factor", [](double v) { return pulseWith(&timedomain::PulseSettings::samplingFactor, v); }},
    {"ComputePulse cut-off", [](double v) { return pulseWith(&timedomain::PulseSettings::cutoffDB, v); }},
    {"ConvolutionKernel duration", [](double tau) { return kernelAnswers(tau, 0.5); }},
    {"ConvolutionKernel step", [](double dt) { return kernelAnswers(5, dt); }},
    // A pulse of a million femtoseconds sampled every 1e-9 fs: far beyond any memory.
    {"ConvolutionKernel long pulse", [](double tau) { return kernelAnswers(tau, 1e-9); }},
    {"SpectrumReportRows step",
     [](double step) {
         const auto rows = timedomain::SpectrumReportRows(16, step, true);
         for (const auto& r : rows)
             if (!std::isfinite(r.frequency)) return !(step > 0) || !std::isfinite(step) || step < 1e-290;
         return true;
     }},
    {"FftSetupIndex", [](double s) { return timedomain::FftSetupIndex(s) >= -1; }},
    {"CreepTimePerDegree",
     [](double a) { return !(a > 0) || !std::isfinite(a) || Finite(timedomain::CreepTimePerDegree(a, 1.33)); }},
    {"RayDelays radius", [](double a) { return delaysAnswer(withRadius(a)); }},
    {"RayDelays index", [](double m) { return delaysAnswer(withSphereIndex(m)); }},
};

// The transform lengths the Fourier dialog accepts: exactly the powers of two from 64 to the longest
// transform.
const std::vector<hostile::Row> kLengths{
    {"FftLengthAccepted",
     [](double n) {
         int e = 0;
         const bool power = std::isfinite(n) && std::frexp(n, &e) == 0.5;
         return timedomain::FftLengthAccepted(n) == (power && n >= 64 && n <= timedomain::kMaxFftPoints);
     }},
};

// Every envelope with a duration equal to the time step, down to the smallest subnormal one.
const std::vector<hostile::Row> kEnvelopeEdges{
    {"ConvolutionKernel rectangular", [](double v) { return kernelAnswers(v, v, PulseEnvelope::Rectangular); }},
    {"ConvolutionKernel raised cosine", [](double v) { return kernelAnswers(v, v, PulseEnvelope::RaisedCosine); }},
    {"ConvolutionKernel Hamming", [](double v) { return kernelAnswers(v, v, PulseEnvelope::Hamming); }},
    {"ConvolutionKernel Gaussian", [](double v) { return kernelAnswers(v, v, PulseEnvelope::Gaussian); }},
};

const std::vector<hostile::CountRow> kCounts{
    {"ComputePulse points",
     [](int n) {
         auto p = defaultPulse();
         p.points = n;
         return pulseAnswers(p);
     }},
    {"FourierSpectrum points",
     [](int n) {
         const std::vector<double> re(17, 1.0), im(17, 0.0);
         return AllFinite(timedomain::FourierSpectrum(re, im, n, true));
     }},
    {"SpectrumReportRows points",
     [](int n) { return timedomain::SpectrumReportRows(n, 0.5, true).size() <= 1u << 20; }},
    {"MapFftWeight", [](int i) { return Finite(timedomain::MapFftWeight(i, 256, true)); }},
    {"MapColumnSpectrum points",
     [](int n) { return AllFinite(timedomain::MapColumnSpectrum(std::vector<double>(17, 1.0), n, true)); }},
    {"ConvolveRow points",
     [](int n) {
         std::vector<float> row(17, 1.0f);
         timedomain::ConvolveRow(row.data(), std::min(n, 16), {0.5, 0.25});
         return AllFinite(row);
     }},
    {"Pulsewidth points",
     [](int n) {
         std::vector<float> row(17, 0.0f);
         row[8] = 1;
         const auto w = timedomain::Pulsewidth(row.data(), std::min(n, 16), 0.5, 1, 8, 3, 4);
         return !w || (Finite(w->width) && Finite(w->leading) && Finite(w->trailing));
     }},
    {"RayDelays order",
     [](int p) {
         timedomain::TimeDelayContext c;
         c.p = p;
         return delaysAnswer(c);
     }},
};

}  // namespace

TEST(HostileArguments, TimeDomainRoutinesRefuseOrGiveFiniteValues)
{
    hostile::Expect(kArguments, hostile::kValues);
    hostile::Expect(kArguments, hostile::kEdgeValues);
    hostile::Expect(kCounts, hostile::kCounts);
    hostile::Expect(kEnvelopeEdges, std::vector<double>{std::numeric_limits<double>::denorm_min(), 1e-310, 1.7e308});
    // The transform lengths about the accepted ones.
    hostile::Expect(kLengths, hostile::kValues);
    hostile::Expect(kLengths, hostile::kEdgeValues);
    hostile::Expect(kLengths, std::vector<double>{32, 63, 64, 64.5, 96, 128, 134217728, 268435456});
}
