// A command that opens a settings dialog often marks its choice on the window first (a menu
// item ticked, a caption written). When the user leaves the dialog with Escape or its close box,
// the window goes back to what it showed before the command.
#pragma once

#include <QString>

#include "platform/ControlStates.h"

class QDialog;

namespace app {

class MainWindow;

// Keeps, while a menu item's command runs, the mark the item had before its click toggled it,
// so that an undo puts back the mark the user saw.
void WatchMenuMarks(MainWindow& w);

class UndoOnDismiss {
public:
    // Takes the window's controls, menu marks, default button, recalculation state and material
    // names now.
    explicit UndoOnDismiss(MainWindow& w);
    // True when the dialog's last showing ended by Escape or its close box; the window has then
    // been put back and the command should end.
    bool dismissed(const QDialog* dialog) const;

private:
    MainWindow& w_;
    platform::ControlStates controls_;
    long long since_;
    int setupState_;
    QString sphere_, medium_;
    float temperature_;
};

}  // namespace app
