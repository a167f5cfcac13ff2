// The data blocks of the Lee diagrams, the "Map:" families and the Mobius-shift map.
#include "files/ResultsMaps.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "graph/Graph.h"
#include "graph/ImpulseWindow.h"
#include "materials/Materials.h"
#include "numerics/Constants.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "run/ImpulseRun.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"
#include "selection/Selection.h"
#include "timedomain/Dialogs.h"
#include "timedomain/ImpulseDialog.h"
#include "timedomain/Pulse.h"

namespace files::results {

using app::SetText;
using app::TextOf;

namespace {

namespace sel = selection;

// The column count of a map: the number of column steps rounded, halves to the even one.
// -1 for a count no map can hold (or no number), which every caller refuses.
int columnsOf(double numColumns)
{
    const double c = platform::RoundHalfEven(numColumns);
    return c >= 0 && c <= kMaxMapCells ? int(c) : -1;
}

bool leeFamily(int type) { return type == sel::FamilyLeeDiagram; }

// A single-precision value in print form: its 7-digit form when that reads back to the same
// value, else the longer form that does, so that a map read back is the map that was saved.
QString singleForm(float v)
{
    const QString s = platform::StrSingle(v);
    if (float(platform::Val(s)) == v) return s + QLatin1Char(' ');
    return platform::PrintForm(double(v));
}

// One line of single-precision values in print zones, as the grids are kept.
void singles(platform::TextWriter& t, float a, float b, float c)
{
    const float v[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) t.Zone();
        t.PrintText(singleForm(v[i]));
    }
    t.EndLine();
}

float cellOf(const run::FloatGrid& g, int r, int c) { return g.inside(r, c) ? g(r, c) : 0.f; }

// A box that already shows the value keeps its text (its form is the user's).
void setValue(QWidget* box, double v, const QString& text)
{
    if (app::ValueOf(box) != v) SetText(box, text);
}
void setText(QWidget* box, const QString& text)
{
    if (TextOf(box) != text) SetText(box, text);
}

// The rows a map's grid holds: its angle rows, or the size rows of the efficiency maps.
int gridRowsOf(int type, int first, int last, double step)
{
    if (SizeRowsMap(type)) {
        // A count of rows no map can hold (or no number at all) makes no grid.
        const double rows = platform::RoundHalfEven(step);
        return rows >= 0 && rows < kMaxMapCells ? int(rows) + 1 : 0;
    }
    return last - first + 1;
}

const std::array<const run::FloatGrid*, 6> channelsOf(const app::MainWindow& w)
{
    return {&w.MapPerp, &w.MapPerpG, &w.MapPerpB, &w.MapPar, &w.MapParG, &w.MapParB};
}

// The maps whose window hides the fixed-value box: over a size, a wavelength, or a radius and a
// wavelength.
bool fixedValueHidden(int type, int sub)
{
    return type == sel::FamilyMapAngleVsSize || type == sel::FamilyMapAngleVsWavelength ||
           (type == sel::FamilyMapTwoParameter &&
            (sub == sel::mapTwo::RadiusWavelength || sub == sel::mapTwo::CRadiusWavelength));
}

// The text of a hidden number box: empty, or a number as any box of the window holds.
QString hiddenBoxText(Cursor& c)
{
    const QString s = c.item();
    if (!boxTrimmed(s).isEmpty()) numberOf(c, s);
    return s;
}

}  // namespace

bool MapGridFamily(int type)
{
    return type == sel::FamilyLeeDiagram || (type >= sel::FamilyMapAngleVsIndex && type <= sel::FamilyMapTwoParameter);
}

bool MapFileFamily(int type) { return MapGridFamily(type) || type == sel::FamilyMapMobiusShift; }

bool SizeRowsMap(int type)
{
    return type == sel::FamilyMapQVsIndexAndSize || type == sel::FamilyMapQVsImagIndexAndSize ||
           type == sel::FamilyMapTwoParameter;
}

bool AngleInPlaceOfSize(int type, int sub)
{
    return type > sel::FamilyLeeDiagram ||
           (type == sel::FamilyLeeDiagram && (sub == sel::lee::MobiusAz || sub == sel::lee::MobiusH));
}

bool MapBoxesChanged(const app::MainWindow& w)
{
    if (!MapGridFamily(w.GraphType)) return false;
    // A box retyped in another form of its number ("12.0" for "12") holds the run's range still.
    const QStringList now = run::MapRangeTexts(w);
    if (now.size() != w.MapRunRanges.size()) return true;
    for (qsizetype i = 0; i < now.size(); ++i) {
        const QString& was = w.MapRunRanges[i];
        if (was == now[i]) continue;
        if (!platform::HoldsNumber(was) || !platform::HoldsNumber(now[i]) ||
            platform::BoxValue(was) != platform::BoxValue(now[i]))
            return true;
    }
    return false;
}

