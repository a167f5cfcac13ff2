// The false-colour scales and the colour-scale legend.
#include <QAction>
#include <QRadioButton>

#include <cmath>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "maps/Maps.h"
#include "maps/Marks.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"

namespace maps {

using app::IsChecked;

namespace {

using Rgb = ScaleRgb;

// Logarithmic scale: v = 2.5 x value, one band per unit of v, white at 0, black (or light grey)
// at -6. The green-to-blue stretch keeps the larger of the two at 255 with their ratio u : 1 - u.
void logarithmicScale(double value, bool grey, Rgb& c)
{
    // NaN fails every comparison below and ends at the black or light-grey floor, while values
    // above 0 overshoot 255 and rely on the later clamping. Example: value -1.3 gives v = -3.25,
    // so blue is 255 * 0.25 / 0.75 = 85 and the colour is (0, 85's partner 255, 85), between green
    // and cyan.
    const double v = 2.5 * value;
    if (v > -1) c = {255, 255 * (v + 1), 255 * (v + 1)};
    else if (v > -2) c = {255, 255 * (-1 - v), 0};
    else if (v > -3) c = {255 * (v + 3), 255, 0};
    else if (v > -3.5) c = {0, 255, 255 * (-3 - v) / (v + 4)};
    else if (v > -4) c = {0, 255 * (v + 4) / (-3 - v), 255};
    else if (v > -5) c = {255 * (-4 - v), 0, 255};
    else if (v > -6) {
        // This grey variant fades from magenta at v = -5 to exactly (245, 245, 245) at v = -6, so
        // it joins the floor colour below without a step.
        if (grey) c = {255 - 10 * (-5 - v), 245 * (-5 - v), 255 - 10 * (-5 - v)};
        else c = {255 * (v + 6), 0, 255 * (v + 6)};
    } else if (grey) c = {245, 245, 245};
    else c = {0, 0, 0};
}

// The factor 510 is 255 / 0.5, because the first two bands are only half a unit wide. Example: a =
// 1.5 lies halfway from cyan to yellow and gives (127.5, 255, 127.5).
void linearScale(double a, Rgb& c)
{
    if (a <= 0.5) c = {0, 0, 510 * a};
    else if (a <= 1) c = {0, 510 * (a - 0.5), 255};
    else if (a <= 2) c = {255 * (a - 1), 255, 255 * (2 - a)};
    else if (a <= 3) c = {255, 255 * (3 - a), 0};
    else if (a <= 4) c = {255, 255 * (a - 3), 255 * (a - 3)};
    else c = {255, 255, 255};
}

// Each quarter turn is one linear ramp of 90 degrees. The angle is not wrapped: below 0 or above
// 360 the components exceed 255 and clamp to white.
void phaseWheel(double a, Rgb& c)
{
    if (a < 90) c = {255, 255 * (90 - a) / 90, 255 * (90 - a) / 90};
    else if (a < 180) c = {255 * (180 - a) / 90, 255 * (a - 90) / 90, 0};
    else if (a < 270) c = {0, 255 * (270 - a) / 90, 255 * (a - 180) / 90};
    else c = {255 * (a - 270) / 90, 255 * (a - 270) / 90, 255};
}

double clamp255(double x)
{
    if (!(x >= 0)) return 0;  // NaN too
    return x > 255 ? 255 : x;
}

// Clamps the components into the window's outputs and makes them the drawing colour.
void publish(app::MainWindow& w, const Rgb& c)
{
    const Rgb k = ClampedRgb(c);
    w.ColourRed = k.r;
    w.ColourGreen = k.g;
    w.ColourBlue = k.b;
    w.canvas().ForeColor = platform::RGB(k.r, k.g, k.b);
}

}  // namespace

ScaleRgb ClampedRgb(const ScaleRgb& c) { return {clamp255(c.r), clamp255(c.g), clamp255(c.b)}; }

// `value` must already be a logarithm for the logarithmic scale, since none is taken here. It is a
// reference because the linear scale writes its floor back to the caller, which also turns
// negative values into practically black.
ScaleRgb ScaleComponents(int Mode, double& value, bool grey)
{
    Rgb c{0, 0, 0};
    switch (Mode) {
        case ScalePhase: phaseWheel(value, c); break;
        case ScaleLinear:
            if (value < 1e-6) value = 1e-6;
            linearScale(value, c);
            break;
        case ScaleLogarithmic: logarithmicScale(value, grey, c); break;
        default: break;
    }
    return c;
}

void ColourScale(app::MainWindow& w, int Mode, bool linearInput)
{
    // Starting from the current components means that an unhandled Mode, or the FFT scale with
    // neither "Black" nor "True colour" selected, publishes the previous colour again.
    Rgb c{w.ColourRed, w.ColourGreen, w.ColourBlue};
    // A reference to the window's own field: the floors and the logarithm below change ColourValue
    // itself, so a caller must set it anew before each call.
    double& value = w.ColourValue;
    const auto* fft = w.dlogFFT2;
    const bool fftLinear = fft && IsChecked(fft->optLinear);
    switch (Mode) {
        case ScalePhase:
        case ScaleLinear: c = ScaleComponents(Mode, value, false); break;
        case ScaleLogarithmic:
            // Example: a linear 0.1 becomes -1, which the scale shows as v = -2.5, halfway from
            // yellow to green.
            if (linearInput) value = numerics::Log10Safe(value);
            c = ScaleComponents(Mode, value, IsChecked(w.mnuGrey));
            break;
        case ScaleFft:
            if (fft && IsChecked(fft->optTrueColour)) {
                if (fftLinear) {
                    c = {w.LineRed * value, w.LineGreen * value, w.LineBlue * value};
                } else {
                    // The floor keeps the factor f from going negative. At -2.8 the line colour
                    // has faded to black, at 0 it is full, and at -1.4 f is 0.5.
                    if (value < -2.8) value = -2.8;
                    const double f = (value + 2.8) / 2.8;
                    c = {w.LineRed * f, w.LineGreen * f, w.LineBlue * f};
                }
            } else if (fft && IsChecked(fft->optBlack)) {
                double grey;
                if (fftLinear) {
                    // Strong values are dark here: 1 gives black and 0 gives white.
                    grey = 255 * (1 - value);
                } else {
                    if (value < -2.8) value = -2.8;
                    // The logarithmic form runs the same way: 0 gives black, the floor of -2.8
                    // gives 255 (white), and -0.7 gives 63.75.
                    grey = 255 * value / -2.8;
                }
                c = {grey, grey, grey};
            }
            break;
        default: break;
    }
    publish(w, c);
}

void ColourScale2(app::MainWindow& w, double t10, double f3maxmax, double f3minmin)
{
    Rgb c{0, 0, 0};
    const double span = f3maxmax - f3minmin;
    // r runs from 0 at the minimum to 6 at the maximum, one unit per band. An empty or NaN span
    // gives 0 instead of a division by zero. Example: 5 on the range 0..12 gives r = 2.5, the flat
    // green band.
    const double r = span > 0 ? (t10 - f3minmin) * 6 / span : 0;
    // This exact match has to come first, because the band for r <= 2 would otherwise turn r = 1
    // into pure blue. The negated test after it also catches a NaN r.
    if (r == 1) c = {255, 255, 255};
    else if (!(r > 0)) c = {0, 0, 0};
    else if (r < 1) c = {255 * r, 0, 255 * r};
    else if (r <= 2) c = {255 * (r - 1), 0, 255};
    else if (r <= 3) c = {0, 255, 0};
    else if (r <= 4) c = {255 * (r - 3), 255, 0};
    else if (r <= 5) c = {255, 255 * (5 - r), 0};
    else c = {255, 255 * (r - 5), 255 * (r - 5)};
    publish(w, c);
}

// Draws the strip by sending sample values through ColourScale, then adds the ticks and labels for
// Mode_2. For the FFT scale, ColourScale reads linear or logarithmic from the dialog, so Mode_2
// has to agree with the dialog's setting.
void ColourScaleBox(app::MainWindow& w, const QString& Mode_1, const QString& Mode_2)
{
    platform::Canvas& cv = w.canvas();
    const double PW = w.PanelWidth, GL = w.GraphLeft, GT = w.GraphTop;
    const double left = 2 * PW + GL, right = 3 * PW, width = PW - GL;
    const bool linear = Mode_2 == QLatin1String("Linear");
    const bool special = IsChecked(w.mnuSizeSpecial);
    const bool veryLarge = !special && IsChecked(w.mnuVLarge);

    // The strip: the top of the scale at the right end, its bottom at the left.
    for (double L = 0; L <= 1; L += 0.001) {
        // Set in every pass, since ColourScale may replace the value by its logarithm. The
        // logarithmic strip always spans 0 to -2.8, because Brightness has already been divided
        // out of the values it stands for; it enters only through the tick positions.
        w.ColourValue = linear ? 1 - L : -2.8 * L;
        if (Mode_1 == QLatin1String("False")) ColourScale(w, ScaleLogarithmic, linear);
        else if (Mode_1 == QLatin1String("Black") || Mode_1 == QLatin1String("True")) ColourScale(w, ScaleFft);
        const double x = right - width * L;
        draw::line(cv, x, GT - 700, x, GT - 400);
    }
    cv.ForeColor = platform::vbBlack;
    draw::box(cv, left, GT - 700, right, GT - 400);

    // Tick ends: the short ticks by graph size, and the longer form of labelled and end ticks.
    double tickFrom = GT - 600, tickTo = GT - 650;
    if (special) {
        tickFrom = GT - 1000;
        tickTo = GT - 900;
    } else if (veryLarge) {
        tickFrom = GT - 700;
        tickTo = GT - 800;
    }
    const double longFrom = veryLarge ? GT - 700 : GT - 600, longTo = veryLarge ? GT - 800 : GT - 670;
    const double labelTop = veryLarge ? GT - 1000 : GT - 850;

    if (Mode_2 == QLatin1String("Log")) {
        const double B = w.Brightness;
        // E is the exponent at the left end. Example: B = 2 gives E = -5.6, so ticks stand at k =
        // 1 to 5, each width / 5.6 apart. With B = 0 no k passes the loop test, so nothing is
        // divided by zero; the limit of 100000 bounds the loop for a huge B.
        const double E = -2.8 * B;
        // One tick per whole decade of the scale's 2.8 B decades.
        for (int k = 1; - k >= E && k <= 100000; ++k) {
            const double x = right - width * k / (2.8 * B);
            draw::line(cv, x, tickFrom, x, tickTo);
        }
        // Labels are thinned as the decades crowd together: B = 4 gives E = -11.2 and labels at 3,
        // 6 and 9.
        const int S = E > -9 ? 1 : (E > -18 ? 3 : 6);
        for (int k = S; - k >= E && k <= 100000; k += S) {
            const double x = right - width * k / (2.8 * B);
            if (special) {
                cv.FontSize = 16;
                cv.FontBold = true;
            }
            const QString ten = QStringLiteral("10");
            const double top = special ? GT - 950 - cv.TextHeight(ten) : labelTop;
            draw::text(cv, x - cv.TextWidth(ten) / 2, top, ten);
            // The exponent needs a smaller face than the "10" beside it. PushFont and PopFont
            // enclose that change so that the next "10" is measured and printed in its own font.
            cv.PushFont();
            cv.FontName = QStringLiteral("Small Fonts");
            cv.FontSize = special ? 12 : 7;
            cv.FontBold = false;
            const double expTop = special ? GT - 1650 : (veryLarge ? GT - 1100 : GT - 950);
            draw::text(cv, x + (special ? 100 : 75), expTop, platform::Str(-k));
            cv.PopFont();
        }
        draw::line(cv, right, longFrom, right, longTo);
        const QString one = QStringLiteral("1");
        // The height of "10" is used so that this "1", the zeroth power at the right end, stands
        // level with the other labels.
        const double top = special ? GT - 950 - cv.TextHeight(QStringLiteral("10")) : labelTop;
        draw::text(cv, right - cv.TextWidth(one) / 2, top, one);
    } else if (linear) {
        for (double c = 0; c <= 1; c += 0.1) {
            const double x = left + width * c;
            draw::line(cv, x, tickFrom, x, tickTo);
        }
        draw::text(cv, left - 30, labelTop, QStringLiteral("0"));
        draw::text(cv, right - 40, labelTop, QStringLiteral("1"));
        for (double c = 0.2; c <= 1; c += 0.2) {
            if (special) {
                cv.FontSize = 16;
                cv.FontBold = true;
            }
            const double x = left + width * c;
            draw::line(cv, x, longFrom, x, longTo);
            draw::text(cv, x - 120, labelTop, platform::Str(c));
        }
    }
    cv.ForeColor = platform::vbBlack;
}

}  // namespace maps
