// The line of scatterers (see LineOfScatterers.h).
#include "particles/LineOfScatterers.h"
#include "numerics/Constants.h"

#include <cmath>

#include "numerics/Complex.h"

namespace particles {

namespace {

using numerics::kPi;
constexpr double kDegree = 0.017453292519943278;
// The source lies at (-R, 0); the line is the x axis from -R to R in elements of R/1000.
constexpr float kR = 1;
// The half width is where the weight drops to one half, not where it ends: the window reaches
// twice as far, from 166 to 174 degrees.
constexpr double kNominalAngle = 170, kHalfWidth = 2;
constexpr int kHalfElements = 1000;

struct Observer {
    float x, y;
};

// The angle is 170 degrees in radians, which puts the observer on the circle of radius R at about
// (-0.985, 0.174), close to the source.
Observer observer()
{
    const float phi = float(2.9670597283903573);
    return {float(kR * std::cos(double(phi))), float(kR * std::sin(double(phi)))};
}

float elementLength() { return kR / 1000; }

// The grid index (with its fraction) of an angle on a grid of step radians from 0.
double gridIndex(double theta, double step) { return theta * kDegree / step + 1; }

// The light received from one element, for one source curve.
double contribution(const LineElement& el, const std::vector<double>& S, double step, double nEl, double beta)
{
    // Returning before the curve is read matters: LineSourceRange skips the same elements, so
    // their indices may lie outside the curves.
    if (el.weight == 0) return 0;
    // With a step of one degree, 170.25 degrees gives E = 171.25, so the value lies a quarter of
    // the way from S[171] to S[172].
    const double E = gridIndex(el.theta, step), e = std::floor(E);
    const std::size_t i = std::size_t(e);
    const double I = (S[i + 1] - S[i]) * (E - e) + S[i];
    // The cloud weakens the light exponentially over the whole path, from source to element and on
    // to the observer.
    const double A = std::exp(-beta * (el.d1 + el.d2));
    return I * (el.weight * nEl) * A / (el.d2 * el.d2);
}

// assign also clears old contents, so a reused output starts from zero, as the sums of the
// concentration sweep require.
void resize(LineOutput& out, std::size_t n)
{
    for (auto* c : {&out.C1, &out.C2, &out.C3}) c->assign(n, 0.0);
    for (auto* c : {&out.xPart, &out.d1, &out.d2, &out.theta}) c->assign(n, 0.0f);
}

}  // namespace

std::vector<LineElement> LineElements()
{
    const Observer o = observer();
    const float dx = elementLength();
    std::vector<LineElement> els;
    els.reserve(2 * kHalfElements);
    // Single-precision steps, as the positions are stored; the count is bounded so that rounding
    // of the sum can never add an element past the end of the arrays.
    for (float x = dx / 2 - kR; x <= kR && els.size() < std::size_t(2 * kHalfElements); x += dx) {
        LineElement el;
        el.x = x;
        el.d1 = std::sqrt(double(x + kR) * double(x + kR));
        el.d2 = std::sqrt(double(o.y) * o.y + double(x - o.x) * double(x - o.x));
        // The angle lies between the +x axis and the direction to the observer. The element at x =
        // 0 gives 180 - atan(0.174 / 0.985) = 170 degrees, so the window is centred on the middle
        // of the line. The equal case avoids a division by zero.
        if (x == o.x) el.theta = 90;
        else if (x > o.x) el.theta = 180 - std::atan(double(o.y) / double(x - o.x)) / kDegree;
        else el.theta = std::atan(double(o.y) / double(o.x - x)) / kDegree;
        const double dTheta = std::fabs(el.theta - kNominalAngle);
        // The cutoff is needed because the squared cosine rises again beyond 4 degrees. Inside it,
        // the weight is 1 at the centre, 0.5 at 2 degrees and 0 at 4.
        if (dTheta <= 2 * kHalfWidth) {
            const double c = std::cos(kPi / 4 * dTheta / kHalfWidth);
            el.weight = c * c;
        }
        els.push_back(el);
    }
    return els;
}

bool LineSourceRange(double angleStep, int& lo, int& hi)
{
    if (!(angleStep > 0) || !std::isfinite(angleStep)) return false;
    lo = 0;
    // hi below lo marks an empty range, which the first weighted element replaces.
    hi = -1;
    for (const LineElement& el : LineElements()) {
        if (el.weight == 0) continue;
        const double E = gridIndex(el.theta, angleStep);
        // Keeps the conversion to int in range when the step is tiny.
        if (!(E < 1e9)) return false;
        const int e = int(std::floor(E));
        if (hi < lo) lo = hi = e;
        lo = std::min(lo, e);
        // The extra index is the upper neighbour that the interpolation in contribution reads.
        hi = std::max(hi, e + 1);
    }
    return true;
}

void LineOfScatterers(const LineInput& in, LineOutput& out)
{
    out.count = 2 * kHalfElements + 1;
    resize(out, std::size_t(out.count) + 1);
    out.rowCount = 0;
    if (in.kind == LineResult::TestProfile) {
        out.rowCount = 20 / 0.1 + 1;
        out.C1.assign(std::size_t(out.rowCount) + 1, 0.0);
        out.xPart.assign(std::size_t(out.rowCount) + 1, 0.0f);
        // m ends at 199, so the last write goes to index 201, the last of the 202 entries.
        int m = 0;
        for (double t = 0; t <= 20 && m < 200; t += 0.1, ++m) {
            out.xPart[std::size_t(m + 2)] = float(t);
            const double v = std::exp(-t / 5);
            out.C1[std::size_t(m + 2)] = v * v;
        }
        return;
    }

    const float dx = elementLength();
    const float dV = float(dx * 3.1415926535897904e-6);
    const double r = in.radius * 1e-6;
    const std::vector<LineElement> els = LineElements();
    const std::vector<double>* S[3] = {in.S1, in.S2, in.S3};
    std::vector<double>* C[3] = {&out.C1, &out.C2, &out.C3};
    auto fill = [&](double N, auto&& store) {
        // N is per cubic centimetre, hence 1e6. The cross-section is twice the geometric one: N =
        // 100 and a radius of 10 micrometres give beta of about 0.063 per metre.
        const double beta = N * 1e6 * 2 * kPi * r * r;
        const double nEl = N * 1e6 * dV;
        for (std::size_t i = 0; i < els.size(); ++i)
            for (int c = 0; c < 3; ++c) store(i, c, contribution(els[i], *S[c], in.angleStep, nEl, beta));
    };

    if (in.kind == LineResult::PerElement) {
        fill(100, [&](std::size_t i, int c, double v) { (*C[c])[i + 1] = v; });
        for (std::size_t i = 0; i < els.size(); ++i) {
            out.theta[i + 1] = float(els[i].theta);
            out.d1[i + 1] = float(els[i].d1);
            out.d2[i + 1] = float(els[i].d2);
            out.xPart[i + 1] = els[i].x;
        }
        return;
    }

    // Seventy steps over seven decades of concentration, 0.001 to 10^4 per cm3.
    const double q = std::pow(10.0, numerics::Log10Safe(1e4 / 0.001) / 70);
    for (int k = 0; k <= 70; ++k) {
        const double N = std::pow(q, k) * 0.001;
        // Adds up the elements, so each entry ends as the total light at that concentration.
        fill(N, [&](std::size_t, int c, double v) { (*C[c])[std::size_t(k)] += v; });
        out.xPart[std::size_t(k)] = float(N);
    }
    out.rowCount = 71;
}

}  // namespace particles