QString MapUnsupported(app::MainWindow& w)
{
    const int g = w.GraphType;
    if (g == sel::FamilyMapMobiusShift) {
        if (w.MobiusMap.rows < 1 || w.MobiusMap.cols < 1) return "an empty graph";
        return QString();
    }
    if (!MapGridFamily(g)) return QString();
    // The file names the grid's shape by the column count and the rows; a grid of another shape
    // (boxes changed after the run) would not come back as it is.
    const int C = leeFamily(g) ? columnsOf(w.NumColumns) : columnsOf(app::ValueOf(w.txtF9_step));
    const int R = gridRowsOf(g, w.CalcFirst, w.CalcLast, app::ValueOf(w.cboStep));
    if (C < 0 || R < 1 || w.MapPerp.cols != C + 1 || w.MapPerp.rows < R || (SizeRowsMap(g) && w.MapPerp.rows != R) ||
        MapBoxesChanged(w))
        return "a map whose settings no longer match it";
    if (double(R) * (C + 1) > kMaxMapCells) return "a map this large";
    return QString();
}

void WriteMapBlocks(app::MainWindow& w, platform::TextWriter& t)
{
    Writer o(t);
    const int g = w.GraphType;
    if (leeFamily(g)) {
        o.number(w.NumColumns);
        t.PrintText(singleForm(w.ScanMax));
        t.EndLine();
    } else if (g != sel::FamilyMapMobiusShift) {
        for (const QLineEdit* e : {w.txtF9_min, w.txtF9_max, w.txtF9_step, w.txtF9_fixed, w.txtRefractMedium})
            o.box(TextOf(e));
    } else {
        o.number(w.MeanRadius);
        t.PrintText(singleForm(float(app::ValueOf(w.txtF9_min))));
        t.EndLine();
        o.number(app::ValueOf(w.txtF9_max));
        o.number(app::ValueOf(w.txtF9_step));
        o.number(app::ValueOf(w.txtXmin));
        o.number(app::ValueOf(w.txtXmax));
        o.number(app::ValueOf(w.cboStep));
        o.text(TextOf(w.cboType));
        for (const QWidget* e :
             std::initializer_list<const QWidget*>{w.cboRays, w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium})
            o.box(TextOf(e));
        const int u1 = w.MobiusMap.rows - 1, u2 = w.MobiusMap.cols - 1;
        o.number(u1);
        o.number(u2);
        for (int i = 0; i <= u1; ++i)
            for (int k = 0; k <= u2; ++k) o.number(w.MobiusMap(i, k));
        return;
    }
    const int C = leeFamily(g) ? columnsOf(w.NumColumns) : columnsOf(app::ValueOf(w.txtF9_step));
    const int R = gridRowsOf(g, w.CalcFirst, w.CalcLast, app::ValueOf(w.cboStep));
    const auto ch = channelsOf(w);
    for (int c = 0; c <= C; ++c) {
        for (int r = 0; r < R; ++r) {
            singles(t, cellOf(*ch[0], r, c), cellOf(*ch[1], r, c), cellOf(*ch[2], r, c));
            singles(t, cellOf(*ch[3], r, c), cellOf(*ch[4], r, c), cellOf(*ch[5], r, c));
        }
        singles(t, cellOf(w.MapColumnInfo, c, 1), cellOf(w.MapColumnInfo, c, 2), cellOf(w.MapColumnInfo, c, 3));
    }
}

