// The spectrum file reader: good files give their table, every malformed file is refused whole
// with one message, and no mutated file crashes or hangs it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <cmath>
#include <random>
#include <string>

#include "colour/SpectrumFile.h"

namespace {

// Messages are compared whole, so this text does not match the two longer ones that begin with it.
const char* const kBad = "Error in spectrum data file";
const char* const kBadMin = "Error in spectrum data file: minimum wavelength incorrect";
const char* const kBadMax = "Error in spectrum data file: maximum wavelength incorrect";

// An even-grid file: `rows` rows from `from` nm in steps of `step`, values 1 + row / 10.
QByteArray evenFile(double a, double b, double c, int rows, double from, double step, const char* keyword = "Uniform",
                    const char* title = "Test lamp")
{
    std::string s = std::string("Orvalis\r\n") + title + "\r\n" + keyword + "\r\nWavelength (nm) and value\r\n";
    s += std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c) + "\r\nrows follow\r\n---\r\n";
    for (int i = 0; i < rows; ++i) s += std::to_string(from + i * step) + ", " + std::to_string(1 + i / 10.0) + "\r\n";
    return QByteArray::fromStdString(s);
}

TEST(SpectrumFile, EvenGridCountsItsRowsFromTheStep)
{
    // 320 nm in steps of 10 give 1 + 320 / 10 = 33 rows. Rows are numbered from 1, so the last one
    // is index 33 with the value 1 + 32 / 10 = 4.2.
    const auto r = colour::ParseSpectrumFile(evenFile(380, 700, 10, 33, 380, 10));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.data.rows(), 33);
    EXPECT_EQ(r.data.title, "Test lamp");
    EXPECT_FALSE(r.data.nonUniform);
    EXPECT_EQ(r.data.minNm, 380.0f);
    EXPECT_EQ(r.data.maxNm, 700.0f);
    EXPECT_EQ(r.data.lambda[33], 700);
    EXPECT_NEAR(r.data.value[33], 4.2, 1e-12);

    // The same rows declared uneven, with their count on line 5.
    const auto u = colour::ParseSpectrumFile(evenFile(380, 700, 33, 33, 380, 10, "Non-uniform"));
    ASSERT_TRUE(u.ok);
    EXPECT_TRUE(u.data.nonUniform);
    EXPECT_EQ(u.data.rows(), 33);
    // The keyword is recognised in any of these letter cases, unlike the first item of the file.
    EXPECT_TRUE(colour::ParseSpectrumFile(evenFile(380, 700, 33, 33, 380, 10, "non-uniform")).data.nonUniform);
}

TEST(SpectrumFile, StepThatDoesNotDivideTheRange)
{
    // 1 + 320 / 30 = 11.67 rounds to 12 rows; 12 rows of 30 nm end at 710 nm, not 700.
    const auto r = colour::ParseSpectrumFile(evenFile(380, 700, 30, 12, 380, 30));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, kBadMax);
}

TEST(SpectrumFile, MalformedFilesAreRefusedWhole)
{
    const QByteArray good = evenFile(380, 700, 10, 33, 380, 10);
    QByteArray missingRow = good;
    missingRow.truncate(missingRow.lastIndexOf("700.000000"));
    QByteArray notANumber = good;
    notANumber.replace("500.000000, ", "five hundred, ");
    QByteArray swapped = good;
    // The placeholder keeps the two wavelengths apart during the exchange; replacing directly
    // would give both rows the same one.
    swapped.replace("400.000000", "XXX").replace("410.000000", "400.000000").replace("XXX", "410.000000");
    QByteArray negative = good;
    // Only the first row has the value 1.000000, so a single negative value has to be enough for a
    // refusal.
    negative.replace(", 1.000000", ", -1.000000");
    // QByteArray::replace edits in place, so the cases below work on copies of the good file. The
    // step of 0.000001 nm would count about 320 million rows. In the last-but-one case the rows
    // run from 390 to 710 nm, so both ends are off and the minimum is the one reported.
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"wrong first item", QByteArray(good).replace("Orvalis", "Spectrum"), kBad},
        {"first item in another letter case", QByteArray(good).replace("Orvalis", "ORVALIS"), kBad},
        {"one row", evenFile(380, 380, 10, 1, 380, 10), kBad},
        {"step 0", evenFile(380, 700, 0, 33, 380, 10), kBad},
        {"negative step", evenFile(380, 700, -10, 33, 380, 10), kBad},
        {"uneven with one row", evenFile(380, 380, 1, 1, 380, 10, "Non-uniform"), kBad},
        {"too many rows", evenFile(380, 700, 1e-6, 3, 380, 10), kBad},
        {"a missing row", missingRow, kBad},
        {"a non-number", notANumber, kBad},
        {"a comma in the title", evenFile(380, 700, 10, 33, 380, 10, "Uniform", "Lamp, hot"), kBad},
        {"rows out of order", swapped, kBad},
        {"a negative value", negative, kBad},
        {"all values 0", QByteArray::fromStdString("Orvalis\ndark\nUniform\nx\n380,390,10\nx\nx\n380,0\n390,0\n"),
         kBad},
        {"first row not the first wavelength", evenFile(380, 700, 10, 33, 390, 10), kBadMin},
        {"empty file", QByteArray(), kBad},
    };
    for (const auto& c : cases) {
        const auto r = colour::ParseSpectrumFile(c.bytes);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.message, c.message) << c.name;
    }
}

