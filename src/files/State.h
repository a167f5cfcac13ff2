#pragma once
// The module-level variables of the main window that results files and batch runs own.

#include <QString>

namespace files {

struct State {
    int LoadingFile = 0;  // 1 while a results or batch file sets the controls
    int SaveMode = 0;     // SaveKind: 1 results, 2 text report, 3 batch results, 4 volume, 5 convergence, 6 impulse
    QString SelectedFileName;  // the file chosen in the last file dialog
    int DialogCancelled = 0;   // 1 when the last file dialog ended without a file

    // The batch run in progress.
    QString BatchPath;                // the batch input file (name without folder)
    QString BatchOutPath;             // the batch results file being written
    int BatchFileVersion = 0;         // 3403, 4100 or 4200 from the header line
    int BatchFileList = 0;            // 1 while a list of batch files runs
    bool BatchRunning = false;        // from the choice of the input file to the end of the run
    bool BatchStopRequested = false;  // the run ends after the calculation going on
};

}  // namespace files
