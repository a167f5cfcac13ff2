/*
 * Turns the parameters of a size distribution into sampled radii with weights that sum to 1. Radii
 * come either from fixed deviates scaled by a median and a spread, or from a grid on which a
 * density is evaluated and then normalised. The gamma and Weibull paths first let scanRange find
 * where the density matters, then hand that range to equalBins; haze and cumulus go through
 * logBins with fixed ranges. Inputs that admit no samples come back with ok false and a note, so
 * ok must be tested before the arrays are used. No state survives between calls.
 */
#include "sizes/Samples.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "numerics/Constants.h"
#include "numerics/Gamma.h"

namespace sizes {

namespace {

// The positive halves of the deviate tables; the negatives follow in the same order.
const float kZ5[] = {0.0f, 0.598808f, 1.463362f};
// The even tables hold N/2 values in ascending order; SmallestDeviate relies on the last entry
// being the largest.
const float kZ10[] = {0.13396695f, 0.41078892f, 0.7190725f, 1.104936f, 1.7535714f};
const float kZ20[] = {0.0647269f, 0.19521044f, 0.32890394f, 0.46837994f, 0.61701685f,
                      0.7797507f, 0.96469676f, 1.1874086f,  1.4859045f,  2.0231001f};
const float kZ50[] = {0.02538943f, 0.0762323f, 0.12726769f, 0.1786291f,  0.23045437f, 0.28289035f, 0.33609605f,
                      0.3902467f,  0.4455377f, 0.50218993f, 0.56046057f, 0.6206484f,  0.683114f,   0.7482939f,
                      0.81673187f, 0.8891207f, 0.9663649f,  1.0496818f,  1.1407919f,  1.2422123f,  1.3579029f,
                      1.4946593f,  1.6658809f, 1.9048376f,  2.3560946f};

// Starts from a fresh set, so ok stays false and any range or arrays gathered so far are dropped.
SampleSet refused(const char* note)
{
    SampleSet s;
    s.note = note;
    return s;
}

// Slot 0 is padding that keeps the samples at 1..n, so loops over these arrays start at 1.
void allocate(SampleSet& s, int n)
{
    s.radii.assign(n + 1, 0.0);
    s.weights.assign(n + 1, 0.0);
    s.raw.assign(n + 1, 0.0);
}

// Divides the weights 1..N by their sum; false when the sum is not positive and finite.
bool normalise(SampleSet& s)
{
    double sum = 0;
    for (size_t i = 1; i < s.weights.size(); ++i) sum += s.weights[i];
    // Written as a negated comparison so that a NaN sum is rejected too; ok is set only once the
    // division has been done.
    if (!(sum > 0) || !std::isfinite(sum)) return false;
    for (size_t i = 1; i < s.weights.size(); ++i) s.weights[i] /= sum;
    s.ok = true;
    return true;
}

// Equal bins over [RadiusMin, RadiusMax] weighted by the density at their centres: with equal
// widths, density × width normalised is the density normalised. The log-density keeps large
// shapes from overflowing.
SampleSet equalBins(SampleSet s, int n, const std::function<double(double)>& logF)
{
    if (n < 1) return refused("N must be at least 1");
    if (!(s.radiusMax > s.radiusMin)) return refused("The radius range is empty");
    allocate(s, n);
    const double d = (s.radiusMax - s.radiusMin) / n;
    double top = -std::numeric_limits<double>::infinity();
    for (int i = 1; i <= n; ++i) {
        // Bin centres: a range of 0 to 10 with n = 5 gives d = 2 and radii 1, 3, 5, 7, 9.
        s.radii[i] = s.radiusMin + (i - 0.5) * d;
        s.raw[i] = logF(s.radii[i]);
        top = std::max(top, s.raw[i]);
    }
    // The peak stays at minus infinity when the density is 0 in every bin.
    if (!std::isfinite(top)) return refused("All weights are 0");
    // Subtracting the peak before exp makes the largest value exactly 1, so nothing overflows, and
    // bins far below the peak fade to 0. The raw values are therefore relative to the peak, not
    // true densities.
    for (int i = 1; i <= n; ++i) s.weights[i] = s.raw[i] = std::exp(s.raw[i] - top);
    if (!normalise(s)) return refused("All weights are 0");
    return s;
}

// The range scan shared by both gamma forms and Weibull.
bool scanRange(double r0, const std::function<double(double)>& logF, double& lo, double& hi)
{
    // The grid is scaled by r0, so a zero, negative, NaN or infinite r0 has to be stopped before
    // logF takes logarithms of it.
    if (!(r0 > 0) || !std::isfinite(r0)) return false;
    constexpr int kSteps = 10000;
    const double step = r0 / 100;
    double top = -std::numeric_limits<double>::infinity();
    std::vector<double> v(kSteps + 1);
    for (int j = 1; j <= kSteps; ++j) {
        v[j] = logF(j * step);
        top = std::max(top, v[j]);
    }
    if (!std::isfinite(top)) return false;
    // One thousandth of the peak is a drop of about 6.91 in the logarithm. For Weibull with k = 1
    // and r0 = 1 the logarithm is -r, the peak is -0.01 at j = 1 and the threshold is about
    // -6.918, so the last point kept is j = 691.
    const double threshold = top + std::log(1e-3);
    int j1 = 0, j2 = 0;
    for (int j = 1; j <= kSteps; ++j)
        if (v[j] >= threshold) {
            if (j1 == 0) j1 = j;
            j2 = j;
        }
    // Widening by one step on both sides encloses the kept points: the example gives 0 to 6.92. A
    // density still high at the first grid point yields a lower bound of exactly 0, which
    // equalBins can take because it evaluates only at bin centres.
    lo = (j1 - 1) * step;
    hi = (j2 + 1) * step;
    return true;
}

// Log-spaced bins over [RadiusMin, RadiusMax], weight = density at the geometric centre times
// the bin width.
SampleSet logBins(double rMin, double rMax, int n, const std::function<double(double)>& f)
{
    if (n < 1) return refused("N must be at least 1");
    SampleSet s;
    s.radiusMin = rMin;
    s.radiusMax = rMax;
    allocate(s, n);
    // Neighbouring bin edges differ by the factor q and the centre lies half a factor from both.
    // The width is thus the centre times (sqrt(q) - 1/sqrt(q)): with q = 4 the edges are r/2 and
    // 2r and the width is 1.5r. Both bounds must be positive, which the fixed ranges of the
    // callers meet.
    const double q = std::pow(rMax / rMin, 1.0 / n);
    const double width = std::sqrt(q) - 1 / std::sqrt(q);
    for (int i = 1; i <= n; ++i) {
        s.radii[i] = rMin * std::pow(q, i - 0.5);
        s.raw[i] = f(s.radii[i]);
        // The bins widen with radius, so the width must enter the weight; raw keeps the bare
        // density.
        s.weights[i] = s.raw[i] * s.radii[i] * width;
    }
    if (!normalise(s)) return refused("All weights are 0");
    return s;
}

}  // namespace

bool Disperse(int n, std::vector<float>& z)
{
    const float* half = nullptr;
    int count = 0;
    switch (n) {
        case 5: half = kZ5, count = 3; break;
        case 10: half = kZ10, count = 5; break;
        case 20: half = kZ20, count = 10; break;
        case 50: half = kZ50, count = 25; break;
        default: return false;
    }
    // Only grows the vector: a longer one keeps its size, and its entries beyond N are left alone.
    if (int(z.size()) < n + 1) z.resize(n + 1, 0.0f);
    // The odd count has a single 0 without a mirrored partner, so the general loop, which would
    // write a negative for every table entry, cannot serve it.
    if (n == 5) {
        z[1] = 0.0f, z[2] = kZ5[1], z[3] = kZ5[2], z[4] = -kZ5[1], z[5] = -kZ5[2];
        return true;
    }
    // Positives fill the first half and their negatives the second: for N = 10, z[1] is 0.134,
    // z[6] is -0.134 and z[10] is -1.754.
    for (int i = 0; i < count; ++i) {
        z[i + 1] = half[i];
        z[i + 1 + count] = -half[i];
    }
    return true;
}

double SmallestDeviate(int n)
{
    switch (n) {
        case 5: return -kZ5[2];
        case 10: return -kZ10[4];
        case 20: return -kZ20[9];
        case 50: return -kZ50[24];
        default: return 0;
    }
}

// Here sd is a fraction of r0, not a percentage as in Mode.
SampleSet NormalSamples(double r0, double sd, int n, bool logNormal)
{
    std::vector<float> z(51, 0.0f);
    if (!Disperse(n, z)) return refused("N must be 5, 10, 20 or 50");
    if (!(sd > 0)) return refused("The standard deviation must be positive");
    // The smallest normal radius is r0 * (1 + sd * smallest deviate). For N = 50 that deviate is
    // about -2.356, so sd must stay below about 0.424. The log-normal form multiplies by a
    // positive power and needs no such limit.
    if (!logNormal && sd * -SmallestDeviate(n) >= 1) return refused("Radii would reach 0");
    SampleSet s;
    allocate(s, n);
    for (int i = 1; i <= n; ++i) {
        // With sd = 0.5, a deviate of -1 gives r0 / 1.5 in the log-normal form and 0.5 * r0 in the
        // normal one.
        s.radii[i] = logNormal ? r0 * std::pow(1 + sd, double(z[i])) : r0 * (1 + sd * z[i]);
        // The deviates carry the shape of the distribution, so all samples weigh the same and the
        // sum is already 1.
        s.weights[i] = s.raw[i] = 1.0 / n;
    }
    s.ok = true;
    return s;
}

SampleSet PowerLawSamples(double rMin, double rMax, int n, double p)
{
    if (n < 2) return refused("N must be at least 2");
    if (!(rMin > 0) || !(rMax > rMin)) return refused("The radius range is empty");
    SampleSet s;
    s.radiusMin = rMin;
    s.radiusMax = rMax;
    allocate(s, n);
    // Samples sit on both ends of the range, hence n - 1 ratios and at least two samples: 1 to 100
    // with n = 3 gives radii 1, 10, 100. The ratio is rounded to float, so the last radius can
    // differ slightly from rMax.
    const double q = float(std::pow(rMax / rMin, 1.0 / (n - 1)));
    double r = rMin;
    for (int i = 1; i <= n; ++i) {
        if (i > 1) r *= q;
        s.radii[i] = r;
        // Relative to rMin the first weight is 1; p = -2 in that example gives 1, 0.01, 0.0001
        // before normalising. No bin width enters.
        s.weights[i] = s.raw[i] = std::pow(r / rMin, p);
    }
    if (!normalise(s)) return refused("All weights are 0");
    return s;
}

double MarshallPalmerDensity(double r, double rain)
{
    // At 1 mm/h a radius of 500 is a diameter of 1 mm, giving 8000 * exp(-4.1), about 133.
    return 8000 * std::exp(-4.1 * std::pow(rain, -0.21) * (2 * r / 1000));
}

SampleSet MarshallPalmerSamples(double rMin, double rMax, int n, double rain)
{
    if (n < 2) return refused("N must be at least 2");
    if (!(rain > 0)) return refused("The rainfall rate must be positive");
    // Linear spacing allows a minimum of 0, unlike the power law, which divides by it.
    if (!(rMin >= 0) || !(rMax > rMin)) return refused("The radius range is empty");
    SampleSet s;
    s.radiusMin = rMin;
    s.radiusMax = rMax;
    allocate(s, n);
    // Both ends are sampled: 0 to 1000 with n = 5 steps by 250.
    const double delta = float((rMax - rMin) / (n - 1));
    for (int i = 1; i <= n; ++i) {
        s.radii[i] = delta * (i - 1) + rMin;
        s.weights[i] = s.raw[i] = MarshallPalmerDensity(s.radii[i], rain);
    }
    if (!normalise(s)) return refused("All weights are 0");
    return s;
}

SampleSet GammaSamples(GammaForm form, double p, double r0, int n)
{
    if (!(p > 0)) return refused("The shape parameter must be positive");
    std::function<double(double)> logF;
    // Constant factors are left out because normalising cancels them. The first form peaks at (p -
    // 1) * r0 when p exceeds 1, the second at (1 - 3p) * r0 when p is below 1/3, so p = 0.1 peaks
    // at 0.7 * r0.
    if (form == GammaForm::ShapeScale) logF = [=](double r) { return (p - 1) * std::log(r / r0) - r / r0; };
    else logF = [=](double r) { return (1 - 3 * p) / p * std::log(r) - r / (r0 * p); };
    SampleSet s;
    // The scan writes its bounds straight into the set, which equalBins then reads; n is checked
    // only there.
    if (!scanRange(r0, logF, s.radiusMin, s.radiusMax)) return refused("The radius range is empty");
    return equalBins(s, n, logF);
}

SampleSet WeibullSamples(double k, double r0, int n)
{
    if (!(k > 0)) return refused("The shape parameter must be positive");
    auto logF = [=](double r) { return std::log(k / r0) + (k - 1) * std::log(r / r0) - std::pow(r / r0, k); };
    SampleSet s;
    if (!scanRange(r0, logF, s.radiusMin, s.radiusMax)) return refused("The radius range is empty");
    return equalBins(s, n, logF);
}

SampleSet HazeSamples(int n)
{
    // This density peaks at a radius of about 0.05, well inside the range.
    return logBins(0.0001, 2, n, [](double r) { return r * std::exp(-8.944 * std::sqrt(r)); });
}

SampleSet CumulusSamples(int n)
{
    // The peak is at 6 / 1.5 = 4.
    return logBins(0.5, 20, n, [](double r) { return std::pow(r, 6) * std::exp(-1.5 * r); });
}

SampleSet MultimodalSamples(const MultimodalInput& in)
{
    // The clamp keeps the mode index inside the three-element arrays.
    const int active = std::clamp(in.active, 1, 3);
    for (int m = 0; m < active; ++m)
        if (!(in.modes[m].r > 0) || !(in.modes[m].sd > 0) || !(in.modes[m].c >= 0))
            return refused("Mode values must be positive");
    if (in.type == ModeType::Gamma && active > 1) return refused("The gamma type takes one mode only");
    if (in.n < 1) return refused("N must be at least 1");
    // Logarithmic steps need a positive minimum; linear ones may start at 0 because the first
    // centre lies half a bin above it.
    if (!(in.rMax > in.rMin) || (in.logSteps && !(in.rMin > 0)) || in.rMin < 0)
        return refused("The radius range is empty");

    SampleSet s;
    s.radiusMin = in.rMin;
    s.radiusMax = in.rMax;
    const int n = in.n;
    s.binRadii.assign(n + 1, 0.0);
    s.raw.assign(n + 1, 0.0);
    std::vector<double> share(3, 0.0);
    const double q = in.logSteps ? std::pow(in.rMax / in.rMin, 1.0 / n) : 0;
    const double d = in.logSteps ? 0 : (in.rMax - in.rMin) / n;
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        const double r = in.logSteps ? in.rMin * std::pow(q, i - 0.5) : in.rMin + (i - 0.5) * d;
        const double width = in.logSteps ? r * (std::sqrt(q) - 1 / std::sqrt(q)) : d;
        s.binRadii[i] = r;
        double v = 0;
        for (int m = 0; m < active; ++m) {
            const Mode& md = in.modes[m];
            const double sdr = md.sd / 100;
            double term = 0;
            if (in.type == ModeType::Gamma) {
                // The gamma type reads sd as the plain shape value, not as a percentage, and r as
                // the scale.
                const double k = md.sd;
                term = std::pow(r / md.r, k - 1) * std::exp(-r / md.r) / (numerics::GammaFunction(k) * md.r);
            } else if (in.type == ModeType::LogNormal) {
                // The spread log(1 + sdr) matches the discrete radii r * (1 + sdr)^z below. The
                // usual 1/sqrt(2 pi) is missing here and in the normal term; as all modes share
                // one type, it cancels in the normalisation.
                const double z = std::log(r / md.r) / std::log(1 + sdr);
                term = std::exp(-z * z / 2) / (std::log(1 + sdr) * r);
            } else {
                const double z = (r - md.r) / (md.r * sdr);
                term = std::exp(-z * z / 2) / (md.r * sdr);
            }
            term *= md.c * width;
            share[m] += term;
            v += term;
        }
        s.raw[i] = v;
        sum += v;
    }
    if (!(sum > 0) || !std::isfinite(sum)) return refused("All weights are 0");
    for (int i = 1; i <= n; ++i) s.raw[i] /= sum;

