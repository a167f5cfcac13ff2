#pragma once
// The line graphs: axis scaling, the graph frame, series plotting, the line-graph display,
// line colours and styles, graph sizes and backgrounds, the legend strip, and the display-option
// handlers. Every routine takes the main window first and works on its
// controls, menu marks and state; coordinates are twips on the main window's drawing surface.

#include <QString>

#include <array>
#include <vector>

#include "numerics/ScatteringMethod.h"

namespace app {
class MainWindow;
}
namespace platform {
class CanvasWidget;
}

namespace graph {

// ---- Axis scaling and tick labels -------------------------------------------------------
// Tick step n3, range rounded to three significant digits n4 and label interval n5 for the axis
// range x1..x2 (x2 > x1; otherwise all three are 0).
void GridxStep(double& x1, double& x2, double& n3, double& n4, double& n5);
void GridxStep(app::MainWindow& w, double& x1, double& x2, double& n3, double& n4, double& n5);
// Top of the y axis for the data maximum y2max, written into y2t (y2max may be replaced).
void GridYmax(app::MainWindow& w, double& y2max, double& y2t);
// Bottom of the y axis for the data minimum y1min, written into y1t (y1min may be replaced).
void GridYmin(app::MainWindow& w, double& y1min, double& y1t);
// The label text of one tick value with the given number of decimals.
QString TickLabelText(double value, double decimals);
inline QString TickLabelText(app::MainWindow&, double value, double decimals) { return TickLabelText(value, decimals); }
// Draw the tick stored in TickValueX/TickPosX (resp. TickValueY/TickPosY) with its label.
void GridXLabel(app::MainWindow& w);
void GridYLabel(app::MainWindow& w);

// ---- Graph frame -------------------------------------------------------------------------
// Erases as the graph needs, paints the plot area and draws the rectangular or polar frame with
// axes, ticks, labels, grid lines, titles and logo. x1 and y1 may be written back (snap to zero,
// 0 on a logarithmic axis).
void DrawGraphFrame(app::MainWindow& w, double& xMin, double& xMax, double& yMin, double& yMax, double& x1, double& x2,
                    double& y1, double& y2);
// The logo label's font size, colour, position and visibility as the frame sets them.
void PlaceLogo(app::MainWindow& w, double left, double top, double right, double bottom);

// ---- Series plotting and the line-graph display -----------------------------------------
// Draws the series e7 from point n1 to n2 into the rectangle for the axis ranges x1..x2, y1..y2.
// The caller sets the drawing colour, PlotCurve and OverlayPass first. With "FFT" checked n1 and
// n2 are replaced from the frequency limits; with AxesMode 1 x1 becomes 0.
void Plot(app::MainWindow& w, int& n1, int& n2, const std::vector<double>& e7, double& xMin, double& xMax, double& yMin,
          double& yMax, double& x1, double& x2, double& y1, double& y2);
// Draws the current line graph from its first, second and third series.
void Display(app::MainWindow& w, std::vector<double>& e41, std::vector<double>& e42, std::vector<double>& e43);

// ---- Line colours and styles -------------------------------------------------------------
// Sets the drawing colour to the main colour, CurveColour to the companion colour and
// LineRed/LineGreen/LineBlue from the checked "Plot line colours" item.
void LineColour(app::MainWindow& w);
void PlotLineColour(app::MainWindow& w);
void PlotLineStyle(app::MainWindow& w);
void PlotDrawWidth(app::MainWindow& w);
void mnuTrueColour_Click(app::MainWindow& w);
void mnuBlackLine_Click(app::MainWindow& w);
void mnuGreyLine_Click(app::MainWindow& w);
void mnuRedLine_Click(app::MainWindow& w);
void mnuGreenLine_Click(app::MainWindow& w);
void mnuBlueLine_Click(app::MainWindow& w);
void mnuYellowLine_Click(app::MainWindow& w);
void mnuCyanLine_Click(app::MainWindow& w);
void mnuMagentaLine_Click(app::MainWindow& w);
void mnuMoreColours_Click(app::MainWindow& w);
void mnuSolid_Click(app::MainWindow& w);
void mnuDot_Click(app::MainWindow& w);
void mnuDash_Click(app::MainWindow& w);
void mnuDrawWidth0_Click(app::MainWindow& w);
void mnuDrawwidth1_Click(app::MainWindow& w);
void mnuDrawwidth2_Click(app::MainWindow& w);
// The colour number of palette button `index` (0..48) of dlogPlotColour.
long PaletteColour(int index);

// ---- Graph size, background, logo and grid lines ----------------------------------------
void mnuVLarge_Click(app::MainWindow& w);
void mnuLarge_Click(app::MainWindow& w);
void mnuMedium_Click(app::MainWindow& w);
void mnuSmall_Click(app::MainWindow& w);
void mnuSizeVariable_Click(app::MainWindow& w);
void mnuSizeSpecial_click(app::MainWindow& w);
void Form_Resize(app::MainWindow& w);
void BackgroundColour(app::MainWindow& w);
void mnuDefault_Click(app::MainWindow& w);
void mnuWhite_Click(app::MainWindow& w);
void mnuGrey_Click(app::MainWindow& w);
void mnuBlack_Click(app::MainWindow& w);
void mnuLogoPositionTL_Click(app::MainWindow& w);
void mnuLogoPositionTR_Click(app::MainWindow& w);
void mnuLogoPositionBL_Click(app::MainWindow& w);
void mnuLogoPositionBR_Click(app::MainWindow& w);
void mnuHideLogo_Click(app::MainWindow& w);
void mnuMajorGridX_Click(app::MainWindow& w);
void mnuMinorGridX_Click(app::MainWindow& w);
void mnuMajorGridY_Click(app::MainWindow& w);
void mnuMinorGridY_Click(app::MainWindow& w);

// ---- Legend strip and overlays ------------------------------------------------------------
// The legend strip above the graph (and the Gaussian-beam caption).
void PolarLabel(app::MainWindow& w);
// The numeric results of the run printed on the graph while "Visible data" is checked.
void VisibleData(app::MainWindow& w);
// View > "Visible data": reverses the mark and, with one sphere, draws or erases the overlay.
void mnuDataVisible_Click(app::MainWindow& w);

// ---- Replot and the display-option handlers ----------------------------------------------
// "Replot": redraws the stored results with the current display settings.
void cmdReplot_Click(app::MainWindow& w);
// The box of the internal-field picture shown at its place, as large as the drawing area lets
// the whole picture be (one pixel per grid point at most); its picture keeps its 601 x 601 grid
// points. ClearFieldPicture also clears the picture to black. Both give nothing when the window
// has no such box.
platform::CanvasWidget* PlaceFieldPicture(app::MainWindow& w);
platform::CanvasWidget* ClearFieldPicture(app::MainWindow& w);
// The curve set a sweep of `family` shows: a sweep over a size distribution and the scattered
// power keep theirs in the second set (Curve4 to Curve6), the other sweeps in the first.
std::array<std::vector<double>*, 3> SweepCurves(app::MainWindow& w, int family, bool disperse);
// Whether the angle graph of one wavelength is drawn from the curves derived from its
// intensities (Curve4 to Curve6: the phase function, watts, cross-sections, the cumulative
// distribution, and the intensities in "Watts/sq.m."), not from the intensities themselves.
bool AngleGraphDrawsDerived(const app::MainWindow& w);
// The factor P / R^2 x scale / k^2 of the incident-light dialog (0 for a distance of 0).
double IncidentFactor(app::MainWindow& w, double scale);
// Whether the intensity graph on screen is drawn in two panels: the intensities above (Curve1 to
// Curve3), below the phases of the amplitudes ("Intensity + Phase", Curve4 to Curve6) or the
// degree of linear polarisation ("Intensity + Polarisation", Curve4).
bool DrawnInTwoPanels(const app::MainWindow& w);
// The curve set the line graph on screen is drawn from (the upper panel of two).
std::array<std::vector<double>*, 3> ShownCurves(app::MainWindow& w);
// The scattering-matrix graph and the Debye-analysis dot plot.
void Mueller(app::MainWindow& w);
// The Debye analysis up to term nt2 from the amplitudes as the driver stores them (entry 0 the
// whole series, entry p + 1 term p); the colour of entry nt by the dialog's colour rule.
void PlotDots(app::MainWindow& w, double nt2, numerics::AmplitudeArray& S3, numerics::AmplitudeArray& S4, double y1,
              double y2);
void PlotDotColours(app::MainWindow& w, double nt);
// The colour rule itself for entry nt of an analysis up to n2; the sector (0 .. 11) of a phase
// in degrees; the highest amplitude band of the sector sums.
long DebyeDotColour(double nt, double n2, bool repeated, bool logColours);
int DebyeSector(double phase, bool relative);
int DebyeBandCount(bool logScale, double y1, double y2);
// The three ways a display change takes effect.
void OfferReplot(app::MainWindow& w);     // "Replot" enabled, visible and the default button
void RequireNewPlot(app::MainWindow& w);  // "New plot" the default button
void HideReplot(app::MainWindow& w);      // "Replot" disabled and hidden
void optLog_Click(app::MainWindow& w);
void optLinear_Click(app::MainWindow& w);
void optXLinear_Click(app::MainWindow& w);
void optXLog_Click(app::MainWindow& w);
void cboStep_Change(app::MainWindow& w);
void cboYmax_Change(app::MainWindow& w);
void cboYmin_Change(app::MainWindow& w);
void cboYmax_Click(app::MainWindow& w);
void cboYmin_Click(app::MainWindow& w);
void cboPol_Click(app::MainWindow& w);
void txtXmin_Change(app::MainWindow& w);
void txtXmax_Change(app::MainWindow& w);
void mnuAverage_Click(app::MainWindow& w);
void mnuInterpolate_Click(app::MainWindow& w);
void mnuNormalised_Click(app::MainWindow& w);
void mnuXStepLog_Click(app::MainWindow& w);
void mnuPolarPlot_Click(app::MainWindow& w);
void mnuAmpPhase_Click(app::MainWindow& w);
void mnuIntPol_Click(app::MainWindow& w);
void cboYmax_Scroll(app::MainWindow& w);
void cboYmin_Scroll(app::MainWindow& w);
void cboStep_Click(app::MainWindow& w);
void mnuS1S2_Click(app::MainWindow& w);
void mnuShowData_Click(app::MainWindow& w);

// ---- Display-option dialogs ----------------------------------------------------------------
void dlogAverage_txtAverage_Change(app::MainWindow& w);
void dlogAverage_OKButton_Click(app::MainWindow& w);
void dlogIncident_OKButton_Click(app::MainWindow& w);
void dlogIncident_CancelButton_Click(app::MainWindow& w);
void dlogIntensity_OKButton_Click(app::MainWindow& w);
void dlogIntensity_CancelButton_Click(app::MainWindow& w);
void dlogTwoAngle_OKButton_Click(app::MainWindow& w);
void dlogTwoAngle_CancelButton_Click(app::MainWindow& w);

// ---- Polar plot zoom and the mouse on the graph ----------------------------------------------
void mnuZoom_Click(app::MainWindow& w);
void dlogZoom_OKButton_Click(app::MainWindow& w);
void dlogZoom_CancelButton_Click(app::MainWindow& w);
// Mouse events of the drawing surface: button and Shift codes as the surface gives them,
// x and y in twips (Form_MouseDown may change the caller's x while mapping a map click).
void Form_MouseDown(app::MainWindow& w, int button, int shift, float& x, float& y);
void Form_MouseMove(app::MainWindow& w, int button, int shift, float x, float y);
void Form_MouseUp(app::MainWindow& w, int button, int shift, float x, float y);

}  // namespace graph
