#pragma once
// What the panel and the handlers of this folder share.
#include <QString>

#include "sizes/Samples.h"

class QWidget;

namespace platform {
class Canvas;
}

namespace app {
class MainWindow;
}

namespace sizes {

// The panel's box reaches this far left and right of its plot area (twips): room for the title
// and the last axis label.
constexpr double kPanelMarginLeft = 500, kPanelMarginRight = 380;
// Prints a caption of the panel at (x, y), in a smaller type where the panel is too narrow for
// it in the current one, so that it stays inside `room` twips.
void printFitted(platform::Canvas& c, double x, double y, const QString& text, double room);

// A sample count typed into a box, rounded; -1 when it is no 16-bit whole number.
int BoxCount(const QWidget* box);
// The median radius of the normal kinds from the size box and the size-entry mark.
double SampleRadiusMean(app::MainWindow& w);
// The samples the current boxes and dialogs describe (not yet stored in the window).
SampleSet CurrentSamples(app::MainWindow& w);

// The radius range of the file table as its reader set it (other kinds rewrite RadiusMin/Max).
struct FileBounds {
    double lo = 0, hi = 0;
};
FileBounds DistFileBounds(const app::MainWindow& w);
// Asks for the options and a ".dis" file and takes its table; false when no file was chosen or
// the file was refused (one message; the table, its name and bounds stay as they were).
bool ReadSizeDist(app::MainWindow& w);
// The "Data from file" branch of the panel.
void DrawFileTable(app::MainWindow& w);

}  // namespace sizes