    if (in.continuous) {
        s.radii = s.binRadii;
        s.weights = s.raw;
        for (int m = 0; m < 3; ++m) s.modeShare[m] = share[m] / sum;
        s.ok = true;
        return s;
    }
    // Discrete: N1 deviates per mode, every sample of a mode carrying its concentration.
    if (in.type == ModeType::Gamma) return refused("Discrete sampling needs the normal or log-normal type");
    std::vector<float> z(51, 0.0f);
    if (!Disperse(in.n1, z)) return refused("N must be 5, 10, 20 or 50");
    const int total = in.n1 * active;
    s.radii.assign(total + 1, 0.0);
    s.weights.assign(total + 1, 0.0);
    for (int m = 0; m < active; ++m)
        for (int j = 1; j <= in.n1; ++j) {
            // Modes occupy consecutive blocks: with n1 = 10, sample 3 of the second mode lands at
            // index 13.
            const int i = m * in.n1 + j;
            const Mode& md = in.modes[m];
            const double sdr = md.sd / 100;
            s.radii[i] =
                in.type == ModeType::LogNormal ? md.r * std::pow(1 + sdr, double(z[j])) : md.r * (1 + sdr * z[j]);
            s.weights[i] = md.c;
        }
    if (!normalise(s)) return refused("All weights are 0");
    // Summing normalised weights gives the mode's concentration over the total: concentrations 1
    // and 3 give shares 0.25 and 0.75, whatever n1 is.
    for (int m = 0; m < active; ++m)
        for (int j = 1; j <= in.n1; ++j) s.modeShare[m] += s.weights[m * in.n1 + j];
    return s;
}

}  // namespace sizes
