#pragma once
// Graph-type and method selection: the set-up of the main window per graph and per method,
// the description texts of the current calculation, the size entry and the shared rules by
// which input handlers mark a recalculation or offer a redraw.
//
// Every routine takes the main window first and runs on the user-interface thread.

#include <QString>

namespace app {
class MainWindow;
}

namespace selection {

// ---- Graph list -------------------------------------------------------------------------
// Selection handler of the graph list: derives GraphType / GraphSubType from the list's text
// and sets the main window up for that graph. Returns at once while start-up
// fills the list (SetupState FillingGraphList).
void cboGraph_Click(app::MainWindow& w);
// Raised when the list's text changes; only calls cboGraph_Click.
void cboGraph_Change(app::MainWindow& w);

// ---- Method list ------------------------------------------------------------------------
// Selection handler of the method list: clears the window caption, runs TypeCalc and fits
// the window, its menus and dialogs to the method.
void cboType_Click(app::MainWindow& w);
// The methods no list offers ("Burgeroid", "Heiligenschein"): only a stored text (a results
// file) makes one the method, by putting it into the method list's text.
bool InNoMethodList(const QString& method);
// A stored method text into the method list: chosen when the list holds it; one of the methods
// no list offers is added to the list and chosen.
void SetMethodText(app::MainWindow& w, const QString& method);
void cboType_Change(app::MainWindow& w);

// ---- Description texts ------------------------------------------------------------------
// Rebuilds the window caption and the lines of the "Information" frame (lblDebyeRays,
// lblSphere, lblRI_Medium, lblWatts) and the short names Sphere / Medium; also rebuilds the
// Debye-order selection (RayP, RaySelected, RayCount) from the order box.
void DebyeLabel(app::MainWindow& w);

// ---- Size entry and option marks --------------------------------------------------------
void mnuRadius_Click(app::MainWindow& w);    // size box holds the radius (µm)
void mnuDiameter_Click(app::MainWindow& w);  // size box holds the diameter (µm)
void mnuRadiusX_Click(app::MainWindow& w);   // size box holds the size parameter x
void txtRadius_Change(app::MainWindow& w);
void txtRmax_Change(app::MainWindow& w);
void txtRstep_Change(app::MainWindow& w);
void txtAngle_Change(app::MainWindow& w);
// Toggles the "Information" frame; the button reads "Information OFF" while it is shown.
void cmdInfo_Click(app::MainWindow& w);
void mnuKeepParameters_Click(app::MainWindow& w);
void mnuConstantVolume_Click(app::MainWindow& w);
void mnuSize_Click(app::MainWindow& w);

// ---- Shared rules for input handlers ----------------------------------------------------
// Input-change rule, full form: QscaResult 0, SetupState RecalcNeeded, "Overplot" enabled,
// "Replot" hidden, "New plot" the default button, unless the inputs are the run's again
// (ResultsBackIfAsRun). With loadingGuard, nothing while a file loads.
void InputChangeRule(app::MainWindow& w, bool loadingGuard = false);
// A box typed back to what the results were computed with ("10" over "10"): they are the
// graph's again (SetupState GraphCurrent), with the Qsca of their run.
void ResultsBackIfAsRun(app::MainWindow& w);
// Range form: SetupState RecalcNeeded, "Overplot" enabled, "Replot" disabled but left visible.
void InputChangeRangeForm(app::MainWindow& w);
// Illumination form: SetupState RecalcNeeded, "Replot" disabled and hidden.
void InputChangeIlluminationForm(app::MainWindow& w);
// Display-change rule, "offer Replot" form: only while the graph matches the inputs
// (SetupState GraphCurrent), "Replot" enabled, shown and the default button in place of
// "New plot"; returns whether it was offered.
bool OfferReplotIfCurrent(app::MainWindow& w);
// Range-limit rule of the x-range boxes txtXmin / txtXmax (nothing while a file loads).
void RangeLimitRule(app::MainWindow& w);
// Before a graph that draws in "Watts/sq.m." marks that unit itself (its set-up, or a file of it
// read): the unit the user had is kept, for the intensity graph chosen after it to offer again.
void KeepUserIntensityUnit(app::MainWindow& w);

}  // namespace selection
