// "Data from file": reading a ".dis" table into the window and drawing it on the panel.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "files/Files.h"
#include "graph/Graph.h"
#include "maps/Maps.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "sizes/DistFile.h"
#include "sizes/Internal.h"
#include "sizes/Sizes.h"

namespace sizes {

using app::IsChecked;

namespace {

using platform::printAt;

// The upper edge of row i: the bin's own for "Non uniform" (its centre is halfway), the radius
// itself for the one-column layouts.
double upperEdge(const app::MainWindow& w, int i)
{
    const std::size_t k = std::size_t(i);
    if (w.DistFileMode != LayoutNonUniform) return w.DistFileRMin[k];
    // For the bin 1 to 3 the centre is 2, and 2 * 2 - 1 gives back 3.
    return 2.0 * w.DistFileRMid[k] - w.DistFileRMin[k];
}

}  // namespace

// Works out the radius range from the table in the window, by the same rules as ParseSizeDist,
// whose radiusMin and radiusMax are not copied to the window. A change to the rules in one place
// must be made in the other.
FileBounds DistFileBounds(const app::MainWindow& w)
{
    FileBounds b;
    const int n = w.DistFileRows;
    // Row n sits at index n, so the column must hold more than n entries; otherwise the bounds go
    // back as they were constructed.
    if (n < 1 || w.DistFileRMin.size() <= std::size_t(n)) return b;
    if (w.DistFileMode == LayoutUniform && n >= 2) {
        const double r1 = w.DistFileRMin[1], d = double(w.DistFileRMin[2]) - r1;
        b.lo = r1 - d / 2;
        if (b.lo == 0) b.lo = r1 / 2;
        b.hi = double(w.DistFileRMin[std::size_t(n)]) + d / 2;
    } else if (w.DistFileMode == LayoutNonUniform) {
        b.lo = w.DistFileRMin[1];
        b.hi = upperEdge(w, n);
    } else {
        // The end of the search is set by the row count, not by the length of the column.
        const auto [lo, hi] = std::minmax_element(w.DistFileRMin.begin() + 1, w.DistFileRMin.begin() + n + 1);
        b.lo = *lo;
        b.hi = *hi;
    }
    return b;
}

// Asks for the options, then for the file, and replaces the window's table after the whole file
// has parsed. False has two meanings that DialogCancelled tells apart: 1 when no file was chosen,
// 0 when the chosen file was refused.
bool ReadSizeDist(app::MainWindow& w)
{
    auto* o = w.dlogDistOption;
    platform::dialogs().ShowModal(o);
    files::BeforeFileDialog(w);
    platform::FileDialogOptions f;
    f.title = "Open a file";
    f.filter = "Orvalis size distribution files (*.dis)|*.dis";
    f.defaultExt = "dis";
    const std::optional<QString> chosen = platform::dialogs().GetOpenFileName(f);
    if (!chosen || chosen->trimmed().isEmpty()) {
        platform::dialogs().MsgBox("No file was selected", platform::vbOKOnly, f.title);
        w.DialogCancelled = 1;
        return false;
    }
    w.DialogCancelled = 0;
    const QString name = chosen->trimmed();
    // Set before the file is opened, so it names a refused file as well; DistFilePath changes on
    // success alone.
    w.SelectedFileName = name;
    DistFileOptions options;
    // The results are normalised unless "actual" is selected, so having neither button selected
    // also means normalised.
    options.normalised = !IsChecked(o->optActual);
    options.binWidths = IsChecked(o->chkNormalise);
    QFile file(name);
    // ok starts false, so the two failures before parsing need to set just a reason. The size is
    // tested before readAll brings the contents into memory.
    DistFileTable t;
    if (!file.open(QIODevice::ReadOnly)) t.reason = "the file cannot be read";
    else if (file.size() > 64LL * 1024 * 1024) t.reason = "the file is too large";
    else t = ParseSizeDist(file.readAll(), options);
    if (!t.ok) {
        // The table, its bounds, its file name and the chosen kind all stay as they were.
        platform::dialogs().MsgBox("Error in radius distribution file: " + name + QChar(13) + t.reason,
                                   platform::vbOKOnly, QString());
        return false;
    }
    w.DistFileRows = t.rows;
    w.DistFileMode = t.mode;
    // The columns are moved out of t, which must not be read for them afterwards.
    w.DistFileRMin = std::move(t.rMin);
    w.DistFileRMax = std::move(t.rMax);
    w.DistFileRMid = std::move(t.rMid);
    w.DistFileWeight = std::move(t.weight);
    w.DistFileWeightSum = t.weightSum;
    w.DistFileWeightMax = t.weightMax;
    w.DistFileLoaded = 1;
    w.DistFilePath = name;
    return true;
}

// Draws the table as a histogram on the panel. Heights run downwards from y = 100 for the largest
// weight to y = 2100 for the base line, and horizontal places are offsets from L between 0 and W.
void DrawFileTable(app::MainWindow& w)
{
    platform::Canvas& c = w.canvas();
    const double L = w.DistPanelLeft, W = w.DistPanelWidth;
    // A file brings its own samples, so the boxes for their number and spread are hidden, even
    // when no table has been read yet.
    for (QWidget* x : {static_cast<QWidget*>(w.cboN), static_cast<QWidget*>(w.cboSD), static_cast<QWidget*>(w.Label11),
                       static_cast<QWidget*>(w.Label13)})
        x->hide();
    const int n = w.DistFileRows;
    if (n < 1) {
        printAt(c, L + 100, 1000, "No size distribution file has been read");
        return;
    }
    const FileBounds b = DistFileBounds(w);
    double rMin = b.lo, rMax = b.hi;
    // The window gets the bounds of the table itself; the changes to rMin and rMax further down
    // serve the drawing alone.
    w.RadiusMin = rMin;
    w.RadiusMax = rMax;
    float top = 0;
    for (int i = 1; i <= n; ++i) top = std::max(top, w.DistFileWeight[std::size_t(i)]);
    for (int j = 1; j <= 10; ++j) {
        const double y = (1 - j / 10.0) * 2000 + 100;
        c.Line(L, y, L + W, y, platform::vbCyan);
    }
    const bool logX = IsChecked(w.dlogDistDisplay->optLogX);
    // A discrete table of one radius has no width: a bar of a hundredth of the panel marks it.
    if (!(rMax > rMin)) {
        // A single radius of 5 gets the axis 4.5 to 5.5, which puts its bar in the middle of a
        // linear panel. The added 1 for a radius of 0 keeps the divisor in X from being 0.
        rMin = rMin * 0.9;
        rMax = rMax * 1.1 + (rMax == 0);
    }
    // The first bin of a Non uniform table may start at 0, which has no logarithm. With rMax = 10
    // the axis then starts at 0.01.
    if (logX && !(rMin > 0)) rMin = std::max(1e-6, rMax * 1e-3);
    // Maps a radius to its offset on the panel: on a logarithmic axis from 0.1 to 10, radius 1
    // lands at W / 2. The clamp keeps bars that reach past the axis inside the panel.
    auto X = [&](double r) {
        const double x =
            logX ? (r > 0 ? std::log(r / rMin) / std::log(rMax / rMin) * W : 0.0) : (r - rMin) / (rMax - rMin) * W;
        return std::clamp(x, 0.0, W);
    };
    for (int i = 1; i <= n; ++i) {
        const std::size_t k = std::size_t(i);
        // A weight of half the largest gives y = 1100. If no weight is positive the bars collapse
        // onto the base line instead of dividing by 0.
        const double y = top > 0 ? (1 - w.DistFileWeight[k] / top) * 2000 + 100 : 2100;
        double a = 0, bb = 0;
        if (w.DistFileMode == LayoutUniform) {
            // Half a step on either side makes neighbouring bars touch.
            const double d = n > 1 ? double(w.DistFileRMin[2]) - w.DistFileRMin[1] : 0;
            a = X(w.DistFileRMin[k] - d / 2);
            bb = X(w.DistFileRMin[k] + d / 2);
        } else if (w.DistFileMode == LayoutNonUniform) {
            a = X(w.DistFileRMin[k]);
            bb = X(upperEdge(w, i));
        } else {
            // Each discrete radius is a sample: a narrow bar of its weight.
            const double x = X(w.DistFileRMin[k]);
            // The smallest and largest radii of a table lie on the panel's edges, so their bars
            // are cut to the half that is inside.
            a = std::max(0.0, x - W / 200);
            bb = std::min(W, x + W / 200);
        }
        c.FilledBox(L + a, y, L + bb, 2100, platform::ButtonFace());
        // The outline follows the fill, which would otherwise cover it.
        c.Box(L + a, y, L + bb, 2100, platform::vbBlack);
    }
    if (logX) {
        for (double t : {0.0001, 0.001, 0.01, 0.1, 1.0, 10.0, 100.0})
            maps::GridLeeTicks(w, maps::AxisScale::Logarithmic, t, 10 * t, t, rMin, rMax, L, L + W, 2100, 50);
        for (int k = -6; k <= 6; ++k) {
            const double v = std::pow(10.0, k);
            const double x = std::log(v / rMin) / std::log(rMax / rMin) * W;
            // Powers of ten outside the axis are skipped: an axis from 0.05 to 20 is labelled at
            // 0.1, 1 and 10.
            if (x < 0 || x > W) continue;
            c.Line(L + x, 2100, L + x, 2170, platform::vbBlack);
            const QString label = platform::Str(numerics::RoundTo(v, 4));
            printAt(c, L + x + 15 - 50 * label.size(), 2170, label);
        }
    } else {
        // GridxStep works on copies, so the rMin and rMax that place the bars also place the
        // ticks.
        double lo = rMin, hi = rMax, s = 0, range = 0, label = 0;
        graph::GridxStep(lo, hi, s, range, label);
        int drawn = 0;
        if (s > 0)
            for (int j = 0; j <= 200; ++j) {
                const double t = rMin + j * s;
                // The loop goes up to one step past rMax because rounding down can bring the tick
                // back onto the axis: from 0.5 to 3.2 with step 1, t = 3.5 still gives the tick at
                // 3.
                if (t > rMax + s) break;
                const double v = std::floor(t);
                const double x = (v - rMin) / (rMax - rMin) * W;
                if (x < 0 || x > W) continue;
                c.Line(L + x, 2100, L + x, 2140, platform::vbBlack);
                const QString text = platform::Str(numerics::RoundTo(v, 3));
                printAt(c, L + x + 15 - 50 * text.size(), 2140, text);
                ++drawn;
            }
        // A range such as 0.2 to 0.8 contains no whole number, so no tick was drawn; the two ends
        // are labelled with their own values instead.
        if (drawn == 0)
            for (auto [value, at] : {std::pair{rMin, L}, {rMax, L + W}}) {
                QString text = platform::Str(numerics::RoundTo(value, 3)).trimmed();
                if (text.startsWith('.')) text.prepend('0');
                printAt(c, at - c.TextWidth(text) / 2, 2140, text);
            }
    }
    printAt(c, L + W / 2 - 400, 2320, "Radius (" + QString(QChar(0xB5)) + "m)");
    // The path can be long, so a width is passed along. Starting at L - 450, it ends 100 short of
    // the panel's right margin.
    printFitted(c, L - 450, 2490, "Histogram from file: " + w.DistFilePath, W + kPanelMarginRight + 350);
}

}  // namespace sizes
