#pragma once
// Small conveniences for the controls of the main window and the dialogs, in the terms the
// program's code is written in: background colour numbers, list filling and selection, and the
// default button.

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class QAbstractButton;
class QAction;
class QComboBox;
class QDialog;
class QLabel;
class QObject;
class QPushButton;
class QWidget;

namespace app {

// The micro sign of unit texts ("µm").
inline const QString kMicro = QString(QChar(0xB5));

// Background colour of an input control (text box, list, option button) as a colour number
// (red + 256 green + 65536 blue). BackColorOf gives the last colour set, white (0xFFFFFF) when
// none was set.
void SetBackColor(QWidget* control, long colour);
long BackColorOf(const QWidget* control);
// Text colour of a caption (colour number); ForeColorOf gives black when none was set.
void SetForeColor(QLabel* label, long colour);
long ForeColorOf(const QLabel* label);

// Appends entries to a list without changing its text or selection and without raising its
// handlers (a list filled by code has no selection until one is chosen).
void AddItems(QComboBox* list, const QStringList& entries);

// Selects entry `index` as a user would: the text becomes the entry and the list's selection
// handlers run (also when the entry was already selected). A list's selection handler is
// connected to QComboBox::currentIndexChanged, which fires for both.
void SelectIndex(QComboBox* list, int index);
// Selects the entry of that text, or types the text when the list has no such entry.
void SelectText(QComboBox* list, const QString& text);

// The text of a text box, list or label, and setting it (raising the change handler when the
// text changes, as typing would).
QString TextOf(const QWidget* control);
void SetText(QWidget* control, const QString& text);

// The short forms every folder reads its controls with; a null control reads as unchecked,
// empty and 0. ValueOf is the text read by the box number rules (platform::Val).
bool IsChecked(const QAction* item);
bool IsChecked(const QAbstractButton* button);
// A menu entry is shown (the hidden "Special" menu is how the developer read-outs are switched on).
bool IsShown(const QAction* item);
double ValueOf(const QWidget* control);

// While one lives, the controls that TextOf, IsChecked and ValueOf read are listed in it: what a
// file or a report written meanwhile took from the window. One at a time (the innermost counts).
class ControlReads {
public:
    ControlReads();
    ~ControlReads();
    ControlReads(const ControlReads&) = delete;
    ControlReads& operator=(const ControlReads&) = delete;
    // The one listening now, or null.
    static ControlReads* current();
    // Every control read, each once, in the order of their first reading.
    std::vector<const QObject*> controls() const;
    void add(const QObject* control);

private:
    ControlReads* previous_;
    std::vector<const QObject*> read_;
};

// The setting a control holds as the readers see it: the text of a box or list, the mark and
// caption of a button, the mark of a menu item (a caption holds none: empty).
QString SettingOf(const QObject* control);
// The settings of every box, list, button and menu item of `root` and of the windows and dialogs
// under it, by control.
using ControlSettings = QHash<const QObject*, QString>;
ControlSettings SettingsOf(const QWidget* root);

// Makes `button` the default button (the one Enter presses); only one at a time per window.
void SetDefaultButton(QPushButton* button);
// What Enter does in `window`: presses the push button that has the focus, else the default
// button, when it is shown and enabled. False when no button was pressed.
bool PressDefaultButton(QWidget* window);

// A control of a dialog by its name, created (hidden) when the dialog does not hold one yet.
QComboBox* dialogList(QDialog* dialog, const QString& name);
QLabel* dialogLabel(QDialog* dialog, const QString& name);
QPushButton* dialogButton(QDialog* dialog, const QString& name);
QWidget* dialogControl(QDialog* dialog, const QString& name);

}  // namespace app
