#pragma once
// The module-level variables of the main window that start-up, the hidden modes, the input
// lock, the angle grid and the plane-wave Mie series own.

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <vector>

#include "numerics/Mie.h"

namespace app {

// The values of the plane-wave Mie series that no other folder keeps: the coefficients of the
// last calculation (MieAn, MieBn by order 0 .. NTerms after the partial-wave masks; RecAn,
// RecBn of the last order summed), the limits of that series and the last "Partial" range.
struct MieState {
    numerics::MieCoefficients coefficients;
    int MaxOrder = numerics::kMieMaxOrder;
    int NStop = 0;
    int PartialNMin = 0;
    int PartialNMax = 0;
};

// SetupState: whether the graph on the window matches the inputs. The variable stays a number,
// like the other codes; code compares it with these names only.
enum RecalcState : int {
    GraphCurrent = 0,        // the graph matches the inputs
    RecalcNeeded = 1,        // an input changed, or a run is going
    FillingGraphList = 999,  // start-up is filling the graph list
};

struct State {
    // ---- recalculation state and validation
    int SetupState = GraphCurrent;  // a RecalcState
    int ErrorFlag = 0;              // 1: an input check failed or a long run was declined

    // ---- display measured at start-up (pixels)
    int ScreenWidthPx = 0;
    int ScreenHeightPx = 0;

    // ---- built-in data tables, filled once at start-up and read-only afterwards
    std::vector<float> EyeSensitivityTable;         // 0..88, 390 + 5i nm
    std::vector<float> SunSpectrumLee;              // 0..64, 380 + 5i nm
    std::vector<float> SunSpectrumWernand;          // 0..130, 350 + 5i nm
    std::vector<float> SunExtraterrestrial;         // 0..130, 350 + 5i nm
    std::vector<float> SunTransmittance;            // 0..130, 350 + 5i nm
    std::vector<float> MetalLambda;                 // rows 1..49 (row 0 unused, 0), micrometres
    std::vector<std::array<float, 2>> CopperIndex;  // rows 1..49: [0] n, [1] k
    std::vector<std::array<float, 2>> SilverIndex;
    std::vector<std::array<float, 2>> GoldIndex;
    std::vector<float> SilicaLambda;  // 0..100, micrometres
    std::vector<float> SilicaIndex;   // 0..100

    // ---- chromaticity locus read from "CIE_Wavelength.txt"
    int CieLocusCount = 0;               // highest index (N + 1 points); 0 until a valid file was read
    std::vector<double> CieLocusLambda;  // nm
    std::vector<double> CieLocusX;
    std::vector<double> CieLocusY;

    // ---- hidden developer modes
    std::array<int, 4> ExpertKeyTable{};  // key codes of the expert sequence, in typing order
    int ExpertKeyProgress = 0;            // keys of the sequence matched in a row (0..3)
    int ExpertModeState = 0;              // 2 once the expert mode is on
    int SpecialModeArmed = 0;             // 1 after the first step of the second mode's combination

    // ---- input lock: LockON / LockOFF pairs nest; only the outermost LockOFF releases
    int LockDepth = 0;
    // What the outermost LockON disabled besides the run's controls (the window's other inputs,
    // its menus but Help, the dialogs open then): the outermost LockOFF enables them again.
    std::vector<QPointer<QObject>> LockHeld;
    // The window was closed during a run and the run told to stop: it closes once the run ends.
    bool CloseAfterRun = false;

    // ---- start-up: set when start-up refused to run (number format); the program then ends
    bool EndRequested = false;

    // ---- settings file of the never-shown speed calibration
    QString CalibrationFlag;
    double CalibrationValue = 0;

    // ---- the last plane-wave Mie series
    MieState Mie;
};

}  // namespace app
