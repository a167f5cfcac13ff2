// The refractive-index data file reader: good files, each refusal, and damaged copies.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include "materials/rix_file.h"

using namespace materials;

namespace {

QString fixture(const char* name) { return QString(ORVALIS_FIXTURES) + "/" + name; }

QByteArray bytesOf(const char* name)
{
    QFile f(fixture(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

const QString kPrefix = "Error in refractive index data file: ";
const QChar CR(13);

}  // namespace

TEST(RixFile, LoadsRowsInMicrometres)
{
    RixRead r = ReadRixFile(fixture("water_nm_real.rix"));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.file->material, "Water (test)");
    ASSERT_EQ(r.file->table.rows(), 3);
    EXPECT_DOUBLE_EQ(r.file->table.lambda[1], 0.55);
    EXPECT_DOUBLE_EQ(r.file->table.n[1], 1.333);
    EXPECT_EQ(r.file->table.k[1], 0.0);

    RixRead c = ReadRixFile(fixture("complex_m.rix"));
    ASSERT_TRUE(c.ok()) << c.message.toStdString();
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
         QString(CR) + CR + "The first line of this file should be \"Orvalis 300\"" + CR + "but it reads \"orvalis 300\""},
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
    for (const char* name : {"too_few_rows.rix", "too_many_rows.rix", "not_a_number.rix"}) {
        RixRead r = ReadRixFile(fixture(name));
        EXPECT_FALSE(r.ok()) << name;
        EXPECT_TRUE(r.message.startsWith(kPrefix + fixture(name) + CR + CR)) << name;
    }
    RixRead missing = ReadRixFile(fixture("no_such_file.rix"));
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.message.startsWith(kPrefix));
}

// Truncated and garbled copies of every fixture: each read ends with a file or a message.
TEST(RixFile, DamagedCopiesEndInAMessage)
{
    const char* names[] = {"water_nm_real.rix", "complex_m.rix", "bad_unit.rix", "too_few_rows.rix"};
    unsigned seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    int refused = 0, total = 0;
    for (const char* name : names) {
        const QByteArray good = bytesOf(name);
        for (int cut = 0; cut < good.size(); cut += 3) {
            RixRead r = ParseRixFile(good.left(cut), "x.rix");
            ++total;
            if (!r.ok()) {
                ++refused;
                EXPECT_TRUE(r.message.startsWith(kPrefix + "x.rix")) << name << " cut " << cut;
            } else {
                EXPECT_GE(r.file->table.rows(), 1);
            }
        }
        for (int trial = 0; trial < 300; ++trial) {
            QByteArray bad = good;
            const int changes = 1 + int(next() % 4);
            for (int j = 0; j < changes; ++j) {
                const int at = int(next() % unsigned(bad.size()));
                const char garble[] = {',', '\r', '\n', '"', 'x', '9', '-', 'E', '\0', char(0xB5)};
                bad[at] = garble[next() % sizeof garble];
            }
            RixRead r = ParseRixFile(bad, "x.rix");
            ++total;
            if (!r.ok()) {
                ++refused;
                EXPECT_TRUE(r.message.startsWith(kPrefix)) << name;
            } else {
                const auto& t = r.file->table;
                EXPECT_TRUE(t.rows() >= 1 && t.n.size() == t.lambda.size() && t.k.size() == t.lambda.size());
            }
        }
    }
    EXPECT_GT(refused, total / 2);
}