void ParseMapBlocks(Cursor& c, int type, int sub, int first, int last, const QString& xmin, const QString& xmax,
                    const QString& step, MapBlocks& b)
{
    int C = 0;
    const double st = platform::Val(step);
    if (leeFamily(type)) {
        b.numColumns = c.number();
        // The input checks of every redraw: 1 to 400 columns, at most 2000 rows.
        const bool radiusOrIndex = sub == sel::lee::Radius || sub == sel::lee::RefractiveIndex;
        if (b.numColumns < 0 || b.numColumns > kMaxMapCells ||
            (radiusOrIndex && (b.numColumns < 1 || b.numColumns > 400)))
            c.fail("a count or index is out of range");
        if ((platform::Val(xmax) - platform::Val(xmin)) / st > 2000) c.fail("the x range holds too many steps");
        const double s = c.number();
        if (std::fabs(s) > 3e38) c.fail("a value is out of range");
        b.scanMax = float(s);
        C = columnsOf(b.numColumns);
    } else if (type != sel::FamilyMapMobiusShift) {
        b.range[0] = c.numberText(-kHuge, kHuge);
        b.range[1] = c.numberText(-kHuge, kHuge);
        b.range[2] = c.numberText(0, kMaxMapCells);
        // The maps over a size or a wavelength hide the fixed-value box: its text, empty in a
        // window as it starts, is kept as it was written.
        // Files of 4.0.03 and before hold the first three texts only; the boxes of the fixed
        // value and the medium's index keep theirs.
        if (b.version > 4003) {
            b.range[3] = fixedValueHidden(type, sub) ? hiddenBoxText(c) : c.numberText(-kHuge, kHuge);
            // The medium's index: a run's size parameter must stay finite.
            b.range[4] = c.numberText(kTiny, 1e4);
        }
        C = columnsOf(platform::Val(b.range[2]));
        if (SizeRowsMap(type)) {
            // The input checks of every redraw of these maps.
            const double lo = platform::Val(b.range[0]), hi = platform::Val(b.range[1]);
            if (!(hi > lo) || lo < 0 || platform::Val(b.range[3]) < 0 || !(platform::Val(b.range[2]) > 1))
                c.fail("the range of the map's columns makes no map");
        }
    } else {
        // The values go back into the boxes the redraw spans its frame with: an elevation and an
        // azimuth range in degrees, each with a step that makes a grid.
        auto within = [&](double v, double lo, double hi) {
            if (v < lo || v > hi) c.fail("a value is out of range");
            return v;
        };
        b.meanRadius = within(c.number(), kTiny, kHuge);
        b.firstMin = float(within(c.number(), -360, 360));
        b.firstMax = within(c.number(), b.firstMin, 360);
        b.firstStep = within(c.number(), kTiny, 720);
        b.xMin = within(c.number(), 0, 180);
        b.xMax = within(c.number(), b.xMin, 180);
        b.xStep = within(c.number(), kTiny, 180);
        for (QString& s : b.mobiusTexts) s = c.item();
        for (int i = 1; i < 5; ++i) numberOf(c, b.mobiusTexts[std::size_t(i)]);
        // The map is that of a real index of a sphere in its medium.
        if (platform::Val(b.mobiusTexts[2]) <= 0 || platform::Val(b.mobiusTexts[3]) != 0 ||
            platform::Val(b.mobiusTexts[4]) <= 0)
            c.fail("a value is out of range");
        b.u1 = c.whole(0, int(kMaxMapCells));
        b.u2 = c.whole(0, int(kMaxMapCells));
        if ((double(b.u1) + 1) * (double(b.u2) + 1) > kMaxMapCells) c.fail("the map is too large");
        // Taken as the lines come: a file that ends early costs no more than its own length.
        const std::size_t n = std::size_t(b.u1 + 1) * std::size_t(b.u2 + 1);
        while (b.mobius.size() < n) b.mobius.push_back(c.number());
        return;
    }
    // The grid the arrays are sized to from the boxes, and the grid the file holds.
    const int R = gridRowsOf(type, first, last, st);
    if (R < 1) c.fail(SizeRowsMap(type) ? "the number of size rows is out of range" : "the index range is reversed");
    if ((double(R) + 1) * (C + 1) > kMaxMapCells) c.fail("the map is too large");
    if (!SizeRowsMap(type) && (180 / st + 2 + 2 * std::floor(0.25 / st)) * (C + 1) > kMaxMapCells)
        c.fail("the map is too large");
    b.rows = R;
    b.cols = C + 1;
    for (int col = 0; col <= C; ++col) {
        for (int r = 0; r < R; ++r)
            for (auto& ch : b.cells) ch.push_back(float(c.number()));
        for (int k = 0; k < 3; ++k) b.columnInfo.push_back(float(c.number()));
    }
}

void ApplyMapBoxes(app::MainWindow& w, int type, int sub, const MapBlocks& b)
{
    // Every map file is shown normalised, at brightness 1 unless "Map normalise" keeps a scale;
    // the map is drawn by the end of reading, not by "Replot".
    if (w.cboLee) {
        const int i = w.cboLee->findText(QStringLiteral("Normalised"));
        if (i >= 0 && w.cboLee->currentIndex() != i) app::SelectIndex(w.cboLee, i);
    }
    if (w.cboBright && !app::IsChecked(w.mnuMapNormalise)) setText(w.cboBright, QStringLiteral("1"));
    if (w.cmdReplot) {
        w.cmdReplot->setEnabled(false);
        w.cmdReplot->setVisible(false);
    }
    if (leeFamily(type)) {
        w.NumColumns = b.numColumns;
        w.ScanMax = b.scanMax;
        if (sub == sel::lee::Radius || sub == sel::lee::RefractiveIndex) {
            setValue(w.txtRmax, double(b.scanMax), platform::TrimmedSingle(b.scanMax));
            setValue(w.txtRstep, b.numColumns, platform::Trimmed(b.numColumns));
        } else {
            // The scan runs from the minimum box (the Mobius block has put it back) to its end
            // in the file's number of steps: the step is their span over the steps, as the run
            // formed the steps from it.
            const float from = float(app::ValueOf(w.txtRadius));
            const float s = b.numColumns != 0 ? float((b.scanMax - from) / b.numColumns) : 0.f;
            if (sub == sel::lee::MobiusAz) w.SecondMinA = from, w.SecondMaxA = b.scanMax, w.SecondStepA = s;
            else w.SecondMinB = from, w.SecondMaxB = b.scanMax, w.SecondStepB = s;
            setValue(w.txtRmax, double(b.scanMax), platform::TrimmedSingle(b.scanMax));
            setValue(w.txtRstep, double(s), platform::TrimmedSingle(s));
        }
    } else if (type != sel::FamilyMapMobiusShift) {
        const std::array<QLineEdit*, 5> boxes = {w.txtF9_min, w.txtF9_max, w.txtF9_step, w.txtF9_fixed,
                                                 w.txtRefractMedium};
        const std::size_t n = b.version > 4003 ? boxes.size() : 3;
        for (std::size_t i = 0; i < n; ++i) setText(boxes[i], b.range[i]);
    } else {
        w.MeanRadius = b.meanRadius;
        setValue(w.txtF9_fixed, b.meanRadius, platform::Trimmed(b.meanRadius));
        setValue(w.txtF9_min, double(b.firstMin), platform::TrimmedSingle(b.firstMin));
        setValue(w.txtF9_max, b.firstMax, platform::Trimmed(b.firstMax));
        setValue(w.txtF9_step, b.firstStep, platform::Trimmed(b.firstStep));
        setValue(w.txtXmin, b.xMin, platform::Trimmed(b.xMin));
        setValue(w.txtXmax, b.xMax, platform::Trimmed(b.xMax));
        setValue(w.cboStep, b.xStep, platform::Trimmed(b.xStep));
        w.XStep = b.xStep;
        // The method and the ray order stand in the header already; the indices as the map took them.
        const std::array<QLineEdit*, 3> boxes = {w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium};
        for (std::size_t i = 0; i < boxes.size(); ++i) setText(boxes[i], b.mobiusTexts[i + 2]);
        // The map keeps its own grid: the column count of the other maps sizes nothing here.
        w.NumColumns = 0;
    }
}

