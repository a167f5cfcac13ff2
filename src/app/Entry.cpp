// Numeric entry parsing and the angle grid of graphs at one fixed scattering angle.

#include "app/App.h"

#include <QAction>
#include <QLineEdit>

#include <cmath>
#include <limits>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"

namespace app {

void getval(MainWindow& w, QWidget* box, double& Value, int& NError)
{
    int mode = 0;
    int16_t m16 = 0;
    if (platform::tryCInt(double(NError), m16)) mode = m16;
    NError = 0;

    auto reject = [&] {
        RefuseEntry(box);
        NError = 1;
    };

    QString text = TextOf(box);
    SetBackColor(box, platform::vbWhite);
    if (text.startsWith(QLatin1Char('+'))) text.remove(0, 1);
    if (text.startsWith(QLatin1Char(' '))) {
        int i = 0;
        while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
        text.remove(0, i);
    }
    SetText(box, text);

    bool negative = false;
    if (text.startsWith(QLatin1Char('-'))) {
        negative = true;
        text.remove(0, 1);
    }
    const bool planeWave = w.mnuPlaneWave && w.mnuPlaneWave->isChecked();
    for (;;) {
        if (text == QLatin1String("00")) return reject();
        if (text.size() > 1 && text.startsWith(QLatin1Char('0'))) text.remove(0, 1);
        if (!text.startsWith(QLatin1Char('.')) && !text.startsWith(QLatin1Char(',')))
            SetText(box, negative ? QLatin1Char('-') + text : text);
        if (negative && Value == 1 && planeWave) return reject();
        if (!(text.startsWith(QLatin1Char('0')) && text.size() > 1)) break;
    }
    if (negative) text.prepend(QLatin1Char('-'));
    const int comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        text = text.left(comma) + QLatin1Char('.') + text.mid(comma + 1);
        SetText(box, text);
        text = TextOf(box);
    }
    // No number (empty, letters, "NaN", "inf") would be read as 0, and a number beyond the range
    // of a Double as an infinity: the box would show what was not used. A box the window does not
    // show (it takes no part in this graph) keeps the reading as 0, which the user cannot mend.
    const double v = platform::Val(TextOf(box));
    if (!platform::HoldsNumber(TextOf(box)) && (!std::isfinite(v) || ShownToUser(box))) return reject();
    // A number below the smallest normal double (1e-320) has lost its digits: its reciprocal is
    // infinite and no calculation can take it.
    if (v != 0 && std::fabs(v) < std::numeric_limits<double>::min()) return reject();
    Value = v;
    bool ok = true;
    switch (mode) {
        case 100: ok = v > 0; break;
        case 101: ok = v >= 0; break;
        case 102: ok = v <= 0; break;
        case 103: ok = v < 0; break;
        default: break;
    }
    if (!ok) reject();
}

bool RefuseEntry(QWidget* box, const QString& text)
{
    if (box) SetBackColor(box, platform::vbRed);
    platform::dialogs().MsgBox(text, platform::vbOKOnly, "Input error");
    return true;
}

bool ShownToUser(const QWidget* box) { return box && (box->isWindow() || box->isVisibleTo(box->window())); }

bool RefusedAsNoNumber(QWidget* box)
{
    if (!ShownToUser(box) || platform::HoldsNumber(TextOf(box))) return false;
    return RefuseEntry(box);
}

QString NumberFault(const QWidget* box, const QString& what)
{
    const QString text = TextOf(box).trimmed();
    if (platform::HoldsNumber(text)) return {};
    if (text.isEmpty()) return what + " is empty: enter a number";
    // A text that starts with a number too large for a double.
    if (platform::ParseLeadingNumber(text).found) return what + " is beyond the range of numbers (about 1E+308)";
    const QString shown = text.size() > 20 ? text.left(17) + "..." : text;
    return what + " must be a number, not \"" + shown + "\"";
}

bool FindAngleGrid(double theta, int& n, int& index)
{
    for (int N = 1; N <= 180001; ++N) {
        const double d = 90.0 / N;
        const double q = theta / d;
        // A quotient within 1e-8 of a whole number on either side counts as a grid point.
        if (std::fabs(q - std::nearbyint(q)) < 1e-8) {
            n = N;
            index = int(platform::RoundHalfEven(q + 1));
            return true;
        }
    }
    return false;
}

bool AngleDelta(MainWindow& w)
{
    const double theta = platform::Val(w.txtAngle->text());
    int n = 0, index = 0;
    if (!FindAngleGrid(theta, n, index)) {
        SetBackColor(w.txtAngle, platform::vbRed);
        platform::dialogs().MsgBox("No angle grid of up to 180001 points per 90 degrees holds the scattering angle " +
                                       w.txtAngle->text().trimmed() +
                                       " degrees: please give the angle with fewer decimal places.",
                                   platform::vbOKOnly, "Input error");
        w.PlotType = run::PlotStop;
        return false;
    }
    w.SelAngleFirst = index;
    w.SelAngleLast = index;
    w.PointsPer90 = n + 1;
    w.AngleStep = 1.570796326794895 / n;
    return true;
}

}  // namespace app
