// Results files of the Lee diagrams and maps: each map computed by "New plot", saved, read in a
// fresh window and saved again gives the same bytes, the same grids and the same picture; the
// blocks have the shape their column and row counts give; broken map files change nothing.

#include "results_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <cmath>

#include "app/Widgets.h"
#include "beam/Beam.h"
#include "beam/Dialogs.h"
#include "maps/Maps.h"
#include "platform/Canvas.h"
#include "platform/Convert.h"
#include "timedomain/Dialogs.h"

namespace e2e {
namespace {

struct MapCase {
    const char* graph;
    // Lee diagrams sweep the radius boxes, maps the range boxes.
    const char* from;
    const char* to;
    const char* steps;
    const char* xmin;
    const char* xmax;
    const char* xstep;
    const char* fixed = nullptr;  // the fixed-value box as the entry leaves it
};

class MapFiles : public ResultsFileSession {
protected:
    void SetUp() override
    {
        ResultsFileSession::SetUp();
        start();
    }
    // Developer entries of the graph list are added as the developer's mode adds them.
    static void chooseGraph(app::MainWindow& m, const QString& text)
    {
        if (m.cboGraph->findText(text) < 0) m.cboGraph->addItem(text);
        m.cboGraph->setCurrentIndex(m.cboGraph->findText(text));
    }
    static void setStep(app::MainWindow& m, const QString& step)
    {
        QComboBox* c = m.cboStep;
        if (c->isEditable()) {
            c->setEditText(step);
        } else {
            if (c->findText(step) < 0) c->addItem(step);
            c->setCurrentIndex(c->findText(step));
        }
    }
    static void setUpMap(app::MainWindow& m, const MapCase& c)
    {
        const QString g = QString::fromUtf8(c.graph);
        if (g.startsWith("Lee")) {
            type(m.txtRadius, c.from);
            type(m.txtRmax, c.to);
            type(m.txtRstep, c.steps);
            m.cboWave->setCurrentText(QStringLiteral("3"));
        } else {
            type(m.txtF9_min, c.from);
            type(m.txtF9_max, c.to);
            type(m.txtF9_step, c.steps);
            if (c.fixed) type(m.txtF9_fixed, c.fixed);
        }
        type(m.txtXmin, c.xmin);
        type(m.txtXmax, c.xmax);
    }
    // The lines of a file after its index-range line (the line of `first` and `last`).
    static QList<QByteArray> linesAfterIndexPair(const QByteArray& file, int first, int last)
    {
        QList<QByteArray> lines = file.split('\n');
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
        for (int i = 0; i < lines.size(); ++i) {
            const QList<QByteArray> items = lines[i].simplified().split(' ');
            if (items.size() == 2 && items[0].toInt() == first && items[1].toInt() == last && first != 0)
                return lines.mid(i + 1);
        }
        return {};
    }
};

bool sameGrid(const run::FloatGrid& a, const run::FloatGrid& b)
{
    if (a.rows != b.rows || a.cols != b.cols) return false;
    // Cells are kept to 7 significant digits, as single-precision values are written.
    for (std::size_t i = 0; i < a.data.size(); ++i)
        if (std::fabs(a.data[i] - b.data[i]) > 1e-6f * std::fabs(a.data[i]) + 1e-37f) return false;
    return true;
}

// Every map family: the file comes back byte for byte, with the grids, the column maxima, the
// scale maximum over all columns and the same picture.
TEST_F(MapFiles, EveryMapFamilyRoundTripsAndRedrawsTheSamePicture)
{
    const MapCase cases[] = {
        {"Lee diagram: radius", "10", "20", "2", "130", "150", "0.5"},
        {"Lee diagram: refractive index", "1.3", "1.4", "2", "130", "150", "0.5"},
        {"Map: angle v. RI of sphere", "1.3", "1.4", "3", "130", "150", "0.5", "10"},
        {"Map: angle v. RI of medium", "1", "1.1", "3", "130", "150", "0.5", "10"},
        {"Map: angle v. imaginary RI", "0.001", "0.01", "3", "130", "150", "0.5", "10"},
        {"Map: angle v. radius", "10", "50", "3", "130", "150", "0.5"},
        {"Map: angle v. diameter", "10", "50", "3", "130", "150", "0.5"},
        {"Map: angle v. size x", "10", "50", "3", "130", "150", "0.5"},
        {"Map: angle v. wavelength", "400", "700", "3", "130", "150", "0.5", "10"},
        {"Map: Q v. RI & size x", "1.1", "1.5", "4", "1", "100", "10"},
        {"Map: Q v. Imag RI & size x", "0.001", "0.01", "4", "1", "100", "10", "1.33"},
        {"Map: Q v. Real RI & Imag RI", "1.2", "1.5", "3", "0.001", "0.1", "4", "10"},
        {"Map: Q v. radius & wavelength", "350", "450", "4", "0.1", "1", "5"},
        {"Map: C v. radius & wavelength", "350", "450", "4", "0.1", "1", "5"},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.graph);
        restart();
        const QString graph = QString::fromUtf8(c.graph);
        chooseGraph(*w, graph);
        setUpMap(*w, c);
        setStep(*w, c.xstep);
        newPlot();
        for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.prompt.toStdString();
        dialogs->calls.clear();
        const run::FloatGrid perp = w->MapPerp, par = w->MapPar, green = w->MapPerpG, info = w->MapColumnInfo;
        const int first = w->CalcFirst, last = w->CalcLast;
        const QImage drawn = graphPicture();
        const double top = w->f3maxmax;
        const bool mono = app::IsChecked(w->optMono);
        const QString lee = app::TextOf(w->cboLee);

        const QByteArray bytes =
            roundTrip(QString(c.graph).replace(QRegularExpression("[^A-Za-z]"), "_"), [&](app::MainWindow& m) {
                if (m.cboGraph->findText(graph) < 0) m.cboGraph->addItem(graph);
            });
        EXPECT_EQ(app::TextOf(w->cboGraph), graph);
        EXPECT_EQ(w->CalcFirst, first);
        EXPECT_EQ(w->CalcLast, last);
        EXPECT_TRUE(sameGrid(w->MapPerp, perp));
        EXPECT_TRUE(sameGrid(w->MapPar, par));
        EXPECT_TRUE(sameGrid(w->MapPerpG, green));
        EXPECT_TRUE(sameGrid(w->MapColumnInfo, info));
        EXPECT_EQ(app::IsChecked(w->optMono), mono);
        EXPECT_EQ(app::TextOf(w->cboLee), lee);  // "Normalised", or "Absolute" where false colours hold it
        // The maxima labels of the radius-wavelength maps come back with the picture.
        EXPECT_TRUE(graphPicture() == drawn);
        EXPECT_NEAR(w->f3maxmax, top, 1e-6 * top);
        ASSERT_FALSE(bytes.isEmpty());
    }
}

// The largest Qext, Qsca and Qabs that the labels of "Map: Q v. radius & wavelength" name are
// the largest cells of the grids read back, against an independent search of the run's grid.
TEST_F(MapFiles, RadiusWavelengthMapKeepsItsMaximaLabels)
{
    chooseGraph(*w, "Map: Q v. radius & wavelength");
    setUpMap(*w, {"", "350", "450", "4", "0.1", "1", "5"});
    setStep(*w, "5");
    newPlot();
    const run::FloatGrid e = w->MapPerp;
    int er = 0, ec = 0;
    for (int c = 0; c < e.cols; ++c)
        for (int r = 0; r < e.rows; ++r)
            if (e(r, c) > e(er, ec)) er = r, ec = c;
    ASSERT_EQ(w->QextPeakRow, er);
    ASSERT_EQ(w->QextPeakCol, ec);
    const int peaks[6] = {w->QextPeakRow, w->QextPeakCol, w->QscaPeakRow,
                          w->QscaPeakCol, w->QabsPeakRow, w->QabsPeakCol};
    graph::cmdReplot_Click(*w);
    const QImage labelled = w->canvas().image().copy();
    roundTrip("maxima");
    const int back[6] = {w->QextPeakRow, w->QextPeakCol, w->QscaPeakRow,
                         w->QscaPeakCol, w->QabsPeakRow, w->QabsPeakCol};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(back[i], peaks[i]) << i;
    graph::cmdReplot_Click(*w);
    EXPECT_TRUE(w->canvas().image() == labelled);
}

// The blocks' shapes: a Lee diagram of 10 steps over 0 to 180 degrees at 0.5 degrees writes 11
// columns of 2N + 1 lines (N rows with the sun's margin); column counts round halves to even;
// the Mobius-shift map 10 to 30 by 0 to 180 holds a 3 x 3 grid and nothing else.
TEST_F(MapFiles, BlockShapes)
{
    {
        SCOPED_TRACE("Lee diagram of 10 steps");
        chooseGraph(*w, "Lee diagram: radius");
        setUpMap(*w, {"Lee diagram: radius", "10", "20", "10", "0", "180", "0.5"});
        w->cboWave->setCurrentText(QStringLiteral("1"));
        setStep(*w, "0.5");
        newPlot();
        const int N = w->CalcLast - w->CalcFirst + 1;
        EXPECT_EQ(N, 361);
        const QByteArray bytes = roundTrip("lee10");
        const QList<QByteArray> after = linesAfterIndexPair(bytes, w->CalcFirst, w->CalcLast);
        ASSERT_GE(after.size(), 2);
        EXPECT_EQ(platform::Val(QString(after[0])), 10);  // NumColumns
        EXPECT_EQ(platform::Val(QString(after[1])), 20);  // the upper end of the scan
        EXPECT_EQ(after.size(), 2 + 11 * (2 * N + 1));
        EXPECT_EQ(w->MapPerp.cols, 11);
    }
    struct Rounding {
        const char* steps;
        int columns;
    };
    for (const Rounding& r : {Rounding{"10.5", 11}, Rounding{"11.5", 13}}) {
        SCOPED_TRACE(r.steps);
        restart();
        chooseGraph(*w, "Map: Q v. RI & size x");
        setUpMap(*w, {"", "1.1", "1.5", r.steps, "1", "100", "10"});
        setStep(*w, "10");
        newPlot();
        const QByteArray bytes = roundTrip("rounding");
        const QList<QByteArray> after = linesAfterIndexPair(bytes, w->CalcFirst, w->CalcLast);
        // Five box texts, then columns of 11 rows (two lines each) and the column line.
        EXPECT_EQ(after.size(), 5 + r.columns * (2 * 11 + 1));
        EXPECT_EQ(w->MapPerp.cols, r.columns);
    }
    {
        SCOPED_TRACE("Mobius-shift map");
        restart();
        specialMode();
        chooseGraph(*w, "Map: Mobius shift v. h & az");
        w->cboType->setCurrentIndex(w->cboType->findText("Airy"));
        w->cboRays->setCurrentText("2");
        type(w->txtRefractReal, "1.333");
        setUpMap(*w, {"", "10", "30", "10", "0", "180", "90", "1000"});
        setStep(*w, "90");
        newPlot();
        for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.prompt.toStdString();
        const run::DoubleGrid grid = w->MobiusMap;
        ASSERT_EQ(grid.rows, 3);
        ASSERT_EQ(grid.cols, 3);
        graph::cmdReplot_Click(*w);
        const QImage drawn = w->canvas().image().copy();
        const QByteArray bytes = roundTrip("mobius", [this](app::MainWindow&) { specialMode(); });
        const QList<QByteArray> after = linesAfterIndexPair(bytes, w->CalcFirst, w->CalcLast);
        ASSERT_EQ(after.size(), 7 + 5 + 2 + 9);
        EXPECT_EQ(platform::Val(QString(after[0])), 1000);  // the fixed radius
        EXPECT_EQ(QString(after[7]).trimmed(), "Airy");
        EXPECT_EQ(QString(after[12]).trimmed(), "2");  // U1
        EXPECT_EQ(QString(after[13]).trimmed(), "2");  // U2
        ASSERT_EQ(w->MobiusMap.rows, 3);
        ASSERT_EQ(w->MobiusMap.cols, 3);
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(w->MobiusMap.data[i], grid.data[i], 1e-14 * std::fabs(grid.data[i]));
        graph::cmdReplot_Click(*w);
        EXPECT_TRUE(w->canvas().image() == drawn);
    }
}

// A map saved in a window whose boxes changed after the run is refused: the file could not
// name the grid's shape.
TEST_F(MapFiles, ChangedColumnBoxesAreRefusedWhenSaving)
{
    chooseGraph(*w, "Map: angle v. radius");
    setUpMap(*w, {"", "10", "50", "3", "130", "150", "0.5"});
    setStep(*w, "0.5");
    newPlot();
    type(w->txtF9_step, "5");
    dialogs->calls.clear();
    save(dialogs, path("changed.orv"));
    EXPECT_EQ(dialogs->messages().size(), 1u);
    EXPECT_FALSE(QFile::exists(path("changed.orv")));
}

// Broken map files, one fixture per kind of block: each gives one message and changes nothing.
TEST_F(MapFiles, BrokenMapFilesGiveOneMessageAndChangeNothing)
{
    struct Fixture {
        const char* name;
        MapCase good, before;
        bool special;
    };
    const Fixture fixtures[] = {
        {"Lee",
         {"Lee diagram: radius", "10", "20", "1", "140", "145", "0.5"},
         {"Lee diagram: radius", "10", "30", "2", "140", "150", "0.5"},
         false},
        {"angle map",
         {"Map: angle v. radius", "10", "50", "2", "140", "145", "0.5"},
         {"Map: angle v. radius", "10", "60", "1", "140", "150", "1"},
         false},
        {"Q map",
         {"Map: Q v. radius & wavelength", "350", "450", "2", "0.1", "1", "3"},
         {"Map: Q v. radius & wavelength", "400", "450", "3", "0.1", "1", "3"},
         false},
        {"Mobius map",
         {"Map: Mobius shift v. h & az", "10", "30", "10", "0", "180", "90", "1000"},
         {"Map: Mobius shift v. h & az", "0", "40", "20", "0", "180", "45", "500"},
         true},
    };
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.name);
        restart();
        if (f.special) {
            specialMode();
            w->cboType->setCurrentIndex(w->cboType->findText("Airy"));
            w->cboRays->setCurrentText("2");
            type(w->txtRefractReal, "1.333");
        }
        platform::ScopedDialogs d;
        for (const MapCase* c : {&f.good, &f.before}) {
            chooseGraph(*w, c->graph);
            setUpMap(*w, *c);
            setStep(*w, c->xstep);
            newPlot();
            for (const auto& m : d->messages()) ADD_FAILURE() << m.prompt.toStdString();
            save(d, path(c == &f.good ? "good.orv" : "before.orv"));
        }
        ASSERT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 0);
        const QByteArray good = bytesOf(path("good.orv")), before = bytesOf(path("before.orv"));
        ASSERT_FALSE(good.isEmpty());
        ASSERT_NE(before, good);
        EXPECT_GT(brokenFilesRefused(d, good, before, 2000), 200);
    }
}

