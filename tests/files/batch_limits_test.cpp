// Batch files that would take the machine or leave their folder: sweeps are counted, not stored;
// a batch of many calculations asks first; a huge file is refused; a list runs and writes only
// files of its own folder, links followed; the results file is replaced only by a run that has
// something to keep, and never by a batch input.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <string>

#include "../e2e/fixture.h"
#include "files/Batch.h"
#include "files/Files.h"

namespace e2e {
namespace {

using files::batch::Parse;
using files::batch::Script;

// Checks the batch reader at two levels. The first tests hand text straight to Parse and look at
// the counts, values and messages in the Script it returns. The BatchFolder tests go through the
// window: they write files into a temporary folder, queue the answers the dialogs will give, call
// mnuBatchFile_Click, then compare the recorded messages with what is on disk. Answers must be
// queued before the click, and a test that clicks more than once clears dialogs->calls in between,
// because the message counts cover what was recorded since the last clear.
const std::string kLimitsHeader = "Orvalis 4200 batch file\r\n";

// Adds up size() over the "run" commands and does not step through the calculations, so it stays
// quick for millions of them.
std::size_t calculationsOf(const Script& s)
{
    std::size_t n = 0;
    for (const auto& c : s.commands)
        if (c.keyword == "run") n += c.calculations.size();
    return n;
}

TEST(BatchLimits, SweepsAreCountedWithoutBeingStored)
{
    // 10^6 values, and 200 x 201 x 100 nested ones: counts from the ranges alone.
    EXPECT_EQ(calculationsOf(Parse(kLimitsHeader + "Step, Radius, 1, 1000000, 1\r\nrun\r\nStop\r\n")), 1000000u);
    // Both ends of a range count: 1 to 200 gives 200 values, 0 to 200 gives 201, and 0.401 to 0.5
    // by 0.001 gives 100, so the product is 4,020,000.
    EXPECT_EQ(calculationsOf(Parse(kLimitsHeader + "Loop1, Radius, 1, 200, 1\r\nLoop2, Angle, 0, 200, 1\r\n"
                                                   "Loop3, Wavelength, 0.401, 0.5, 0.001\r\nrun\r\nStop\r\n")),
              200u * 201u * 100u);
    // The values are made as the run reaches them, the last loop fastest.
    const Script s =
        Parse(kLimitsHeader + "Loop1, Radius, 1, 1000000, 1\r\nLoop2, Angle, 10, 30, 10\r\nrun\r\nStop\r\n");
    ASSERT_FALSE(s.error) << *s.error;
    const auto& calc = s.commands.back().calculations;
    auto it = calc.begin();
    // Four steps lead from (1, 10) over (1, 20), (1, 30) and (2, 10) to (2, 20): the outer loop
    // has moved on once and the inner one has started again.
    for (int i = 0; i < 4; ++i) ++it;
    ASSERT_EQ(it->size(), 2u);
    EXPECT_EQ((*it)[0].value, "2");
    EXPECT_EQ((*it)[1].value, "20");
}

TEST(BatchLimits, SweepsThatCannotEndAreRefused)
{
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"Step, Radius, 1, 2, 1e-300", "a sweep of more than 1000000000 values"},
        {"Loop1, Radius, 0, 1e300, 1", "a sweep of more than 1000000000 values"},
        // 1 + 1e-300 is 1: the value would never move.
        {"Step, Radius, 1, 1, 1e-300", "a sweep step too small to change the value"},
        // A tiny step away from the end would run nothing at all.
        {"Step, Radius, 2, 1, 1e-300", "the sweep step points away from its end"},
    };
    for (const auto& c : cases) {
        const Script s = Parse(kLimitsHeader + c.line + "\r\nrun\r\nStop\r\n");
        ASSERT_TRUE(s.error) << c.line;
        EXPECT_EQ(*s.error, std::string("line 2, field 1: ") + c.message);
        // The refused sweep is not stored and reading ends there, so the "run" after it never
        // becomes a command.
        EXPECT_TRUE(s.commands.empty()) << c.line;
    }
}