void ApplyMapGrids(app::MainWindow& w, int type, int sub, const MapBlocks& b, int first, int last)
{
    w.CalcFirst = first;
    w.CalcLast = last;
    w.MaxBoth = 0;
    w.f3maxmax = 0;
    if (type == sel::FamilyMapMobiusShift) {
        w.MobiusMap.redim(b.u1, b.u2);
        for (int i = 0; i <= b.u1; ++i)
            for (int k = 0; k <= b.u2; ++k) w.MobiusMap(i, k) = b.mobius[std::size_t(i) * (b.u2 + 1) + k];
        return;
    }
    if (leeFamily(type)) {
        // The scan starts at the radius box as the run took it (a start of 0 just above it).
        const double from = app::ValueOf(w.txtRadius);
        w.ScanMin = from == 0 ? 1e-12f : float(from);
        if (sub == sel::lee::Radius || sub == sel::lee::RefractiveIndex)
            w.StepRatio = std::pow(double(w.ScanMax) / w.ScanMin, 1.0 / w.NumColumns);
    }
    // The shape the file states: angle maps one row beyond the last, as the run sizes them.
    const int upperRow = SizeRowsMap(type) ? b.rows - 1 : b.rows;
    for (run::FloatGrid* g : {&w.MapPerp, &w.MapPerpG, &w.MapPerpB, &w.MapPar, &w.MapParG, &w.MapParB, &w.SunMapPerpR,
                              &w.SunMapParR, &w.SunMapPerpG, &w.SunMapParG, &w.SunMapPerpB, &w.SunMapParB})
        g->redim(upperRow, b.cols - 1);
    w.MapColumnInfo.redim(b.cols - 1, 3);
    run::FloatGrid* ch[6] = {&w.MapPerp, &w.MapPerpG, &w.MapPerpB, &w.MapPar, &w.MapParG, &w.MapParB};
    std::size_t at = 0;
    for (int c = 0; c < b.cols; ++c) {
        for (int r = 0; r < b.rows; ++r, ++at)
            for (int i = 0; i < 6; ++i) (*ch[i])(r, c) = b.cells[std::size_t(i)][at];
        for (int k = 1; k <= 3; ++k) w.MapColumnInfo(c, k) = b.columnInfo[std::size_t(c) * 3 + std::size_t(k - 1)];
    }
    // The scale maximum is the largest over every column, as the run formed it.
    for (int c = 0; c < b.cols; ++c)
        w.MaxBoth = std::max(
            {w.MaxBoth, double(w.MapColumnInfo(c, 1)), double(w.MapColumnInfo(c, 2)), double(w.MapColumnInfo(c, 3))});
    w.f3maxmax = std::max(0.0, w.MaxBoth);
    w.ColourMax = w.f3maxmax;
    // The file keeps the colour grids, not the line colour that weighted them at one wavelength:
    // the weights are the line colour of the file's wavelength (white, as a run takes a black or
    // grey line), where every cell stands in its proportions.
    if (!SizeRowsMap(type)) {
        const double wavelength = w.Wavelength;
        w.Wavelength = app::WavelengthInBox(w);
        graph::LineColour(w);
        w.Wavelength = wavelength;
        if (!run::MapLineWeightsFromGrids(w, w.LineRed / 255, w.LineGreen / 255, w.LineBlue / 255))
            run::MapLineWeightsFromGrids(w, 1, 1, 1);
    }
    if (SizeRowsMap(type)) {
        // The peaks of Qext, Qsca and Qabs that the labels mark, found as the run finds them:
        // column by column, the first of equal values kept.
        double e = 0, s = 0, a = 0;
        int peaks[6] = {0, 0, 0, 0, 0, 0};
        for (int c = 0; c < b.cols; ++c)
            for (int r = 0; r < b.rows; ++r) {
                const double pe = w.MapPerp(r, c), ps = w.MapPar(r, c);
                if (pe > e) e = pe, peaks[0] = r, peaks[1] = c;
                if (ps > s) s = ps, peaks[2] = r, peaks[3] = c;
                if (pe - ps > a) a = pe - ps, peaks[4] = r, peaks[5] = c;
            }
        w.QextPeakRow = peaks[0], w.QextPeakCol = peaks[1], w.QscaPeakRow = peaks[2];
        w.QscaPeakCol = peaks[3], w.QabsPeakRow = peaks[4], w.QabsPeakCol = peaks[5];
        w.MaxPerp = e, w.MaxPar = s, w.MaxUnpol = a;
    }
}

