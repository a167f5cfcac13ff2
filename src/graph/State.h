#pragma once
// The module-level variables of the main window that the line-graph code owns: the display
// settings every drawing routine reads (graph rectangle, polar geometry, colours of the
// background scheme, y-axis limits), the line colours, and the small shared values the frame,
// the series plotter and the mouse read-outs hand to each other.

#include <QString>

#include <vector>

namespace graph {

// The values of the state; State adds the other names some of them go by.
struct StateValues {
    // Graph rectangle, twips, edges (not a width and a height).
    double GraphLeft = 1000;
    double GraphRight = 9984;
    double GraphTop = 3400;
    double GraphBottom = 8640;

    // Polar frame: centre and radius, twips.
    double PolarCentreX = 0;
    double PolarCentreY = 0;
    double PolarRadius = 0;
    // Spacing of the three side-by-side panels of maps and Lee diagrams.
    float PanelWidth = 5000;

    // Background scheme colours (colour numbers).
    long SpectrumBackColour = 0x000000;
    long PlotBackColour = 0xE0FFFF;  // RGB(255, 255, 224)
    long LogoColour = 0xC8C8C8;      // RGB(200, 200, 200)
    long AxisColour = 0;
    // The text of the logo label.
    QString LogoText = QStringLiteral("Orvalis");

    // Y-axis limits of the drawn graph, data extremes, and those of the previous graph.
    double YAxisMin = 10;
    double YAxisMax = 100000;
    double YDataMin = 0;
    double YDataMax = 0;
    double PrevYAxisMin = 10;
    double PrevYAxisMax = 100000;
    double PlotMaxCopy = 0;
    double YAxisMaxCopy = 0;

    // Line colours: the main colour's components and the companion colour of a second series.
    double LineRed = 0;
    double LineGreen = 0;
    double LineBlue = 0;
    long CurveColour = 0;

    // The series being drawn (1 first, 2 second, 3 third), the panel being framed (0 upper or
    // only, 1 a further panel), and whether the last linear x axis moved its start to zero.
    int PlotCurve = 0;
    int OverlayPass = 0;
    int AxesMode = 0;
    // Which curves the drivers and the display draw: 1 first pass, 2 when an absorbing sphere
    // gives three efficiency curves, 0 for the scattered-power graphs and inhomogeneous spheres.
    int PolPass = 0;
    // Number of curves on the current graph (the graph set-up clears it).
    int CurveCount = 0;

    // The tick that GridXLabel / GridYLabel is about to draw.
    double TickValueX = 0;
    double TickPosX = 0;
    double TickValueY = 0;
    double TickPosY = 0;

    // The answer to the Mie-resonance question: 0 not asked since the graph or run changed,
    // 1 "Yes", 2 "No".
    int ResonanceAnswer = 0;

    // Read-out marker of the mouse read-outs and the map-maximum labels.
    int MarkerShown = 0;
    int MarkerX = 0;
    int MarkerY = 0;

    // Measure mode of the mouse read-outs (1 on; the M key toggles it).
    int MeasureMode = 0;

    // Scattering-matrix elements by point index (S11 and the ratios to it) and the S11 panel's
    // y axis, kept from a new plot or replot for the overplots that follow.
    std::vector<double> MuellerS11, MuellerS12, MuellerS33, MuellerS34;
    double S11AxisMin = 0;
    double S11AxisMax = 0;

    // Chromaticity-diagram drawing mode (0 none, 1 full diagram, 2 enlarged view).
    int CieMode = 0;

    // Rubber-band selection on the chromaticity diagram (3 = selection finished).
    int RubberBandState = 0;
    int RubberX1 = 0;
    int RubberY1 = 0;
    int RubberX2 = 0;
    int RubberY2 = 0;
    int BandCornerX = 0;  // opposite corner of the rubber band as last drawn
    int BandCornerY = 0;
    int LastBandBox[4] = {0, 0, 0, 0};  // the rubber band as last redrawn (x1, y1, x2, y2)
    int RubberStateBeforePress = 0;     // restored by a release that makes no selection
};

struct State : StateValues {
    // GraphWidth and GraphHeight are other names of the right and bottom edges.
    double& GraphWidth = GraphRight;
    double& GraphHeight = GraphBottom;
    // ResonancePrompt is another name of the answer to the Mie-resonance question.
    int& ResonancePrompt = ResonanceAnswer;
    State() = default;
    // A copy's other names are of its own values.
    State(const State& o) : StateValues(o) {}
    State& operator=(const State& o)
    {
        StateValues::operator=(o);
        return *this;
    }
};

}  // namespace graph
