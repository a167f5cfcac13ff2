/*
 * Checks reading and writing of text files in the Windows-1252 layout of Basic's Print, Write and
 * Input statements. Reader tests mostly feed bytes straight in and take items, numbers or lines
 * from one moving position, so each expectation depends on the reads before it. Writer tests go
 * through a temporary directory and compare the raw bytes on disk. In output mode the target
 * changes only at commit(), which is why the tests commit before reading the file back.
 */
#include "platform/TextFile.h"
#include "qstring_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {
QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT_TRUE returns from the enclosing function on failure, which requires a void return
    // type; it ends this helper, not the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
}  // namespace

TEST(TextReader, ItemsCommasQuotesAndEmptyLines)
{
    TextReader r;
    // The literal is split after \xB0 because a following C would be read as another hex digit of
    // the escape.
    r.openBytes(
        "Orvalis 300\r\n\"Water, 20 \xB0"
        "C\",  1.333 ,x\r\n\r\nlast\n");
    EXPECT_EQ(r.ReadItem(), QStringLiteral("Orvalis 300"));
    // The comma inside the quotes belongs to the item, and byte B0 is decoded as the degree sign.
    EXPECT_EQ(r.ReadItem(), QString::fromUtf8("Water, 20 °C"));
    EXPECT_EQ(r.ReadItem(), QStringLiteral("1.333"));
    EXPECT_EQ(r.ReadItem(), QStringLiteral("x"));
    EXPECT_EQ(r.ReadItem(), QString());  // the blank line
    EXPECT_FALSE(r.atEnd());
    EXPECT_EQ(r.ReadItem(), QStringLiteral("last"));
    EXPECT_TRUE(r.atEnd());
    // Past the end there is no value at all, unlike the blank line above, which gives an empty
    // string.
    EXPECT_EQ(r.ReadItem(), std::nullopt);
    EXPECT_FALSE(r.error().isEmpty());
}

TEST(TextReader, NumbersInPrintZonesAndCommas)
{
    TextReader r;
    // The blanks before the line end must not count as one more number, or the next read would not
    // reach -2.
    r.openBytes(" .55           1.333         1.96E-09 \r\n-2, 3\r\n");
    EXPECT_EQ(r.ReadNumber(), 0.55);
    EXPECT_EQ(r.ReadNumber(), 1.333);
    EXPECT_EQ(r.ReadNumber(), 1.96e-9);
    EXPECT_FALSE(r.lastEndedAtComma());
    EXPECT_EQ(r.ReadNumber(), -2.0);
    EXPECT_TRUE(r.lastEndedAtComma());  // the comma after the blanks is the delimiter
    EXPECT_EQ(r.ReadNumber(), 3.0);
    EXPECT_FALSE(r.lastEndedAtComma());
    EXPECT_TRUE(r.atEnd());
    r.openBytes("a,b\r\n");
    EXPECT_EQ(r.ReadItem(), QStringLiteral("a"));
    EXPECT_TRUE(r.lastEndedAtComma());
    EXPECT_EQ(r.ReadItem(), QStringLiteral("b"));
    EXPECT_FALSE(r.lastEndedAtComma());
}

// A vertical tab or a form feed between or before the numbers of a row separates them as a blank
// does: neither is a field of its own, which would read as 0 and shift the numbers after it.
TEST(TextReader, VerticalTabsAndFormFeedsInARowAreWhiteSpace)
{
    TextReader r;
    // The row's last \v stands before the line end and the next row opens with \f; neither may
    // yield a number.
    r.openBytes("\v 1.5 \f2.5\v\r\n\f3\r\n");
    EXPECT_EQ(r.ReadNumber(), 1.5);
    EXPECT_EQ(r.ReadNumber(), 2.5);
    EXPECT_EQ(r.ReadNumber(), 3.0);
    EXPECT_TRUE(r.atEnd());
    // An empty field still reads as 0, with or without such white space.
    r.openBytes("\v\r\n4\r\n");
    // The line holding only \v is one empty field, and reading it moves on to the 4.
    EXPECT_EQ(r.ReadNumber(), 0.0);
    EXPECT_EQ(r.ReadNumber(), 4.0);
}

TEST(TextReader, MalformedAndTruncatedFilesAreReported)
{
    TextReader r;
    r.openBytes("1.5, abc, 2");
    EXPECT_EQ(r.ReadNumber(), 1.5);
    // The bad item is consumed although no value is returned, so the next read finds 2 and not
    // "abc" again.
    EXPECT_EQ(r.ReadNumber(), std::nullopt);
    EXPECT_TRUE(r.error().contains(QStringLiteral("abc")));
    EXPECT_EQ(r.ReadNumber(), 2.0);           // the reader stays usable after a reported error
    EXPECT_EQ(r.ReadNumber(), std::nullopt);  // past the end
    EXPECT_EQ(r.ReadLine(), std::nullopt);

    TextReader t;
    t.openBytes("12.5e");  // the trailing exponent letter is not a number
    // The field is refused as a whole; its valid beginning, 12.5, is not returned.
    EXPECT_EQ(t.ReadNumber(), std::nullopt);

    TextReader missing;
    EXPECT_FALSE(missing.open(QStringLiteral("/nonexistent/file.txt")));
    EXPECT_EQ(missing.ReadItem(), std::nullopt);

    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.txt"));
    writeAll(big, QByteArray(1000, '1'));
    TextReader limited;
    // The file's 1000 bytes exceed the limit of 100, so opening fails.
    EXPECT_FALSE(limited.open(big, 100));
}

