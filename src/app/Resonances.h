#pragma once
// The window side of the Mie-resonance finder: the resonance list of the main window, the
// search over the displayed size range with the settings of dlogResonance and the partial-wave
// dialog, and the tick-and-label marks it draws on the graph.

#include <vector>

class QLineEdit;

namespace numerics {
struct ResonanceSearch;
}

namespace app {

class MainWindow;

// The resonance list: five parallel arrays, indices 0 .. at least 100; entry 0 is never used,
// entries 1, 2, ... in the order found (TE by order then mode, then TM). Every search clears it.
// ResonanceR121 is written only for entries that received a labelled mark.
struct ResonanceList {
    std::vector<double> ResonanceX;
    std::vector<double> ResonanceOrder;
    std::vector<double> ResonanceMode;
    std::vector<double> ResonanceR121;
    std::vector<int> ResonanceKind;  // 0 TE, 1 TM
    int count = 0;                   // entries filled by the last search
};
inline constexpr int kResonanceListSize = 100;

// The main window's resonance list (kept with the window for its whole life).
ResonanceList& Resonances(MainWindow& w);

// The "Max L" box of the partial-wave dialog, which shows the resonance dialog's mode limit.
QLineEdit* PartialLmaxBox(MainWindow& w);

// The search settings as the window holds them: relative index RelIndexReal/RelIndexImag, the
// displayed range XMin..XMax, NTerms orders, the mode limit, the criterion and the
// polarisations of cboPol and the partial-wave dialog. Copies the mode limit into the
// partial-wave dialog as the search does.
numerics::ResonanceSearch ResonanceSettings(MainWindow& w);

// Finds the resonances in the displayed size range, refills the resonance list and marks every
// resonance on the graph (a labelled tick on the size axis, or the blue bar across the curve of
// a polar amplitude plot for TE). Runs under the input lock and yields once after each labelled
// mark. The line-graph display calls it after the "Yes" of dlogResonance, for the upper panel.
void MarkResonances(MainWindow& w);

}  // namespace app