// ---- the internal field

QString FieldUnsupported(app::MainWindow& w)
{
    if (w.InternalField.size() != std::size_t(kFieldAcross) * kFieldRows) return "an empty graph";
    return QString();
}

void WriteFieldBlock(app::MainWindow& w, platform::TextWriter& t)
{
    Writer o(t);
    o.text(app::IsChecked(w.mnuDiameter) ? "Diameter" : app::IsChecked(w.mnuRadiusX) ? "x" : "Radius");
    for (const QLineEdit* e : {w.txtRadius, w.txtLambda, w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium})
        o.box(TextOf(e));
    o.number(w.MaxBoth);
    for (int j = 0; j < kFieldRows; ++j)
        for (int i = 0; i < kFieldAcross; ++i) {
            const auto& v = w.InternalField[std::size_t(i) * kFieldRows + std::size_t(j)];
            o.numbers(v[0], v[1], v[2]);
        }
}

void ParseFieldBlock(Cursor& c, FieldBlock& b)
{
    b.sizeKey = c.item();
    if (b.sizeKey != "Radius" && b.sizeKey != "Diameter" && b.sizeKey != "x") c.fail("a size keyword was expected");
    b.texts[0] = c.numberText(kTiny, kHuge);
    b.texts[1] = c.numberText(kTiny, kHuge);
    b.texts[2] = c.numberText(kTiny, kHuge);
    b.texts[3] = c.numberText(0, kHuge);
    b.texts[4] = c.numberText(kTiny, kHuge);
    b.maxBoth = c.number();
    if (b.maxBoth < 0) c.fail("a value is out of range");
    const std::size_t n = std::size_t(kFieldAcross) * kFieldRows;
    while (b.points.size() < n) b.points.push_back({c.number(), c.number(), c.number()});
}

void ApplyFieldBlock(app::MainWindow& w, const FieldBlock& b)
{
    if (w.cmdReplot) {
        w.cmdReplot->setVisible(true);
        w.cmdReplot->setEnabled(true);
    }
    if (b.sizeKey == "Diameter") selection::mnuDiameter_Click(w);
    else if (b.sizeKey == "x") selection::mnuRadiusX_Click(w);
    else if (!app::IsChecked(w.mnuRadius)) selection::mnuRadius_Click(w);
    const std::array<QLineEdit*, 5> boxes = {w.txtRadius, w.txtLambda, w.txtRefractReal, w.txtRefractImag,
                                             w.txtRefractMedium};
    for (std::size_t i = 0; i < boxes.size(); ++i) setText(boxes[i], b.texts[i]);
    // Both indices are those of the boxes, as the picture was computed from them.
    materials::mnuRI_Fixed1_Click(w);
    materials::mnuRI_Fixed2_Click(w);
    for (std::size_t i = 0; i < boxes.size(); ++i) setText(boxes[i], b.texts[i]);
    const double medium = platform::Val(b.texts[4]);
    w.RelIndexReal = platform::Val(b.texts[2]) / medium;
    w.RelIndexImag = platform::Val(b.texts[3]) / medium;
    const double lambda = app::WavelengthInBox(w);
    w.Wavelength = lambda;
    w.MediumRI = medium;
    w.MeanRadius = app::RadiusFromSizeBox(w, lambda, medium);
    w.SizeParam = app::IsChecked(w.mnuRadiusX) ? app::SizeInBox(w) : numerics::kTwoPi * w.MeanRadius * medium / lambda;
    w.MaxBoth = b.maxBoth;
    w.InternalField.assign(b.points.size(), {0.0, 0.0, 0.0});
    for (int j = 0; j < kFieldRows; ++j)
        for (int i = 0; i < kFieldAcross; ++i)
            w.InternalField[std::size_t(i) * kFieldRows + std::size_t(j)] =
                b.points[std::size_t(j) * kFieldAcross + std::size_t(i)];
}

// ---- the impulse response

