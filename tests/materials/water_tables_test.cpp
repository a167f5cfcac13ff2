// The built-in water tables against the published data and the rows the program relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "materials/index_models.h"
#include "materials/water_tables.h"

using namespace materials;

namespace {

// One data line of a published table; the units are those of the file, with no conversion here.
struct Row {
    double lambda, n, k;
};

// Keeps a line only when its first three fields parse as numbers, so column titles are skipped
// without a message and further columns are ignored. A file that cannot be opened gives an empty
// vector, which the callers notice as a wrong row count or a wavelength not found.
std::vector<Row> ReadColumns(const std::string& path)
{
    std::vector<Row> rows;
    std::ifstream f(path);
    std::string line;
    while (std::getline(f, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        Row r;
        // The row is stored only after all three reads succeed; a line with two numbers would
        // otherwise leave k without a value.
        if (s >> r.lambda >> r.n >> r.k) rows.push_back(r);
    }
    return rows;
}

}  // namespace

TEST(WaterTables, SegelsteinMatchesThePublishedTableRowForRow)
{
    auto rows = ReadColumns(std::string(ORVALIS_FIXTURES) + "/published/water-segelstein-1981.txt");
    // Must stop the test on a mismatch: the loop below indexes rows up to kSegelsteinRows and
    // would run past the end of a shorter file.
    ASSERT_EQ(rows.size(), static_cast<size_t>(kSegelsteinRows));
    for (int i = 0; i < kSegelsteinRows; ++i) {
        // The tables hold floats, so the double from the file is narrowed before the exact
        // comparison. Without the cast even a correct row would fail: 0.01 as a float, widened
        // again, is not the double 0.01.
        EXPECT_EQ(SegelsteinLambda[i], static_cast<float>(rows[i].lambda)) << "row " << i;
        EXPECT_EQ(SegelsteinReal[i], static_cast<float>(rows[i].n)) << "row " << i;
        EXPECT_EQ(SegelsteinImag[i], static_cast<float>(rows[i].k)) << "row " << i;
    }
}

TEST(WaterTables, TellingRows)
{
    // L, N and K point to the start of whole columns, and row is the zero-based index into all
    // three.
    struct Case {
        const float* L;
        const float* N;
        const float* K;
        int row;
        double lambda, n, k;
    };
    const Case cases[] = {
        {SegelsteinLambda, SegelsteinReal, SegelsteinImag, 0, 0.01, 0.968416, 0.001745},
        {SegelsteinLambda, SegelsteinReal, SegelsteinImag, 20, 0.04603, 0.797007, 0.2414},
        {SegelsteinLambda, SegelsteinReal, SegelsteinImag, 150, 0.5, 1.33943, 9.243e-10},
        {SegelsteinLambda, SegelsteinReal, SegelsteinImag, 457, 2.951, 1.285942, 0.2824},
        {SegelsteinLambda, SegelsteinReal, SegelsteinImag, 982, 9200, 5.663535, 2.835},  // maximum k
        {SegelsteinLambda, SegelsteinReal, SegelsteinImag, 1260, 1e7, 8.8486, 0.006931},
        {RayLambda, RayReal, RayImag, 0, 0.2, 1.396, 1.1e-7},
        {RayLambda, RayReal, RayImag, 5, 0.488, 1.335, 9.69e-10},  // minimum k
        {RayLambda, RayReal, RayImag, 8, 0.633, 1.332, 1.46e-8},
        {RayLambda, RayReal, RayImag, 41, 10.591, 1.179, 0.0674},
        {RayLambda, RayReal, RayImag, 44, 12.5, 1.123, 0.259},  // minimum n
        {RayLambda, RayReal, RayImag, 69, 100, 2.037, 0.46},
        {RayLambda, RayReal, RayImag, 89, 30000, 7.682, 2.51},
    };
    for (const Case& c : cases) {
        // Failures of all cases report the same source lines, so the trace adds the row index.
        SCOPED_TRACE(c.row);
        EXPECT_EQ(c.L[c.row], static_cast<float>(c.lambda));
        EXPECT_EQ(c.N[c.row], static_cast<float>(c.n));
        EXPECT_EQ(c.K[c.row], static_cast<float>(c.k));
    }
}

TEST(WaterTables, AscendingAndPositive)
{
    // Strictly ascending wavelengths also rule out duplicates. Row 0 has no predecessor, hence the
    // test of i before L[i - 1] is read.
    auto check = [](const float* L, const float* N, const float* K, int rows) {
        for (int i = 0; i < rows; ++i) {
            EXPECT_GT(N[i], 0.0f) << i;
            EXPECT_GT(K[i], 0.0f) << i;
            if (i > 0) {
                EXPECT_LT(L[i - 1], L[i]) << i;
            }
        }
    };
    check(SegelsteinLambda, SegelsteinReal, SegelsteinImag, kSegelsteinRows);
    check(RayLambda, RayReal, RayImag, kRayRows);
    // Extremes the program relies on.
    float maxRayK = 0, minRayN = 100;
    // The start values 0 and 100 give way to table values because every k is above 0 and the
    // smallest n is far below 100.
    for (int i = 0; i < kRayRows; ++i) {
        maxRayK = std::max(maxRayK, RayImag[i]);
        minRayN = std::min(minRayN, RayReal[i]);
    }
    // The largest k may lie between 2.865 and 2.875, while the smallest n must be exactly the
    // float of row 44.
    EXPECT_NEAR(maxRayK, 2.87, 0.005);
    EXPECT_EQ(minRayN, 1.123f);
    float minSegN = 100, maxSegK = 0;
    for (int i = 0; i < kSegelsteinRows; ++i) {
        minSegN = std::min(minSegN, SegelsteinReal[i]);
        maxSegK = std::max(maxSegK, SegelsteinImag[i]);
    }
    // Compares values, not positions: no row may go below row 20 or above row 982, whose own
    // numbers are pinned in TellingRows.
    EXPECT_EQ(minSegN, SegelsteinReal[20]);
    EXPECT_EQ(maxSegK, SegelsteinImag[982]);
}

// Ray's rows that the paper does not give come from Hale & Querry up to 200 um and from
// Ray's formula at 10 C beyond.
TEST(WaterTables, RayRowsFromTheSupportingData)
{
    auto hq = ReadColumns(std::string(ORVALIS_FIXTURES) + "/published/water-hale-querry-1973.txt");
    auto formula = ReadColumns(std::string(ORVALIS_FIXTURES) + "/published/water-ray-1972-formula.txt");
    // Matches with a relative tolerance because RayLambda is a float and the file's value a
    // double; rounding to float shifts a value by at most about 6e-8 of itself, well inside 1e-6.
    // The first match wins, and the pointer refers into t, so the vector must outlive it.
    auto find = [](const std::vector<Row>& t, double w) -> const Row* {
        for (const Row& r : t)
            if (std::abs(r.lambda - w) < 1e-6 * w) return &r;
        return nullptr;
    };
    const int hqRows[] = {1, 2, 14, 20, 25, 53, 76};  // 0.25 ... 200 um, rows of H&Q
    for (int i : hqRows) {
        const Row* r = find(hq, RayLambda[i]);
        // Ends the test before a null r is dereferenced.
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(RayReal[i], static_cast<float>(r->n)) << i;
        EXPECT_EQ(RayImag[i], static_cast<float>(r->k)) << i;
    }
    const int formulaRows[] = {77, 81, 83, 88};  // 250 ... 20000 um
    for (int i : formulaRows) {
        const Row* r = find(formula, RayLambda[i]);
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(RayReal[i], static_cast<float>(r->n)) << i;
        EXPECT_EQ(RayImag[i], static_cast<float>(r->k)) << i;
    }
}

TEST(WaterTables, LookupsAtAndBeyondTheEnds)
{
    auto s0 = SegelsteinIndex(0.01, true), sEnd = SegelsteinIndex(1e7, true);
    // Both ends belong to the range, and the results must hold a value before they are
    // dereferenced below.
    ASSERT_TRUE(s0 && sEnd);
    // At an end the lookup has to return the row's own value, here compared after widening the
    // float to double.
    EXPECT_DOUBLE_EQ(s0->n, SegelsteinReal[0]);
    EXPECT_DOUBLE_EQ(sEnd->k, SegelsteinImag[1260]);
    // Beyond either end the result is empty; the nearest row is not used in its place.
    EXPECT_FALSE(SegelsteinIndex(0.005, true));
    EXPECT_FALSE(SegelsteinIndex(1.1e7, true));
    auto r0 = RayIndex(0.2, true), rEnd = RayIndex(30000, true);
    ASSERT_TRUE(r0 && rEnd);
    EXPECT_DOUBLE_EQ(r0->n, RayReal[0]);
    EXPECT_DOUBLE_EQ(rEnd->k, RayImag[89]);
    EXPECT_FALSE(RayIndex(0.1, true));
    EXPECT_FALSE(RayIndex(30001, true));
    // Without complex values k is 0 even where the table's k is not.
    EXPECT_EQ(RayIndex(3.0, false)->k, 0.0);
    EXPECT_FLOAT_EQ(RayIndex(3.0, true)->k, 0.272f);
}
