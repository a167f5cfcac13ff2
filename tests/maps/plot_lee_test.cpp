// The stored map drawn anew: the sun-disc smoothing with its mirrored edges, the size smoothing
// of neighbouring columns, the column layout, the FFT map rows, and the label texts.
#include "maps_fixture.h"

#include <QLabel>

#include <cmath>

#include "maps/Dialogs.h"
#include "run/Codes.h"

namespace {

class PlotLeeTest : public MapWindowTest {
protected:
    static void setCombo(QComboBox* c, const QString& t)
    {
        if (c->isEditable()) c->setEditText(t);
        if (c->currentText() != t) {
            if (c->findText(t) < 0) c->addItem(t);
            c->setCurrentIndex(c->findText(t));
        }
    }
    // An angle map over 0..xMax degrees in steps of `step`, with `columns` + 1 columns, its grids
    // sized as the run sizes them (rows from CalcFirst = 1).
    void angleMap(double xMax, const QString& step, int columns)
    {
        w->GraphType = selection::FamilyMapAngleVsSize;
        w->GraphSubType = selection::mapSize::Radius;
        w->txtXmin->setText("0");
        w->txtXmax->setText(QString::number(xMax));
        setCombo(w->cboStep, step);
        w->txtF9_min->setText("10");
        w->txtF9_max->setText("20");
        w->txtF9_step->setText(QString::number(columns));
        setCombo(w->cboBright, "1");
        w->CalcXMin = 0;
        const double s = step.toDouble();
        w->XFirst = 1;
        w->XLast = int(std::nearbyint(xMax / s + 1));
        w->CalcFirst = 1;
        w->CalcLast = w->XLast;
        for (run::FloatGrid* g :
             {&w->MapPerp, &w->MapPar, &w->MapPerpG, &w->MapParG, &w->MapPerpB, &w->MapParB, &w->SunMapPerpR,
              &w->SunMapParR, &w->SunMapPerpG, &w->SunMapParG, &w->SunMapPerpB, &w->SunMapParB})
            g->redim(w->CalcLast - w->CalcFirst + 1, columns);
        w->MapColumnInfo.redim(columns, 3);
    }
};

// Sun-disc smoothing with a kernel of one neighbour each side (step 0.125: weight sqrt(0.75)).
// A straight ramp is unchanged inside; at 0 degrees the missing neighbour is the mirrored row 1,
// at 180 degrees the mirrored row below; "Sun" twice gives the same copies.
TEST_F(PlotLeeTest, SunSmoothingMirrorsAtBothEndsAndStartsFromTheRawGrid)
{
    angleMap(180, "0.125", 0);
    w->optSun->setChecked(true);
    const int last = w->CalcLast - w->CalcFirst;  // the 180-degree row
    for (int r = 0; r <= last; ++r) w->MapPerp(r, 0) = float(r);
    maps::PlotLee(*w);
    const double k = std::sqrt(0.75);
    EXPECT_NEAR(w->SunMapPerpR(0, 0), 2 * k / (1 + 2 * k), 1e-6);
    EXPECT_NEAR(w->SunMapPerpR(1, 0), 1, 1e-6);
    EXPECT_NEAR(w->SunMapPerpR(700, 0), 700, 1e-3);
    EXPECT_NEAR(w->SunMapPerpR(last, 0), (last + 2 * k * (last - 1)) / (1 + 2 * k), 1e-3);
    const run::FloatGrid first = w->SunMapPerpR;
    maps::PlotLee(*w);
    EXPECT_EQ(w->SunMapPerpR.data, first.data);
    // "Point": the copies are the grids themselves.
    w->optSun->setChecked(false);
    w->optPoint->setChecked(true);
    maps::PlotLee(*w);
    for (int r : {0, 1, 700, last}) EXPECT_EQ(w->SunMapPerpR(r, 0), float(r));
}

// Size smoothing over neighbouring columns is symmetric: one bright column spreads equally to
// both sides, and the end columns are averaged over the neighbours they have.
TEST_F(PlotLeeTest, SizeSmoothingIsSymmetricAndKeepsToTheColumnsThatExist)
{
    angleMap(10, "1", 8);
    w->optSun->setChecked(false);
    w->optPoint->setChecked(true);
    w->optDisp->setChecked(true);
    setCombo(w->cboSD, "10");
    w->StepRatio = 1.05;  // three standard deviations span six columns
    for (int r = 0; r < w->MapPerp.rows; ++r) w->MapPerp(r, 4) = 1;
    maps::PlotLee(*w);
    for (int d = 1; d <= 4; ++d) EXPECT_FLOAT_EQ(w->SunMapPerpR(3, 4 - d), w->SunMapPerpR(3, 4 + d)) << d;
    EXPECT_GT(w->SunMapPerpR(3, 3), w->SunMapPerpR(3, 2));
    EXPECT_LT(w->SunMapPerpR(3, 4), 1);
    // Equal radii make no distribution: the columns stay as computed.
    w->StepRatio = 1;
    maps::PlotLee(*w);
    EXPECT_EQ(w->SunMapPerpR(3, 4), 1.f);
    EXPECT_EQ(w->SunMapPerpR(3, 3), 0.f);
}

// The picture of a map is that of its cells drawn one by one, each column over the one before:
// columns narrower than a pixel, a pixel or two wide and many pixels wide, rows taller than a
// pixel and rows sharing pixel lines, on cells whose colours change from one to the next, come
// in runs of one colour (a cell joined to the box of the one above it) or are dark, in false
// colour, on the phase wheel and in true colour. A recorder alive draws every cell as its own box.
TEST_F(PlotLeeTest, TheMapIsTheCellsDrawnOneByOne)
{
    struct Case {
        int columns;
        const char* step;
        int run;   // rows of one value (0: every cell its own value)
        int dark;  // every dark-th run of rows is 0 (0: none)
        QAction* scale;
    };
    const Case cases[] = {
        {12, "5", 0, 0, nullptr},
        {250, "5", 0, 0, nullptr},
        {700, "5", 0, 0, nullptr},
        {250, "5", 0, 0, w->mnuFalseColours},
        {12, "5", 3, 4, w->mnuFalseColours},
        {40, "0.05", 9, 3, w->mnuFalseColours},
        {40, "0.5", 5, 2, w->mnuAmpPhase},
        {30, "1", 4, 3, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.columns << " columns, step " << k.step << ", runs " << k.run);
        angleMap(180, k.step, k.columns);
        w->mnuFalseColours->setChecked(k.scale != nullptr);
        w->mnuAmpPhase->setChecked(k.scale == w->mnuAmpPhase);
        unsigned seed = 12345;
        for (run::FloatGrid* g : {&w->MapPerp, &w->MapPar, &w->MapPerpG, &w->MapParG, &w->MapPerpB, &w->MapParB}) {
            float v = 1;
            for (int c = 0; c < g->cols; ++c)
                for (int r = 0; r < g->rows; ++r) {
                    const int block = k.run > 0 ? r / k.run : r;
                    if (k.run == 0 || r % k.run == 0) {
                        seed = seed * 1103515245u + 12345u;
                        v = float((seed >> 8) % (k.scale == w->mnuAmpPhase ? 360 : 1000)) + 1;
                    }
                    (*g)(r, c) = k.dark > 0 && block % k.dark == 0 ? 0.f : v;
                }
        }
        maps::PlotLee(*w);  // the first drawing also sets up the picture
        maps::PlotLee(*w);
        const QImage drawn = c().image().copy();
        {
            maps::MarkRecorder everyCell;
            maps::PlotLee(*w);
        }
        EXPECT_TRUE(c().image() == drawn);
    }
    w->mnuAmpPhase->setChecked(false);
}

// "Absolute" lights only the brightest column fully, "Normalised" every column; a map without
// light is drawn black, without a division by zero.
TEST_F(PlotLeeTest, NormalisationChoosesTheColumnScale)
{
    angleMap(10, "1", 2);
    w->mnuFalseColours->setChecked(false);
    w->optPoint->setChecked(true);
    for (int r = 0; r < w->MapPerp.rows; ++r) {
        w->MapPerp(r, 0) = w->MapPar(r, 0) = 1;
        w->MapPerp(r, 2) = w->MapPar(r, 2) = 4;
    }
    auto red = [&](int col) {
        const double x = col == 0 ? GL() + 10 : (col == 2 ? PW() - 10 : (GL() + PW()) / 2);
        return int(c().Point(x, (GT() + GB()) / 2) & 0xFF);
    };
    setCombo(w->cboLee, "Absolute");
    maps::PlotLee(*w);
    EXPECT_EQ(red(2), 255);
    // A quarter of full scale, display-gamma encoded: 255 (1.099 * 0.25^0.45 - 0.099).
    EXPECT_NEAR(red(0), 255 * (1.099 * std::pow(0.25, 0.45) - 0.099), 1);
    EXPECT_EQ(red(1), 0);
    w->mnuGammaNone->setChecked(true);
    maps::PlotLee(*w);
    EXPECT_NEAR(red(0), 64, 1);
    w->mnuGammaNone->setChecked(false);
    setCombo(w->cboLee, "Normalised");
    maps::PlotLee(*w);
    EXPECT_EQ(red(0), 255);
    EXPECT_EQ(red(2), 255);
    EXPECT_EQ(red(1), 0);  // an empty column under "Normalised" is black
}

// FFT map: GL 1000, PW 5000, 4 steps give columns 1000-1500, 1500-2500, ..., 4500-5000; with
// step 0.25, 1024 points and 1 cycle per degree the rows run to bin 257, the last flattened at
// the top.
TEST_F(PlotLeeTest, FftMapColumnsAndRows)
{
    angleMap(10, "0.25", 4);
    w->mnuFFT->setChecked(true);
    w->MapFftPoints = 1024;
    w->XStep = 0.25;
    w->NumColumns = 4;
    w->dlogFFT2->txtFmax->setText("1");
    w->dlogFFT2->optLinear->setChecked(true);
    w->dlogFFT2->optFalseColour->setChecked(true);
    setCombo(w->cboLee, "Absolute");
    for (run::FloatGrid* g : {&w->FftMapA, &w->FftMapB, &w->FftMapC}) g->redim(1024, 4);
    // One bright bin per column, in the row of bin 128 (half-way up).
    for (int c = 0; c <= 4; ++c) w->FftMapA(128, c) = w->FftMapB(128, c) = 1;
    maps::MarkRecorder rec;
    maps::FFT_Map(*w);
    std::set<std::pair<int, int>> spans;
    int rowsInColumn0 = 0;
    for (const auto& m : of(rec.marks, maps::Mark::FilledBox)) {
        if (m.x1 >= PW()) continue;  // first panel only
        spans.insert({int(std::lround(m.x1)), int(std::lround(m.x2))});
        if (std::lround(m.x1) == 1000) ++rowsInColumn0;
    }
    const std::set<std::pair<int, int>> want{{1000, 1500}, {1500, 2500}, {2500, 3500}, {3500, 4500}, {4500, 5000}};
    EXPECT_EQ(spans, want);
    EXPECT_EQ(rowsInColumn0, 258);  // rows 0..257
    EXPECT_EQ(w->f3maxmax, 1);
    EXPECT_EQ(w->Picture1->text(), "Frequency (cycles/degree)");
    // Beyond the last bin there is nothing to draw: rows stop at bin N.
    w->dlogFFT2->txtFmax->setText("100");
    maps::MarkRecorder rec2;
    maps::FFT_Map(*w);
    int rows = 0;
    for (const auto& m : of(rec2.marks, maps::Mark::FilledBox))
        if (std::lround(m.x1) == 1000 && m.x2 < PW()) ++rows;
    EXPECT_EQ(rows, 1025);
}

TEST(MapLabels, WavelengthRadiusAndBoxWidth)
{
    struct Case {
        double v;
        const char* text;
    };
    for (const Case& c : {Case{550, "550 nm"}, Case{1000, "1000 nm"}, Case{1000.4, "1000 nm"}, Case{0.75, "0.75 nm"},
                          Case{650.25, "650.3 nm"}, Case{1500, "1500 nm"}})
        EXPECT_EQ(maps::WavelengthLabel(c.v), QString::fromUtf8(c.text)) << c.v;
    for (const Case& c : {Case{1, "r = 1000 nm"}, Case{0.0523, "r = 52.3 nm"}, Case{2.5, "r = 2.5 µm"}})
        EXPECT_EQ(maps::RadiusLabel(c.v), QString::fromUtf8(c.text)) << c.v;
    EXPECT_EQ(maps::LabelBoxWidth("Qsca = 2.101", "550 nm", "r = 52.3 nm"), 1140);
}

}  // namespace