namespace {

bool powerOfTwo(int n) { return n >= 2 && (n & (n - 1)) == 0; }

timedomain::PulseSettings pulseOf(const ImpulseBlock& b)
{
    timedomain::PulseSettings p;
    p.wavelengthUm = platform::Val(b.lambda);
    p.durationFs = b.duration * 1e15;
    p.shape = timedomain::PulseEnvelopeFromName(b.shape.toStdString()).value_or(timedomain::PulseEnvelope::Gaussian);
    p.points = b.points;
    p.samplingFactor = platform::Val(b.samplingFactor);
    p.cutoffDB = b.cutoff;
    return p;
}

// The pulse's items both impulse graphs hold, as its dialog has them: the wavelength, the
// duration, the shape, the samples, the sampling factor, the time window and the cut-off.
void writePulse(app::MainWindow& w, platform::TextWriter& t, const QString& lambda)
{
    Writer o(t);
    o.box(lambda);
    o.number(w.PulseDuration);
    o.text(QString::fromStdString(w.PulseShape));
    o.number(w.FftPoints);
    o.box(TextOf(w.dlogImpulse->cboN));
    t.PrintText(singleForm(w.ImpulseFactor));
    t.EndLine();
    o.number(w.PulseCutoffDB);
}

void parsePulse(Cursor& c, ImpulseBlock& b)
{
    b.lambda = c.numberText(kTiny, kHuge);
    b.duration = c.number();
    b.shape = c.item();
    if (!timedomain::PulseEnvelopeFromName(b.shape.toStdString()))
        c.fail("unknown pulse shape \"" + platform::Excerpt(b.shape) + "\"");
    b.points = c.whole(0, kMaxFftPoints);
    if (!powerOfTwo(b.points)) c.fail("the number of samples must be a power of two up to 1048576");
    if (b.version >= 4400) b.samplingFactor = c.numberText(kTiny, kHuge);
    b.factor = float(c.number());
    b.cutoff = c.whole(-1000, 0);
}

void checkPulseSettings(const Cursor& c, const ImpulseBlock& b)
{
    if (timedomain::CheckPulseSettings(pulseOf(b)) != timedomain::PulseRefusal::None)
        c.fail("the pulse settings make no pulse");
}

// The pulse the settings make; one whose band is not found would not redraw.
timedomain::Pulse pulseMade(const Cursor& c, const ImpulseBlock& b)
{
    timedomain::Pulse pulse = timedomain::ComputePulse(pulseOf(b));
    if (!pulse.bandFound) c.fail("the cut-off is too low for this pulse");
    return pulse;
}

// The time range is counted in samples of the pulse.
void checkTimeRange(const Cursor& c, const ImpulseBlock& b, const timedomain::Pulse& pulse)
{
    const double t0 = platform::Val(b.timeMin), t1 = platform::Val(b.timeMax);
    if (!(pulse.TimeStep > 0) || !(t1 > t0) || std::fabs(t0) / pulse.TimeStep > 1e9 ||
        std::fabs(t1) / pulse.TimeStep > 1e9)
        c.fail("the time range of the map does not fit its samples");
}

// The pulse's dialog takes the settings, and the pulse is made again from them as its OK does.
void applyPulse(app::MainWindow& w, const ImpulseBlock& b)
{
    auto* d = w.dlogImpulse;
    setText(d->txtWavelength, b.lambda);
    const double fs = b.duration * 1e15;
    if (std::fabs(platform::BoxValue(d->cboPulseDuration->currentText()) - fs) > 1e-9 * std::fabs(fs))
        SetText(d->cboPulseDuration, platform::Trimmed(platform::RoundTo(fs, 9)));
    if (d->cboPulseShape->currentText() != b.shape) {
        const int i = d->cboPulseShape->findText(b.shape);
        if (i >= 0) app::SelectIndex(d->cboPulseShape, i);
    }
    setValue(d->cboFFT, b.points, QString::number(b.points));
    setValue(d->cboN, platform::Val(b.samplingFactor), b.samplingFactor);
    setValue(d->cbodB, b.cutoff, QString::number(b.cutoff));
    timedomain::ImpulseCalc(w, false);
}

}  // namespace

QString ImpulseUnsupported(app::MainWindow& w)
{
    const int N = w.FftPoints, R = w.CalcLast - w.CalcFirst + 1;
    if (w.ImpulseReady != 1 || !powerOfTwo(N) || N > kMaxFftPoints || R < 1 || w.MapPerp.cols < N || w.MapPerp.rows < R)
        return "an empty graph";
    if (double(R) * (N + 1) > kMaxMapCells) return "a map this large";
    return QString();
}

void WriteImpulseHead(app::MainWindow& w, platform::TextWriter& t)
{
    writePulse(w, t, TextOf(w.txtLambda));
    Writer o(t);
    for (const QWidget* e :
         std::initializer_list<const QWidget*>{w.txtF9_min, w.txtF9_max, w.txtXmin, w.txtXmax, w.cboStep})
        o.box(TextOf(e));
    o.number(w.CalcFirst);
    o.number(w.CalcLast);
}