TEST(BatchLimits, MessagesQuoteOnlyTheHeadOfALongField)
{
    const std::string longField(10 << 20, 'x');
    // The long field stands in turn as a keyword, as a number and as a sweep parameter, three
    // places where the message quotes what was read.
    for (const std::string& body : {longField + "\r\nStop\r\n", "Radius, 1" + longField + "\r\nStop\r\n",
                                    "Step, " + longField + ", 1, 2, 1\r\nStop\r\n"}) {
        const Script s = Parse(kLimitsHeader + body);
        ASSERT_TRUE(s.error);
        EXPECT_LT(s.error->size(), 160u);
        // The second body has a 1 in front of the x's, which takes up room in its quote. Asking
        // for 70 of them leaves slack for that.
        EXPECT_NE(s.error->find(std::string(70, 'x') + "..."), std::string::npos) << *s.error;
    }
    const Script list = Parse(kLimitsHeader + "FileNames\r\n" + longField + ".txt\r\nStop\r\n");
    ASSERT_TRUE(list.error);
    // The quote is 80 characters, 77 of the field and three dots, so the .txt at its end does not
    // show.
    EXPECT_EQ(*list.error, "line 3, field 1: " + std::string(77, 'x') + "... is not a valid file name");
}

// Gives each test two separate temporary folders: dir holds the batch files and their results,
// elsewhere stands for a place outside it. in() and out() build paths in the one and the other,
// and write() returns its path so that the call can stand directly in a list of dialog answers.
// Both folders are deleted with the test object.
class BatchFolder : public Session {
protected:
    QTemporaryDir dir, elsewhere;

    static QString write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        // "(none)" tells a file that cannot be opened from an empty one, so a comparison with the
        // old contents also fails if the file has vanished.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    QString in(const QString& name) const { return dir.filePath(name); }
    QString out(const QString& name) const { return elsewhere.filePath(name); }
    // Counts the version line that opens each report. Earlier contents such as "old" hold none, so
    // they add nothing to the count.
    int reportsIn(const QString& path) const { return int(read(path).count("Orvalis v4.6.21\r\n")); }
    void runList(const QByteArray& names)
    {
        const QString list = write(in("list.min"), "Orvalis 4200 batch file\r\nFileNames\r\n" + names + "\r\nStop\r\n");
        dialogs->fileAnswers = {list};
        files::mnuBatchFile_Click(*w);
    }
};

const QByteArray kOneRun = "Orvalis 4200 batch file\r\nRadius, 1\r\nrun\r\nStop\r\n";

TEST_F(BatchFolder, ListEntriesLinkedOutOfTheFolderAreNeitherRunNorReplaced)
{
    start();
    // A batch file that lies elsewhere, linked into the folder under a listed name.
    write(out("a.min"), kOneRun);
    // Without the link a.min would merely be missing, and a refusal would prove nothing about
    // links.
    ASSERT_TRUE(QFile::link(out("a.min"), in("a.min")));
    runList("a.min");
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "a.min lies outside the folder of the list of batch files");
    // Both folders are checked, since a run that followed the link could have put its results
    // beside the link or beside the real file.
    EXPECT_FALSE(QFile::exists(in("a.mut")));
    EXPECT_FALSE(QFile::exists(out("a.mut")));

    // A results name linked to a file elsewhere: not replaced, and not even asked about.
    write(in("b.min"), kOneRun);
    write(out("precious.txt"), "keep me");
    ASSERT_TRUE(QFile::link(out("precious.txt"), in("b.mut")));
    dialogs->calls.clear();
    runList("b.min");
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "b.mut lies outside the folder of the list of batch files");
    EXPECT_EQ(read(out("precious.txt")), "keep me");
    EXPECT_FALSE(w->BatchRunning);
}

