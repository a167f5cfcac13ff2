#pragma once
// The mouse on the graph: read-out texts, the zoom hook-up, and the routines the click
// dispatcher hands to (chromaticity selection, map read-out, impulse-response window).

#include <QDialog>
#include <QString>

#include "graph/ImpulseWindow.h"

#include <vector>

class QComboBox;
class QLineEdit;

namespace app {
class MainWindow;
}
namespace platform {
class Canvas;
}

namespace graph {

// One printed line of a read-out: the text and its top-left corner in twips.
struct ReadoutLine {
    QString text;
    double x = 0;
    double y = 0;
};

// The three lines of an angle-graph read-out anchored at (x, y): "Angle: " with the angle
// rounded to two decimals and the degree sign at (x + 100, y - 600), then "Pol 1: " and
// "Pol 2: " with the two values in scientific form at y - 400 and y - 200.
std::vector<ReadoutLine> AngleReadoutLines(double x, double y, double angle, double y1, double y2);

// The lines of an efficiency or x-scan read-out for graph family `family`, sub-type `subType`,
// anchored at (x, y): the x line at y - 600 (label, value, unit) and up to three value lines at
// y - 400, y - 200 and y. Families and sub-types without a text give fewer (or no) lines.
std::vector<ReadoutLine> ScanReadoutLines(int family, int subType, double x, double y, double a, double y1, double y2,
                                          double y3);

// Prints each line at its position (each ending its line) in `colour`.
void PrintReadout(platform::Canvas& c, const std::vector<ReadoutLine>& lines, long colour);

// The read-outs themselves (x, y in twips); each returns the lines it printed (none when the
// click printed nothing).
std::vector<ReadoutLine> AngleReadout(app::MainWindow& w, float x, float y);
std::vector<ReadoutLine> ScanReadout(app::MainWindow& w, float x, float y);
void ImpulseAnglePick(app::MainWindow& w, float y);
void ZoomHandOff(app::MainWindow& w, float x, float y);

// Connects "Zoom" and the zoom dialog's buttons.
void connectZoom(app::MainWindow& w);

// ---- handed to routines built elsewhere in this folder --------------------------------------
// Chromaticity-diagram selection: press, pointer movement and release.
void CieSelectionPress(app::MainWindow& w, int button, float x, float y);
void CieSelectionMove(app::MainWindow& w, int button, float x, float y);
void CieSelectionRelease(app::MainWindow& w, int button, float x, float y);
// Two-variable map read-out (may move the caller's x into the first map panel).
void MapReadout(app::MainWindow& w, int button, float& x, float& y);

}  // namespace graph