TEST(SpectrumFile, MutatedFilesNeverCrashOrHang)
{
    const QByteArray good = evenFile(380, 700, 10, 33, 380, 10, "Non-uniform");
    // Digits, separators, signs, exponents, quotes and letters of the header, so that many edits
    // still look like numbers or line breaks and get past the first checks.
    const char alphabet[] = "0123456789.,-+eE \r\n\"OrvalisNn";
    // With a fixed seed mt19937 gives the same sequence on every platform, so a failing trial can
    // be repeated.
    std::mt19937 rng(20261215);
    int accepted = 0;
    for (int trial = 0; trial < 10000; ++trial) {
        QByteArray b = good;
        const int edits = 1 + int(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            const int at = b.isEmpty() ? 0 : int(rng() % b.size());
            // The size less one leaves out the terminating zero of the string.
            const char ch = alphabet[rng() % (sizeof(alphabet) - 1)];
            switch (rng() % 4) {
                case 0:
                    if (!b.isEmpty()) b[at] = ch;
                    break;
                case 1: b.insert(at, ch); break;
                case 2:
                    if (!b.isEmpty()) b.remove(at, 1 + int(rng() % 12));
                    break;
                // Copies a piece of up to 39 bytes to another place, which can repeat rows or
                // header lines. The + 1 allows a start at the very end and keeps the modulus above
                // 0 when the file has become empty.
                default: b.insert(at, b.mid(int(rng() % (b.size() + 1)), int(rng() % 40))); break;
            }
        }
        const auto r = colour::ParseSpectrumFile(b);
        if (!r.ok) {
            EXPECT_FALSE(r.message.isEmpty());
            continue;
        }
        ++accepted;
        // Whatever is accepted keeps the promises the weights rely on.
        const int n = r.data.rows();
        // Two rows are the least that can be interpolated between.
        ASSERT_GE(n, 2);
        ASSERT_LE(n, colour::kMaxSpectrumRows);
        bool light = false;
        for (int i = 1; i <= n; ++i) {
            ASSERT_TRUE(std::isfinite(r.data.value[std::size_t(i)]));
            ASSERT_GE(r.data.value[std::size_t(i)], 0);
            light = light || r.data.value[std::size_t(i)] > 0;
            // Two equal wavelengths would make an interval of zero width, and interpolation would
            // divide by it.
            if (i > 1) ASSERT_GT(r.data.lambda[std::size_t(i)], r.data.lambda[std::size_t(i - 1)]);
        }
        ASSERT_TRUE(light);
        // The row is narrowed to float first; a wavelength such as 380.1 would otherwise differ
        // from the limit kept as a float.
        EXPECT_EQ(float(r.data.lambda[1]), r.data.minNm);
        EXPECT_EQ(float(r.data.lambda[std::size_t(n)]), r.data.maxNm);
    }
    // Without one accepted file the checks on accepted data would not have run at all.
    EXPECT_GT(accepted, 0);  // some mutations leave a valid file (in the free-text lines)
}

}  // namespace
