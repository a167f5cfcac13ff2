#pragma once
// Start-up of the main window, the hidden developer modes and keyboard commands, numeric entry
// parsing, the input lock around long operations, the angle grid of fixed-angle scans and the
// program commands (exit, About, help, "Restore defaults").

#include <QChar>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace app {

class MainWindow;

// ---- start-up
// The main window's load handler: runs once, after the window has been constructed (main.cpp
// calls it; tests call it explicitly). When the locale writes decimals with a comma it shows
// its message and sets EndRequested; the caller then ends the program.
void Form_Load(MainWindow& w);

// Places the band of controls above the graph (the main window's constructor calls it after
// every subsystem has set up its own controls).
void layoutMainWindow(MainWindow& w);
// Puts the "Information" frame's left edge at `leftTwips`; its labels and every control of the
// band to its right move with it (a wide display has room for the frame further right).
void placeInformationFrame(MainWindow& w, double leftTwips);
// Puts the band's controls that the graph set-up shows, hides or moves back in their places:
// the sphere frame's rows, the second range frame and the lines of "Information".
void placeGraphControls(MainWindow& w);
// The room (twips) the band leaves for the size-distribution panel: from the right of the graph
// frame to the next column of controls. `hidesInformation` when the panel can have its room only
// where the "Information" frame stands, which then gives way while the panel is shown.
struct PanelPlace {
    double left = 0, right = 0;
    bool hidesInformation = false;
};
PanelPlace distributionPanelPlace(const MainWindow& w);

// The display check: measures the display, warns on small displays (hides "Visible data" for
// the warning). Never stops start-up.
void DisplayCheck(MainWindow& w);
// The number-format check: writes 0.1 into cboStep with the locale's decimal symbol and reads it
// back; false (after its message) when the locale does not write a point.
bool NumberFormatCheck(MainWindow& w);

// The built-in tables, in start-up order.
void FillSpectralTables(MainWindow& w);
void FillMaterialTables(MainWindow& w);

// The two data files of the program folder.
void ReadSellmeierNames(MainWindow& w, const QString& path);
void ReadCieLocus(MainWindow& w, const QString& path);

// Platform values that tests may replace (display size in pixels, locale decimal symbol).
struct StartupEnvironment {
    std::optional<QSize> displaySize;
    std::optional<QChar> decimalSymbol;
    std::optional<QString> programFolder;
};
StartupEnvironment& startupEnvironment();
QSize displaySize();
QChar decimalSymbol();
QString programFolder();

// ---- the window's key handler (key preview): expert sequence, second hidden mode, "M",
// F11 on the impulse response, "Q" after a rubber-band selection on the chromaticity diagram.
void Form_KeyDown(MainWindow& w, int& KeyCode, int& Shift);
// The two letters of the second mode's combination (pressed with Shift alone).
constexpr int SpecialKeyFirst = 83;   // "S"
constexpr int SpecialKeySecond = 80;  // "P"

// ---- numeric entry: reads the number in a text box or editable list, tidies the box's text.
// Value on entry: 1 = a negative entry is an error under plane-wave illumination. NError on
// entry: the range mode (100 > 0, 101 >= 0, 102 <= 0, 103 < 0, other: any); on return 0
// accepted, 1 rejected (box red, one message naming the box by EntryName and what it takes).
// A shown box must hold one number (platform::HoldsNumber); "-0" is 0, not a negative entry.
void getval(MainWindow& w, QWidget* box, double& Value, int& NError);
// The message of an entry that no calculation can take.
inline const QString kIncorrectEntry = QStringLiteral("    The red highlighted data entry is incorrect.    ");
// Turns the box red (when there is one) and shows `text` with the title "Input error"; true, so
// that a check can `return RefuseEntry(...)`.
bool RefuseEntry(QWidget* box, const QString& text = kIncorrectEntry);
// Whether the box is shown when its window is: a hidden box takes no part in the current graph.
bool ShownToUser(const QWidget* box);
// A shown box whose text is not one number a calculation can take (empty, letters, "NaN", "inf",
// beyond the range of doubles, characters after the number), which its reader would take as 0,
// infinity or its leading number: refused with NumberFault of its EntryName, true.
bool RefusedAsNoNumber(QWidget* box);
// What is wrong with a box that holds no such number, said of `what` (for example "The radius of
// the core"): it is empty, it is not a number, its number is beyond the range of numbers, or
// more than a number is typed.
// Empty when the box holds a number.
QString NumberFault(const QWidget* box, const QString& what);
// The name the messages give a box ("The radius", "The half-width w0 of the beam"), kept on the
// box; a box with none is called "The red highlighted entry".
inline constexpr const char* kEntryNameProperty = "entryName";
void NameEntry(QWidget* box, const QString& name);
QString EntryName(const QWidget* box);
// Names the number boxes of the main window and of the dialogs.
void NameEntries(MainWindow& w);

