// The "Visible data" overlay: the numbers behind an angle graph printed on the window.
#include "graph/VisibleData.h"
#include "graph/Graph.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainWindow.h"
#include "graph/Internal.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

#include <cmath>

namespace graph {

using namespace detail;

namespace {

using numerics::kPi;
constexpr double kFourPi = 12.56637061435916;

// Screen areas, twips.
constexpr double kTimeLeft = 20000, kTimeRight = 24000;
constexpr double kColumnBottom = 2000;

// The efficiencies and powers stand in three columns of three lines below the line under the
// graph, left of the graph's right part: the band above the graph is full of controls at every
// window width, and the graph sizes and the "Variable" size keep this strip inside the window.
constexpr double kEffBelowGraph = 1000, kEffPitch = 200, kEffColumn = 3000, kEffWidth = 10500;
double effTop(const app::MainWindow& w) { return w.GraphBottom + kEffBelowGraph; }
double effX(const app::MainWindow& w, int column) { return w.GraphLeft + column * kEffColumn; }
double effY(const app::MainWindow& w, int row) { return effTop(w) + row * kEffPitch; }

// A number printed directly: leading blank when not negative, trailing blank.
QString printed(double v) { return platform::PrintForm(v); }

double intensityAt(const numerics::AmplitudeArray& a, int j)
{
    if (j < 0 || std::size_t(j) >= a.size()) return 0;
    const auto& p = a[std::size_t(j)];
    return p[0] * p[0] + p[1] * p[1];
}

double incidentIntensity(app::MainWindow& w)
{
    if (w.dlogIncident && w.dlogIncident->txtIncidentPD) return ValueOf(w.dlogIncident->txtIncidentPD);
    return ValueOf(w.txtIncidentPD);
}

}  // namespace

OverlayPlan VisibleDataPlan(app::MainWindow& w)
{
    OverlayPlan plan;
    // The Debye analysis draws a page of its own, on which nothing of this overlay belongs and
    // whose white the overlay's erasing would cross.
    if (w.ScreenWidthPx <= 800 || w.GraphType == selection::FamilyLeeDiagram || IsChecked(w.optDisp) ||
        debyeAnalysis(w.GraphType, w.GraphSubType))
        return plan;
    plan.draws = true;
    plan.eraseColour = IsChecked(w.mnuWhite) ? platform::vbWhite : platform::ButtonFace();
    plan.eraseUnderGraph = w.GraphType == selection::FamilyAngle && w.GraphSubType != selection::angle::Cie &&
                           !IsChecked(w.mnuPolarPlot) && !IsChecked(w.mnuSizeSpecial);
    // The chromaticity diagram reaches below the graph's rectangle, down to its x axis and its
    // numbers, where the efficiency lines stand on the other graphs: there they would erase
    // the axis and print over the diagram.
    const bool chromaticity = w.GraphType == selection::FamilyAngle && w.GraphSubType == selection::angle::Cie;
    plan.eraseEfficiencies = !chromaticity;

    const long black = platform::vbBlack;
    auto add = [&](double x, double y, const QString& t, long colour = platform::vbBlack) {
        plan.lines.push_back(OverlayLine{x, y, t, colour});
    };
    const bool visible = IsChecked(w.mnuDataVisible);
    const bool planeWave = IsChecked(w.mnuPlaneWave);
    if (w.GraphType == selection::FamilyAngle && visible) {
        const int ct = w.CalcType;
        const bool mieOrDebye = ct == run::MethodMie || ct == run::MethodDebye;
        if (planeWave && !chromaticity &&
            (mieOrDebye || ct == run::MethodCoatedSphere || ct == run::MethodInhomogeneous)) {
            add(effX(w, 0), effY(w, 0), "Qext = " + TickLabelText(w.QextResult, 6));
            add(effX(w, 0), effY(w, 1), "Qsca = " + TickLabelText(w.QscaResult, 6));
            add(effX(w, 0), effY(w, 2), "Qabs = " + TickLabelText(w.QextResult - w.QscaResult, 6));
            add(effX(w, 1), effY(w, 0), "Qback = " + TickLabelText(w.QbackResult, 6));
            add(effX(w, 1), effY(w, 1), "Qradar = " + TickLabelText(w.QbackResult * kFourPi, 6));
            add(effX(w, 1), effY(w, 2), "g = " + printed(platform::RoundTo(w.GResult, 6)));
            if (w.GraphSubType == selection::angle::Watts) {
                // The power the efficiency gives for a sphere of cross-section pi r^2; the sum over
                // the angle grid agrees with it to three decimals only on a fine enough grid.
                const double r = w.MeanRadius / 1e6;
                const double P = incidentIntensity(w) * w.QscaResult * kPi * r * r;
                const QString back = "Backscattered power = " + TickLabelText(w.BackscatteredPowerSum, 6) + " W";
                if (TickLabelText(w.ScatteredPowerSum, 3) == TickLabelText(P, 3)) {
                    add(effX(w, 2), effY(w, 0), "Scattered power = " + TickLabelText(w.ScatteredPowerSum, 6) + " W");
                    add(effX(w, 2), effY(w, 1), back);
                } else {
                    add(effX(w, 2), effY(w, 0), "Scattered power = " + TickLabelText(P, 6) + " W");
                    add(effX(w, 2), effY(w, 1), QStringLiteral("Decrease angular resolution"), platform::vbRed);
                    add(effX(w, 2), effY(w, 2), back);
                }
            }
        }
        if (mieOrDebye && IsChecked(w.mnuGaussian) && w.mnuSpecial && w.mnuSpecial->isVisible()) {
            plan.timingColumn = true;
            // The beam code takes its stage readings from the monotonic clock
            // (platform::MonotonicSeconds), so only their differences mean anything: a stage
            // whose reading or whose predecessor's reading is missing (0), or whose difference is
            // negative, is skipped rather than printed as a time.
            struct Stage {
                const char* text;
                double end, start;
                int decimals;
            };
            const Stage stages[] = {
                {"Modified Bessel functions: ", w.TimeBesselDone, w.TimeStageStart, 6},
                {"Beam shape coefficients: ", w.TimeBeamShapeDone, w.TimeBesselDone, 2},
                {"Riccati-Bessel functions: ", w.TimeRiccatiDone, w.TimeBeamShapeDone, 2},
                {"Scattering calculations: ", w.TimeScatteringDone, w.TimeRiccatiDone, 2},
            };
            const double lineHeight = w.canvas().TextHeight(QString());
            double y = 0;
            for (const Stage& s : stages) {
                if (!(s.end > 0) || !(s.start > 0)) continue;
                const double d = s.end - s.start;
                if (!(d >= 0) || !std::isfinite(d)) continue;
                add(kTimeLeft, y, QString::fromLatin1(s.text) + printed(platform::RoundTo(d, s.decimals)), black);
                y += lineHeight;
            }
        }
    }
    if (planeWave && visible && w.GraphType == selection::FamilyAngle) {
        const double y = w.GraphBottom + 600;
        if (w.XMin == 0)
            add(1000, y, "  0 deg: " + platform::Format(intensityAt(w.S1Amp, 1), QStringLiteral("scientific")));
        if (w.XMax == 180)
            add(0.4 * w.GraphRight, y,
                "  180 deg: " +
                    platform::Format(intensityAt(w.S1Amp, 2 * w.PointsPer90 - 1), QStringLiteral("scientific")));
        add(0.7 * w.GraphRight, y, "X = " + platform::Format(w.SizeParam, QStringLiteral("#,##0.######")));
    }
    return plan;
}

void VisibleData(app::MainWindow& w)
{
    const OverlayPlan plan = VisibleDataPlan(w);
    if (!plan.draws) return;
    platform::Canvas& c = w.canvas();
    if (plan.eraseEfficiencies)
        c.FilledBox(effX(w, 0), effTop(w), effX(w, 0) + kEffWidth, effY(w, 3), plan.eraseColour);
    c.FilledBox(kTimeLeft, 0, kTimeRight, kColumnBottom, plan.eraseColour);
    if (plan.eraseUnderGraph)
        c.FilledBox(w.GraphLeft, w.GraphBottom + 600, 0.9 * w.GraphRight, w.GraphBottom + 1000, plan.eraseColour);
    if (plan.timingColumn) c.FilledBox(kTimeLeft, 0, kTimeRight, kColumnBottom, platform::ButtonFace());
    for (const OverlayLine& line : plan.lines) {
        c.ForeColor = line.colour;
        c.CurrentX = line.x;
        c.CurrentY = line.y;
        c.Print(line.text);
    }
    c.ForeColor = platform::vbBlack;
}

void mnuDataVisible_Click(app::MainWindow& w)
{
    if (!w.mnuDataVisible) return;
    check(w.mnuDataVisible, !IsChecked(w.mnuDataVisible));
    if (IsChecked(w.optMono)) VisibleData(w);
}

void connectOverlays(app::MainWindow& w) { onMark(w, w.mnuDataVisible, mnuDataVisible_Click); }

}  // namespace graph
