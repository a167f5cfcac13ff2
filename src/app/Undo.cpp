#include "app/Undo.h"

#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include "app/MainWindow.h"

namespace app {

namespace {
// The item whose click is being handled, when the click toggled its mark, and that mark before.
QPointer<QAction> gToggledItem;
bool gMarkBefore = false;
}  // namespace

void WatchMenuMarks(MainWindow& w)
{
    for (QAction* a : w.findChildren<QAction*>()) {
        if (a->objectName().isEmpty() || !a->isCheckable()) continue;
        // A click toggles the mark before the command's handlers run; this connection comes
        // after theirs, so the record ends with the command.
        QObject::connect(a, &QAction::toggled, &w, [a](bool on) {
            // A command may set the mark of its item again: the mark before the first toggle of
            // a run counts. One made by the program outside a click is forgotten once the events
            // are processed.
            if (gToggledItem == a) return;
            gToggledItem = a;
            gMarkBefore = !on;
            QTimer::singleShot(0, [] { gToggledItem = nullptr; });
        });
        QObject::connect(a, &QAction::triggered, &w, [] { gToggledItem = nullptr; });
    }
}

UndoOnDismiss::UndoOnDismiss(MainWindow& w)
    : w_(w),
      since_(platform::DialogShowings()),
      setupState_(w.SetupState),
      sphere_(w.Sphere),
      medium_(w.Medium),
      temperature_(w.Temperature)
{
    platform::CaptureOptions options;
    options.skipDialogs = true;
    controls_.capture(&w, options);
    if (gToggledItem) controls_.setCapturedMark(gToggledItem, gMarkBefore);
}

bool UndoOnDismiss::dismissed(const QDialog* dialog) const
{
    if (!platform::Dismissed(dialog, since_)) return false;
    controls_.restore();
    w_.SetupState = setupState_;
    w_.Sphere = sphere_;
    w_.Medium = medium_;
    w_.Temperature = temperature_;
    return true;
}

}  // namespace app