TEST(TextReader, LineInputAndLineEnds)
{
    TextReader r;
    // A lone CR, a lone LF and a CRLF pair each end one line; ReadLine keeps commas and blanks as
    // they are.
    r.openBytes("a, b\rc\nd\r\n\x1A garbage");
    EXPECT_EQ(r.ReadLine(), QStringLiteral("a, b"));
    EXPECT_EQ(r.ReadLine(), QStringLiteral("c"));
    EXPECT_EQ(r.ReadLine(), QStringLiteral("d"));
    EXPECT_TRUE(r.atEnd());  // Ctrl-Z ends the text
}

TEST(TextWriter, Windows1252AndCrlf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    {
        TextWriter w(path);
        ASSERT_TRUE(w.isOpen());
        // Lambda has no Windows-1252 code and becomes "?", while the micro sign and the
        // superscript two take one byte each.
        w.PrintLine(QString::fromUtf8("λ in µm²"));
        // Values start in zones of 14 columns, and a number has a sign place before it and a blank
        // after: "a" is padded to 14, then " .5 " to 28, then "-2 " follows.
        w.Print(QStringLiteral("a"), 0.5, -2);
        // No zones here: "x = " is followed directly by " 3 ", giving two blanks after the equals
        // sign.
        w.PrintSemi(QStringLiteral("x = "), 3);
        w.Write(QStringLiteral("Water, 20"), 1.5);
        EXPECT_TRUE(w.commit());
    }
    const QByteArray bytes = readAll(path);
    EXPECT_EQ(bytes, QByteArray("? in \xB5m\xB2\r\n"
                                "a              .5           -2 \r\n"
                                "x =  3 \r\n"
                                "\"Water, 20\",1.5\r\n"));
    TextReader r(path);
    EXPECT_EQ(r.ReadLine(), QString::fromUtf8("? in µm²"));
    // The row has no comma, so it is one item; its trailing blank is dropped.
    EXPECT_EQ(r.ReadItem(), QStringLiteral("a              .5           -2"));

    // With false as the third argument lines end in LF alone, and the earlier contents are
    // replaced.
    TextWriter lf(path, TextWriter::Mode::Output, false);
    lf.PrintLine(QStringLiteral("one"));
    ASSERT_TRUE(lf.commit());
    EXPECT_EQ(readAll(path), QByteArray("one\n"));
}

TEST(TextWriter, TemporaryFileIsRenamedOverTheTarget)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.orv"));
    writeAll(path, "old contents\r\n");
    {
        TextWriter w(path);
        w.PrintLine(QStringLiteral("new"));
        // Until the commit the old file stands.
        EXPECT_EQ(readAll(path), QByteArray("old contents\r\n"));
        ASSERT_TRUE(w.commit());
    }
    EXPECT_EQ(readAll(path), QByteArray("new\r\n"));
    {
        TextWriter abandoned(path);
        abandoned.PrintLine(QStringLiteral("half"));
    }  // destroyed without commit: nothing replaced
    EXPECT_EQ(readAll(path), QByteArray("new\r\n"));
    // Hidden files are listed as well, so a temporary file left by either writer would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"results.orv"});

    TextWriter bad(dir.filePath(QStringLiteral("no/such/dir/x.txt")));
    EXPECT_FALSE(bad.isOpen());
    // Printing to a writer that failed to open is allowed; the failure is reported again by
    // commit().
    bad.PrintLine(QStringLiteral("x"));
    EXPECT_FALSE(bad.commit());
}

TEST(TextWriter, AppendWritesDirectly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Orvalis-Error.txt"));
    for (int i = 1; i <= 2; ++i) {
        // Each pass opens a new writer, so the second line must land after the first, already
        // committed one.
        TextWriter w(path, TextWriter::Mode::Append);
        w.Print(QStringLiteral("run"), i);
        ASSERT_TRUE(w.commit());
    }
    EXPECT_EQ(readAll(path), QByteArray("run            1 \r\nrun            2 \r\n"));
}

TEST(TextFile, Latin1RangeRoundTrips)
{
    QString all;
    for (int u = 0x20; u <= 0xFF; ++u)
        if (u < 0x7F || u >= 0xA0) all.push_back(QChar(char16_t(u)));
    const QByteArray bytes = toWindows1252(all);
    EXPECT_EQ(bytes.size(), all.size());
    // Plain char may be signed, in which case B5 would compare as -75 instead of 181.
    EXPECT_EQ(static_cast<unsigned char>(toWindows1252(QString(QChar(0xB5))).at(0)), 181);
    EXPECT_EQ(static_cast<unsigned char>(toWindows1252(QString(QChar(0xB0))).at(0)), 176);
    EXPECT_EQ(fromWindows1252(bytes), all);
    EXPECT_EQ(fromWindows1252("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(toWindows1252(QString(QChar(0x20AC))), QByteArray("\x80"));
}
