#pragma once
// What the panel and the handlers of this folder share.
#include "sizes/Samples.h"

class QWidget;

namespace app {
class MainWindow;
}

namespace sizes {

// A sample count typed into a box, rounded; -1 when it is no 16-bit whole number.
int BoxCount(const QWidget* box);
// The median radius of the normal kinds from the size box and the size-entry mark.
double SampleRadiusMean(app::MainWindow& w);
// The samples the current boxes and dialogs describe (not yet stored in the window).
SampleSet CurrentSamples(app::MainWindow& w);

}  // namespace sizes