// The results file chosen for a single batch file is refused as list mode refuses it when it is
// a link to a file in another folder; a link within its folder is followed.
TEST_F(BatchFolder, AChosenResultsFileLinkedOutOfItsFolderIsNotReplaced)
{
    start();
    write(out("precious.txt"), "keep me");
    ASSERT_TRUE(QFile::link(out("precious.txt"), in("b.mut")));
    // The answers are used in order, the batch file first and the results file second. write()
    // runs while the list is built, so the input exists before the click.
    dialogs->fileAnswers = {write(in("b.min"), kOneRun), in("b.mut")};
    files::mnuBatchFile_Click(*w);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "b.mut links to a file outside its folder and cannot receive results");
    EXPECT_EQ(dialogs->lastMessage()->title, "Error in batch file: b.min");
    EXPECT_EQ(read(out("precious.txt")), "keep me");
    EXPECT_TRUE(QFileInfo(in("b.mut")).isSymLink());
    EXPECT_FALSE(w->BatchRunning);

    write(in("results.mut"), "old");
    ASSERT_TRUE(QFile::link(in("results.mut"), in("c.mut")));
    dialogs->calls.clear();
    dialogs->fileAnswers = {in("b.min"), in("c.mut")};
    files::mnuBatchFile_Click(*w);
    EXPECT_TRUE(dialogs->messages().empty()) << dialogs->lastMessage()->prompt.toStdString();
    // The report must arrive in the link's target. Putting a new file in place of c.mut would
    // leave "old" here and a count of 0.
    EXPECT_EQ(reportsIn(in("results.mut")), 1);
    EXPECT_TRUE(QFileInfo(in("c.mut")).isSymLink());
}

// A batch file saved with a byte-order mark (UTF-8 or UTF-16) or with CR line ends runs as the
// plain file does; an empty one says that it is empty.
TEST_F(BatchFolder, MarkedAndOldStyleFilesRunAndAnEmptyOneSaysSo)
{
    start();
    const QString text = "Orvalis 4200 batch file\r\nRadius, 1\r\nrun\r\nStop\r\n";
    const QByteArray utf16 = [&] {
        QByteArray b("\xFF\xFE");
        // The low byte goes first, to match the FF FE mark: "O" is added as 4F 00.
        for (QChar ch : text) b += char(ch.unicode() & 0xFF), b += char(ch.unicode() >> 8);
        return b;
    }();
    const std::pair<const char*, QByteArray> files[] = {
        {"utf8", "\xEF\xBB\xBF" + text.toLatin1()},
        {"utf16", utf16},
        {"cr", QString(text).replace("\r\n", "\r").toLatin1()},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        dialogs->calls.clear();
        const QString results = in(QString(name) + ".mut");
        dialogs->fileAnswers = {write(in(QString(name) + ".min"), bytes), results};
        files::mnuBatchFile_Click(*w);
        EXPECT_TRUE(dialogs->messages().empty()) << dialogs->lastMessage()->prompt.toStdString();
        EXPECT_EQ(reportsIn(results), 1);
    }
    // A file of no bytes and a file of nothing but line ends both count as empty.
    for (const QByteArray& empty : {QByteArray(), QByteArray("\r\n\r\n")}) {
        dialogs->calls.clear();
        dialogs->fileAnswers = {write(in("empty.min"), empty), in("empty.mut")};
        files::mnuBatchFile_Click(*w);
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->lastMessage()->prompt, "empty.min is empty and is not a valid batch file");
        EXPECT_FALSE(QFile::exists(in("empty.mut")));
    }
}

TEST_F(BatchFolder, LinksInsideTheFolderAreFollowedAndTheQuestionNamesTheTarget)
{
    start();
    write(in("c.min"), kOneRun);
    write(in("old-results.mut"), "old");
    ASSERT_TRUE(QFile::link(in("old-results.mut"), in("c.mut")));
    runList("c.min");
    ASSERT_EQ(dialogs->messages().size(), 1u);
    // The entry c.min gives c.mut, but the contents that would be lost are those of the link's
    // target, so the question must show that name.
    EXPECT_EQ(dialogs->lastMessage()->prompt, "old-results.mut exists. Replace it?");
    EXPECT_EQ(reportsIn(in("old-results.mut")), 1);
    EXPECT_TRUE(QFileInfo(in("c.mut")).isSymLink()) << "the link itself stays a link";
}

