// What a user can set on a window or a dialog, taken at one moment and put back later: the
// texts of boxes and captions, the marks of check boxes, options and menu items, the choice of
// lists, and which controls are shown and enabled. A dialog closed by Escape or by its window's
// close button uses it to leave every setting as it was when the dialog opened.
#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>

#include <vector>

class QAction;
class QDialog;
class QWidget;

namespace platform {

class ControlStates {
public:
    // Every control under `root` and every menu item it owns; with `skipDialogs` the dialogs
    // under it (separate windows) are left out.
    void capture(QWidget* root, bool skipDialogs);
    // Puts every captured value back without raising the controls' change handlers.
    void restore() const;
    // The captured controls whose value, visibility or enabled state now differ, by object name
    // (the class name stands for an unnamed one).
    std::vector<QString> changed() const;
    // Puts `mark` in place of the captured mark of the menu item.
    void setCapturedMark(const QAction* item, bool mark);

private:
    struct Widget {
        QPointer<QWidget> w;
        bool hidden = false, disabled = false;
        QVariant value;  // text, mark or current entry; invalid for a control that holds none
        QString editText;
    };
    struct Action {
        QPointer<QAction> a;
        bool checked = false, visible = true, enabled = true;
        QString text;
    };
    std::vector<Widget> widgets_;
    std::vector<Action> actions_;
};

// Makes Escape and the window's close button on `dialog` put back every control of it as it was
// when it was last shown, and hide it, without running the dialog's own buttons or handlers.
void GuardDialog(QDialog* dialog);
// Counts the showings of guarded dialogs; a moment to compare with in Dismissed.
long long DialogShowings();
// Whether the dialog was shown after the moment `since` (a DialogShowings value) and its last
// showing ended by Escape or by its close button.
bool Dismissed(const QDialog* dialog, long long since);

}  // namespace platform
