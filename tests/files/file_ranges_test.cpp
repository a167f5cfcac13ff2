// Files whose numbers do not fit what they are read into: a size table in single precision, a
// spectrum of lengths, a material list that must write back as it was read, a pulse whose samples
// must be countable; and the short quotes messages take from a line of any length.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "colour/SpectrumFile.h"
#include "materials/sellmeier_list.h"
#include "platform/TextFile.h"
#include "sizes/DistFile.h"
#include "timedomain/Pulse.h"

namespace {

QByteArray distFile(const char* layout, const char* n, const QByteArray& rows)
{
    QByteArray b = "Orvalis 301\r\n";
    for (int i = 0; i < 12; ++i) b += "description\r\n";
    return b + "radius\r\num\r\n" + layout + "\r\n" + n + "\r\n" + rows;
}

TEST(FileRanges, SizeTablesRefuseValuesSinglePrecisionCannotHold)
{
    const sizes::DistFileOptions normalised;
    const auto good = sizes::ParseSizeDist(distFile("Discrete", "2", "10, 2\r\n4, 8\r\n"), normalised);
    ASSERT_TRUE(good.ok) << good.reason.toStdString();
    EXPECT_FLOAT_EQ(good.rMin[1], 10.f);
    EXPECT_FLOAT_EQ(good.weight[1], 0.2f);
    EXPECT_FLOAT_EQ(good.weight[2], 0.8f);
    struct Case {
        const char* layout;
        QByteArray rows;
    } cases[] = {
        {"Discrete", "1e300, 2\r\n4, 8\r\n"},     // a radius of infinity in single precision
        {"Discrete", "1e-300, 2\r\n4, 8\r\n"},    // a positive radius that becomes 0
        {"Discrete", "10, 1e300\r\n4, 8\r\n"},    // an infinite weight
        {"Non uniform", "1, 1e300, 1\r\n"},       // an infinite bin
        {"Non uniform", "1, 1.00000001, 1\r\n"},  // a bin with no width in single precision
        {"Discrete", "10, 2\r\n4, \r\n"},         // cut inside its last row: the weight is missing
        {"Discrete", "10, 2\r\n4,\r\n"},         {"Discrete", "10, 2\r\n4"},
        {"Discrete", "10, 3e38\r\n4, 3e38\r\n"},  // weights that add up beyond single precision
    };
    for (const Case& c : cases) {
        const QByteArray n = QByteArray::number(c.rows.count("\r\n") + (c.rows.endsWith("\r\n") ? 0 : 1));
        const auto t = sizes::ParseSizeDist(distFile(c.layout, n.constData(), c.rows), normalised);
        EXPECT_FALSE(t.ok) << c.rows.toStdString();
        EXPECT_FALSE(t.reason.isEmpty());
    }
}

TEST(FileRanges, SpectrumWavelengthsMustBePositiveLengths)
{
    auto spectrum = [](const char* min, const char* rows) {
        return QByteArray("Orvalis\r\nLamp\r\nNon-uniform\r\nnm\r\n") + min + ", 700, 3\r\n-\r\n-\r\n" + rows;
    };
    EXPECT_TRUE(colour::ParseSpectrumFile(spectrum("380", "380, 1\r\n500, 1\r\n700, 1\r\n")).ok);
    for (const char* min : {"-380", "0", "1e-300"}) {
        const QByteArray rows = QByteArray(min) + ", 1\r\n500, 1\r\n700, 1\r\n";
        const auto r = colour::ParseSpectrumFile(spectrum(min, rows.constData()));
        EXPECT_FALSE(r.ok) << min;
        EXPECT_EQ(r.message, "Error in spectrum data file: minimum wavelength incorrect") << min;
    }
}

TEST(FileRanges, SellmeierNamesComeBackAsTheyWereRead)
{
    QTemporaryDir dir;
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const QByteArray numbers = " 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n 6 \r\n 0 \r\n 0 \r\n\r\n";
    const QByteArray head =
        "Orvalis: Coefficients for Sellmeier equation\r\n**** Machine-generated file: do NOT edit\r\n4000\r\n 3 "
        "\r\n\r\n";
    const QString path = write(
        "in.rxi", head + "\"Glass, crown\"\r\n" + numbers + "\"  indented\"\r\n" + numbers + "5\" plate\r\n" + numbers);
    const auto first = materials::ReadSellmeierList(path);
    ASSERT_TRUE(first.records) << first.message.toStdString();
    ASSERT_EQ(first.records->size(), 3u);
    EXPECT_EQ((*first.records)[0].name, "Glass, crown");
    EXPECT_EQ((*first.records)[1].name, "  indented");
    EXPECT_EQ((*first.records)[2].name, "5\" plate");
    const QString again = dir.filePath("again.rxi");
    ASSERT_FALSE(materials::WriteSellmeierList(again, *first.records));
    const auto back = materials::ReadSellmeierList(again);
    ASSERT_TRUE(back.records) << back.message.toStdString();
    ASSERT_EQ(back.records->size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*back.records)[i].name, (*first.records)[i].name);
        EXPECT_EQ((*back.records)[i].numbers, (*first.records)[i].numbers);
    }
}

TEST(FileRanges, PulsesWhoseSamplesCannotBeCountedAreRefused)
{
    timedomain::PulseSettings p;
    p.wavelengthUm = 0.65;
    p.durationFs = 5;
    p.points = 8192;
    p.samplingFactor = 1;
    EXPECT_EQ(timedomain::CheckPulseSettings(p), timedomain::PulseRefusal::None);
    struct Case {
        double lambda, factor;
    } cases[] = {{1e-300, 1}, {0.65, 1e300}, {0.65, 1e-300}};
    for (const Case& c : cases) {
        p.wavelengthUm = c.lambda;
        p.samplingFactor = c.factor;
        EXPECT_EQ(timedomain::CheckPulseSettings(p), timedomain::PulseRefusal::Samples) << c.lambda << " " << c.factor;
    }
}

TEST(FileRanges, ExcerptsAreShortWhateverTheLine)
{
    EXPECT_EQ(platform::Excerpt("  1.5, 2.5  "), "1.5, 2.5");
    EXPECT_EQ(platform::Excerpt("a\tb\x01"
                                "c"),
              "a b c");
    const QString huge(10 << 20, 'x');
    const QString e = platform::Excerpt(huge);
    EXPECT_EQ(e.size(), 80);
    EXPECT_TRUE(e.endsWith("..."));
    EXPECT_EQ(platform::Excerpt(QString(80, 'y')), QString(80, 'y'));
    EXPECT_EQ(platform::Excerpt(QString(81, 'y')), QString(77, 'y') + "...");
}

}  // namespace
