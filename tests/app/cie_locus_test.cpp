// The chromaticity locus read at start-up: a point the diagram cannot draw (an infinite
// chromaticity, a wavelength of 0 or less) refuses the whole file with its line, and the locus
// read before stays.
#include <QFile>
#include <QTemporaryDir>

#include "fixture.h"

namespace {

using CieLocusTest = DataFileTest;

TEST_F(CieLocusTest, APointOutOfRangeRefusesTheFileWithItsLine)
{
    const QByteArray good =
        "CIE_Wavelength,2\r\n400,0.1733,0.0048,0.8219\r\n500,0.0082,0.5384,0.4534\r\n700,0.7347,0.2653,0\r\n";
    app::ReadCieLocus(*w, write("good.txt", good));
    ASSERT_TRUE(dialogs->messages().empty());
    ASSERT_EQ(w->CieLocusCount, 2);

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* problem;  // the part of the message that names the line
    };
    const Case cases[] = {
        {"infinite x", "CIE_Wavelength,2\r\n380,0.17,0.005,0.8\r\n480,1E999,0.5,0.4\r\n680,0.7,0.3,0\r\n",
         "line 3, point 1 holds a number beyond the range of numbers"},
        {"infinite y", "CIE_Wavelength,1\r\n380,0.17,-1E400,0.8\r\n480,0.1,0.5,0.4\r\n",
         "line 2, point 0 holds a number beyond the range of numbers"},
        {"zero wavelength", "CIE_Wavelength,1\r\n380,0.17,0.005,0.8\r\n0,0.1,0.5,0.4\r\n",
         "line 3, point 1 holds a wavelength of 0 or less"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->calls.clear();
        const QString path = write(QString(c.name) + ".txt", c.bytes);
        app::ReadCieLocus(*w, path);
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_TRUE(dialogs->messages()[0].prompt.contains(path)) << dialogs->messages()[0].prompt.toStdString();
        EXPECT_TRUE(dialogs->messages()[0].prompt.contains(c.problem)) << dialogs->messages()[0].prompt.toStdString();
        EXPECT_EQ(w->CieLocusCount, 2);
        ASSERT_EQ(w->CieLocusX.size(), 3u);
        EXPECT_DOUBLE_EQ(w->CieLocusLambda[0], 400);
        EXPECT_DOUBLE_EQ(w->CieLocusX[1], 0.0082);
    }
}

}  // namespace
