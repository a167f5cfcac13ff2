/*
 * Turns one set of dialog calls into either real Qt windows or recorded calls with queued answers.
 * Callers reach an implementation through dialogs(), which follows the shared pointer g_current
 * and falls back to a single QtDialogs when that is null; ScopedDialogs swaps the pointer for its
 * lifetime. On the Qt side, the integer button flags and the Windows filter text are translated on
 * the way in, and the button pressed is translated back on the way out. On the scripted side, a
 * call is recorded first and then takes the front of its answer queue, so answers must be queued
 * in the order the calls will come.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

namespace platform {

// A message box lays out its whole text before it shows: a text of megabytes (a file's line
// quoted whole) would freeze the window for minutes. Every message fits in a few lines of a
// screen, so longer lines and texts are cut, marked by "...".
QString messageText(const QString& prompt)
{
    constexpr qsizetype kMaxLine = 400, kMaxLines = 40, kMaxText = 4000;
    // Shortening comes before the replacing and splitting, so their cost stays bounded however
    // long the prompt is.
    QString t = prompt.left(kMaxText + 1);
    // CR LF pairs must go before single CRs: the other way round, "a\r\nb" would become two breaks
    // and show an empty line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    // Taken before the resize below, after which the line count no longer tells that lines were
    // dropped.
    const bool cut = prompt.size() > kMaxText || lines.size() > kMaxLines;
    if (lines.size() > kMaxLines) lines.resize(kMaxLines);
    for (QString& l : lines)
        if (l.size() > kMaxLine) l = l.left(kMaxLine - 3) + QStringLiteral("...");
    // back() is valid even for an empty prompt, since split then yields one empty line.
    if (cut) lines.back() += QStringLiteral("...");
    return lines.join(QLatin1Char('\n'));
}

QString qtFilterFromWindows(const QString& windowsFilter)
{
    const QStringList parts = windowsFilter.split(QLatin1Char('|'));
    QStringList out;
    // Parts are read in pairs of label and patterns; a last label without patterns is dropped.
    // "Data (*.txt)|*.txt;*.csv" becomes "Data (*.txt *.csv)": Qt separates patterns by blanks,
    // and the label's own parentheses are replaced.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString label = parts[i].trimmed();
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt takes the patterns from the parentheses of the label; keep the label as the user
        // sees it and put the patterns where Qt looks for them.
        if (label.contains(QLatin1Char('(')))
            out << label.left(label.indexOf(QLatin1Char('('))).trimmed() + QLatin1String(" (") + patterns.trimmed() +
                       QLatin1Char(')');
        else out << label + QLatin1String(" (") + patterns.trimmed() + QLatin1Char(')');
    }
    // A text without any '|' forms no pair and is handed to Qt unchanged.
    if (out.isEmpty() && !windowsFilter.isEmpty()) out << windowsFilter;
    return out.join(QLatin1String(";;"));
}

// ---------------------------------------------------------------------------------------------

namespace {

struct BoxButton {
    QMessageBox::StandardButton qt;
    int vb;
};

// The title, text, icon and buttons of a message box; its buttons, the default one first.
std::vector<BoxButton> setUpBox(QMessageBox& box, const QString& prompt, int buttons, const QString& title)
{
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    box.setText(messageText(prompt));
    // The flags share one integer: bits 4 to 6 hold the icon, the low three bits the button set,
    // and 256 or 512 the default button. 292 = 256 + 32 + 4 gives a question icon, Yes and No,
    // with No as default.
    switch (buttons & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
    }
    using B = BoxButton;
    std::vector<B> set;
    switch (buttons & 7) {
        case vbOKCancel: set = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
        case vbAbortRetryIgnore:
            set = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
            break;
        case vbYesNoCancel:
            set = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
            break;
        case vbYesNo: set = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
        case vbRetryCancel: set = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
        default: set = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons all;
    for (const B& b : set) all |= b.qt;
    box.setStandardButtons(all);
    // An index into the set in the order listed above. One beyond the set falls back to the first
    // button: vbYesNo with vbDefaultButton3 gives 2, which is not below the size 2, so Yes is the
    // default.
    size_t def = (buttons & vbDefaultButton3) ? 2 : (buttons & vbDefaultButton2) ? 1 : 0;
    if (def >= set.size()) def = 0;
    box.setDefaultButton(set[def].qt);
    return set;
}

}  // namespace

int QtDialogs::MsgBox(const QString& prompt, int buttons, const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
    const std::vector<BoxButton> set = setUpBox(box, prompt, buttons, title);
    const int r = box.exec();
    for (const BoxButton& b : set)
        if (r == b.qt) return b.vb;
    // Closed with Escape or the window's close button.
    for (const BoxButton& b : set)
        if (b.vb == vbCancel) return vbCancel;
    // Without a Cancel button the last button of the set stands for closing: vbOK for OK alone,
    // vbNo for Yes/No, vbIgnore for Abort/Retry/Ignore.
    return set.size() == 1 ? set[0].vb : (set.back().vb == vbNo ? vbNo : set.back().vb);
}

QString QtDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    bool ok = false;
    const QString t =
        QInputDialog::getText(QApplication::activeWindow(), title.isEmpty() ? QApplication::applicationName() : title,
                              messageText(prompt), QLineEdit::Normal, defaultText, &ok);
    return ok ? t : QString();
}

namespace {
QString withDefaultExt(QString name, const QString& ext)
{
    // suffix() is what follows the last dot, so with "txt" the name "data" becomes "data.txt",
    // while "run.1" counts as having an extension and stays.
    if (!ext.isEmpty() && QFileInfo(name).suffix().isEmpty()) name += QLatin1Char('.') + ext;
    return name;
}
QString startPath(const FileDialogOptions& o)
{
    if (o.fileName.isEmpty()) return o.initialDir;
    // An absolute preset name wins over the initial folder; a relative one is placed inside it.
    if (o.initialDir.isEmpty() || QFileInfo(o.fileName).isAbsolute()) return o.fileName;
    return QDir(o.initialDir).filePath(o.fileName);
}
}  // namespace

std::optional<QString> QtDialogs::GetOpenFileName(const FileDialogOptions& o)
{
    const QString name = QFileDialog::getOpenFileName(QApplication::activeWindow(), o.title, startPath(o),
                                                      qtFilterFromWindows(o.filter));
    if (name.isEmpty()) return std::nullopt;
    // The dialog leaves the chosen file's folder as the current folder.
    QDir::setCurrent(QFileInfo(name).absolutePath());
    return name;
}

std::optional<QString> QtDialogs::GetSaveFileName(const FileDialogOptions& o)
{
    const QString name = QFileDialog::getSaveFileName(QApplication::activeWindow(), o.title, startPath(o),
                                                      qtFilterFromWindows(o.filter));
    if (name.isEmpty()) return std::nullopt;
    // The current folder belongs to the whole process, so relative paths used afterwards resolve
    // against the chosen folder. A cancelled dialog returns above and leaves it alone.
    QDir::setCurrent(QFileInfo(name).absolutePath());
    return withDefaultExt(name, o.defaultExt);
}

void QtDialogs::ShowModal(QDialog* dialog)
{
    if (!dialog) return;
    dialog->exec();
}

void QtDialogs::ShowModeless(QDialog* dialog)
{
    if (!dialog) return;
    // Modality takes effect when a dialog is shown, so it is set before show(). Raising and
    // activating matter when the dialog is already open behind another window.
    dialog->setModal(false);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void QtDialogs::MsgBoxNoWait(const QString& prompt, int buttons, const QString& title)
{
    // Allocated on the heap because the box outlives this call; WA_DeleteOnClose makes it free
    // itself once closed.
    auto* box = new QMessageBox(QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The mask keeps the icon and drops the button set and default flags: 292 becomes 32.
    setUpBox(*box, prompt, (buttons & 0x70) | vbOKOnly, title);
    box->open();
}

void QtDialogs::ShowNoWait(QDialog* dialog)
{
    // open() returns at once, so the caller must keep the dialog alive while it is shown.
    if (dialog) dialog->open();
}

// ---------------------------------------------------------------------------------------------

int ScriptedDialogs::MsgBox(const QString& prompt, int buttons, const QString& title)
{
    calls.push_back({Kind::MsgBox, title, prompt, buttons, {}, nullptr});
    if (!msgBoxAnswers.empty()) {
        // The queued answer is returned as it is, without a check that the box has such a button.
        const int a = msgBoxAnswers.front();
        msgBoxAnswers.pop_front();
        return a;
    }
    switch (buttons & 7) {
        case vbYesNo:
        case vbYesNoCancel: return vbYes;
        case vbRetryCancel:
        // A caller that repeats while the answer is vbRetry needs another answer queued to get out
        // of its loop.
        case vbAbortRetryIgnore: return vbRetry;
        default: return vbOK;
    }
}

QString ScriptedDialogs::InputBox(const QString& prompt, const QString& title, const QString&)
{
    // The default text is neither recorded nor returned; an empty queue answers like a cancelled
    // box.
    calls.push_back({Kind::InputBox, title, prompt, 0, {}, nullptr});
    if (inputAnswers.empty()) return QString();
    QString a = inputAnswers.front();
    inputAnswers.pop_front();
    return a;
}

std::optional<QString> ScriptedDialogs::GetOpenFileName(const FileDialogOptions& o)
{
    calls.push_back({Kind::OpenFile, o.title, QString(), 0, o.filter, nullptr});
    if (fileAnswers.empty()) return std::nullopt;
    // Open and save dialogs draw on the same queue. A queued nullopt is used up as one cancelled
    // dialog. Unlike the real dialog, the current folder is not changed.
    const bool chosen = fileAnswers.front().has_value();
    const QString name = chosen ? *fileAnswers.front() : QString();
    fileAnswers.pop_front();
    if (!chosen) return std::nullopt;
    return name;
}

std::optional<QString> ScriptedDialogs::GetSaveFileName(const FileDialogOptions& o)
{
    calls.push_back({Kind::SaveFile, o.title, QString(), 0, o.filter, nullptr});
    if (fileAnswers.empty()) return std::nullopt;
    const bool chosen = fileAnswers.front().has_value();
    const QString name = chosen ? *fileAnswers.front() : QString();
    fileAnswers.pop_front();
    if (!chosen) return std::nullopt;
    // The same extension rule as in the real save dialog, so a queued "out" with "txt" returns
    // "out.txt".
    return withDefaultExt(name, o.defaultExt);
}

void ScriptedDialogs::ShowModal(QDialog* dialog)
{
    // Recorded before the handler runs, so calls made from inside onModal come later in the list.
    // The record keeps a plain pointer, usable only while the dialog exists.
    calls.push_back({Kind::Modal, dialog ? dialog->windowTitle() : QString(), QString(), 0, {}, dialog});
    if (!dialog) return;
    if (onModal) onModal(dialog);
    else dialog->hide();
}

void ScriptedDialogs::MsgBoxNoWait(const QString& prompt, int buttons, const QString& title)
{
    // Nobody reads its answer: the queued answers are left to the boxes that wait.
    calls.push_back({Kind::MsgBox, title, prompt, (buttons & 0x70) | vbOKOnly, {}, nullptr, true});
}

void ScriptedDialogs::ShowNoWait(QDialog* dialog)
{
    ShowModal(dialog);
    calls.back().noWait = true;
}

void ScriptedDialogs::ShowModeless(QDialog* dialog)
{
    calls.push_back({Kind::Modeless, dialog ? dialog->windowTitle() : QString(), QString(), 0, {}, dialog});
    if (dialog) dialog->show();  // showing a modeless dialog never blocks
}

std::vector<ScriptedDialogs::Call> ScriptedDialogs::messages() const
{
    std::vector<Call> r;
    for (const Call& c : calls)
        if (c.kind == Kind::MsgBox) r.push_back(c);
    return r;
}

int ScriptedDialogs::count(Kind k) const
{
    int n = 0;
    for (const Call& c : calls) n += c.kind == k;
    return n;
}

const ScriptedDialogs::Call* ScriptedDialogs::lastMessage() const
{
    // The result points into `calls`; a further recorded call may reallocate the vector and
    // invalidate it.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->kind == Kind::MsgBox) return &*it;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------

namespace {
// Not owned: an object passed to setDialogs must live until another one, or nullptr, replaces it.
Dialogs* g_current = nullptr;
Dialogs& realDialogs()
{
    static QtDialogs real;
    return real;
}
}  // namespace

Dialogs& dialogs() { return g_current ? *g_current : realDialogs(); }
void setDialogs(Dialogs* d) { g_current = d; }

// The previous pointer is saved in the initializer list, before the body overwrites it. Scopes may
// nest but must end in reverse order; otherwise the inner one would reinstall a pointer to a
// destroyed object.
ScopedDialogs::ScopedDialogs() : previous_(g_current) { g_current = &scripted_; }
ScopedDialogs::~ScopedDialogs() { g_current = previous_; }

}  // namespace platform
