#pragma once
// Message boxes, input boxes, file dialogs and modal/modeless dialogs go through one interface,
// so that tests can answer them without a user. `dialogs()` is the current implementation:
// QtDialogs by default, a ScriptedDialogs while a ScopedDialogs is alive.
//
// Message texts use the single character 13 (carriage return) as a line break; two in a row
// give an empty line. MsgBox converts them for display.
//
// Dialog creation on first use: a dialog that code touches before it has been shown is created
// hidden on first use, and its creation runs its load handler. Keep the dialog in a
// std::unique_ptr and reach it only through lazyDialog():
//
//     std::unique_ptr<ZoomDialog> zoomDialog_;
//     ZoomDialog& dlogZoom() { return platform::lazyDialog(zoomDialog_, this); }
//
// lazyDialog constructs the dialog (with the parent when it takes one), leaves it hidden and
// calls its Form_Load() when it has such a member; later calls return the same object.
// The slot must go before the parent does (a member of the parent window does: members are
// destroyed before the QWidget base deletes its children).

#include <QDialog>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace platform {

// Buttons and icons (may be added together).
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;
// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

struct FileDialogOptions {
    QString title;
    QString filter;  // Windows form: "Text (*.txt)|*.txt|All (*.*)|*.*"
    QString initialDir;
    QString defaultExt;  // without the dot; appended when the chosen name has no extension
    QString fileName;    // preset name
};

// "Text (*.txt)|*.txt|All (*.*)|*.*" -> "Text (*.txt);;All (*.*)" for QFileDialog.
QString qtFilterFromWindows(const QString& windowsFilter);
// Carriage returns (13) as line feeds; CR LF pairs count as one break.
QString messageText(const QString& prompt);

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = QString()) = 0;
    // "" when cancelled.
    virtual QString InputBox(const QString& prompt, const QString& title = QString(),
                             const QString& defaultText = QString()) = 0;
    virtual std::optional<QString> GetOpenFileName(const FileDialogOptions& options) = 0;
    virtual std::optional<QString> GetSaveFileName(const FileDialogOptions& options) = 0;
    // Returns when the dialog is hidden.
    virtual void ShowModal(QDialog* dialog) = 0;
    virtual void ShowModeless(QDialog* dialog) = 0;
    // A box nobody waits on, opened at a user's request: shown window-modal and left open, the call
    // returning at once, so that a run whose visit of the event loop opened it goes on while it is
    // shown. The message has an OK button alone, whatever `buttons` asks besides its icon.
    virtual void MsgBoxNoWait(const QString& prompt, int buttons = vbOKOnly, const QString& title = QString()) = 0;
    virtual void ShowNoWait(QDialog* dialog) = 0;
};

// The real dialogs: QMessageBox, QInputDialog, QFileDialog, QDialog::exec.
class QtDialogs : public Dialogs {
public:
    int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = QString()) override;
    QString InputBox(const QString& prompt, const QString& title = QString(),
                     const QString& defaultText = QString()) override;
    std::optional<QString> GetOpenFileName(const FileDialogOptions& options) override;
    std::optional<QString> GetSaveFileName(const FileDialogOptions& options) override;
    void ShowModal(QDialog* dialog) override;
    void ShowModeless(QDialog* dialog) override;
    void MsgBoxNoWait(const QString& prompt, int buttons = vbOKOnly, const QString& title = QString()) override;
    void ShowNoWait(QDialog* dialog) override;
};

// Records every call and answers from queues; no call ever blocks. A box nobody waits on is
// recorded as its waiting kind (MsgBox, Modal) with `noWait` set, and answered in the same way.
class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { MsgBox, InputBox, OpenFile, SaveFile, Modal, Modeless };
    struct Call {
        Kind kind;
        QString title;
        QString prompt;             // message / prompt text as given (char 13 line breaks kept)
        int buttons = 0;            // MsgBox flags
        QString filter;             // file dialogs
        QDialog* dialog = nullptr;  // ShowModal / ShowModeless
        bool noWait = false;        // MsgBoxNoWait / ShowNoWait
    };

    std::vector<Call> calls;
    std::deque<int> msgBoxAnswers;                   // default: vbOK, or vbYes for Yes/No boxes
    std::deque<QString> inputAnswers;                // default: ""
    std::deque<std::optional<QString>> fileAnswers;  // default: nullopt (cancelled)
    std::function<void(QDialog*)> onModal;           // default: hide the dialog

    int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = QString()) override;
    QString InputBox(const QString& prompt, const QString& title = QString(),
                     const QString& defaultText = QString()) override;
    std::optional<QString> GetOpenFileName(const FileDialogOptions& options) override;
    std::optional<QString> GetSaveFileName(const FileDialogOptions& options) override;
    void ShowModal(QDialog* dialog) override;
    void ShowModeless(QDialog* dialog) override;
    void MsgBoxNoWait(const QString& prompt, int buttons = vbOKOnly, const QString& title = QString()) override;
    void ShowNoWait(QDialog* dialog) override;

    // Conveniences for tests.
    std::vector<Call> messages() const;  // MsgBox calls only
    int count(Kind k) const;
    const Call* lastMessage() const;  // last MsgBox call or nullptr
};

Dialogs& dialogs();
// nullptr restores the real dialogs.
void setDialogs(Dialogs* d);

// Installs a ScriptedDialogs for its lifetime and restores the previous implementation.
class ScopedDialogs {
public:
    ScopedDialogs();
    ~ScopedDialogs();
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;
    ScriptedDialogs& operator*() { return scripted_; }
    ScriptedDialogs* operator->() { return &scripted_; }
    ScriptedDialogs& get() { return scripted_; }

private:
    ScriptedDialogs scripted_;
    Dialogs* previous_;
};

namespace detail {
template <class D, class = void>
struct HasFormLoad : std::false_type {};
template <class D>
struct HasFormLoad<D, std::void_t<decltype(std::declval<D&>().Form_Load())>> : std::true_type {};
}  // namespace detail

// Creates the dialog hidden on first use and runs its Form_Load(); see the header comment.
template <class D, class Parent = std::nullptr_t>
D& lazyDialog(std::unique_ptr<D>& slot, Parent parent = nullptr)
{
    if (!slot) {
        if constexpr (std::is_same_v<Parent, std::nullptr_t>) slot = std::make_unique<D>();
        else slot = std::make_unique<D>(parent);
        if constexpr (detail::HasFormLoad<D>::value) slot->Form_Load();
    }
    return *slot;
}

}  // namespace platform
