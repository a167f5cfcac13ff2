#pragma once
// The module-level variables of the main window that results files and batch runs own.

#include <QString>

namespace files {

struct State {
    int LoadingFile = 0;  // 1 while a results or batch file sets the controls
    int SaveMode = 0;     // SaveKind: 1 results, 2 text report, 3 batch results, 4 volume, 5 convergence, 6 impulse
    QString SelectedFileName;  // the file chosen in the last file dialog
    int DialogCancelled = 0;   // 1 when the last file dialog ended without a file
};

}  // namespace files