// ---- input lock around every long operation. Pairs nest: an inner LockOFF does not release
// an outer lock; a LockOFF without a lock is harmless.
void LockON(MainWindow& w);
void LockOFF(MainWindow& w);
// The run's inputs and command buttons and "Simulation" as they stand, enabled and shown or not:
// LockOFF gives them back by the rules of the graph shown, which a lock that ended with nothing
// run (the estimate's probes before a declined run) must not do over the graph still on screen.
struct RunControlMark {
    QWidget* control;
    bool enabled, shown;
};
std::vector<RunControlMark> RunControlMarks(MainWindow& w);
void RestoreRunControls(const std::vector<RunControlMark>& marks);
// Releases whatever locks are held (end of a run that may have left pairs open).
void ReleaseAllLocks(MainWindow& w);
bool Locked(const MainWindow& w);
// A run (New plot, Overplot, a batch point) or a long redraw goes on: the lock holds the window.
bool RunOrRedrawGoing(const MainWindow& w);
// A key pressed while a run goes on that is the key of an item of a menu the lock holds: refused
// with RunGoingMessage, true; Exit's key closes the window, which asks to stop the run first.
// False for any other key (Help's and "Stop calculation"'s stay with their items).
bool KeyDuringRun(MainWindow& w, const QKeyEvent& key);
QString RunGoingMessage();
// A command that must not meet a run (it would read or write what the run is changing): while a
// run or a long redraw goes on it is refused with RunGoingMessage, true; false otherwise.
bool RefusedDuringRun(MainWindow& w);
// Whether the window may close now. During a run the user is asked, as "Stop calculation"
// asks; on Yes the run is stopped and the window closes once the run has ended.
bool ReadyToClose(MainWindow& w);
// After a run or a batch has ended: a window the user closed during it goes now.
void CloseOnceRunEnded(MainWindow& w);

// ---- the coarsest angle grid (N + 1 points per 90 degrees, N <= 180001) that holds the angle
// of txtAngle: sets PointsPer90, AngleStep, SelAngleFirst, SelAngleLast. When no grid holds it,
// txtAngle turns red, a message is shown, the stop request is raised (PlotType 4) and false is
// returned: the run must not go on with the previous grid.
bool AngleDelta(MainWindow& w);
// The search itself: true and N and the grid index when a grid holds theta (degrees).
bool FindAngleGrid(double theta, int& n, int& index);

// ---- program commands
void cmdDefault_Click(MainWindow& w);  // "Restore defaults"
void cmdExit_Click(MainWindow& w);     // "Exit" button
void mnuExit_Click(MainWindow& w);     // File > "Exit"
void Form_Unload(MainWindow& w);       // closing the window: open files are closed first
void mnuAbout_Click(MainWindow& w);
void mnuHelp1_Click(MainWindow& w);  // Help > "Introduction" (F1)
void mnuHelpContents_Click(MainWindow& w);
void ShowHelpFile(MainWindow& w);
QString helpFilePath();             // the program folder's help file
void iniFileUpdate(MainWindow& w);  // writes "Orvalis.ini" in the current folder
void dlogCalibration_cmdYes_Click(MainWindow& w);
void dlogCalibration_cmdLater_Click(MainWindow& w);
void dlogCalibration_cmdNever_Click(MainWindow& w);

// Program version shown by the About box.
inline constexpr const char* ProgramVersion = "1.0";

}  // namespace app
