#pragma once
// The module-level variables of the main window that this folder owns.
#include <string>
#include <vector>

#include "timedomain/Pulse.h"
#include "timedomain/TimeDelay.h"

namespace timedomain {

struct State {
    int ImpulseAxisMode = 0;  // 0 no usable pulse, 1 pulse ready, 2 after an impulse run
    int FftPoints = 0;        // time samples of an impulse run, or N of the last spectrum
    int FftPointsUsed = 0;    // N of the spectrum on screen: places the bins of the line graph
    // The spectra of the last line-graph transform (perpendicular, parallel, unpolarised), bins
    // 0 .. FftPointsUsed; reduced to one element when the Fourier dialog closes.
    std::vector<double> ImpulseArray5, ImpulseArray6, ImpulseArray7;
    int ImpulseFirstIndex = 0, ImpulseLastIndex = 0;
    float ImpulseFactor = 0;   // when positive: the largest upper scan limit (fs) of an impulse response
    double TimeStep = 0;       // time step (fs) of the impulse response
    int ImpulseReady = 0;      // 1 once an impulse run has finished
    int ImpulseMapPoints = 0;  // N of the time response the maps hold (0: none, or a stopped run)
    double PulseDuration = 0;  // seconds
    std::string PulseShape;
    int PulseCutoffDB = 0;
    // The last pulse computed, with its own samples, spectrum and length: the Fourier tools
    // never write here, so an impulse run always reads the pulse the dialog shows.
    timedomain::Pulse ImpulsePulse;

    // The ray delays of the last "Geometrical optics" run, drawn over the impulse-response map;
    // empty before the first run.
    timedomain::RayDelayTable DelayTable;
    int DelayTickInterval = 100;  // rays between ticks along the delay curve
    // Whether the map shows the overlay of DelayTable, and the gap it was drawn with: a new gap
    // first takes that overlay away so the map never holds two versions of it.
    bool DelayOverlayShown = false;
    double DelayOverlayGap = 0;
    bool TimePlotRunning = false;
    int ConvolvedRows =
        0;  // rows of both maps convolved so far by the convolution with the pulse (F11)  // a traced run serves the event loop: no second run meanwhile
};

}  // namespace timedomain
