// Results files and batch runs are not built yet: the File menu commands say so, and the calls
// made by other code do what those callers rely on.
#include "files/Files.h"

#include "app/MainWindow.h"
#include "platform/Dialogs.h"

namespace files {

namespace {
void notAvailable()
{
    platform::dialogs().MsgBox(QStringLiteral("Results files and batch runs are not available in this version."),
                               platform::vbOKOnly, QStringLiteral("Option not available"));
}
}  // namespace

void mnuRead_Click(app::MainWindow&) { notAvailable(); }  // TODO(subsystem 14)

void mnuSave_Click(app::MainWindow& w)  // TODO(subsystem 14)
{
    w.SaveMode = 1;
    notAvailable();
}

void mnuSaveText_Click(app::MainWindow& w)  // TODO(subsystem 14)
{
    w.SaveMode = 2;
    notAvailable();
}

// The overplot protocol stays as callers rely on it (flag set while the file is read, plot
// mode 2 afterwards); there is no reader yet, so nothing is drawn.
void mnuOverplot_Click(app::MainWindow& w)  // TODO(subsystem 14)
{
    w.OverplotFlag = 1;
    notAvailable();
    w.PlotType = 2;
    w.OverplotFlag = 0;
}

void mnuBatchFile_Click(app::MainWindow&) { notAvailable(); }  // TODO(subsystem 14)

void BeforeFileDialog(app::MainWindow&) {}

// No reader or writer keeps a file open between events yet.
void CloseAllFiles(app::MainWindow&) {}  // TODO(subsystem 14)

}  // namespace files
