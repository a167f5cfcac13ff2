// Batch runs are not built yet: their File menu command says so, and the calls made by other
// code do what those callers rely on.
#include "files/Files.h"

#include "app/MainWindow.h"
#include "platform/Dialogs.h"

namespace files {

namespace {
void notAvailable()
{
    platform::dialogs().MsgBox(QStringLiteral("Batch runs are not available in this version."), platform::vbOKOnly,
                               QStringLiteral("Option not available"));
}
}  // namespace

void mnuBatchFile_Click(app::MainWindow&) { notAvailable(); }  // TODO(subsystem 14)

// No reader or writer keeps a file open between events yet.
void CloseAllFiles(app::MainWindow&) {}  // TODO(subsystem 14)

}  // namespace files
