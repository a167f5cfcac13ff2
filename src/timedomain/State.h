#pragma once
// The module-level variables of the main window that this folder owns.
namespace timedomain {

struct State {
    int ImpulseAxisMode = 0;  // 0 no usable pulse, 1 pulse ready, 2 after an impulse run
    int FftPoints = 0;        // time samples of an impulse run
    int ImpulseFirstIndex = 0, ImpulseLastIndex = 0;
    float ImpulseFactor = 0;  // when positive: the largest upper scan limit (fs) of an impulse response
    double TimeStep = 0;      // time step (fs) of the impulse response
};

}  // namespace timedomain
