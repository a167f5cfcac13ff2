// The convolution by transform against the sum it stands for, worked out term by term in long
// double here: rows of every length (powers of two and others), kernels narrower and wider
// than the row, two rows at once, rows holding values that are not finite; and against a closed
// form, a Gaussian convolved with a Gaussian.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "numerics/Constants.h"
#include "timedomain/Pulse.h"
#include "timedomain/Spectrum.h"

namespace {

using timedomain::RowConvolution;

// S(j) = sum over m = -A .. A of row[(j + m) mod N] K(|m|).
std::vector<long double> termByTerm(const std::vector<float>& row, int N, const std::vector<double>& K)
{
    const long long A = static_cast<long long>(K.size()) - 1;
    std::vector<long double> s(N, 0.0L);
    for (int j = 0; j < N; ++j)
        for (long long m = -A; m <= A; ++m) {
            const long long i = ((j + m) % N + N) % N;
            s[j] += static_cast<long double>(row[i]) * K[m < 0 ? -m : m];
        }
    return s;
}

std::vector<float> randomRow(int n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> u(-1.0f, 3.0f);
    std::vector<float> r(n);
    for (float& v : r) v = u(gen);
    return r;
}

// Each sample is the exact sum rounded to single precision, within the transform's rounding
// (a few units of 1e-16 of the row's largest sum).
void expectSums(const std::vector<float>& got, const std::vector<long double>& exact, const char* what)
{
    long double top = 0;
    for (long double v : exact) top = std::max(top, std::fabs(v));
    for (std::size_t j = 0; j < exact.size(); ++j) {
        const double tol = 0.5001 * FLT_EPSILON * double(std::fabs(exact[j])) + 1e-13 * double(top) + 1e-300;
        EXPECT_NEAR(got[j], double(exact[j]), tol) << what << " sample " << j;
    }
}

struct ConvCase {
    int N;
    int A;
};

class RowConvolutionSums : public ::testing::TestWithParam<ConvCase> {};

TEST_P(RowConvolutionSums, EqualTheTermByTermSumToRounding)
{
    const auto [N, A] = GetParam();
    std::vector<double> K(A + 1);
    for (int b = 0; b <= A; ++b) K[b] = 1.0 / (1 + 0.3 * b) + 0.01 * std::cos(b);
    std::vector<float> a = randomRow(N + 1, 7u + N), b = randomRow(N + 1, 11u + A);
    a[N] = 5.5f;  // the column beyond the window
    const std::vector<long double> exactA = termByTerm(a, N, K), exactB = termByTerm(b, N, K);

    RowConvolution conv(N, K);
    ASSERT_TRUE(conv.usable());
    std::vector<float> one = a;
    conv.convolve(one.data());
    expectSums(std::vector<float>(one.begin(), one.begin() + N), exactA, "one row");
    EXPECT_EQ(one[N], 5.5f);
    // Two rows at once, as the two maps go through, each unaffected by the other.
    std::vector<float> x = a, y = b;
    conv.convolve(x.data(), y.data());
    expectSums(std::vector<float>(x.begin(), x.begin() + N), exactA, "first of two");
    expectSums(std::vector<float>(y.begin(), y.begin() + N), exactB, "second of two");
    // The same object serves row after row.
    std::vector<float> again = a;
    conv.convolve(again.data());
    for (int j = 0; j < N; ++j) EXPECT_EQ(again[j], one[j]);
}

// Powers of two are transformed as they are, other lengths padded and folded; kernels from a
// single sample to several times round the row.
INSTANTIATE_TEST_SUITE_P(Lengths, RowConvolutionSums,
                         ::testing::Values(ConvCase{1, 0}, ConvCase{1, 3}, ConvCase{2, 1}, ConvCase{3, 2},
                                           ConvCase{7, 20}, ConvCase{64, 9}, ConvCase{64, 63}, ConvCase{64, 200},
                                           ConvCase{100, 37}, ConvCase{1000, 1}, ConvCase{1024, 300}),
                         [](const auto& i) {
                             return "N" + std::to_string(i.param.N) + "A" + std::to_string(i.param.A);
                         });

// Two rows share one transform: a row 1e-25 times as strong as its partner (a weak map beside
// a strong one) keeps the precision of a row convolved alone, relative to its own size.
TEST(RowConvolution, AWeakRowBesideAStrongOneKeepsItsOwnPrecision)
{
    for (const auto [N, A] : {std::pair{256, 40}, std::pair{300, 17}}) {
        std::vector<double> K(A + 1);
        for (int b = 0; b <= A; ++b) K[b] = std::exp(-0.01 * b * b);
        std::vector<float> strong = randomRow(N, 5), weak = randomRow(N, 9);
        for (float& v : weak) v *= 1e-25f;
        const std::vector<long double> exactStrong = termByTerm(strong, N, K), exactWeak = termByTerm(weak, N, K);
        RowConvolution conv(N, K);
        conv.convolve(strong.data(), weak.data());
        expectSums(strong, exactStrong, "strong row");
        expectSums(weak, exactWeak, "weak row, first given second");
        std::vector<float> weak2 = randomRow(N, 9), strong2 = randomRow(N, 5);
        for (float& v : weak2) v *= 1e-25f;
        conv.convolve(weak2.data(), strong2.data());
        expectSums(weak2, exactWeak, "weak row, given first");
    }
}

// A row of zeros beside a weak row (1e-20 of 1) comes out as zeros, whichever of the two it is:
// zeros convolve to zeros, not to the partner's rounding.
TEST(RowConvolution, ARowOfZerosStaysZeros)
{
    const int N = 256, A = 40;
    std::vector<double> K(A + 1);
    for (int b = 0; b <= A; ++b) K[b] = std::exp(-0.01 * b * b);
    RowConvolution conv(N, K);
    for (const bool zerosFirst : {true, false}) {
        SCOPED_TRACE(zerosFirst ? "zeros given first" : "zeros given second");
        std::vector<float> weak = randomRow(N, 9), zeros(N, 0.0f);
        for (float& v : weak) v *= 1e-20f;
        const std::vector<long double> exactWeak = termByTerm(weak, N, K);
        if (zerosFirst) conv.convolve(zeros.data(), weak.data());
        else conv.convolve(weak.data(), zeros.data());
        for (int j = 0; j < N; ++j) ASSERT_EQ(zeros[std::size_t(j)], 0.0f) << "sample " << j;
        expectSums(weak, exactWeak, "weak row");
    }
}

// A value that is not finite would spread over the whole row through a transform: the row is
// summed term by term, so it reaches only the samples within the kernel, and the row convolved
// with it stays as it would be alone.
TEST(RowConvolution, ARowWithAValueNotFiniteSpoilsOnlyItsOwnNeighbours)
{
    const int N = 128, A = 4;
    const std::vector<double> K{0.4, 0.2, 0.07, 0.02, 0.01};  // summing to 1
    std::vector<float> clean = randomRow(N, 3), spoilt(N, 1.0f);
    spoilt[50] = std::numeric_limits<float>::quiet_NaN();
    spoilt[90] = std::numeric_limits<float>::infinity();
    const std::vector<long double> exact = termByTerm(clean, N, K);
    RowConvolution conv(N, K);
    conv.convolve(spoilt.data(), clean.data());
    expectSums(clean, exact, "clean row");
    for (int j = 0; j < N; ++j) {
        if (std::abs(j - 50) <= A) EXPECT_TRUE(std::isnan(spoilt[j])) << j;
        else if (std::abs(j - 90) <= A) EXPECT_TRUE(std::isinf(spoilt[j])) << j;
        else EXPECT_NEAR(spoilt[j], 1.0, 1e-6) << j;
    }
}

// Samples of two Gaussians of standard deviations s1 and s2 (in samples): their sum of products
// is, to far below single precision at these widths, sqrt(2 pi) s1 s2 / s times the Gaussian of
// deviation s = sqrt(s1^2 + s2^2).
TEST(RowConvolution, GaussianWithGaussianGivesTheWiderGaussian)
{
    const double s1 = 20, s2 = 15, s = std::hypot(s1, s2);
    for (int N : {4096, 3000}) {
        const int c = N / 2, A = int(12 * s2);
        std::vector<float> row(N + 1, 0.0f);
        for (int j = 0; j < N; ++j) row[j] = float(std::exp(-0.5 * std::pow((j - c) / s1, 2)));
        std::vector<double> K(A + 1);
        for (int b = 0; b <= A; ++b) K[b] = std::exp(-0.5 * std::pow(b / s2, 2));
        timedomain::ConvolveRow(row.data(), N, K);
        const double peak = std::sqrt(2 * numerics::kPi) * s1 * s2 / s;
        for (int j = 0; j < N; ++j)
            EXPECT_NEAR(row[j], peak * std::exp(-0.5 * std::pow((j - c) / s, 2)), 2e-7 * peak) << N << " " << j;
    }
}

TEST(RowConvolution, RefusesWhatItCannotConvolve)
{
    const std::vector<double> nan{std::numeric_limits<double>::quiet_NaN(), 0.5};
    const std::vector<double> inf{1, std::numeric_limits<double>::infinity()};
    for (const auto& [N, K] : std::vector<std::pair<int, std::vector<double>>>{
             {0, {1.0}}, {-4, {1.0}}, {timedomain::kMaxFftPoints + 1, {1.0}}, {16, {}}, {16, nan}, {16, inf}}) {
        RowConvolution conv(N, K);
        EXPECT_FALSE(conv.usable()) << N;
        std::vector<float> row(17, 2.0f);
        conv.convolve(row.data(), row.data() + 1);
        for (float v : row) EXPECT_EQ(v, 2.0f);
    }
}

}  // namespace
