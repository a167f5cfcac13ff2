// The decorations of the three-panel maps: the colour legend above the third panel, the logo in
// a corner of each panel, and the labels of the largest Qext, Qsca and Qabs.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "maps/Maps.h"
#include "maps/Marks.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "selection/GraphFamily.h"
#include "selection/Selection.h"

namespace maps {

using app::IsChecked;

namespace {

// The shortest decimal form of a number, without trailing zeros.
QString shortest(double v)
{
    // Example: 2.5 is written as 2.500000 and trimmed to 2.5, and 550 ends as 550 once its bare
    // point is removed too.
    QString s = QString::number(v, 'f', 6);
    // Without a decimal point, the trailing zeros would belong to the number itself and must stay.
    if (s.contains('.')) {
        while (s.endsWith('0')) s.chop(1);
        if (s.endsWith('.')) s.chop(1);
    }
    // A tiny negative number rounds to -0.000000, which the trimming leaves as "-0".
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

// Draws the legend of the Q maps from 0 to f3maxmax. Maxima above 100 go to the logarithmic
// legend; the others get a strip on the linear scale with ticks, labels and the maximum in words.
void qLegend(app::MainWindow& w)
{
    platform::Canvas& cv = w.canvas();
    const double PW = w.PanelWidth, GL = w.GraphLeft, GT = w.GraphTop;
    const double W = PW - GL, x0 = 2 * PW + GL;
    const double top = w.f3maxmax;
    if (top > 100) {
        ColourScaleBox(w, QStringLiteral("False"), QStringLiteral("Log"));
        return;
    }
    // Nothing to scale: no bar.
    if (!(top > 0)) return;
    const double b = w.Brightness == 0 ? 1.0 : double(w.Brightness);
    // Takes about a thousand steps for a maximum above 1 and steps of 0.001 below that, so a
    // maximum of 0.5 needs about 500 lines.
    const float s = top > 1 ? float(top / 1000) : 0.001f;
    for (double t = 0; t <= top; t += s) {
        // The linear scale turns white at 4, so the right end is white at brightness 1. At
        // brightness 2 it only reaches 2, which is yellow.
        w.ColourValue = (t / top) * 4 / b;
        ColourScale(w, ScaleLinear);
        cv.Line(x0 + W * t / top, GT - 700, x0 + W * t / top, GT - 400);
    }
    cv.ForeColor = platform::vbBlack;
    const bool big = IsChecked(w.mnuVLarge) || IsChecked(w.mnuLarge);
    // The later conditions override the earlier ones, so their order matters. For a maximum of 30,
    // large graphs get ticks every 1 and labels every 5, smaller ones every 5 and every 10.
    double tick = 0.5, label = 1;
    if (big && top > 10) tick = 1, label = 2;
    if (big && top > 25) tick = 1, label = 5;
    if (!big && top > 10) tick = 2, label = 5;
    if (!big && top > 25) tick = 5, label = 10;
    for (double t = 0; t <= top; t += tick) cv.Line(x0 + W * t / top, GT - 750, x0 + W * t / top, GT - 700);
    for (double t = 0; t <= top; t += label) {
        const QString txt = platform::Str(t);
        cv.CurrentY = GT - 950;
        // Centres the label by an estimate of 35 twips for half a character, not by its measured
        // width.
        cv.CurrentX = x0 + W * t / top - 35 * txt.size();
        cv.Print(txt);
    }
    cv.CurrentY = IsChecked(w.mnuVLarge) ? GT - 1300 : GT - 950;
    // A CurrentMapMax of 0 counts as not set. It takes the scale maximum here, which also
    // suppresses the message below.
    if (w.CurrentMapMax == 0) w.CurrentMapMax = top;
    if (top != w.CurrentMapMax && IsChecked(w.mnuMapNormalise)) {
        cv.CurrentX = x0;
        QString t = QStringLiteral("Current maximum = ") + shortest(numerics::RoundTo(w.CurrentMapMax, 3));
        // The map then holds values beyond the end of the scale, so the message turns into a red
        // warning.
        if (w.CurrentMapMax > top) {
            cv.ForeColor = platform::vbRed;
            t = QStringLiteral("WARNING: ") + t;
        }
        cv.Print(t);
        cv.ForeColor = platform::vbBlack;
    }
    // Scientific notation from 1 downwards keeps small maxima readable: 0.0004 rounded to three
    // decimals would print as 0.
    const QString sm =
        QStringLiteral("Scale maximum = ") +
        (top > 1 ? shortest(numerics::RoundTo(top, 3)) : platform::Format(top, QStringLiteral("scientific")));
    cv.CurrentY = GT - 1200;
    // Right-aligns the text near the edge of the third panel at an estimated 80 twips per
    // character.
    cv.CurrentX = 3 * PW - 80 * sm.size();
    cv.Print(sm);
    if (w.Frame6 && w.Frame6->isVisible()) selection::cmdInfo_Click(w);
    cv.ForeColor = platform::vbBlack;
    draw::box(cv, x0, GT - 700, 3 * PW, GT - 400);
}

}  // namespace

// Chooses the legend by family and menu state: the Q scale first, then the phase wheel, then the
// logarithmic strip. Under FFT the last of these is left out, because FFT_Map draws its own
// legend.
void MapLegend(app::MainWindow& w)
{
    platform::Canvas& cv = w.canvas();
    const int g = w.GraphType;
    const bool fft = IsChecked(w.mnuFFT);
    if (IsChecked(w.mnuFalseColours) && (g == selection::FamilyImpulseResponse || g > selection::FamilyLeeDiagram)) {
        if (QMapScale(w)) qLegend(w);
        else if (IsChecked(w.mnuAmpPhase)) {
            const double PW = w.PanelWidth, GL = w.GraphLeft, GT = w.GraphTop, W = PW - GL;
            for (double a = 0; a <= 360; a += 0.5) {
                w.ColourValue = a;
                ColourScale(w, ScalePhase);
                cv.Line(2 * PW + GL + W * a / 360, GT - 600, 2 * PW + GL + W * a / 360, GT - 400);
            }
            cv.ForeColor = platform::vbBlack;
            draw::box(cv, 2 * PW + GL, GT - 600, 3 * PW, GT - 400);
        } else if (!fft && w.f3maxmax > 0) ColourScaleBox(w, QStringLiteral("False"), QStringLiteral("Log"));
    } else if (!fft) {
        // Without false colours the strip's place is painted in the button colour, which covers a
        // legend drawn earlier. An FFT map is excluded so that its legend survives.
        cv.FilledBox(2 * w.PanelWidth + w.GraphLeft, w.GraphTop - 700, 3 * w.PanelWidth + w.GraphLeft, w.GraphTop - 400,
                     platform::ButtonFace());
    }
    cv.ForeColor = platform::vbBlack;
}

namespace {

// Where the logo of panel p starts, by the corner that carries the check mark.
QString logoAt(app::MainWindow& w, int p, double& x, double& y)
{
    const double PW = w.PanelWidth, GL = w.GraphLeft, GT = w.GraphTop, GB = w.GraphHeight;
    const platform::Canvas& cv = w.canvas();
    const bool right = IsChecked(w.mnuLogoPositionTR) || IsChecked(w.mnuLogoPositionBR);
    const bool bottom = IsChecked(w.mnuLogoPositionBL) || IsChecked(w.mnuLogoPositionBR);
    const bool any = right || bottom || IsChecked(w.mnuLogoPositionTL);
    // With no corner checked, the logo starts wherever the canvas pen stands, so the result then
    // depends on what was drawn before.
    if (!any) {
        x = cv.CurrentX, y = cv.CurrentY;
        return w.LogoText;
    }
    // Narrow screens place the text at a fraction of the panel width, wider ones at a fixed 2700
    // twips before the panel's right edge. With PW = 5000, panel 0 starts its logo at 2300.
    if (right) x = w.ScreenWidthPx <= 1024 ? (p + 0.35) * PW + GL : (p + 1) * PW - 2700;
    else x = p * PW + GL + 100;
    y = bottom ? GB - 500 : GT + 100;
    return w.LogoText;
}

}  // namespace

void LogoLee(app::MainWindow& w)
{
    platform::Canvas& cv = w.canvas();
    if (w.GraphType < selection::FamilyImpulseResponse) return;
    if (IsChecked(w.mnuLarge) || IsChecked(w.mnuVLarge)) cv.FontSize = 12;
    else if (IsChecked(w.mnuMedium)) cv.FontSize = 10;
    else if (IsChecked(w.mnuSmall)) cv.FontSize = 8;
    cv.FontBold = false;
    if (!IsChecked(w.mnuHideLogo)) {
        const bool dark = IsChecked(w.mnuGrey) || IsChecked(w.mnuBlack);
        cv.ForeColor = w.NumWavelengths == 1 && !dark ? platform::RGB(200, 200, 200) : platform::RGB(100, 100, 100);
        for (int p = 0; p < 3; ++p) {
            double x = 0, y = 0;
            const QString t = logoAt(w, p, x, y);
            cv.CurrentX = x;
            cv.CurrentY = y;
            cv.Print(t);
        }
    }
    // The size chosen for the logo must not leak into later text, so the font goes back to 8, or
    // 16 for the special size.
    cv.FontSize = 8;
    cv.ForeColor = platform::vbBlack;
    if (IsChecked(w.mnuSizeSpecial)) cv.FontSize = 16;
}

QString WavelengthLabel(double nm)
{
    // Fewer decimals for longer wavelengths: 1500.4 gives "1500 nm", 550.26 gives "550.3 nm" and
    // 0.154 gives "0.15 nm".
    const int places = nm > 1000 ? 0 : (nm > 1 ? 1 : 2);
    return shortest(numerics::RoundTo(nm, places)) + QStringLiteral(" nm");
}

QString RadiusLabel(double um)
{
    // Exactly 1 still counts as small and prints as "r = 1000 nm".
    if (um > 1) return QStringLiteral("r = ") + shortest(numerics::RoundTo(um, 2)) + QStringLiteral(" µm");
    return QStringLiteral("r = ") + shortest(numerics::RoundTo(1000 * um, 1)) + QStringLiteral(" nm");
}

double LabelBoxWidth(const QString& a, const QString& b, const QString& c)
{
    // Example: the 11 characters of "r = 52.3 nm" as the longest line give 1045 twips.
    return 95.0 * std::max({a.size(), b.size(), c.size()});
}

// p indexes the prefix tables unchecked and must be 0, 1 or 2.
QString MapValueLine(const app::MainWindow& w, int p, double value)
{
    static const char* const q[3] = {"Qext = ", "Qsca = ", "Qabs = "};
    static const char* const c[3] = {"Cext = ", "Csca = ", "Cabs = "};
    // Cross-sections in square metres are far below a thousandth: they keep their digits.
    if (w.GraphType == selection::FamilyMapTwoParameter && w.GraphSubType == selection::mapTwo::CRadiusWavelength)
        return QString::fromLatin1(c[p]) + platform::Format(value, QStringLiteral("scientific"));
    return QString::fromLatin1(q[p]) + shortest(numerics::RoundTo(value, 3));
}

void MarkMapCell(app::MainWindow& w, double X, double Y, const QString& l1, const QString& l2, const QString& l3)
{
    platform::Canvas& cv = w.canvas();
    // Inverting keeps the cross visible on any map colour. The copy pen must return before the
    // box, or the box and its text would be inverted as well.
    cv.DrawMode = platform::vbInvert;
    cv.Line(X - 100, Y, X + 100, Y);
    cv.Line(X, Y - 100, X, Y + 100);
    cv.DrawMode = platform::vbCopyPen;
    cv.FontBold = true;
    // The box holds the lines in the type they are printed in, however wide its letters.
    const double W = std::max({LabelBoxWidth(l1, l2, l3), 140 + cv.TextWidth(l1), 140 + cv.TextWidth(l2),
                               140 + cv.TextWidth(l3)});
    cv.FilledBox(X + 50, Y + 50, X + W, Y + 700, platform::vbWhite);
    cv.ForeColor = platform::vbBlack;
    cv.CurrentY = Y + 70;
    // Only CurrentX is set for each line; Print itself moves CurrentY down to the next one.
    for (const QString& l : {l1, l2, l3}) {
        cv.CurrentX = X + 70;
        cv.Print(l);
    }
}

void Map_Maxima(app::MainWindow& w)
{
    platform::Canvas& cv = w.canvas();
    const double lMin = app::ValueOf(w.txtF9_min), lMax = app::ValueOf(w.txtF9_max);
    const double m = app::ValueOf(w.txtF9_step), t = app::ValueOf(w.cboStep);
    // A map without a range or steps has no place for its labels.
    if (lMax == lMin || m == 0 || t == 0 || !(w.XMin > 0) || !(w.XMax > 0) || w.XMin == w.XMax || !(w.CalcXMin > 0) ||
        !(w.CalcXMax > 0))
        return;
    // Rows are spaced by a constant ratio, from CalcXMax at row 0 to CalcXMin at row t. Example:
    // 10 down to 0.1 in t = 2 steps gives q = 0.1, so row 1 stands for a radius of 1.
    const double q = std::pow(w.CalcXMin / w.CalcXMax, 1.0 / t);
    const double PW = w.PanelWidth, GL = w.GraphLeft, GT = w.GraphTop, GB = w.GraphHeight;
    const int rows[3] = {w.QextPeakRow, w.QscaPeakRow, w.QabsPeakRow};
    const int cols[3] = {w.QextPeakCol, w.QscaPeakCol, w.QabsPeakCol};
    for (int p = 0; p < 3; ++p) {
        const int r = rows[p], c = cols[p];
        // Column 0 is lMin and column m is lMax: for 400 to 700 in 300 steps, column 150 is 550.
        const double lambda = lMin + (lMax - lMin) * c / m;
        // MarkerX is kept relative to the first panel, and the panel's offset is added only when
        // drawing. After the loop both markers hold the Qabs peak, which also sets the final pen
        // position.
        w.MarkerX = int(std::nearbyint(GL + (lambda - lMin) / (lMax - lMin) * (PW - GL)));
        const double rho = w.CalcXMax * std::pow(q, r);
        // The radius axis is logarithmic with XMax at the top: a radius of 1 between 10 and 0.1
        // lands exactly halfway down.
        w.MarkerY = int(std::nearbyint(GT + (GB - GT) * std::log(rho / w.XMax) / std::log(w.XMin / w.XMax)));
        // A peak position outside the stored grid counts as 0 instead of being read out of bounds.
        const double e = w.MapPerp.inside(r, c) ? w.MapPerp(r, c) : 0;
        const double s = w.MapPar.inside(r, c) ? w.MapPar(r, c) : 0;
        const double value = p == 0 ? e : (p == 1 ? s : e - s);
        MarkMapCell(w, w.MarkerX + p * PW, w.MarkerY, MapValueLine(w, p, value), WavelengthLabel(lambda),
                    RadiusLabel(rho));
    }
    cv.FontBold = false;
    cv.DrawMode = platform::vbCopyPen;
    w.MarkerShown = 1;
    cv.ForeColor = platform::vbBlack;
    cv.CurrentX = w.MarkerX + 100;
    cv.CurrentY = w.MarkerY - 600;
}

}  // namespace maps