TEST_F(BatchFolder, AnotherBatchInputIsNeverTheResultsFile)
{
    start();
    // The header has another version number than the batch being run, so other.min must be
    // recognised as an input without matching that batch's own header.
    const QByteArray other = "Orvalis 3403 batch file\r\nRadius, 3\r\nrun\r\nStop\r\n";
    write(in("other.min"), other);
    dialogs->fileAnswers = {write(in("in.min"), "Orvalis 4200 batch file\r\nRadius, 7.25\r\nrun\r\nStop\r\n"),
                            in("other.min")};
    files::mnuBatchFile_Click(*w);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "other.min is a batch input file and cannot receive results");
    EXPECT_EQ(read(in("other.min")), other);
    // 7.25 serves as a marker: it would stand in the box if the batch had got as far as its first
    // command.
    EXPECT_NE(w->txtRadius->text(), "7.25") << "nothing ran";
}

TEST_F(BatchFolder, ManyCalculationsAskFirstAndNoCreatesNothing)
{
    start();
    // 10^6 radii times 1000 angles.
    const QString batch = write(in("in.min"),
                                "Orvalis 4200 batch file\r\nLoop1, Radius, 1, 1000000, 1\r\n"
                                "Loop2, Angle, 1, 1000, 1\r\nrun\r\nStop\r\n");
    dialogs->fileAnswers = {batch, in("out.mut")};
    dialogs->msgBoxAnswers = {platform::vbNo};
    files::mnuBatchFile_Click(*w);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->title, "Long calculation !");
    // The low three bits hold the set of buttons, where vbYesNo is 4. The mask drops the icon and
    // default-button flags that may be added to it.
    EXPECT_EQ(dialogs->lastMessage()->buttons & 7, platform::vbYesNo);
    EXPECT_TRUE(dialogs->lastMessage()->prompt.startsWith("in.min makes 1000000000 calculations with about "))
        << dialogs->lastMessage()->prompt.toStdString();
    EXPECT_TRUE(dialogs->lastMessage()->prompt.contains(" TB of reports"));
    // The question comes before a results file is asked for, so the second queued answer stays
    // unused.
    EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::SaveFile), 0);
    EXPECT_FALSE(QFile::exists(in("out.mut")));
    EXPECT_FALSE(w->BatchRunning);
}

TEST_F(BatchFolder, AFileFarLargerThanABatchIsRefusedUnread)
{
    start();
    // The header is valid, so it cannot be the reason for the refusal. The 2 MiB of commas after
    // it put the file over the limit.
    const QString batch = write(in("in.min"), "Orvalis 4200 batch file\r\n" + QByteArray(2 << 20, ','));
    dialogs->fileAnswers = {batch, in("out.mut")};
    files::mnuBatchFile_Click(*w);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "in.min is larger than 1 MB and is not a valid batch file");
    EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::SaveFile), 0);
    EXPECT_FALSE(QFile::exists(in("out.mut")));
}

TEST_F(BatchFolder, ABatchRefusedBeforeItsFirstReportLeavesTheResultsFile)
{
    start();
    write(in("out.mut"), "earlier results");
    dialogs->fileAnswers = {write(in("in.min"), "Orvalis 4200 batch file\r\nColour, 3\r\nrun\r\nStop\r\n"),
                            in("out.mut")};
    files::mnuBatchFile_Click(*w);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "line 2, field 1: Colour is not a valid parameter");
    EXPECT_EQ(read(in("out.mut")), "earlier results");
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

}  // namespace
}  // namespace e2e
