#include "platform/Dialogs.h"
#include "platform/System.h"
#include "qstring_print.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace platform;

TEST(ScriptedDialogs, RecordsMessagesAndAnswersFromTheScript)
{
    ScopedDialogs scripted;
    // One answer serves three boxes: the first takes vbNo, and the later two get defaults that
    // depend on their buttons, vbYes for vbYesNo and vbOK when none are given.
    scripted->msgBoxAnswers = {vbNo};
    const int a =
        dialogs().MsgBox(QStringLiteral("Reduce radius") + QChar(13) + QChar(13) + QStringLiteral("or increase"),
                         vbYesNo + vbQuestion, QStringLiteral("Warning"));
    EXPECT_EQ(a, vbNo);
    EXPECT_EQ(dialogs().MsgBox(QStringLiteral("Second"), vbYesNo), vbYes);  // default answer
    EXPECT_EQ(dialogs().MsgBox(QStringLiteral("Third")), vbOK);
    const auto messages = scripted->messages();  // a copy: a reference into the temporary would dangle
    ASSERT_EQ(messages.size(), 3u);
    const auto& first = messages[0];
    EXPECT_EQ(first.title, QStringLiteral("Warning"));
    EXPECT_TRUE(first.prompt.startsWith(QStringLiteral("Reduce radius")));
    EXPECT_EQ(first.buttons, vbYesNo + vbQuestion);
    // The recorded prompt keeps its two carriage returns; messageText turns each into a line feed.
    EXPECT_EQ(messageText(first.prompt), QStringLiteral("Reduce radius\n\nor increase"));
    EXPECT_EQ(scripted->lastMessage()->prompt, QStringLiteral("Third"));

    scripted->inputAnswers = {QStringLiteral("42")};
    EXPECT_EQ(dialogs().InputBox(QStringLiteral("Value?"), QStringLiteral("Input")), QStringLiteral("42"));
    // The single queued answer is used up, so this call returns an empty string, as a cancelled
    // box would.
    EXPECT_EQ(dialogs().InputBox(QStringLiteral("Again?")), QString());

    scripted->fileAnswers = {QStringLiteral("/tmp/a"), std::nullopt};
    FileDialogOptions o;
    o.title = QStringLiteral("Save results");
    o.filter = QStringLiteral("Orvalis (*.orv)|*.orv");
    o.defaultExt = QStringLiteral("orv");
    // The scripted path has no extension, so defaultExt is added: "/tmp/a" with "orv" becomes
    // "/tmp/a.orv".
    EXPECT_EQ(dialogs().GetSaveFileName(o), QStringLiteral("/tmp/a.orv"));
    EXPECT_EQ(dialogs().GetOpenFileName(o), std::nullopt);
    EXPECT_EQ(dialogs().GetOpenFileName(o), std::nullopt);  // an empty script cancels
    // Cancelled calls are counted too, and the save dialog is a separate kind, hence 2 and not 3.
    EXPECT_EQ(scripted->count(ScriptedDialogs::Kind::OpenFile), 2);
}

TEST(ScriptedDialogs, ShowModalRunsTheCallbackWithoutBlocking)
{
    ScopedDialogs scripted;
    QDialog d;
    d.setWindowTitle(QStringLiteral("Zoom"));
    int seen = 0;
    // The callback plays the user. It runs inside ShowModal, so accept() has already set the
    // result and hidden the dialog when the call returns.
    scripted->onModal = [&](QDialog* dlg) {
        ++seen;
        EXPECT_EQ(dlg, &d);
        dlg->accept();
    };
    dialogs().ShowModal(&d);
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    scripted->onModal = nullptr;
    dialogs().ShowModal(&d);  // default: hidden again at once
    EXPECT_FALSE(d.isVisible());
    // Both calls are recorded, whether or not a callback was set.
    ASSERT_EQ(scripted->calls.size(), 2u);
    EXPECT_EQ(scripted->calls[0].title, QStringLiteral("Zoom"));
}

TEST(ScriptedDialogs, ScopesNestAndRestore)
{
    // Kept before any scope opens, so the last check can tell that the original object is back and
    // not merely an equal one.
    Dialogs* real = &dialogs();
    {
        ScopedDialogs outer;
        {
            ScopedDialogs inner;
            EXPECT_EQ(&dialogs(), &inner.get());
        }
        EXPECT_EQ(&dialogs(), &outer.get());
    }
    EXPECT_EQ(&dialogs(), real);
}

namespace {
struct LoadCounting {
    // Shared by all instances, so a second load shows up even if it happened on another object.
    static inline int loads = 0;
    int value = 0;
    void Form_Load()
    {
        ++loads;
        value = 7;
    }
};
// Has no Form_Load, to show that lazyDialog also accepts such types and leaves their initial
// values alone.
struct NoLoad {
    int value = 3;
};
}  // namespace