void WriteImpulseMap(app::MainWindow& w, platform::TextWriter& t)
{
    const int R = w.CalcLast - w.CalcFirst + 1;
    for (int c = 0; c < w.FftPoints; ++c) {
        for (int r = 0; r < R; ++r) {
            t.PrintText(singleForm(cellOf(w.MapPerp, r, c)));
            t.Zone();
            t.PrintText(singleForm(cellOf(w.MapPar, r, c)));
            t.EndLine();
        }
        singles(t, cellOf(w.MapColumnInfo, c, 1), cellOf(w.MapColumnInfo, c, 2), cellOf(w.MapColumnInfo, c, 3));
    }
    // The closing line repeats the last column's values.
    const int last = w.FftPoints - 1;
    Writer(t).numbers(cellOf(w.MapColumnInfo, last, 1), cellOf(w.MapColumnInfo, last, 2),
                      cellOf(w.MapColumnInfo, last, 3));
}

void ParseImpulseHead(Cursor& c, const QString& xmin, const QString& xmax, const QString& step, ImpulseBlock& b)
{
    parsePulse(c, b);
    b.timeMin = c.numberText(-kHuge, kHuge);
    b.timeMax = c.numberText(-kHuge, kHuge);
    // The x range is written a second time: it must be the one the header holds.
    for (const QString* h : {&xmin, &xmax, &step})
        if (c.item() != *h) c.fail("the x range differs from the one above");
    b.first = c.whole(0, kMaxAngleIndex);
    b.last = c.whole(b.first, kMaxAngleIndex);
    // A pulse these settings cannot make, or one whose band is not found, would not redraw.
    checkPulseSettings(c, b);
    const double rows = b.last - b.first + 1,
                 estimate = (platform::Val(xmax) - platform::Val(xmin)) / platform::Val(step) + 2;
    if (std::max(rows, estimate) * (b.points + 1.0) > kMaxMapCells) c.fail("the map is too large");
    checkTimeRange(c, b, pulseMade(c, b));
}

void ParseImpulseMap(Cursor& c, ImpulseBlock& b, const std::vector<double>& firstValues)
{
    std::size_t taken = 0;
    auto next = [&] { return taken < firstValues.size() ? firstValues[taken++] : c.number(); };
    const int R = b.last - b.first + 1;
    for (int col = 0; col < b.points; ++col) {
        for (int r = 0; r < R; ++r) {
            b.perp.push_back(float(next()));
            b.par.push_back(float(next()));
        }
        for (int k = 0; k < 3; ++k) b.columnInfo.push_back(float(next()));
    }
}

void ApplyImpulseBlock(app::MainWindow& w, const ImpulseBlock& b)
{
    graph::mnuVLarge_Click(w);
    applyPulse(w, b);
    setText(w.txtLambda, b.lambda);
    setText(w.txtF9_min, b.timeMin);
    setText(w.txtF9_max, b.timeMax);
    w.CalcXMin = app::ValueOf(w.txtXmin);
    w.FftPoints = b.points;
    w.ImpulseAxisMode = 2;
    w.MeanRadius = app::ValueOf(w.txtRadius);
    w.Wavelength = app::ValueOf(w.txtLambda);
    w.WaveNumber = numerics::kTwoPi / (w.Wavelength * 1e-6);
    w.SizeParam = numerics::kTwoPi * w.MeanRadius * w.MediumRI / w.Wavelength;
    w.CalcFirst = b.first;
    w.CalcLast = b.last;
    run::Array_Size(w);
    // The shape the file states; the circular time axis repeats column 0 as column N.
    const int R = b.last - b.first + 1, N = b.points;
    w.CalcFirst = b.first;
    w.CalcLast = b.last;
    for (run::FloatGrid* g : {&w.MapPerp, &w.MapPar, &w.MapPerpG, &w.MapParG, &w.MapPerpB, &w.MapParB, &w.SunMapPerpR,
                              &w.SunMapParR, &w.SunMapPerpG, &w.SunMapParG, &w.SunMapPerpB, &w.SunMapParB})
        g->redim(R, N);
    w.MapColumnInfo.redim(N, 3);
    std::size_t at = 0;
    for (int c = 0; c < N; ++c) {
        for (int r = 0; r < R; ++r, ++at) {
            w.MapPerp(r, c) = b.perp[at];
            w.MapPar(r, c) = b.par[at];
        }
        for (int k = 1; k <= 3; ++k) w.MapColumnInfo(c, k) = b.columnInfo[std::size_t(c) * 3 + std::size_t(k - 1)];
    }
    for (int r = 0; r < R; ++r) {
        w.MapPerp(r, N) = w.MapPerp(r, 0);
        w.MapPar(r, N) = w.MapPar(r, 0);
    }
    w.ImpulseReady = 1;
    w.ImpulseMapPoints = N;
}

// ---- the impulse response of the efficiencies

