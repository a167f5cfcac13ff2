// Three side-by-side false-colour maps of arrays filled by their caller (the Gaussian-beam
// convergence terms), drawn with their own axes, colour strip, scale maximum and titles.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "maps/Maps.h"
#include "maps/Marks.h"
#include "maps/Steps.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "selection/Selection.h"

namespace maps {

using app::IsChecked;

using detail::forSteps;

namespace {

// The three colour components are equal, so the constant reads the same in red-first and
// blue-first byte order.
constexpr long kGrey = 0xC0C0C0;  // cells holding 0 or less: RGB(192, 192, 192)
// More rows or columns than this cannot be a map a caller filled; only the frames are drawn.
constexpr double kMaxCells = 1e6;

// Tick spacings in axis units, not twips: `label` for the long numbered ticks, `small` for the
// short ones between them.
struct AxisSteps {
    double label, small;
};

// The spacing widens with the range so that the numbers stay apart. The limits are exclusive: a
// range of exactly 100 still gets {5, 1}, so 20 numbered intervals, while 250 gets {20, 5}.
AxisSteps axisSteps(double d)
{
    if (d > 1000) return {100, 20};
    if (d > 500) return {50, 10};
    if (d > 200) return {20, 5};
    if (d > 100) return {10, 2};
    return {5, 1};
}

}  // namespace

// Grid rows run along y and columns along x. All positions are in twips with y growing downwards,
// so GraphHeight serves as the y of the bottom edge and GraphTop as that of the top. The unnamed
// parameters are ignored: columns are one x unit wide and both axes are linear.
void PlotLeeSpecial(app::MainWindow& w, double xMin0, double xMax0, double /*xStep0*/, double yMin0, double yMax0,
                    double yStep0, int /*xLogLin*/, int /*yLogLin*/, const QString& Label1a, const QString& Label1b,
                    const QString& Label1c, const QString& xLabel, const QString& yLabel)
{
    app::LockON(w);
    platform::Canvas& cv = w.canvas();
    cv.Cls();
    cv.FontBold = false;
    w.GraphLeft = 1000;
    const bool special = IsChecked(w.mnuSizeSpecial);
    const bool veryLarge = !special && IsChecked(w.mnuVLarge);
    // The special size keeps the PanelWidth already set. The very large size divides by 3.1 rather
    // than 3, so the three panels fill about 97% of the window's width.
    if (!special) {
        if (veryLarge) w.PanelWidth = float(std::floor(w.width() * double(platform::TwipsPerPixel) / 3.1));
        else if (IsChecked(w.mnuLarge)) w.PanelWidth = 5000;
        else if (IsChecked(w.mnuMedium)) w.PanelWidth = 4000;
        else if (IsChecked(w.mnuSmall)) w.PanelWidth = 3000;
    }
    const double PW = w.PanelWidth, GL = w.GraphLeft, GT = w.GraphTop, GB = w.GraphHeight;
    // PanelWidth includes the left margin for the y axis: at 3000 with a margin of 1000, the
    // plotted part is 2000 wide.
    const double panel = PW - GL;
    const run::FloatGrid* grids[3] = {&w.MapPerp, &w.MapPar, &w.MapConv};

    auto frames = [&] {
        cv.ForeColor = platform::vbBlack;
        for (int p = 0; p < 3; ++p) draw::box(cv, p * PW + GL, GB, (p + 1) * PW, GT);
    };
    // Drawn before the range is checked, so a range that cannot be drawn still shows empty frames.
    frames();

    // A zero yStep0 makes this infinite or NaN and a negative one usually makes it negative; the
    // test below rejects these before anything is converted to int.
    const double R = (yMax0 - yMin0) / yStep0;
    const double D = xMax0 - xMin0;
    const bool drawable = std::isfinite(R) && R > 0 && R <= kMaxCells && std::isfinite(D) && D > 0 && D <= kMaxCells &&
                          std::fabs(xMin0) <= kMaxCells && std::fabs(xMax0) <= kMaxCells;
    if (drawable) {
        const int Rn = int(platform::RoundHalfEven(R));
        const int Kmin = int(platform::RoundHalfEven(xMin0)), Kmax = int(platform::RoundHalfEven(xMax0));
        // Cells beyond every grid are empty (grey). With the columns starting at 0 the cells tile
        // the panels, so one grey box per panel draws them all and only the cells the grids hold
        // are drawn one by one: a range far beyond the computed orders costs nothing.
        int rowsHeld = 0, colsHeld = 0;
        for (const run::FloatGrid* g : grids) {
            rowsHeld = std::max(rowsHeld, g->rows);
            colsHeld = std::max(colsHeld, g->cols);
        }
        const bool tiled = Kmin == 0 && R == Rn;
        // Held rows are numbered from 0, hence the -1: with Rn = 50 and 31 rows held, rows 0 to 30
        // are drawn singly and the grey box stands for the rest. Grids without rows give -1 and
        // the loops do nothing.
        const int iTop = tiled ? std::min(Rn, rowsHeld - 1) : Rn;
        const int kTop = tiled ? std::min(Kmax, colsHeld - 1) : Kmax;

        // The scale maximum over the three arrays.
        float m = 0;
        // This covers the same rows and columns as the drawing loop, so a cell above 0 there
        // implies an f3maxmax above 0 to divide by.
        for (const run::FloatGrid* g : grids)
            for (int i = 0; i <= iTop; ++i)
                for (int k = Kmin; k <= kTop; ++k) m = std::max(m, g->valueOr0(i, k));
        // "Map normalise" keeps an earlier scale; with none kept yet the map's own maximum serves.
        if (!IsChecked(w.mnuMapNormalise) || !(w.f3maxmax > 0)) w.f3maxmax = m;
        if (IsChecked(w.mnuMapNormalise)) w.CurrentMapMax = m;

        // A brightness of 0 would divide by zero: it counts as 1.
        w.Brightness = float(std::fabs(app::ValueOf(w.cboBright)));
        if (!(w.Brightness > 0) || !std::isfinite(w.Brightness)) w.Brightness = 1;
        const double cw = float(panel / D);
        const double rh = (GB - GT) / R;

        if (tiled && (iTop < Rn || kTop < Kmax)) {
            cv.ForeColor = kGrey;
            for (int p = 0; p < 3; ++p) draw::filledBox(cv, GL + p * PW, GB, PW + p * PW, GT);
        }
        // Each row is centred on its own value, and the first and last are cut to half height to
        // end on the frame. With a height of 1000 and R = 10, row 0 covers the lowest 50, row 1
        // the next 100 and row 10 the top 50. Columns follow the same scheme.
        for (int i = 0; i <= iTop; ++i) {
            double y1 = GB - (i - 0.5) * rh, y2 = y1 - rh;
            if (i == 0) {
                y1 = GB;
                y2 = GB - rh / 2;
            } else if (i == R) {
                y1 = GT + rh / 2;
                y2 = GT;
            }
            for (int k = Kmin; k <= kTop; ++k) {
                double x1 = GL + (k - 0.5) * cw, x2 = x1 + cw;
                if (k == 0) {
                    x1 = GL;
                    x2 = GL + cw / 2;
                } else if (k == xMax0) {
                    x1 = PW - cw / 2;
                    x2 = PW;
                }
                for (int p = 0; p < 3; ++p) {
                    const float t = grids[p]->valueOr0(i, k);
                    if (t > 0) {
                        // The scale maximum maps to 0 and smaller values to negative numbers. A
                        // cell at a hundredth of the maximum gives -2 at brightness 1 and -1 at
                        // brightness 2. ColourScale takes its input from w.ColourValue, so that
                        // must be set first.
                        w.ColourValue = numerics::Log10Safe(t / w.f3maxmax) / w.Brightness;
                        ColourScale(w, ScaleLogarithmic);
                    } else {
                        cv.ForeColor = kGrey;
                    }
                    draw::filledBox(cv, x1 + p * PW, y1, x2 + p * PW, y2);
                }
            }
        }
        // The cells have painted over the frame lines. The call also puts the pen back to black,
        // which the axes below rely on.
        frames();

        // The vertical axis at the left edge of each panel.
        const double Dy = yMax0 - yMin0;
        const AxisSteps vs = axisSteps(Dy);
        auto Y = [&](double v) { return GB - (v - yMin0) * (GB - GT) / Dy; };
        for (int p = 0; p < 3; ++p) {
            const double X = p * PW + GL;
            forSteps(yMin0, yMax0, vs.small, [&](double v) { draw::line(cv, X, Y(v), X - 80, Y(v)); });
            forSteps(yMin0, yMax0, vs.label, [&](double v) {
                draw::line(cv, X, Y(v), X - 120, Y(v));
                const QString t = platform::Str(v);
                draw::text(cv, X - 200 - cv.TextWidth(t), Y(v) - 100, t);
            });
        }
        // The horizontal axis under each panel.
        const AxisSteps hs = axisSteps(D);
        auto Xh = [&](double v) { return GL + (v - xMin0) * panel / D; };
        forSteps(xMin0, xMax0, hs.small, [&](double v) {
            for (int p = 0; p < 3; ++p) draw::line(cv, Xh(v) + p * PW, GB, Xh(v) + p * PW, GB + 50);
        });
        forSteps(xMin0, xMax0, hs.label, [&](double v) {
            const QString t = platform::Str(v);
            for (int p = 0; p < 3; ++p) {
                const double x = Xh(v) + p * PW;
                draw::line(cv, x, GB, x, GB + 100);
                draw::text(cv, x - cv.TextWidth(t) / 2, GB + 200, t);
            }
        });

        // Set only after the axis numbers, which therefore use the font size in force on entry.
        cv.FontSize = special ? 16 : 8;
        cv.ForeColor = platform::RGB(0, 255, 255);
        draw::filledBox(cv, 9200, 2700, 13000, 3070);
        cv.ForeColor = platform::vbBlack;

        // The colour strip over the whole logarithmic scale, one line per pixel column.
        const double left = 2 * PW + GL;
        const double stripTop = veryLarge ? GT - 700 : GT - 400, stripBottom = veryLarge ? GT - 400 : GT - 200;
        for (double x = left; x <= 3 * PW; x += platform::TwipsPerPixel) {
            const double c = -6 + 6 * (x - left) / panel;
            w.ColourValue = c / 2.5;
            ColourScale(w, ScaleLogarithmic);
            draw::line(cv, x, stripTop, x, stripBottom);
        }

        // The strip's scale over -4 B .. 0 decades.
        cv.ForeColor = platform::vbBlack;
        const double B = w.Brightness;
        // The left edge stands for -4 B and the right edge for 0. At B = 2 the scale starts at -8,
        // and -4 falls in the middle.
        auto xu = [&](double u) { return left + panel * (u + 4 * B) / (4 * B); };
        const double base = veryLarge ? GT - 700 : GT - 400;
        if (B < 10) forSteps(-4 * B, 0, 0.5, [&](double u) { draw::line(cv, xu(u), base - 50, xu(u), base); });
        forSteps(-4 * B, 0, 1, [&](double u) { draw::line(cv, xu(u), base - 80, xu(u), base); });
        // The step grows with B to limit the numbers: B = 1 gives 4 intervals, B = 4 gives 16 / 2
        // = 8, and B = 100 gives 400 / 50 = 8.
        const double S = B >= 100 ? 50 : B >= 50 ? 20 : B >= 20 ? 10 : B >= 8 ? 4 : B >= 4 ? 2 : 1;
        forSteps(-4 * B, 0, S, [&](double u) {
            draw::line(cv, xu(u), veryLarge ? GT - 800 : GT - 480, xu(u), base);
            const QString t = platform::Str(u);
            draw::text(cv, xu(u) - 50 * t.size(), veryLarge ? GT - 1050 : GT - 650, t);
        });

        // The maximum texts.
        const double textTop = veryLarge ? GT - 1300 : GT - 950;
        // Zero counts as no maximum recorded; taking over the scale's value keeps the text below
        // from appearing.
        if (w.CurrentMapMax == 0) w.CurrentMapMax = w.f3maxmax;
        if (IsChecked(w.mnuMapNormalise) && w.f3maxmax != w.CurrentMapMax) {
            QString t = QStringLiteral("Current maximum = ") + platform::Trimmed(numerics::RoundTo(w.CurrentMapMax, 3));
            // The map exceeds the kept scale, so its strongest cells get a ColourValue above 0: a
            // maximum of 3 on a scale of 2 gives log10(1.5), about 0.18, before the brightness
            // division.
            if (w.CurrentMapMax > w.f3maxmax) {
                t = QStringLiteral("WARNING: ") + t;
                cv.ForeColor = platform::RGB(255, 0, 0);
            }
            draw::text(cv, left, textTop, t);
            cv.ForeColor = platform::vbBlack;
        }
        const QString value =
            w.f3maxmax > 1 ? platform::Trimmed(numerics::RoundTo(w.f3maxmax, 3)) : platform::Scientific(w.f3maxmax);
        const QString scale = QStringLiteral("Scale maximum = ") + value;
        // Right alignment by estimate, at 80 twips a character: a text of 25 characters starts
        // 2000 left of the third panel's right edge.
        draw::text(cv, 3 * PW - 80 * scale.size(), textTop, scale);

        if (w.Frame6 && !w.Frame6->isHidden()) selection::cmdInfo_Click(w);
        cv.ForeColor = platform::vbBlack;
        draw::box(cv, left, GT - 700, 3 * PW, GT - 400);
    }

    // The titles.
    cv.FontBold = true;
    const double titleTop = veryLarge ? GT - 300 : GT - 200;
    // Centre of the first panel's plotted part; adding PW moves it to the next panel. The titles
    // are shifted left by fixed amounts, not by their measured widths, so much longer labels would
    // sit off centre.
    const double mid = (PW + GL) / 2;
    draw::text(cv, mid - 900, titleTop, Label1a);
    draw::text(cv, PW + mid - 600, titleTop, Label1b);
    draw::text(cv, 2 * PW + mid - 400, titleTop, Label1c);
    for (int p = 0; p < 3; ++p) {
        draw::text(cv, p * PW + mid, veryLarge ? GB + 500 : GB + 400, xLabel);
        draw::text(cv, p * PW + GL - 700, GT + (GB - GT) / 2, yLabel);
    }
    cv.FontBold = false;

    if (IsChecked(w.mnuMieGConv2)) {
        QLabel* pictures[3] = {w.Picture1, w.Picture2, w.Picture3};
        for (int p = 0; p < 3; ++p) {
            if (!pictures[p]) continue;
            // Widgets are placed in pixels while the layout is in twips, hence the conversion.
            pictures[p]->move(platform::Canvas::toPixel(p * PW + GL - 700),
                              platform::Canvas::toPixel((GB + GT) / 2 - 1000));
            pictures[p]->setVisible(true);
        }
    }

    // The casts give the list a single element type, which the loop needs because the controls are
    // of different classes.
    for (QWidget* c : {static_cast<QWidget*>(w.optMono), static_cast<QWidget*>(w.optDisp),
                       static_cast<QWidget*>(w.cboBright), static_cast<QWidget*>(w.txtAngle)})
        if (c) c->setVisible(true);
    if (w.mnuMapNormalise) w.mnuMapNormalise->setVisible(true);
    if (w.cboBright) w.cboBright->setEnabled(true);
    w.LoadingFile = 0;
    w.SetupState = app::GraphCurrent;
    // Pairs with LockON at the top. The function has no early return, so a new one would have to
    // release the lock too.
    app::LockOFF(w);
}

}  // namespace maps
