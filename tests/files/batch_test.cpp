// The batch input file read into commands: header, comments, values in box form, the faults that
// end a run with the commands before them kept, and the calculations each "run" expands into.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/Batch.h"

namespace files::batch {
namespace {

// Feeds batch text held in strings to Parse and checks the Script that comes back, with no window
// or file involved. A Script carries the commands in file order, each "run" with the calculations
// its sweeps expand into, and an error if there was a fault. Reading ends at a fault, so the fault
// tests look at both the message and the commands kept. The helpers reduce a Script to the count
// or the values of its first "run", which lets the sweep tests compare plain lists.
const std::string kHeader = "Orvalis 4200 batch file\r\n";

Script parse(const std::string& body) { return Parse(kHeader + body); }

// The values one parameter takes over the calculations of the first "run".
std::vector<std::string> valuesOf(const Script& s, const std::string& parameter)
{
    std::vector<std::string> out;
    for (const auto& c : s.commands)
        if (c.keyword == "run") {
            // Values are gathered in the order of the calculations, so the list also shows which
            // loop varies fastest. A parameter that is not swept gives an empty list.
            for (const auto& calc : c.calculations)
                for (const auto& a : calc)
                    if (a.parameter == parameter) out.push_back(a.value);
            break;
        }
    return out;
}

std::size_t calculations(const Script& s)
{
    for (const auto& c : s.commands)
        if (c.keyword == "run") return c.calculations.size();
    return 0;
}

TEST(BatchFile, EightLineExampleRunsOnce)
{
    const Script s =
        Parse("Orvalis 4200 batch file\r\n* a comment\r\n\r\nMie\r\nRadius, 5\r\nWavelength, 0.65\r\nrun\r\nStop\r\n");
    ASSERT_FALSE(s.error) << *s.error;
    EXPECT_EQ(s.version, 4200);
    // The comment, the blank line and "Stop" are not stored, so with the header gone four of the
    // eight lines are left.
    ASSERT_EQ(s.commands.size(), 4u);
    EXPECT_EQ(s.commands[0].keyword, "Mie");
    EXPECT_EQ(s.commands[1].values, std::vector<std::string>{"5"});
    EXPECT_EQ(s.commands[2].values, std::vector<std::string>{"0.65"});
    EXPECT_EQ(calculations(s), 1u);
}

TEST(BatchFile, CommandValuesTakeTheirBoxForm)
{
    // Trailing zeros, quotes and the space before a comma are dropped. For N a value can change:
    // 30 comes back as 10, while 20 stands.
    struct Case {
        std::string line, keyword, value;
    } cases[] = {
        {"Radius, 10.0", "Radius", "10"}, {"xstep, 0.50", "xstep", "0.5"}, {"N, 30", "N", "10"}, {"N, 20", "N", "20"},
        {"Radius , 2", "Radius", "2"},    {"P, \"-2\"", "P", "-2"},
    };
    for (const auto& c : cases) {
        const Script s = parse(c.line + "\r\nStop\r\n");
        ASSERT_FALSE(s.error) << c.line << ": " << *s.error;
        ASSERT_EQ(s.commands.size(), 1u) << c.line;
        EXPECT_EQ(s.commands[0].keyword, c.keyword);
        EXPECT_EQ(s.commands[0].values, std::vector<std::string>{c.value}) << c.line;
    }
    // "stop" in lower case ends the file too; otherwise the error about a missing "Stop" would be
    // set.
    EXPECT_FALSE(Parse("Orvalis 3403 batch file\n*c1, *c2, Plane\nLee diagram\nstop\n").error);
}

TEST(BatchFile, FaultsEndTheRunKeepingEarlierCommands)
{
    // Fields are counted from 1 with the keyword as the first, so in "Step, Radius, 1, x, 1" the x
    // is field 4. kept is the number of commands still in the Script after the fault.
    struct Case {
        std::string body, message;
        std::size_t kept;
    } cases[] = {
        {"Mie\nRADIUS, 2\nrun\nStop\n", "RADIUS is not a valid parameter", 1},
        {"Mie\nRadius, abc\nStop\n", "line 3, field 2: abc is not a number", 1},
        {"Mie\nrun\n", "the file ends before \"Stop\"", 2},
        {"Radius, 1\nLoop1, Colour, 1, 2, 1\nrun\nStop\n", "line 3, field 2: Colour is not a valid sweep parameter", 1},
        {"Loop1, Radius, 1, 2, 0\nrun\nStop\n", "line 2, field 1: a sweep step of 0 never ends", 0},
        {"Loop2, Radius, 1, 2, 1\nrun\nStop\n", "\"run\" needs \"Loop1\", which this file does not define", 1},
        {"Step, Radius, 1, x, 1\nStop\n", "line 2, field 4: x is not a number", 0},
    };
    for (const auto& c : cases) {
        const Script s = parse(c.body);
        ASSERT_TRUE(s.error) << c.body;
        EXPECT_NE(s.error->find(c.message), std::string::npos) << *s.error;
        EXPECT_EQ(s.commands.size(), c.kept) << c.body;
        EXPECT_FALSE(s.badHeader);
    }
    const Script bad = Parse("Orvalis 4300 batch file\nMie\nStop\n");
    EXPECT_TRUE(bad.badHeader);
    // The text starts with a space because the file's name is put in front of it for the user, as
    // in "in.min is not a valid batch file".
    EXPECT_EQ(*bad.error, " is not a valid batch file");
    EXPECT_TRUE(bad.commands.empty());
}

// The line ends of any editor and a byte-order mark in front read as the plain file; a file of
// nothing says that it is empty.
TEST(BatchFile, LineEndsAndAByteOrderMarkReadAsThePlainFile)
{
    const std::vector<std::string> lines = {"Orvalis 4200 batch file", "* a comment", "",    "Mie", "Radius, 5",
                                            "Wavelength, 0.65",        "run",         "Stop"};
    auto joined = [&](const std::string& mark, const std::string& end) {
        std::string t = mark;
        for (const auto& l : lines) t += l + end;
        return t;
    };
    const std::string bom = "\xEF\xBB\xBF";
    // The three line ends, each with and without the mark. The last pair is the reference form
    // itself.
    const std::pair<std::string, std::string> forms[] = {{"", "\r\n"},  {"", "\r"},  {bom, "\n"},
                                                         {bom, "\r\n"}, {bom, "\r"}, {"", "\n"}};
    const Script plain = Parse(joined("", "\n"));
    ASSERT_FALSE(plain.error);
    for (const auto& [mark, end] : forms) {
        SCOPED_TRACE(testing::PrintToString(mark + end));
        const Script s = Parse(joined(mark, end));
        ASSERT_FALSE(s.error) << *s.error;
        EXPECT_EQ(s.version, 4200);
        ASSERT_EQ(s.commands.size(), plain.commands.size());
        for (std::size_t i = 0; i < s.commands.size(); ++i) {
            EXPECT_EQ(s.commands[i].keyword, plain.commands[i].keyword);
            EXPECT_EQ(s.commands[i].values, plain.commands[i].values);
            EXPECT_EQ(s.commands[i].line, plain.commands[i].line);
        }
    }
    // A fault after CR line ends names the line it is on.
    const Script bad = Parse("Orvalis 4200 batch file\rMie\rRADIUS, 2\rStop\r");
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(*bad.error, "line 3, field 1: RADIUS is not a valid parameter");

    // A mark alone, or a mark followed by blanks, is still an empty file.
    for (const std::string& empty : {std::string(), std::string("\r\n\r\n"), bom, bom + "  \n"}) {
        const Script s = Parse(empty);
        EXPECT_TRUE(s.badHeader);
        ASSERT_TRUE(s.error);
        EXPECT_EQ(*s.error, " is empty and is not a valid batch file");
    }
    // One letter short of the header is a wrong header, not an empty file, and gets the other
    // message.
    EXPECT_EQ(*Parse("Orvalis 4200 batch fil\r\n").error, " is not a valid batch file");
}

TEST(BatchFile, SweepsGiveOneCalculationPerValue)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(valuesOf(parse("Loop1, Radius, 1, 3, 1\nrun\nStop\n"), "Radius"), (V{"1", "2", "3"}));
    // Adding 0.1 three times in binary gives 0.30000000000000004, so this checks that values come
    // out as the short decimals a user would type and that the end value is not lost.
    EXPECT_EQ(valuesOf(parse("Loop1, Radius, 0.1, 0.5, 0.1\nrun\nStop\n"), "Radius"),
              (V{"0.1", "0.2", "0.3", "0.4", "0.5"}));
    EXPECT_EQ(valuesOf(parse("Loop1, Radius, 10, 1, -3\nrun\nStop\n"), "Radius"), (V{"10", "7", "4", "1"}));
    // A sweep that runs away from its end is refused where it is defined.
    EXPECT_EQ(*parse("Loop1, Radius, 3, 1, 1\nrun\nStop\n").error,
              "line 2, field 1: the sweep step points away from its end");
    for (const char* p : {"Wavelength", "Radius"}) {
        // In binary 0.7 - 0.4 falls just below 0.3, so a plainly truncated division by 0.01 would
        // give 29 steps and lose 0.7. The right count is 30 steps and 31 values, with 0.4 + 15 x
        // 0.01 = 0.55 at index 15.
        const V v = valuesOf(parse(std::string("Loop1, ") + p + ", 0.4, 0.7, 0.01\nrun\nStop\n"), p);
        ASSERT_EQ(v.size(), 31u) << p;
        EXPECT_EQ(v.back(), "0.7") << p;
        EXPECT_EQ(v[15], "0.55") << p;
    }

