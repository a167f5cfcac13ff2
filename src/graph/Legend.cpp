// The legend strip above the graph: a line sample (and marker) per plotted series with its name,
// and the caption of the Gaussian-beam parameters.
#include "graph/Graph.h"

#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

#include "app/MainWindow.h"
#include "graph/Internal.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

namespace graph {

using namespace detail;

namespace {

using platform::printAt;

// The two diagonals span 140 twips each way about the centre, the same extent as the circles of
// radius 70 that mark the other series.
void cross(platform::Canvas& c, double cx, double cy)
{
    c.Line(cx - 70, cy - 70, cx + 70, cy + 70);
    c.Line(cx + 70, cy - 70, cx - 70, cy + 70);
}

}  // namespace

// Works in two independent parts: the strip of samples, drawn for a single wavelength, and the
// beam caption, printed whenever the Gaussian beam is checked. The early returns come before the
// canvas is touched, so those graphs keep whatever stands there.
void PolarLabel(app::MainWindow& w)
{
    const int g = w.GraphType, sub = w.GraphSubType;
    // The last comparison takes in every family numbered from FamilyImpulseResponse upwards, so
    // the order of the family codes matters here.
    if (g == selection::FamilyAsymmetry || g == selection::FamilyAlbedo || g >= selection::FamilyImpulseResponse)
        return;
    // The Debye analysis names its polarisation on its own white page, where the strip erased
    // here in the window's colour would cross its plots.
    if (debyeAnalysis(g, sub)) return;
    platform::Canvas& c = w.canvas();
    const bool gaussian = IsChecked(w.mnuGaussian);
    if (w.NumWavelengths == 1) {
        // The strip is wiped in the background colour before anything is drawn, since a replot
        // with other settings would otherwise print over the earlier names.
        c.ForeColor = IsChecked(w.mnuWhite) ? platform::vbWhite : platform::ButtonFace();
        c.FilledBox(1200, 2800, 15000, 3300);
        // Legend positions by graph size ("Very large" and "Large" keep the first).
        double x1 = 1400, x2 = 6500, x3 = 12000, L = 700;
        struct Spots {
            const QAction* item;
            double x1, x2, x3, L;
        };
        // A checked size replaces all four values together. If neither is checked, the defaults
        // above stand.
        for (const Spots& spots :
             {Spots{w.mnuMedium, 1200, 4300, 7600, 600}, Spots{w.mnuSmall, 1200, 3800, 6600, 400}}) {
            if (IsChecked(spots.item)) {
                x1 = spots.x1;
                x2 = spots.x2;
                x3 = spots.x3;
                L = spots.L;
            }
        }
        // Bold has to be set before keepApart measures its texts, because the widths must be those
        // of the type the names are printed in.
        c.FontBold = true;
        // The smaller graph sizes bring the entries closer: an entry starts no nearer than a
        // gap after the text of the one before it.
        auto keepApart = [&](const QString& first, const QString& second) {
            constexpr double gap = 300;
            // With x1 = 1200, L = 400 and a name 2000 wide, the second entry may start no earlier
            // than 1200 + 400 + 100 + 2000 + 300 = 4000, so a preset of 3800 moves to 4000. The
            // third entry is then measured from the moved x2, hence the order of these two lines.
            x2 = std::max(x2, x1 + L + 100 + c.TextWidth(first) + gap);
            if (!second.isEmpty()) x3 = std::max(x3, x2 + L + 100 + c.TextWidth(second) + gap);
        };
        const bool width2 = IsChecked(w.mnuDrawWidth2), markers = IsChecked(w.mnuDrawWidth0);
        const QString pol = TextOf(w.cboPol);
        if (g == selection::FamilyEfficiencyVsSize || g == selection::FamilyEfficiencyVsWavelength) {
            // The Q and C graphs: the wavelength family shares the codes Q 1 and C 2 of the size
            // family, whose Q graphs have the odd sub-types.
            if (sub >= selection::efficiencySize::QRadius && sub <= selection::efficiencySize::CDiameter) {
                const bool odd = sub % 2 == 1;
                // Three separate curves are named when PolPass is 2 or when a coated sphere has a
                // positive imaginary index in core or shell. Otherwise one sample stands for both
                // extinction and scattering, and the text says that absorption is zero.
                const bool three = w.PolPass == 2 ||
                                   (w.CalcType == run::MethodCoatedSphere && (w.CoreRIImag > 0 || w.ShellRIImag > 0));
                keepApart(odd ? QStringLiteral("Qext") : QStringLiteral("Cext"),
                          odd ? QStringLiteral("Qsca") : QStringLiteral("Csca"));
                LineColour(w);
                c.Line(x1, 3100, x1 + L, 3100);
                if (three) {
                    c.ForeColor = w.CurveColour;
                    c.Line(x2, 3100, x2 + L, 3100);
                    c.ForeColor = platform::vbBlack;
                    printAt(c, x1 + L + 100, 3000, odd ? QStringLiteral("Qext") : QStringLiteral("Cext"));
                    printAt(c, x2 + L + 100, 3000, odd ? QStringLiteral("Qsca") : QStringLiteral("Csca"));
                    // ForeColor is still black from the names just printed, so the third sample is
                    // drawn in black.
                    c.Line(x3, 3100, x3 + L, 3100);
                    printAt(c, x3 + L + 100, 3000, odd ? QStringLiteral("Qabs") : QStringLiteral("Cabs"));
                } else {
                    c.ForeColor = platform::vbBlack;
                    printAt(c, x1 + L + 100, 3000,
                            odd ? QStringLiteral("Qext = Qsca   Qabs = 0") : QStringLiteral("Cext = Csca   Cabs = 0"));
                }
            }
        } else if (scatteringMatrix(g, sub)) {
            // no legend
        } else if (g == selection::FamilyConvergence &&
                   (sub == selection::convergence::MieAnBn || sub == selection::convergence::DebyeR121)) {
            // keepApart is not called in this branch, so the entries stay at the preset positions
            // whatever the length of the coefficient number.
            LineColour(w);
            if (width2) c.DrawWidth = 2;
            c.Line(x1, 3100, x1 + L, 3100);
            // Centred 100 above the line, the circle covers 2930 to 3070 and stays clear of the
            // sample at 3100. The cross of the second series covers the same heights.
            if (markers) c.Circle(x1 + 350, 3000, 70);
            c.ForeColor = w.CurveColour;
            c.Line(x2, 3100, x2 + L, 3100);
            if (markers) {
                c.Line(x2 + 280, 2930, x2 + 420, 3070);
                c.Line(x2 + 420, 2930, x2 + 280, 3070);
            }
            c.DrawWidth = 1;
            c.ForeColor = platform::vbBlack;
            const auto* d = w.dlogMieAnBn;
            // Without the dialog, or with its option off, the two samples are shown without names.
            if (d && IsChecked(d->optAnBn)) {
                const QString n = d->Text1->text();
                const bool tm = IsChecked(d->optTM);
                QString a, b;
                if (sub == selection::convergence::MieAnBn) {
                    // With "3" in the box, TM gives Re[a3] and Im[a3], and TE gives Re[b3] and
                    // Im[b3]. The text goes in as typed, without a check that it is a number.
                    a = (tm ? QStringLiteral("Re[a") : QStringLiteral("Re[b")) + n + QStringLiteral("]");
                    b = (tm ? QStringLiteral("Im[a") : QStringLiteral("Im[b")) + n + QStringLiteral("]");
                } else {
                    a = (tm ? QStringLiteral("Re[R121 TM") : QStringLiteral("Re[R121 TE")) + n + QStringLiteral("]");
                    b = (tm ? QStringLiteral("Im[R121 TM") : QStringLiteral("Im[R121 TE")) + n + QStringLiteral("]");
                }
                printAt(c, x1 + L + 100, 3000, a);
                printAt(c, x2 + L + 100, 3000, b);
            }
        } else {
            // The beam caption starts at 3150, so the samples move up by 100 when it is present.
            const double y = gaussian ? 3000 : 3100;
            // The widths of the two long names fix the positions for both cases below. Any other
            // choice of polarisation leaves the strip erased and empty.
            keepApart(QStringLiteral("Perpendicular polarisation"), QStringLiteral("Parallel polarisation"));
            if (pol == QLatin1String("Both")) {
                LineColour(w);
                if (width2) c.DrawWidth = 2;
                c.Line(x1, y, x1 + L, y);
                if (markers) c.Circle(x1 + 350, y - 200, 70);
                c.ForeColor = w.CurveColour;
                c.Line(x2, y, x2 + L, y);
                if (markers) cross(c, x2 + 350, y - 100);
                c.DrawWidth = 1;
                c.ForeColor = platform::vbBlack;
                printAt(c, x1 + L + 100, y - 100, QStringLiteral("Perpendicular polarisation"));
                printAt(c, x2 + L + 100, y - 100, QStringLiteral("Parallel polarisation"));
            } else if (pol == QLatin1String("All 3")) {
                LineColour(w);
                if (width2) c.DrawWidth = 2;
                c.Line(x1, y, x1 + L, y);
                c.ForeColor = w.CurveColour;
                c.Line(x2, y, x2 + L, y);
                c.DrawWidth = 1;
                c.ForeColor = platform::vbBlack;
                printAt(c, x1 + L + 100, y - 100, QStringLiteral("Perpendicular polarisation"));
                printAt(c, x2 + L + 100, y - 100, QStringLiteral("Parallel polarisation"));
                // At the small size the third entry is stacked over the second instead of using
                // x3: with y = 3100 its line lies at 3000 and its name at 2900, against 3100 and
                // 3000 for the parallel one.
                if (IsChecked(w.mnuSmall)) {
                    c.Line(x2, y - 100, x2 + L, y - 100);
                    printAt(c, x2 + L + 100, y - 200, QStringLiteral("Unpolarised"));
                } else {
                    c.Line(x3, y, x3 + L, y);
                    printAt(c, x3 + L + 100, y - 100, QStringLiteral("Unpolarised"));
                }
            }
        }
        c.ForeColor = platform::vbBlack;
    }
    if (gaussian) {
        const QString micro = QString(QChar(0xB5));
        const QString degree = QString(QChar(0xB0));
        // BeamPhi is held in radians and converted here, so 0.5 is printed as 28.65, while
        // BeamAzimuthDeg is already in degrees and is just rounded.
        const QString line =
            QStringLiteral("x0 = ") + platform::PrintForm(w.x0) + micro + QStringLiteral("m,  y0 = ") +
            platform::PrintForm(w.y0) + micro + QStringLiteral("m,  z0 =") + platform::PrintForm(w.z0) + micro +
            QStringLiteral("m,  w0 =") + platform::PrintForm(w.w0) + micro + QStringLiteral("m,  phi = ") +
            platform::PlainNumber(numerics::RoundTo(w.BeamPhi * 180 / numerics::kPi, 2)) + degree +
            QStringLiteral(",  phi0 = ") + platform::PlainNumber(numerics::RoundTo(w.BeamAzimuthDeg, 2)) + degree;
        // The line printed before is erased as far as it may have reached (in the bold type it
        // runs past 11000 twips), so that an overplot leaves no trace of its tail.
        c.ForeColor = platform::ButtonFace();
        // A caption 7000 wide needs 5000 + 7000 + 60 = 12060, which then replaces 11000 as the
        // right edge unless the graph reaches further.
        c.FilledBox(5000, 3150, std::max({11000.0, w.GraphRight, 5000 + c.TextWidth(line) + 60}), 3380);
        c.CurrentX = 5000;
        c.CurrentY = 3150;
        c.ForeColor = platform::vbBlack;
        c.Print(line);
    }
    c.FontBold = false;
}

}  // namespace graph
