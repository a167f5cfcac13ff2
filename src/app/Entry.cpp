// Numeric entry parsing and the angle grid of graphs at one fixed scattering angle.

#include "app/App.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVariant>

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

    auto reject = [&](const QString& why) {
        RefuseEntry(box, why);
        NError = 1;
    };
    // The size box holds a radius, a diameter or a size parameter, by the size entry chosen.
    const auto marked = [](const QAction* a) { return a && a->isChecked(); };
    const QString name = box != w.txtRadius      ? EntryName(box)
                         : marked(w.mnuDiameter) ? QStringLiteral("The diameter")
                         : marked(w.mnuRadiusX)  ? QStringLiteral("The size parameter")
                                                 : QStringLiteral("The radius");

    QString text = TextOf(box);
    SetBackColor(box, platform::vbWhite);
    // A text rewritten into another form of the same number is no new input: the box's change
    // handlers (which mark the graph as needing a new plot) are not raised for it, so that a
    // redraw's check leaves the results of the run standing.
    const auto rewrite = [box](const QString& t) {
        const QString was = TextOf(box);
        if (t == was) return;
        if (platform::HoldsNumber(was) && platform::HoldsNumber(t) &&
            platform::BoxValue(was) == platform::BoxValue(t)) {
            const QSignalBlocker quiet(box);
            SetText(box, t);
        } else {
            SetText(box, t);
        }
    };
    const auto skipBlanks = [](QString& t) {
        int i = 0;
        while (i < t.size() && t[i] == QLatin1Char(' ')) ++i;
        t.remove(0, i);
    };
    if (text.startsWith(QLatin1Char('+'))) text.remove(0, 1);
    skipBlanks(text);
    rewrite(text);

    bool negative = false;
    if (text.startsWith(QLatin1Char('-'))) {
        negative = true;
        text.remove(0, 1);
    }
    const bool planeWave = w.mnuPlaneWave && w.mnuPlaneWave->isChecked();
    for (;;) {
        if (text == QLatin1String("00")) return reject(name + " must be a number, not \"" + TextOf(box) + "\"");
        if (text.size() > 1 && text.startsWith(QLatin1Char('0'))) {
            // The blanks after a leading zero go with it ("0 .65" is .65): a text left starting
            // with a blank would lose it on the next check, and the box would change again.
            text.remove(0, 1);
            skipBlanks(text);
        }
        if (!text.startsWith(QLatin1Char('.')) && !text.startsWith(QLatin1Char(',')))
            rewrite(negative ? QLatin1Char('-') + text : text);
        // "-0" is zero, not a negative entry. A box the window does not show takes no part in
        // this graph: a sign left there by a graph before is no entry of this one.
        if (negative && Value == 1 && planeWave && ShownToUser(box) && platform::BoxValue(text) != 0)
            return reject(name + " must not be negative under plane-wave illumination");
        if (!(text.startsWith(QLatin1Char('0')) && text.size() > 1)) break;
    }
    if (negative) text.prepend(QLatin1Char('-'));
    const int comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        text = text.left(comma) + QLatin1Char('.') + text.mid(comma + 1);
        rewrite(text);
        text = TextOf(box);
    }
    // No number (empty, letters, "NaN", "inf") would be read as 0, a number beyond the range of
    // a Double as an infinity or 0, and characters after a number would be ignored: the box would
    // show what was not used. A box the window does not show (it takes no part in this graph)
    // keeps its reading, which the user cannot mend; one that has lost its digits is refused
    // all the same, since no calculation can take it.
    const QString fault = NumberFault(box, name);
    const platform::LeadingNumber read = platform::ReadBox(TextOf(box));
    if (!fault.isEmpty() && (ShownToUser(box) || read.beyondRange)) return reject(fault);
    const double v = read.value + 0.0;  // -0 is 0
    Value = v;
    switch (mode) {
        case 100:
            if (!(v > 0)) reject(name + " must be greater than 0");
            break;
        case 101:
            if (!(v >= 0)) reject(name + " must be 0 or greater");
            break;
        case 102:
            if (!(v <= 0)) reject(name + " must be 0 or less");
            break;
        case 103:
            if (!(v < 0)) reject(name + " must be less than 0");
            break;
        default: break;
    }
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
    return RefuseEntry(box, NumberFault(box, EntryName(box)));
}

QString NumberFault(const QWidget* box, const QString& what)
{
    const QString text = TextOf(box).trimmed();
    const QString shown = text.size() > 20 ? text.left(17) + "..." : text;
    switch (platform::BoxNumberFault(text)) {
        case platform::BoxFault::None: return {};
        case platform::BoxFault::Empty: return what + " is empty: enter a number";
        case platform::BoxFault::BeyondRange:
            return what + " is beyond the range of numbers (1E-308 to 1E+308 in size, or 0)";
        case platform::BoxFault::MoreThanANumber: return what + " must be one number, not \"" + shown + "\"";
        case platform::BoxFault::NotANumber: break;
    }
    return what + " must be a number, not \"" + shown + "\"";
}

void NameEntry(QWidget* box, const QString& name)
{
    if (box) box->setProperty(kEntryNameProperty, name);
}

QString EntryName(const QWidget* box)
{
    const QVariant name = box ? box->property(kEntryNameProperty) : QVariant();
    return name.isValid() ? name.toString() : QStringLiteral("The red highlighted entry");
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
    const double theta = platform::BoxValue(w.txtAngle->text());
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
