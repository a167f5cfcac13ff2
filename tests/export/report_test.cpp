// The report text: number formats that read back, the code page, CR LF lines, TAB tables, and a
// write that never leaves a half-written file in place of a good one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "export/Report.h"

namespace exporter {
namespace {

TEST(ReportNumbers, ReadBackToTheirPrecision)
{
    for (double v : {M_PI, -1.0 / 3.0, 1e-300, 6.02214076e23, 0.1, 123456789012345.0, 1e300}) {
        const double back = std::strtod(Num(v).c_str(), nullptr);
        EXPECT_NEAR(back, v, std::fabs(v) * 5e-15) << Num(v);
    }
    EXPECT_EQ(Num(0.5), "0.5");
    EXPECT_EQ(Num(180), "180");
    for (float v : {3.1415927f, -2.5e-20f, 16777215.0f})
        EXPECT_NEAR(std::strtod(NumSingle(v).c_str(), nullptr), v, std::fabs(v) * 5e-7) << NumSingle(v);
    EXPECT_EQ(NumSingle(0.1f), "0.1");
}

TEST(ReportText, LinesEndInCrLfInTheWindowsCodePage)
{
    ReportText r;
    r.line("Wavelength (\xC2\xB5m)");                  // micro sign
    r.field("Angle", "10\xC2\xB0");                    // degree sign
    r.line("\xE2\x82\xAC \xE2\x80\x94 \xE4\xB8\xAD");  // euro, em dash, a character the page lacks
    EXPECT_EQ(r.bytes(), "Wavelength (\xB5m)\r\nAngle: 10\xB0\r\n\x80 \x97 ?\r\n");
    EXPECT_EQ(ToWindows1252("\xC3"), "?");  // a cut-off sequence
}

TEST(ReportText, TablesHaveOneHeadingAndOneTabbedRowPerPoint)
{
    ReportText r;
    r.table({{"x", {1, 2, 3}}, {"y", {0.25, 0.5, 0.75, 1}}, {"s", {0.1, 0.2, 0.3}, true}});
    ASSERT_EQ(r.lines().size(), 4u);
    EXPECT_EQ(r.lines()[0], "x\ty\ts");
    EXPECT_EQ(r.lines()[1], "1\t0.25\t0.1");
    EXPECT_EQ(r.lines()[3], "3\t0.75\t0.3");
}

TEST(ReportFile, ReplacesWholeOrLeavesTheOldFile)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "orvalis_report_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "a.txt").string();
    std::string error;
    ASSERT_TRUE(WriteReplacing(path, "old\r\n", error));
    ASSERT_TRUE(WriteReplacing(path, "new\r\n", error));
    std::ifstream f(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "new\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);

    // A folder of the target's name cannot be replaced: the write fails and says so.
    fs::create_directories(dir / "sub.txt" / "x");
    EXPECT_FALSE(WriteReplacing((dir / "sub.txt").string(), "data", error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::exists(dir / "sub.txt" / "x"));
    EXPECT_FALSE(WriteReplacing((dir / "missing" / "b.txt").string(), "data", error));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace exporter
