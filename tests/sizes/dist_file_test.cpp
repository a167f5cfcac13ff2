// Size-distribution files: the layouts, units and bounds, and the refusal of every malformed file
// as a whole.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <random>

#include "sizes/DistFile.h"

using namespace sizes;

namespace {

// A file of the given version with twelve description lines.
QByteArray file(const char* version, const char* size, const char* unit, const char* layout, const char* n,
                const char* rows)
{
    QByteArray b = QByteArray(version) + "\r\n";
    for (int i = 0; i < 12; ++i) b += "description " + QByteArray::number(i) + "\r\n";
    if (size) b += QByteArray(size) + "\r\n";
    b += QByteArray(unit) + "\r\n" + layout + "\r\n" + n + "\r\n" + rows;
    return b;
}

QByteArray v301(const char* layout, const char* n, const char* rows, const char* unit = "um",
                const char* size = "radius")
{
    return file("Orvalis 301", size, unit, layout, n, rows);
}

}  // namespace

TEST(DistFile, LayoutsUnitsAndBounds)
{
    DistFileOptions actual;
    actual.normalised = false;
    // Uniform 0.5, 1.5, 2.5: the lower bound 0 becomes half the first radius.
    DistFileTable t = ParseSizeDist(v301("Uniform", "3", "0.5, 1\r\n1.5, 2\r\n2.5, 1\r\n"), {});
    ASSERT_TRUE(t.ok) << t.reason.toStdString();
    EXPECT_EQ(t.mode, LayoutUniform);
    EXPECT_DOUBLE_EQ(t.radiusMin, 0.25);
    // The upper bound lies half a step beyond the last radius: 2.5 + 0.5.
    EXPECT_DOUBLE_EQ(t.radiusMax, 3.0);
    // Rows count from 1, so this is the second row: 2 out of a total of 1 + 2 + 1.
    EXPECT_FLOAT_EQ(t.weight[2], 0.5f);
    EXPECT_FLOAT_EQ(t.weightMax, 0.5f);
    t = ParseSizeDist(v301("Uniform", "3", "1 1\r\n2 1\r\n3 1\r\n"), {});
    // A lower bound above zero is kept as it falls, 1 - 0.5. These rows also part their numbers
    // with a space instead of a comma.
    EXPECT_DOUBLE_EQ(t.radiusMin, 0.5);
    EXPECT_DOUBLE_EQ(t.radiusMax, 3.5);

    // Non uniform bins of widths 1 and 2 with equal weights: 2/3 and 1/3 per unit width.
    t = ParseSizeDist(v301("Non uniform", "2", "1, 2, 5\r\n2, 4, 5\r\n"), {});
    ASSERT_TRUE(t.ok);
    // Weights are divided by the bin width and then scaled to add to 1: 5/1 and 5/2 add to 7.5,
    // which gives 2/3 and 1/3.
    EXPECT_FLOAT_EQ(t.weight[1], 2.0f / 3);
    EXPECT_FLOAT_EQ(t.weight[2], 1.0f / 3);
    EXPECT_FLOAT_EQ(t.rMid[2], 3.0f);
    EXPECT_DOUBLE_EQ(t.radiusMin, 1);
    EXPECT_DOUBLE_EQ(t.radiusMax, 4);

    // Units and diameters scale the sizes only; actual results keep the weights as written.
    struct Unit {
        const char* unit;
        const char* size;
        float r;
    };
    // Radii come out in micrometres: 0.5 mm is 500 um, halved to 250 because it is a diameter.
    for (const Unit& u : {Unit{"nm", "radius", 0.0005f}, Unit{"m", "radius", 5e5f}, Unit{"mm", "diameter", 250.0f},
                          Unit{"um", "diameter", 0.25f}}) {
        t = ParseSizeDist(v301("Discrete", "1", "0.5, 2\r\n", u.unit, u.size), actual);
        ASSERT_TRUE(t.ok) << u.unit;
        EXPECT_FLOAT_EQ(t.rMin[1], u.r) << u.unit << " " << u.size;
        EXPECT_FLOAT_EQ(t.weight[1], 2.0f);
    }

    // Version 300 has no size line: its 14th line is the unit.
    t = ParseSizeDist(file("Orvalis 300", nullptr, "nm", "Discrete", "1", "500, 1\r\n"), {});
    ASSERT_TRUE(t.ok);
    EXPECT_FLOAT_EQ(t.rMin[1], 0.5f);

    // Discrete rows are the samples: their own radius, bounds from the smallest and largest.
    t = ParseSizeDist(v301("Discrete", "2", "10, 2\r\n4, 8\r\n"), actual);
    ASSERT_TRUE(t.ok);
    // The rows keep the order of the file, so the larger radius stays first.
    EXPECT_FLOAT_EQ(t.rMid[1], 10.0f);
    EXPECT_DOUBLE_EQ(t.radiusMin, 4);
    EXPECT_DOUBLE_EQ(t.radiusMax, 10);
}

