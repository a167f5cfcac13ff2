// The refractive-index data file reader: good files, each refusal, and damaged copies.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include "Fixture.h"
#include "materials/rix_file.h"

using namespace materials;

namespace {

using materials_tests::fixture;

// A failed open is reported with the fixture's name but does not stop the test; the caller then
// works on an empty array.
QByteArray bytesOf(const char* name)
{
    QFile f(fixture(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// The path follows this text directly. Details come after two CRs, which leave a blank line
// between them and the path.
const QString kPrefix = "Error in refractive index data file: ";
const QChar CR(13);

}  // namespace

TEST(RixFile, LoadsRowsInMicrometres)
{
    RixRead r = ReadRixFile(fixture("water_nm_real.rix"));
    // The fatal form is needed because r.file is dereferenced below; the reader's message explains
    // the failure.
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.file->material, "Water (test)");
    ASSERT_EQ(r.file->table.rows(), 3);
    EXPECT_DOUBLE_EQ(r.file->table.lambda[1], 0.55);
    EXPECT_DOUBLE_EQ(r.file->table.n[1], 1.333);
    EXPECT_EQ(r.file->table.k[1], 0.0);

    RixRead c = ReadRixFile(fixture("complex_m.rix"));
    ASSERT_TRUE(c.ok()) << c.message.toStdString();
    // Only the wavelength is scaled to micrometres, so it gets a tolerance for rounding, while n
    // and k must come through unchanged.
    EXPECT_NEAR(c.file->table.lambda[0], 0.55, 1e-12);
    EXPECT_DOUBLE_EQ(c.file->table.n[0], 1.333);
    EXPECT_DOUBLE_EQ(c.file->table.k[0], 1.96e-9);
}

TEST(RixFile, RefusesBadFilesWithTheirMessages)
{
    struct Case {
        const char* file;
        RixFirstLineMessage form;
        QString expected;  // the whole message after the prefix and the file name
    };
    const Case cases[] = {
        {"bad_first_line.rix", RixFirstLineMessage::Full,
         QString(CR) + CR + "The first line of this file should be \"Orvalis 300\"" + CR +
             "but it reads \"orvalis 300\""},
        {"bad_first_line.rix", RixFirstLineMessage::NameOnly, ""},
        {"bad_unit.rix", RixFirstLineMessage::Full,
         QString(CR) + CR + "Line 14 must specify the units of wavelength (m or mm or um or nm)"},
        {"bad_kind.rix", RixFirstLineMessage::NameOnly,
         QString(CR) + CR + "Line 15 must indicate whether the data is Complex or Real"},
    };
    for (const Case& c : cases) {
        const QString path = fixture(c.file);
        RixRead r = ReadRixFile(path, c.form);
        EXPECT_FALSE(r.ok()) << c.file;
        EXPECT_EQ(r.message, kPrefix + path + c.expected) << c.file;
    }
}

TEST(RixFile, RefusesFilesWhoseRowsDoNotMatchTheirCount)
{
    // Only the start of the message is fixed here. The two CRs prove that a detail follows the
    // path, while its wording stays free.
    for (const char* name : {"too_few_rows.rix", "too_many_rows.rix", "not_a_number.rix"}) {
        RixRead r = ReadRixFile(fixture(name));
        EXPECT_FALSE(r.ok()) << name;
        EXPECT_TRUE(r.message.startsWith(kPrefix + fixture(name) + CR + CR)) << name;
    }
    RixRead missing = ReadRixFile(fixture("no_such_file.rix"));
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.message.startsWith(kPrefix));
}

// Numbers no calculation can take: a row count beyond every integer, wavelengths of 0 or below or
// beyond the range of numbers once in micrometres, and indices that are not finite. Each is
// refused with its row and line, and nothing of the file is taken.
TEST(RixFile, RefusesNumbersOutOfRangeWithTheirLine)
{
    struct Case {
        const char* file;
        QString expected;  // after the prefix, the file name and the blank line
    };
    const QString count = "Line 16 must give the number of data rows, a whole number from 1 to 32767";
    // 1E303 still fits in a double, but scaling it from metres by 1E6 gives 1E309, above the limit
    // near 1.8E308. The check therefore has to cover the scaled value, not just the number as
    // read. The row is quoted in the message as the file has it.
    const Case cases[] = {
        {"count_1e308.rix", count},
        {"wavelength_zero.rix",
         "Data row 2 (line 18) must begin with a wavelength greater than 0 but reads \"0, 1.34\""},
        {"wavelength_negative.rix",
         "Data row 1 (line 17) must begin with a wavelength greater than 0 but reads \"-500, 1.33, 0\""},
        {"wavelength_overflow.rix",
         "Data row 1 (line 17) begins with a wavelength too large to be used but reads \"1E303, 1.33\""},
        {"index_infinite.rix", "Data row 2 (line 18) must hold two numbers (wavelength, n) but reads \"0.6, 1E999\""},
        {"index_nan.rix",
         "Data row 1 (line 17) must hold three numbers (wavelength, n, k) but reads \"0.5, 1.33, nan\""},
    };
    for (const Case& c : cases) {
        const QString path = fixture(c.file);
        RixRead r = ReadRixFile(path);
        EXPECT_FALSE(r.ok()) << c.file;
        EXPECT_EQ(r.message, kPrefix + path + CR + CR + c.expected) << c.file;
    }
}

// Truncated and garbled copies of every fixture: each read ends with a file or a message.
TEST(RixFile, DamagedCopiesEndInAMessage)
{
    const char* names[] = {"water_nm_real.rix", "complex_m.rix", "bad_unit.rix", "too_few_rows.rix"};
    // A fixed seed repeats the same damage on every run, so a failure can be reproduced. The
    // unsigned arithmetic wraps around by definition.
    unsigned seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    int refused = 0, total = 0;
    for (const char* name : names) {
        const QByteArray good = bytesOf(name);
        // Starts at 0, so empty input is covered too, and stays below the full size, so each copy
        // lacks at least one byte.
        for (int cut = 0; cut < good.size(); cut += 3) {
            RixRead r = ParseRixFile(good.left(cut), "x.rix");
            ++total;
            if (!r.ok()) {
                ++refused;
                EXPECT_TRUE(r.message.startsWith(kPrefix + "x.rix")) << name << " cut " << cut;
            } else {
                // A shortened copy may still be accepted, but not with an empty table.
                EXPECT_GE(r.file->table.rows(), 1);
            }
        }
        for (int trial = 0; trial < 300; ++trial) {
            QByteArray bad = good;
            const int changes = 1 + int(next() % 4);
            for (int j = 0; j < changes; ++j) {
                // The remainder requires a fixture that is not empty. Positions may repeat, so a
                // later change can overwrite an earlier one.
                const int at = int(next() % unsigned(bad.size()));
                const char garble[] = {',', '\r', '\n', '"', 'x', '9', '-', 'E', '\0', char(0xB5)};
                // The array holds single chars with no terminator added, so sizeof equals the
                // number of choices, the '\0' entry included.
                bad[at] = garble[next() % sizeof garble];
            }
            RixRead r = ParseRixFile(bad, "x.rix");
            ++total;
            if (!r.ok()) {
                ++refused;
                EXPECT_TRUE(r.message.startsWith(kPrefix)) << name;
            } else {
                const auto& t = r.file->table;
                // Code that walks the rows uses one index for all three columns, so accepted
                // damage must still leave them equally long.
                EXPECT_TRUE(t.rows() >= 1 && t.n.size() == t.lambda.size() && t.k.size() == t.lambda.size());
            }
        }
    }
    // Guards against a reader that accepts nearly everything, which the checks inside the loops
    // would let pass.
    EXPECT_GT(refused, total / 2);
}
