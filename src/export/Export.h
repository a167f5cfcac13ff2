#pragma once
// The text reports of the computed results. Each writer takes its file name from
// SelectedFileName; a write that fails says so in one message and leaves any earlier file whole.

#include "export/Report.h"

class QString;

namespace app {
class MainWindow;
}

namespace exporter {

// The whole text report of the graph on screen (SaveMode 2).
void Save_Text(app::MainWindow& w);
// The main part of the report: header, method, graph, parameters and the graph's table, appended
// to the report being written (a batch run appends one per calculation).
void Save_Text1(app::MainWindow& w, ReportText& report);
// The further tables of a report saved from the File menu, then the report is written to
// SelectedFileName. False when the file could not be written (the message has been shown).
bool Save_Text2(app::MainWindow& w, ReportText& report);
// With "Save all?" ticked in the pulse dialog: the pulse's samples and spectrum, added to a report.
void PulseTable(app::MainWindow& w, ReportText& report);
// The "Vol:" report (SaveMode 4).
void save_Volume(app::MainWindow& w);
// The Gaussian-beam convergence report (SaveMode 5).
void Save_MieGConv(app::MainWindow& w);

// The impulse-plot report of the response at the impulse window's angle (SaveMode 6): the first
// refuses when there is no response and asks for the file, the second writes it.
void Save_ImpulsePlot1(app::MainWindow& w);
void Save_ImpulsePlot2(app::MainWindow& w);

// Writes `report` to `path` through a temporary file; on failure one message box, false.
bool WriteReport(const ReportText& report, const QString& path);

}  // namespace exporter