TEST(DistFile, MalformedFilesAreRefusedWhole)
{
    struct Bad {
        const char* what;
        QByteArray bytes;
    };
    // Each entry spoils a file in one respect. The keywords are matched with their case, so
    // "uniform" and "Diameter" fail. The negative weight is refused although the total is still 1,
    // and a single uniform row gives no step. The last uniform file would start at 0.4 - 0.5 =
    // -0.1; only a bound of exactly 0, as in the test above, is seen to be replaced.
    const Bad bad[] = {
        {"version", file("Orvalis 302", "radius", "um", "Discrete", "1", "1, 1\r\n")},
        {"size line", v301("Discrete", "1", "1, 1\r\n", "um", "Diameter")},
        {"unit", v301("Discrete", "1", "1, 1\r\n", "cm")},
        {"layout", v301("uniform", "1", "1, 1\r\n")},
        {"no rows", v301("Discrete", "0", "")},
        {"too many rows", v301("Discrete", "100001", "1, 1\r\n")},
        {"one uniform row", v301("Uniform", "1", "1, 1\r\n")},
        {"fractional N", v301("Discrete", "1.5", "1, 1\r\n")},
        {"short file", v301("Discrete", "3", "1, 1\r\n2, 1\r\n")},
        {"not a number", v301("Discrete", "2", "1, 1\r\nabc, 1\r\n")},
        {"zero width", v301("Non uniform", "1", "2, 2, 1\r\n")},
        {"reversed bin", v301("Non uniform", "1", "3, 2, 1\r\n")},
        {"weights add to 0", v301("Discrete", "2", "1, 0\r\n2, 0\r\n")},
        {"negative weight", v301("Discrete", "2", "1, 2\r\n2, -1\r\n")},
        {"uniform below half a step", v301("Uniform", "2", "0.4, 1\r\n1.4, 1\r\n")},
        {"empty", QByteArray()},
    };
    for (const Bad& b : bad) {
        const DistFileTable t = ParseSizeDist(b.bytes, {});
        EXPECT_FALSE(t.ok) << b.what;
        EXPECT_FALSE(t.reason.isEmpty()) << b.what;
    }
    // Index 1 is the "size line" entry, so the order of the table matters here.
    EXPECT_EQ(ParseSizeDist(bad[1].bytes, {}).reason, "Specify radius or diameter in line 14");
}

TEST(DistFile, MutatedFilesNeverCrash)
{
    const QByteArray good = v301("Non uniform", "3", "0.1, 0.5, 1\r\n0.5, 1, 2\r\n1, 3, 1\r\n");
    // The fixed seed makes a failing round repeat on the next run.
    std::mt19937 rng(12345);
    const char alphabet[] = "0123456789.,-+eE \r\nabcU";
    int accepted = 0;
    for (int k = 0; k < 10000; ++k) {
        QByteArray b = good;
        const int edits = 1 + int(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            // At most four edits of at most eight bytes cannot empty the file, so the remainder by
            // its size is never taken by zero. The alphabet's closing NUL is left out by the - 1.
            const int pos = int(rng() % uint32_t(b.size()));
            switch (rng() % 3) {
                case 0: b[pos] = alphabet[rng() % (sizeof alphabet - 1)]; break;
                case 1: b.remove(pos, 1 + int(rng() % 8)); break;
                default: b.insert(pos, alphabet[rng() % (sizeof alphabet - 1)]); break;
            }
        }
        const DistFileTable t = ParseSizeDist(b, {});
        if (!t.ok) continue;
        ++accepted;
        // An edit may leave a valid file, so acceptance is allowed, but the table must then hold a
        // row, an unused slot 0 and a positive largest weight.
        ASSERT_GE(t.rows, 1);
        ASSERT_EQ(t.weight.size(), std::size_t(t.rows) + 1);
        ASSERT_GT(t.weightMax, 0);
    }
    // Without one accepted file the checks inside the loop would never have run.
    EXPECT_GT(accepted, 0);
}
