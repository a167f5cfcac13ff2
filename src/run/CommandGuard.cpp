// The last guard of the window's commands: whatever the checks before a run could not foresee
// (an allocation that fails deep inside a method) ends the command with one message instead of
// ending the program.
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <exception>
#include <new>
#include <stdexcept>
#include <utility>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/State.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "run/Run.h"

namespace run {

QString MemoryMessage() { return QStringLiteral("Not enough memory for this calculation"); }

void Guarded(app::MainWindow& w, const std::function<void()>& command)
{
    // The canvas keeps the rows a drawing changes (a command run from within another one, or one
    // the canvas had no memory to keep for, holds a shared copy of the picture instead).
    platform::Canvas& canvas = w.canvas();
    const bool kept = !canvas.KeepingPicture() && canvas.KeepPicture();
    QImage picture;
    if (!kept) picture = std::as_const(canvas).image();
    QString text;
    try {
        command();
        if (kept) canvas.ReleaseKeptPicture();
        return;
    } catch (const std::bad_alloc&) {
        text = MemoryMessage();
    } catch (const std::length_error&) {
        text = MemoryMessage();
    } catch (const std::exception& e) {
        text = QString::fromLocal8Bit(e.what());
        if (text.trimmed().isEmpty()) text = MemoryMessage();
    } catch (...) {
        text = MemoryMessage();
    }
    // The run did not end: its partial results are not the graph's, the previous picture stays
    // and the inputs can be changed again.
    if (kept) canvas.RestoreKeptPicture();
    else canvas.image() = picture;
    w.RunInProgress = false;
    w.PlotType = PlotNew;
    w.ErrorFlag = 1;
    w.SetupState = app::RecalcNeeded;
    w.RunSettingsWhole = false;
    app::ReleaseAllLocks(w);
    if (w.cmdStop) {
        w.cmdStop->setVisible(false);
        w.cmdStop->setEnabled(false);
    }
    if (w.txtProgress) w.txtProgress->setVisible(false);
    platform::dialogs().MsgBox(text, platform::vbOKOnly, QStringLiteral("Error"));
}

}  // namespace run
