// Batch files whose parameters hold no number, or whose sweeps point away from their end: the
// reader names the line and field at fault instead of handing the text to a box that would read it
// as 0 (and a report that would print it as typed), or running nothing without a word. Through
// the window such a batch shows one message, writes no results file and leaves the window as it was.
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <string>

#include "../e2e/fixture.h"
#include "../e2e/window_state.h"
#include "files/Batch.h"
#include "files/Files.h"

namespace e2e {
namespace {

const std::string kHostileHeader = "Orvalis 4200 batch file\r\n";

TEST(BatchHostileParameters, EveryFaultNamesItsLine)
{
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"P, NaN", "line 3, field 2: NaN is not a number"},
        {"p, abc", "line 3, field 2: abc is not a number"},
        // One field in quotes, commas and all: a list the term box would take for its first term.
        {"P, \"1, 2\"", "line 3, field 2: 1, 2 is not a number"},
        {"P, ", "line 3, field 2: an empty field is not a number"},
        {"gaussian x0, inf", "line 3, field 2: inf is not a number"},
        {"Gaussian z0, NaN", "line 3, field 2: NaN is not a number"},
        {"gaussian w0, abc", "line 3, field 2: abc is not a number"},
        {"Gaussian y0, ", "line 3, field 2: an empty field is not a number"},
        {"Radius, -Infinity", "line 3, field 2: -Infinity is not a number"},
        {"Radius, 1e400", "line 3, field 2: 1e400 is not a number"},
        {"Loop1, Wavelength, 0.4, 0.7, -0.1", "line 3, field 1: the sweep step points away from its end"},
        {"Step, Radius, 3, 1, 1", "line 3, field 1: the sweep step points away from its end"},
        {"Loop2, Radius, 1, 2, NaN", "line 3, field 5: NaN is not a number"},
        {"Foo, 1", "line 3, field 1: Foo is not a valid parameter"},
    };
    for (const auto& c : cases) {
        const files::batch::Script s = files::batch::Parse(kHostileHeader + "Mie\r\n" + c.line + "\r\nrun\r\nStop\r\n");
        ASSERT_TRUE(s.error) << c.line;
        EXPECT_EQ(*s.error, c.message) << c.line;
        // The command before the fault is kept; nothing after it.
        EXPECT_EQ(s.commands.size(), 1u) << c.line;
    }
    // What the parameters do take: a term number (in the form of the boxes) or the terms of the
    // dialog, a beam length, a sweep that counts down to its end.
    const files::batch::Script good = files::batch::Parse(
        kHostileHeader +
        "P, 2.0\r\nP, Multiple\r\ngaussian x0, -0.50\r\nLoop1, Wavelength, 0.7, 0.4, -0.1\r\nrun\r\nStop\r\n");
    ASSERT_FALSE(good.error) << *good.error;
    ASSERT_EQ(good.commands.size(), 5u);
    EXPECT_EQ(good.commands[0].values[0], "2");
    EXPECT_EQ(good.commands[1].values[0], "Multiple");
    EXPECT_EQ(good.commands[2].values[0], "-0.5");
    EXPECT_EQ(good.commands[4].calculations.size(), 4u);
}

class HostileBatch : public Session {
protected:
    QTemporaryDir dir;

    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // Runs the batch from the File menu with "out.mut" as its results file, and checks that it
    // ended with one message and left the window as it was and no results file behind.
    void refusedWhole(const QByteArray& script)
    {
        SCOPED_TRACE(script.toStdString());
        const QStringList before = WindowState(*w);
        const QImage picture = w->canvas().image().copy();
        dialogs->calls.clear();
        dialogs->fileAnswers = {write("in.min", kHostileHeader.c_str() + script), dir.filePath("out.mut")};
        files::mnuBatchFile_Click(*w);
        const auto messages = dialogs->messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "Error in batch file: in.min");
        std::printf("[ message ] %s\n", qPrintable(messages[0].prompt));
        EXPECT_FALSE(QFile::exists(dir.filePath("out.mut"))) << "a results file without a report";
        EXPECT_FALSE(w->BatchRunning);
        const QStringList changed = ChangedLines(before, WindowState(*w));
        EXPECT_TRUE(changed.isEmpty()) << changed.join('\n').toStdString();
        EXPECT_TRUE(w->canvas().image() == picture) << "the graph on screen changed";
    }
};

TEST_F(HostileBatch, ARefusedBatchSaysWhereAndLeavesNothing)
{
    start();
    w->cmdNewPlot->click();
    ASSERT_EQ(w->SetupState, app::GraphCurrent);
    refusedWhole("Loop1, Wavelength, 0.4, 0.7, -0.1\r\nrun\r\nStop\r\n");
    EXPECT_EQ(dialogs->lastMessage()->prompt, "line 2, field 1: the sweep step points away from its end");
    refusedWhole("Foo, 1\r\nrun\r\nStop\r\n");
    EXPECT_EQ(dialogs->lastMessage()->prompt, "line 2, field 1: Foo is not a valid parameter");
    refusedWhole("P, NaN\r\nrun\r\nStop\r\n");
    EXPECT_EQ(dialogs->lastMessage()->prompt, "line 2, field 2: NaN is not a number");
    refusedWhole("gaussian x0, inf\r\nrun\r\nStop\r\n");
    EXPECT_EQ(dialogs->lastMessage()->prompt, "line 2, field 2: inf is not a number");
    // 10^18 calculations: far more reports than any disk holds, refused without a question and
    // with the size in a unit one can read.
    refusedWhole("Loop1, Radius, 1, 1000000000, 1\r\nLoop2, Angle, 1, 1000000000, 1\r\nrun\r\nStop\r\n");
    const QString big = dialogs->lastMessage()->prompt;
    EXPECT_TRUE(big.startsWith("in.min makes 1e+18 calculations with about ")) << big.toStdString();
    EXPECT_TRUE(big.contains(QRegularExpression(" \\d\\.\\dE\\+\\d\\d bytes of reports"))) << big.toStdString();
    EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::SaveFile), 0);
}

}  // namespace
}  // namespace e2e
