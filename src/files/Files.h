#pragma once
// Results files, batch runs and the common file dialogs.

namespace app {
class MainWindow;
}

namespace files {

// File menu commands.
void mnuRead_Click(app::MainWindow& w);       // "Read previous results"
void mnuSave_Click(app::MainWindow& w);       // "Save results as ..."
void mnuSaveText_Click(app::MainWindow& w);   // "Save numerical results as text file"
void mnuOverplot_Click(app::MainWindow& w);   // "Overplot from file ..."
void mnuBatchFile_Click(app::MainWindow& w);  // "Batch file ....."

// Called before every file dialog.
void BeforeFileDialog(app::MainWindow& w);

// Closes every file the program holds open (results, reports, batch and data files); run when
// the main window closes and by the "Exit" commands.
void CloseAllFiles(app::MainWindow& w);

}  // namespace files
