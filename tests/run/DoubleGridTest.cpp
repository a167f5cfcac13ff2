// Re-creating a colour-sum grid leaves every element 0, whether the shape changes or not, and
// whatever cells were written since: the first and last column, every row, a cell written only
// through a reference kept from the call.
#include <gtest/gtest.h>

#include "run/State.h"

namespace {

double sumOfAll(const run::DoubleGrid& g)
{
    double s = 0;
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.cols; ++c) s += g(r, c) * g(r, c);
    return s;
}

TEST(DoubleGrid, RedimZeroesWhatWasWritten)
{
    struct Case {
        const char* what;
        int rows, cols;  // the second shape (upper bounds)
        std::initializer_list<std::pair<int, int>> cells;
    };
    const Case cases[] = {
        {"same shape, both edge columns", 3, 9, {{0, 0}, {3, 9}}},
        {"same shape, one middle column", 3, 9, {{2, 4}}},
        {"same shape, nothing written", 3, 9, {}},
        {"narrower", 3, 5, {{1, 8}, {3, 2}}},
        {"more rows", 5, 9, {{3, 9}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        run::DoubleGrid g;
        g.redim(3, 9);
        for (auto [r, c] : k.cells) {
            double& cell = g(r, c);
            cell = r + c + 1;
        }
        g.redim(k.rows, k.cols);
        EXPECT_EQ(g.rows, k.rows + 1);
        EXPECT_EQ(g.cols, k.cols + 1);
        EXPECT_EQ(sumOfAll(g), 0);
        // A second round in the same shape starts from what the first left.
        g(0, k.cols) = 1;
        g(k.rows, 0) = 2;
        g.redim(k.rows, k.cols);
        EXPECT_EQ(sumOfAll(g), 0);
    }
}

TEST(DoubleGrid, CopiesZeroWhatTheirOriginalWrote)
{
    run::DoubleGrid a;
    a.redim(1, 20);
    a(1, 17) = 5;
    run::DoubleGrid b = a;
    EXPECT_EQ(b(1, 17), 5);
    b.redim(1, 20);
    EXPECT_EQ(sumOfAll(b), 0);
    EXPECT_EQ(a(1, 17), 5);
}

}  // namespace
