#pragma once
// The "Visible data" overlay as a list of texts: what VisibleData erases and prints, computed
// from the window's results and settings without drawing, so that it can be checked line by line.

#include <QString>

#include <vector>

namespace app {
class MainWindow;
}

namespace graph {

// One printed line: its top-left corner in twips, its text and its colour number.
struct OverlayLine {
    double x = 0;
    double y = 0;
    QString text;
    long colour = 0;
};

struct OverlayPlan {
    bool draws = false;              // false: the window is left exactly as it is
    long eraseColour = 0;            // white under the "White" background, else the button face
    bool eraseEfficiencies = true;   // the efficiency lines below the graph are erased
    bool eraseUnderGraph = false;    // the strip under the graph is erased as well
    bool timingColumn = false;       // the timing column is filled again before the timings
    std::vector<OverlayLine> lines;  // in print order
};

OverlayPlan VisibleDataPlan(app::MainWindow& w);

}  // namespace graph
