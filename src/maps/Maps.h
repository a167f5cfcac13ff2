#pragma once
// Maps and Lee diagrams: the building blocks every map draws with (false-colour scales, the
// colour legend, the panel frame and axes, minor ticks), the three-panel maps of arrays that a
// caller fills, and the services the calculation drivers call.
//
// Drawing is on the main window's canvas, in twips with y growing downwards. Panel p (0, 1, 2)
// of a map spans x from p * PanelWidth + GraphLeft to (p + 1) * PanelWidth and y from GraphTop
// to GraphHeight (the y of the bottom edge, not a height).

#include <QString>

namespace app {
class MainWindow;
}

namespace maps {

// ---- false-colour scales ------------------------------------------------------------------

// The scales ColourScale knows, passed as its Mode.
enum ColourScaleMode : int {
    ScaleLogarithmic = 1,  // white at 0 (a normalised logarithm), through red, yellow, green, cyan,
                           // blue and magenta, to black at -2.4 (light grey with "Grey")
    ScaleLinear = 2,       // black at 0, blue, cyan, yellow, red, white at 4
    ScalePhase = 3,        // phase wheel in degrees: white 0, red 90, green 180, blue 270, white 360
    ScaleFft = 5,          // the FFT-map scale chosen in "FFT map" ("True colour" or "Black")
};

// Colours the value in w.ColourValue on the scale `Mode`: leaves the components (0..255, not
// rounded) in w.ColourRed, w.ColourGreen and w.ColourBlue and makes their rounded colour the
// canvas's drawing colour (ForeColor). Some modes overwrite ColourValue (floors, logarithm).
// `linearInput`: the value is a plain 0..1 quantity that mode 1 first turns into its base-10
// logarithm; only the FFT map with "False colour" and "Linear" asks for it.
void ColourScale(app::MainWindow& w, int Mode, bool linearInput = false);

// The components of `value` on scale Mode 1, 2 or 3 as ColourScale makes them (before they are
// clamped), without the window: `grey` is the "Grey" item of mode 1; mode 2 raises `value` to
// its floor as ColourScale does. Any other Mode gives black.
struct ScaleRgb {
    double r, g, b;
};
ScaleRgb ScaleComponents(int Mode, double& value, bool grey);
// Each component brought into 0..255 (NaN to 0), as ColourScale leaves them.
ScaleRgb ClampedRgb(const ScaleRgb& c);

// The six-band scale of the Mobius-shift map: t10 on the range f3minmin..f3maxmax. Writes the
// components and the drawing colour as ColourScale does. A value at or below the minimum, and
// every value of a picture of one value only, is black.
void ColourScale2(app::MainWindow& w, double t10, double f3maxmax, double f3minmin);

// The legend of a false-colour or FFT map: a strip above the third panel with its frame, ticks
// and labels. Mode_1 "False" (mode 1 colours), "Black" or "True" (mode 5); Mode_2 "Linear"
// (0 to 1) or "Log" (powers of ten over 2.8 * Brightness decades); any other Mode_2 draws the
// strip and its frame only. Reads w.Brightness. Leaves the drawing colour black.
void ColourScaleBox(app::MainWindow& w, const QString& Mode_1, const QString& Mode_2);

// ---- panel frame and axes -----------------------------------------------------------------

// The frame of one map panel: background, a light-yellow box 12 twips wider and 15 taller than
// the panel (its bottom edge kept in w.ColourBarY), the vertical axis over yStart..yEnd, the
// horizontal axis over xStart..xEnd of the swept parameter and its title, by graph family.
// For "Lee diagram: radius" the range is taken from the radius boxes and written to
// w.ScanMin / w.ScanMax. A range that cannot carry an axis (empty, reversed, or not positive
// where a logarithm is taken) draws the frame box without ticks for that axis.
void DrawMapAxes(app::MainWindow& w, double xLeft, double xRight, double yTop, double yBottom, double xStart,
                 double xEnd, double yStart, double yEnd);

// The scale of the axis a caller draws ticks on.
enum class AxisScale { Linear, Logarithmic };

// One row of minor ticks along a horizontal axis whose data range x21..x22 spans xmin1..xmax1
// twips, each from y = yMax1 down to yMax1 + yDiff2.
// Logarithmic: ticks at t1, t1 + t3, ... up to t2, where they lie within x21..x22 (inclusive).
// Linear: ticks every t1 (when t1 / t3 is whole, else every Int(t1 / t3)) from x21 to x22; a row
// whose ticks would stand closer than 15 twips is not drawn.
void GridLeeTicks(app::MainWindow& w, AxisScale scale, double t1, double t2, double t3, double x21, double x22,
                  double xmin1, double xmax1, double yMax1, double yDiff2);

// ---- maps of caller-supplied arrays -------------------------------------------------------

// Three side-by-side false-colour maps of w.MapPerp, w.MapPar and w.MapConv (row i counted from
// 0 stands for yMin0 + i * yStep0; columns are the whole numbers xMin0..xMax0), with their own
// axes, a colour strip with its scale, the scale maximum and the titles. Cells are coloured by
// mode 1 of lg(value / maximum) / Brightness; values of 0 and below are grey (192, 192, 192).
// xStep0 is not read; xLogLin and yLogLin are 0 (linear) for every caller.
void PlotLeeSpecial(app::MainWindow& w, double xMin0, double xMax0, double xStep0, double yMin0, double yMax0,
                    double yStep0, int xLogLin, int yLogLin, const QString& Label1a, const QString& Label1b,
                    const QString& Label1c, const QString& xLabel, const QString& yLabel);

// ---- services of the drivers --------------------------------------------------------------

// The logo text in the chosen corner of each panel of a Lee diagram or map (families 19 and up).
void LogoLee(app::MainWindow& w);

// ---- the stored map drawn anew --------------------------------------------------------------

// The map families whose panels are Qext, Qsca and Qabs (the third panel the difference of the
// first two), and those of them coloured on the Q scale.
bool QMapLayout(const app::MainWindow& w);
bool QMapScale(const app::MainWindow& w);
// GraphLeft, PanelWidth and GraphTop from the graph-size menu.
void MapLayout(app::MainWindow& w);
// The three panel frames with their axes over xStart..xEnd and yStart..yEnd, the vertical
// titles and the panel titles.
void MapFrames(app::MainWindow& w, double xStart, double xEnd, double yStart, double yEnd);
// Makes the false colour of one panel of one cell (its red, green and blue values) the drawing
// colour, on the scale maximum `normaliser`; a maximum of 0 or less, or a cell of 0 or less on
// a logarithmic scale, is black.
void CellColour(app::MainWindow& w, double red, double green, double blue, double normaliser);
// Redraws the whole stored map of the current family from the result grids.
void PlotLee(app::MainWindow& w);
// Draws column c of the three panels of a running map from the grids, on the maxima so far.
void DrawMapColumn(app::MainWindow& w, int c);
// The same column taken from the grids and its scale fixed now, its cells drawn only by
// DrawKeptColumns (which a run calls before the window gets to paint, and when it ends) or
// dropped by DropKeptColumns when the whole map is drawn anew. PlotLee drops them too.
void KeepMapColumn(app::MainWindow& w, int c);
void DrawKeptColumns();
void DropKeptColumns();
// What drawing the kept columns will take, in seconds, at the speed they were drawn last: a run
// counts it in its slice of work, since the yield that draws them does so before the window
// paints.
double KeptColumnsSeconds();
// The legend above the third panel after the cells.
// The Fourier spectra of the angle-map columns (FftMapA..C) in place of the map cells, with
// their legend and the frequency captions.
void FFT_Map(app::MainWindow& w);
void MapLegend(app::MainWindow& w);

// ---- labels of the largest Qext, Qsca and Qabs ----------------------------------------------

// The cross and the white label box at each peak of the maps against radius and wavelength.
void Map_Maxima(app::MainWindow& w);
// The label lines: a wavelength in nm ("550 nm"), a radius in µm ("r = 2.5 µm", "r = 52.3 nm"),
// and the width of the box for the longest of three lines (95 twips a character).
QString WavelengthLabel(double nm);
QString RadiusLabel(double um);
double LabelBoxWidth(const QString& a, const QString& b, const QString& c);
// The first label line of panel p (0 extinction, 1 scattering, 2 absorption): "Qext = 2.101",
// or for the cross-section map "Cext = " in scientific notation.
QString MapValueLine(const app::MainWindow& w, int p, double value);
// The inverted cross at (X, Y) and the white box beside it with three bold lines.
void MarkMapCell(app::MainWindow& w, double X, double Y, const QString& l1, const QString& l2, const QString& l3);

// ---- map options (handlers of the main window and the map dialogs) ------------------------

void cboLee_Click(app::MainWindow& w);
void mnuFalseColours_Click(app::MainWindow& w);
void mnuMapNormalise_Click(app::MainWindow& w);
void txtF9_fixed_Change(app::MainWindow& w);
void txtF9_min_Change(app::MainWindow& w);
void txtF9_max_Change(app::MainWindow& w);
void txtF9_step_Change(app::MainWindow& w);
void mnuMobius_Click(app::MainWindow& w);
// "Mobius shift" dialog: OK keeps the typed values, Cancel restores those shown when it opened.
void dlogMobius_OKButton_Click(app::MainWindow& w);
void dlogMobius_CancelButton_Click(app::MainWindow& w);
// "FFT map" dialog: OK accepts the settings when "Maximum frequency" is a number above 0 (else
// the box turns red, one message, the dialog stays); Cancel restores the settings it opened with.
void dlogFFT2_OKButton_Click(app::MainWindow& w);
void dlogFFT2_CancelButton_Click(app::MainWindow& w);
// Notes the settings of a map dialog as it is shown, for its Cancel.
void dlogMobius_Opened(app::MainWindow& w);
void dlogFFT2_Opened(app::MainWindow& w);

}  // namespace maps
