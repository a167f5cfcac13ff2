// What a user can set on a window or a dialog, taken at one moment and put back later: the
// texts of boxes and captions, the marks of check boxes, options and menu items, the choice and
// the entries of lists, the default button, and which controls are shown and enabled. A dialog
// closed by Escape or by its window's close button uses it to leave every setting as it was when
// the dialog opened; a refused read of a file uses it, with the places and colours of the
// controls, to put the whole window back.
#pragma once

#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class QAction;
class QDialog;
class QLabel;
class QWidget;

namespace platform {

// How the layer that colours controls reads and sets their colour numbers: the background of
// boxes, lists, buttons and captions, and the text colour of captions.
struct ControlColours {
    long (*backOf)(const QWidget*) = nullptr;
    void (*setBack)(QWidget*, long) = nullptr;
    long (*foreOf)(const QLabel*) = nullptr;
    void (*setFore)(QLabel*, long) = nullptr;
};

struct CaptureOptions {
    // Leaves out the dialogs under the root (separate windows).
    bool skipDialogs = false;
    // Also what only the program changes, for putting a whole window back: the places and the
    // palettes of the controls (a frame's colour reaches every control in it), the shown and
    // enabled states and the titles of the windows under the root (dialogs, pop-ups) and the
    // menu items of no name (plain submenus, separators, the controls' own). Not for a window
    // the user may resize meanwhile: its controls would go back to the places of its old size.
    bool wholeWindow = false;
    // With all four set, the colours of the controls too.
    ControlColours colours;
};

class ControlStates {
public:
    // Every control under `root` and every named menu item it owns, as `options` say.
    void capture(QWidget* root, const CaptureOptions& options = {});
    // Puts every captured value back without raising the controls' change handlers.
    void restore() const;
    // Puts `mark` in place of the captured mark of the menu item.
    void setCapturedMark(const QAction* item, bool mark);

private:
    struct Widget {
        QPointer<QWidget> w;
        bool hidden = false, disabled = false, isDefault = false;
        QVariant value;  // text, mark or current entry; invalid for a control that holds none
        QString editText;
        QString caption;    // of a button or a group box
        QStringList items;  // of a list
        QRect geometry;
        bool placed = false, coloured = false;
        long back = 0, fore = 0;
        QPalette palette;  // with `placed`
        bool autoFill = false;
        QString title;  // of a window, with `placed`
    };
    struct Action {
        QPointer<QAction> a;
        bool checked = false, visible = true, enabled = true;
        QString text;
    };
    std::vector<Widget> widgets_;
    std::vector<Action> actions_;
    ControlColours colours_;
};

// Makes Escape and the window's close button on `dialog` put back every control of it as it was
// when it was last shown, and hide it, without running the dialog's own buttons or handlers.
// With `colours` set, the colours of its controls go back too: a box marked red while the
// dialog was open is white again once its good text is back.
void GuardDialog(QDialog* dialog, const ControlColours& colours = {});
// Counts the showings of guarded dialogs; a moment to compare with in Dismissed.
long long DialogShowings();
// Whether the dialog was shown after the moment `since` (a DialogShowings value) and its last
// showing ended by Escape or by its close button.
bool Dismissed(const QDialog* dialog, long long since);

}  // namespace platform