TEST(LazyDialog, CreatedOnFirstUseAndLoadedOnce)
{
    std::unique_ptr<LoadCounting> slot;
    // The member starts at 0, so 7 proves that Form_Load ran before the reference was handed out.
    EXPECT_EQ(lazyDialog(slot).value, 7);
    lazyDialog(slot).value = 9;
    // A second load would have put 7 back over the 9.
    EXPECT_EQ(lazyDialog(slot).value, 9);
    EXPECT_EQ(LoadCounting::loads, 1);
    std::unique_ptr<NoLoad> other;
    EXPECT_EQ(lazyDialog(other).value, 3);

    QWidget parent;
    std::unique_ptr<QDialog> dlg;  // destroyed before its parent, as a member of the parent is
    QDialog& d = lazyDialog(dlg, &parent);
    EXPECT_EQ(d.parentWidget(), &parent);
    EXPECT_FALSE(d.isVisible());
}

TEST(WindowsFilter, ConvertedForQt)
{
    // A description that already shows its pattern is not given it twice; the pairs are joined
    // with ";;".
    EXPECT_EQ(qtFilterFromWindows(QStringLiteral("Text (*.txt)|*.txt|All (*.*)|*.*")),
              QStringLiteral("Text (*.txt);;All (*.*)"));
    // Here the description lacks the pattern, so it is appended in brackets, with the semicolon
    // turned into a blank.
    EXPECT_EQ(qtFilterFromWindows(QStringLiteral("Pictures|*.jpg;*.jpeg")), QStringLiteral("Pictures (*.jpg *.jpeg)"));
}

TEST(System, ServicesWithoutADisplay)
{
    const int before = BeepCount();
    Beep();
    EXPECT_EQ(BeepCount(), before + 1);
    const double t = Timer();
    EXPECT_GE(t, 0);
    EXPECT_LT(t, 86400);
    const double m0 = MonotonicSeconds();
    EXPECT_GE(MonotonicSeconds(), m0);
    const QSize s = DisplaySizePixels();
    EXPECT_GT(s.width(), 0);
    EXPECT_GT(s.height(), 0);
    EXPECT_FALSE(DecimalSymbol().isNull());
    SetHourglass(true);
    SetHourglass(true);
    SetHourglass(false);
    // Qt stacks override cursors, yet one SetHourglass(false) undoes two calls with true: repeated
    // requests must not pile up.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(ProgramFolder().isEmpty());

    bool ran = false;
    // A zero timer fires only when events are processed, so the flag shows that DoEvents ran the
    // event queue.
    QTimer::singleShot(0, [&] { ran = true; });
    DoEvents();
    EXPECT_TRUE(ran);

    // Opened before ShowHelp so that the message about the absent help file is recorded by the
    // script.
    ScopedDialogs scripted;
    ShowHelp(QStringLiteral("/nonexistent/Orvalis.chm"));
    ASSERT_NE(scripted->lastMessage(), nullptr);
    EXPECT_TRUE(scripted->lastMessage()->prompt.contains(QStringLiteral("/nonexistent/Orvalis.chm")));
}

// A box nobody waits on: the real one is left open with OK alone and the call returns at once;
// the scripted one is recorded as a message and leaves the queued answers to the boxes that wait.
TEST(DialogsNoWait, TheBoxIsLeftOpenAndTheCallReturns)
{
    QtDialogs real;
    real.MsgBoxNoWait(QStringLiteral("Still open"), vbYesNo + vbInformation, QStringLiteral("Told"));
    QMessageBox* box = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(top); b && b->isVisible()) box = b;
    ASSERT_NE(box, nullptr) << "the box is not shown";
    EXPECT_EQ(box->text(), QStringLiteral("Still open"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Told"));
    // The caller asked for Yes and No, but nobody would receive the answer, so only OK is offered.
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    box->button(QMessageBox::Ok)->click();
    EXPECT_FALSE(box->isVisible());

    ScopedDialogs scripted;
    scripted->msgBoxAnswers = {vbNo};
    dialogs().MsgBoxNoWait(QStringLiteral("Said"), vbExclamation, QStringLiteral("T"));
    ASSERT_EQ(scripted->messages().size(), 1u);
    EXPECT_TRUE(scripted->messages()[0].noWait);
    EXPECT_EQ(scripted->messages()[0].buttons, vbExclamation);
    // vbNo proves the queued answer was left untouched: with an empty queue, a vbYesNo box would
    // answer vbYes.
    EXPECT_EQ(dialogs().MsgBox(QStringLiteral("Asked"), vbYesNo), vbNo);
}
