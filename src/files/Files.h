#pragma once
// Results files, batch runs and the common file dialogs.

#include <QString>

namespace app {
class ControlReads;
class MainWindow;
}  // namespace app

namespace files {

// File menu commands.
void mnuRead_Click(app::MainWindow& w);       // "Read previous results"
void mnuSave_Click(app::MainWindow& w);       // "Save results as ..."
void mnuSaveText_Click(app::MainWindow& w);   // "Save numerical results as text file"
void mnuOverplot_Click(app::MainWindow& w);   // "Overplot from file ..."
void mnuBatchFile_Click(app::MainWindow& w);  // "Batch file ....."

// Runs a chosen batch input file into a batch results file, one text report per calculation.
void Read_Batch(app::MainWindow& w);

// Called before every file dialog.
void BeforeFileDialog(app::MainWindow& w);

// The common open/save dialog: mode "load" or "save"; the chosen full path lands in
// SelectedFileName (default extension added by the name rule), a cancel sets DialogCancelled 1
// after the message "No file was selected".
void FileDialog(app::MainWindow& w, const QString& mode, const QString& title, const QString& description,
                const QString& pattern, const QString& defaultExt);
// The default-extension rule applied to a chosen name.
QString WithDefaultExtension(const QString& name, const QString& defaultExt);

// The open dialogs of the six kinds of input file.
void OpenResultsFile(app::MainWindow& w);
void OpenPictureFile(app::MainWindow& w);
void OpenSpectrumFile(app::MainWindow& w);
void OpenRefIndexFile(app::MainWindow& w);
void OpenSizeDistFile(app::MainWindow& w);
void OpenBatchFile(app::MainWindow& w);
void cmdSelectOpen_Click(app::MainWindow& w);

// The save dialog preset of the current SaveMode, and the save dispatcher.
void select_save_filename(app::MainWindow& w);
void SaveByMode(app::MainWindow& w);

// Whether every control in `reads` (what a results file or a report being written took from the
// window) still holds the setting the results on hand were computed and drawn with; when one
// does not, says so in one message and gives false: the file or report is not written.
bool SettingsAsDrawn(app::MainWindow& w, const app::ControlReads& reads);
// Whether the results on hand, though an input changed since they were computed, are those of
// every input the window holds now (a box typed and typed back, by the values a run reads): a
// redraw with the y axis and x range now shown draws them as a run of these inputs would. False
// while nothing needs a new plot, and for results that are not whole (stopped, refused, failed).
bool InputsAsRun(const app::MainWindow& w);
// Whether a control's setting then and now is the same to a run: the same text, or for a box
// (and a list one types into) the same number as a run reads it ("0.050" is "0.05").
bool SameSetting(const app::MainWindow& w, const QObject* c, const QString& kept, const QString& now);

// The results file: writes the current state to SelectedFileName; reads a chosen file back.
// Save_Data returns false (after its message) when nothing was written.
bool Save_Data(app::MainWindow& w);
void Read_File(app::MainWindow& w);
// Reads a results file from `path` without a dialog (the menu command's work after the dialog).
bool ReadResultsFrom(app::MainWindow& w, const QString& path);
// The line that marks the results of a calculation the user stopped, in a text report after
// its header and at the end of a results file.
inline constexpr const char* kStoppedMark = "Calculation stopped";

// The version code of the last results file read (0: none recognised).
int FileVersion();

// Closes every file the program holds open (results, reports, batch and data files); run when
// the main window closes and by the "Exit" commands.
void CloseAllFiles(app::MainWindow& w);
// A batch going on ends after the calculation going on: no further calculation of it starts and
// no further results file is opened.
void StopBatchAfterCalculation(app::MainWindow& w);

}  // namespace files