QString EfficiencyImpulseUnsupported(app::MainWindow& w)
{
    const int N = w.FftPoints, first = w.XFirst, last = w.XLast;
    auto holds = [](const std::vector<double>& v, int n) { return int(v.size()) >= n; };
    if (!powerOfTwo(N) || N > kMaxFftPoints || first < 1 || last < first || last >= N || !(w.TimeStep > 0))
        return "an empty graph";
    for (const std::vector<double>* v : {&w.QImpulseCurve1, &w.QImpulseCurve2, &w.QImpulseCurve3})
        if (!holds(*v, last + 1)) return "an empty graph";
    for (const std::vector<double>* v : {&w.Curve1, &w.Curve2, &w.Curve3})
        if (!holds(*v, N)) return "an empty graph";
    return QString();
}

void WriteEfficiencyImpulse(app::MainWindow& w, platform::TextWriter& t)
{
    writePulse(w, t, TextOf(w.dlogImpulse->txtWavelength));
    Writer o(t);
    o.box(TextOf(w.txtF9_min));
    o.box(TextOf(w.txtF9_max));
    o.number(w.TimeStep);
    for (int k = w.XFirst; k <= w.XLast; ++k)
        o.numbers(w.QImpulseCurve1[std::size_t(k)], w.QImpulseCurve2[std::size_t(k)], w.QImpulseCurve3[std::size_t(k)]);
    for (int s = 0; s < w.FftPoints; ++s)
        o.numbers(w.Curve1[std::size_t(s)], w.Curve2[std::size_t(s)], w.Curve3[std::size_t(s)]);
}

void ParseEfficiencyImpulse(Cursor& c, int first, int last, EfficiencyImpulseBlock& b)
{
    parsePulse(c, b.pulse);
    b.pulse.timeMin = c.numberText(-kHuge, kHuge);
    b.pulse.timeMax = c.numberText(-kHuge, kHuge);
    b.timeStep = c.number();
    checkPulseSettings(c, b.pulse);
    const timedomain::Pulse pulse = pulseMade(c, b.pulse);
    checkTimeRange(c, b.pulse, pulse);
    // The responses are drawn on the time grid of the pulse these settings make.
    if (!(std::fabs(b.timeStep - pulse.TimeStep) <= 1e-9 * pulse.TimeStep))
        c.fail("the time step is not that of the pulse");
    if (first < 1 || last >= b.pulse.points) c.fail("the band does not fit the samples of the pulse");
    auto rows = [&](std::vector<std::array<double, 3>>& v, int n) {
        v.resize(std::size_t(n));
        for (auto& row : v)
            for (double& x : row) x = c.number();
    };
    rows(b.spectra, last - first + 1);
    rows(b.responses, b.pulse.points);
}

void ApplyEfficiencyImpulse(app::MainWindow& w, const EfficiencyImpulseBlock& b, int first, int last)
{
    applyPulse(w, b.pulse);
    setText(w.txtF9_min, b.pulse.timeMin);
    setText(w.txtF9_max, b.pulse.timeMax);
    const int N = b.pulse.points;
    w.FftPoints = N;
    w.TimeStep = b.timeStep;
    run::Array_Size(w);
    w.XFirst = w.CalcFirst = first;
    w.XLast = w.CalcLast = last;
    for (auto* v : {&w.QImpulseCurve1, &w.QImpulseCurve2, &w.QImpulseCurve3, &w.Curve1, &w.Curve2, &w.Curve3})
        v->assign(std::size_t(N) + 1, 0.0);
    bool absorbing = false;
    for (int k = first; k <= last; ++k) {
        const auto& q = b.spectra[std::size_t(k - first)];
        w.QImpulseCurve1[std::size_t(k)] = q[0];
        w.QImpulseCurve2[std::size_t(k)] = q[1];
        w.QImpulseCurve3[std::size_t(k)] = q[2];
        // Extinction above scattering beyond rounding: the sphere absorbed in the band.
        if (q[2] > 1e-12 * std::abs(q[0])) absorbing = true;
    }
    for (int s = 0; s < N; ++s) {
        const auto& r = b.responses[std::size_t(s)];
        w.Curve1[std::size_t(s)] = r[0];
        w.Curve2[std::size_t(s)] = r[1];
        w.Curve3[std::size_t(s)] = r[2];
    }
    w.PolPass = absorbing ? 2 : 0;
    // The run ends at the band's last bin; its true-colour line takes that bin's wavelength.
    const double s = platform::Val(b.pulse.samplingFactor);
    w.Wavelength = run::ImpulseColumnWavelength(N, last, s > 0 ? s : 1, app::ValueOf(w.txtLambda));
}

void DrawEfficiencyImpulse(app::MainWindow& w)
{
    graph::Display(w, w.QImpulseCurve1, w.QImpulseCurve2, w.QImpulseCurve3);
    graph::ImpulsePlotWindow* ip = graph::ImpulsePlot(w);
    if (!ip) return;
    ip->txtXmin->setText(TextOf(w.txtF9_min));
    ip->txtXmax->setText(TextOf(w.txtF9_max));
    // A read waits for no user: the window opens beside the graph.
    platform::dialogs().ShowModeless(ip);
    graph::IPgraph(w);
}

}  // namespace files::results