    // Loop 2 varies fastest; "Step" is ignored once a loop is defined.
    const Script n =
        parse("Step, Angle, 1, 9, 1\nLoop1, Radius, 1, 2, 1\nLoop2, Wavelength, 0.5, 0.7, 0.1\nrun\nStop\n");
    // Two radii times three wavelengths. The nine angles of "Step" would make it 54 if they still
    // counted.
    ASSERT_EQ(calculations(n), 6u);
    EXPECT_EQ(valuesOf(n, "Radius"), (V{"1", "1", "1", "2", "2", "2"}));
    EXPECT_EQ(valuesOf(n, "Wavelength"), (V{"0.5", "0.6", "0.7", "0.5", "0.6", "0.7"}));
    EXPECT_TRUE(valuesOf(n, "Angle").empty());

    // The depth is that of the last loop read.
    EXPECT_EQ(calculations(parse("Loop1, Radius, 1, 2, 1\nLoop2, Angle, 1, 3, 1\nLoop1, Radius, 1, 2, 1\nrun\nStop\n")),
              2u);

    // An index sweep selects the fixed model, in a single sweep as in a loop.
    for (const char* k : {"Step", "Loop1"}) {
        const Script s = parse(std::string(k) + ", RIreal, 1.33, 1.35, 0.01\nrun\nStop\n");
        // The values are 1.33, 1.34 and 1.35. Checking the count first also keeps the loop below
        // from passing on an empty list.
        ASSERT_EQ(calculations(s), 3u);
        for (const auto& c : s.commands.back().calculations) EXPECT_TRUE(c.at(0).fixedModel);
    }
    // A radius sweep must leave the flag off, so it depends on the parameter and not on the kind
    // of sweep.
    const Script plain = parse("Step, Radius, 1, 3, 1\nrun\nStop\n");
    EXPECT_FALSE(plain.commands.back().calculations.begin()->at(0).fixedModel);
}

TEST(BatchFile, ListEntriesAreBareBatchNames)
{
    const Script s = parse("FileNames\na.min\nb.min\nStop\n");
    ASSERT_FALSE(s.error);
    EXPECT_TRUE(s.fileList);
    EXPECT_EQ(s.fileNames, (std::vector<std::string>{"a.min", "b.min"}));
    // The names climb out of the folder, are absolute, name a subfolder, have the wrong ending or
    // have no proper name before .min. ValidListEntry and Parse must agree on each.
    for (const char* bad : {"../a.min", "/data/a.min", "C:\\a.min", "sub/a.min", "a.txt", ".min", "..min"}) {
        EXPECT_FALSE(ValidListEntry(bad)) << bad;
        const Script r = parse(std::string("FileNames\nok.min\n") + bad + "\nStop\n");
        ASSERT_TRUE(r.error) << bad;
        EXPECT_EQ(*r.error, std::string("line 4, field 1: ") + bad + " is not a valid file name");
        // One bad entry empties the whole list, even of the ok.min read before it, whereas a
        // faulty command leaves the earlier commands in place.
        EXPECT_TRUE(r.fileNames.empty());
    }
}

}  // namespace
}  // namespace files::batch