// The internal field is formed for a plane wave only: a field file of our own layout naming a
// beam is refused with one message and the window keeps its field; the same file naming the
// plane wave is read.
TEST_F(MapFiles, InternalFieldFileNamingABeamIsRefused)
{
    specialMode();
    chooseGraph(*w, "Internal field");
    type(w->txtRadius, "2");
    newPlot();
    platform::ScopedDialogs d;
    save(d, path("field.orv"));
    const QList<QByteArray> lines = bytesOf(path("field.orv")).split('\n');
    ASSERT_GT(lines.size(), 10);
    ASSERT_EQ(lines[0], "Orvalis v4.6.16\r");
    // Our own layout: the illumination before the field block (after the eight header lines).
    auto ownLayout = [&](const QByteArray& illumination) {
        QList<QByteArray> l = lines;
        l[0] = "Orvalis v4.7.00\r";
        l.insert(8, illumination);
        return l.join('\n');
    };
    const QByteArray plane = ownLayout("Plane wave\r");
    const QByteArray beam =
        ownLayout("Gaussian beam\r\n0\r\n0\r\n0\r\n7\r\n0\r\nSingle beam\r\nCentral beam\r\nNot Lock\r");
    for (const auto& [name, bytes] : {std::pair{"plane", plane}, std::pair{"beam", beam}}) {
        QFile f(path(QString(name) + ".orv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const auto field = w->InternalField;
    type(w->txtRadius, "3");
    platform::ScopedDialogs d2;
    read(d2, path("beam.orv"));
    EXPECT_EQ(d2->count(platform::ScriptedDialogs::Kind::MsgBox), 1);
    EXPECT_EQ(app::TextOf(w->txtRadius), QString("3"));
    EXPECT_TRUE(app::IsChecked(w->mnuPlaneWave));
    EXPECT_TRUE(w->InternalField == field);

    platform::ScopedDialogs d3;
    read(d3, path("plane.orv"));
    EXPECT_EQ(d3->count(platform::ScriptedDialogs::Kind::MsgBox), 0)
        << (d3->lastMessage() ? d3->lastMessage()->prompt.toStdString() : "");
    EXPECT_EQ(app::TextOf(w->txtRadius), QString("2"));
    ASSERT_EQ(w->InternalField.size(), field.size());
    for (std::size_t i = 0; i < field.size(); ++i)
        ASSERT_NEAR(w->InternalField[i][2], field[i][2], 1e-14 * field[i][2]) << i;
}

// The internal field: 601 x 301 points come back, both indices "Fixed", the same picture, and
// the file ends with the grid; a broken field file changes nothing.
TEST_F(MapFiles, InternalFieldRoundTripsAndBrokenFieldFilesChangeNothing)
{
    specialMode();
    chooseGraph(*w, "Internal field");
    type(w->txtRadius, "2");
    newPlot();
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.prompt.toStdString();
    const auto field = w->InternalField;
    ASSERT_EQ(field.size(), 601u * 301u);
    graph::cmdReplot_Click(*w);
    const QImage drawn = w->Picture4->canvas().image().copy();
    const double largest = w->MaxBoth;
    const QByteArray bytes = roundTrip("field", [this](app::MainWindow&) { specialMode(); });
    // Eight header lines, the size keyword and five texts, the largest value, then the grid.
    EXPECT_EQ(bytes.count('\n'), 8 + 7 + 601 * 301);
    EXPECT_TRUE(app::IsChecked(w->mnuRI_Fixed1));
    EXPECT_TRUE(app::IsChecked(w->mnuRI_Fixed2));
    EXPECT_NEAR(w->MaxBoth, largest, 1e-14 * largest);
    ASSERT_EQ(w->InternalField.size(), field.size());
    for (std::size_t i = 0; i < field.size(); ++i)
        for (int k = 0; k < 3; ++k)
            ASSERT_NEAR(w->InternalField[i][k], field[i][k], 1e-14 * std::fabs(field[i][k])) << i << "," << k;
    graph::cmdReplot_Click(*w);
    EXPECT_TRUE(w->Picture4->canvas().image() == drawn);

    // Cut short anywhere, or a number garbled: one message, and the window as it was.
    const QString before = path("field_b.orv");
    const QList<QByteArray> lines = bytes.split('\n');
    std::vector<QByteArray> broken;
    // Cuts after any line; "abc" in the graph, the size keyword, the numbers and the grid.
    for (int n : {1, 8, 9, 12, 14, 15, 16, 1000, 100000, int(lines.size()) - 2}) {
        QByteArray t;
        for (int i = 0; i < n; ++i) t += lines[i] + '\n';
        broken.push_back(t);
        QList<QByteArray> l = lines;
        l[n] = "abc\r";
        broken.push_back(l.join('\n'));
    }
    platform::ScopedDialogs d;
    for (const QByteArray& in : broken) {
        QFile f(path("bad.orv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(in);
        f.close();
        const int msgs = d->count(platform::ScriptedDialogs::Kind::MsgBox);
        EXPECT_FALSE(files::ReadResultsFrom(*w, path("bad.orv"))) << in.left(200).toStdString();
        EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox) - msgs, 1);
    }
    w->SelectedFileName = path("after.orv");
    ASSERT_TRUE(files::Save_Data(*w));
    EXPECT_EQ(bytesOf(path("after.orv")), bytesOf(before));
}

// The impulse response: the pulse's settings and the map of every time sample come back, with a
// plane wave ("Plane wave") and a Gaussian beam; an older file with no keyword after the angle
// range takes the item there as the map's first value; broken files change nothing.
class ImpulseFiles : public MapFiles {
protected:
    void impulseRun(const QString& points, const QString& step, bool gaussian)
    {
        chooseGraph(*w, QStringLiteral("Impulse response"));
        timedomain::dlogImpulse* d = w->dlogImpulse;
        d->txtWavelength->setText("0.65");
        d->cboFFT->setCurrentText(points);
        d->OKButton->click();
        type(w->txtRefractMedium, "1");
        type(w->txtRadius, "10");
        type(w->txtXmin, "85");
        type(w->txtXmax, "95");
        type(w->txtF9_step, "100");
        setStep(*w, step);
        if (gaussian) beam::mnuGaussian_Click(*w);
        newPlot();
        for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.prompt.toStdString();
        dialogs->calls.clear();
    }
};

TEST_F(ImpulseFiles, RoundTripWithAPlaneWaveAndABeam)
{
    for (const bool gaussian : {false, true}) {
        SCOPED_TRACE(gaussian ? "Gaussian beam" : "plane wave");
        restart();
        impulseRun("1024", "0.5", gaussian);
        const run::FloatGrid perp = w->MapPerp, par = w->MapPar, info = w->MapColumnInfo;
        const double dt = w->TimeStep;
        maps::PlotLee(*w);
        const QImage drawn = w->canvas().image().copy();
        const QByteArray bytes = roundTrip(gaussian ? "impulse_beam" : "impulse");
        const QList<QByteArray> lines = bytes.split('\n');
        // The block after the x step: the angle range one index a line, then the illumination.
        int k = 0;
        while (k < lines.size() && lines[k].trimmed() != QByteArray::number(w->CalcLast)) ++k;
        ASSERT_LT(k + 1, lines.size());
        EXPECT_EQ(lines[k + 1].trimmed(), gaussian ? "Gaussian beam" : "Plane wave");
        EXPECT_EQ(app::IsChecked(w->mnuGaussian), gaussian);
        // N columns of one line per angle and the column line, then the closing line.
        const int R = w->CalcLast - w->CalcFirst + 1;
        EXPECT_EQ(lines.size() - 1 - (k + 2 + (gaussian ? 8 : 0)), 1024 * (R + 1) + 1);
        EXPECT_EQ(w->FftPoints, 1024);
        EXPECT_EQ(w->TimeStep, dt);
        EXPECT_EQ(w->ImpulseAxisMode, 2);
        EXPECT_TRUE(sameGrid(w->MapPerp, perp));
        EXPECT_TRUE(sameGrid(w->MapPar, par));
        EXPECT_TRUE(sameGrid(w->MapColumnInfo, info));
        maps::PlotLee(*w);
        EXPECT_TRUE(w->canvas().image() == drawn);

        if (gaussian) continue;
        // An older file: no keyword after the angle range, the first map value in its place.
        QList<QByteArray> old = lines;
        old.removeAt(k + 1);
        QFile f(path("old.orv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old.join('\n'));
        f.close();
        restart();
        EXPECT_TRUE(files::ReadResultsFrom(*w, path("old.orv")));
        for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.prompt.toStdString();
        EXPECT_TRUE(sameGrid(w->MapPerp, perp));
        EXPECT_TRUE(sameGrid(w->MapPar, par));
    }
}

TEST_F(ImpulseFiles, BrokenImpulseFilesGiveOneMessageAndChangeNothing)
{
    platform::ScopedDialogs d;
    impulseRun("128", "5", false);
    save(d, path("good.orv"));
    const QByteArray good = bytesOf(path("good.orv"));
    impulseRun("256", "2.5", true);
    save(d, path("before.orv"));
    const QByteArray before = bytesOf(path("before.orv"));
    ASSERT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 0);
    ASSERT_NE(before, good);
    // The number of samples: 2^40, and one that is no power of two.
    QList<QByteArray> lines = good.split('\n');
    int n = 0;
    while (n < lines.size() && lines[n].trimmed() != "128") ++n;
    ASSERT_LT(n, lines.size());
    for (const char* bad : {" 1099511627776 ", " 1000 ", " 2097152 "}) {
        QList<QByteArray> l = lines;
        l[n] = QByteArray(bad) + '\r';
        QFile f(path("bad.orv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(l.join('\n'));
        f.close();
        const int msgs = d->count(platform::ScriptedDialogs::Kind::MsgBox);
        EXPECT_FALSE(files::ReadResultsFrom(*w, path("bad.orv"))) << bad;
        EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox) - msgs, 1);
    }
    EXPECT_GT(brokenFilesRefused(d, good, before, 2000), 200);
}

}  // namespace
}  // namespace e2e
