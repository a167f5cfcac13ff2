// The first stretch of a big run: a map of a thousand columns over a fine angle grid clears
// some fifty million cells before its first column, and a graph over the finest angle grid
// clears some hundred megabytes of curves and sums before its first angle. The window visits the
// event loop while they are cleared, and hears Stop there; the work between two visits is
// counted in cells or bytes.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "fixture.h"
#include "graph/Graph.h"
#include "run/Run.h"
#include "stop_probe.h"

namespace e2e {
namespace {

class FirstStretch : public Session {
protected:
    void SetUp() override
    {
        Session::SetUp();
        start();
        if (HasFatalFailure()) return;
        choose(w->cboGraph, QStringLiteral("Map: angle v. wavelength"));
        type(w->txtF9_step, "1000");
        type(w->txtRadius, "0.1");
        type(w->txtXmin, "0");
        type(w->txtXmax, "180");
        setListText(w->cboStep, "0.05");
        w->SetupState = app::RecalcNeeded;
    }
    // The cells the map's grids hold now, those being cleared included.
    double cells() const
    {
        double n = 0;
        for (const run::FloatGrid* g : grids()) n += double(g->data.size());
        return n;
    }
    std::array<const run::FloatGrid*, 15> grids() const
    {
        return {&w->MapPerp,     &w->MapPar,      &w->MapPerpG,   &w->MapParG,     &w->MapPerpB,
                &w->MapParB,     &w->SunMapPerpR, &w->SunMapParR, &w->SunMapPerpG, &w->SunMapParG,
                &w->SunMapPerpB, &w->SunMapParB,  &w->FftMapA,    &w->FftMapB,     &w->FftMapC};
    }
    bool beforeFirstColumn() const { return w->RunInProgress && w->ColumnLoop <= w->ColumnFirst; }
    // A grid is being cleared: it holds cells but no shape yet.
    bool clearing() const
    {
        const auto all = grids();
        return std::any_of(all.begin(), all.end(),
                           [](const run::FloatGrid* g) { return g->data.size() != std::size_t(g->rows) * g->cols; });
    }
    // Every grid whole: as many cells as its shape says.
    void expectWholeGrids() const
    {
        for (const run::FloatGrid* g : grids())
            EXPECT_EQ(g->data.size(), std::size_t(g->rows) * std::size_t(g->cols)) << g->rows << " x " << g->cols;
    }
    // What `measure` reads at each visit of the event loop before the first column of a run that
    // New plot starts; Stop is pressed once the first column is under way.
    std::vector<double> seenBeforeFirstColumn(const std::function<double()>& measure)
    {
        std::vector<double> seen;
        bool stopPressed = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
            if (!w->RunInProgress || stopPressed) return;
            if (beforeFirstColumn()) {
                seen.push_back(measure());
                return;
            }
            stopPressed = true;
            w->cmdStop->click();  // answered Yes by the script
        });
        poll.start(0);
        w->cmdNewPlot->click();
        poll.stop();
        return seen;
    }
    // Of those readings and the measure's total at the end: the visits made short of the total,
    // and the largest growth from one visit to the next (from 0 at the click).
    struct Stretches {
        int during = 0;
        double largest = 0;
    };
    static Stretches stretchesOf(const std::vector<double>& seen, double total)
    {
        Stretches s;
        double before = 0;
        for (double c : seen) {
            if (c < total) ++s.during;
            s.largest = std::max(s.largest, c - before);
            before = c;
        }
        return s;
    }
};

// The grids are cleared between many visits, each after a small share of the cells; Stop is
// pressed once the first column is under way.
TEST_F(FirstStretch, TheMapsGridsAreClearedBetweenVisits)
{
    const std::vector<double> seen = seenBeforeFirstColumn([&] { return cells(); });
    expectWholeGrids();
    const double total = cells();
    ASSERT_GT(total, 4e7);
    const Stretches s = stretchesOf(seen, total);
    EXPECT_GE(s.during, 8) << "the grids were cleared with too few visits of the event loop";
    EXPECT_LE(s.largest, total / 8) << "an eighth of the cells or more cleared without a visit";
    expectFreeAfterStop(*w);
}

// Stop pressed while the grids are cleared ends the run before its first column, the grids
// whole and empty, and no more of them cleared: the cells after the stop are no more than at it.
TEST_F(FirstStretch, StopWhileTheGridsAreClearedEndsTheRun)
{
    StopProbe probe(
        *w, [&] { return beforeFirstColumn() && clearing(); }, [&] { return double(w->ColumnLoop); });
    double cellsAtStop = -1;
    probe.press = [&] {
        cellsAtStop = cells();
        w->cmdStop->click();
    };
    w->cmdNewPlot->click();
    probe.end();
    ASSERT_TRUE(probe.stopped) << "the run let no events through while its grids were cleared";
    EXPECT_LE(cells(), cellsAtStop) << "the grids were cleared on after the stop";
    EXPECT_LE(probe.yieldsAfterStop, 3) << "the run went on after the stop";
    EXPECT_FALSE(w->RunCompleted);
    expectWholeGrids();
    EXPECT_TRUE(std::none_of(w->MapPerp.data.begin(), w->MapPerp.data.end(), [](float v) { return v != 0; }));
    expectFreeAfterStop(*w);
}

// The run-time estimate times its series in short windows and visits the event loop between
// them: from the click to the first visit, and between any two visits, the probes do a small
// share of their work. Stop is pressed once the first column is under way.
TEST_F(FirstStretch, TheEstimatesProbesVisitTheEventLoopBetweenTheirWindows)
{
    const double before = run::ProbeWorkDone();
    const std::vector<double> seen = seenBeforeFirstColumn([&] { return run::ProbeWorkDone() - before; });
    const double total = run::ProbeWorkDone() - before;
    ASSERT_GT(total, 0) << "the estimate probed nothing";
    const Stretches s = stretchesOf(seen, total);
    EXPECT_GE(s.during, 4) << "the probes ran with too few visits of the event loop";
    EXPECT_LE(s.largest, total / 4) << "a quarter of the probes' work or more without a visit";
    expectFreeAfterStop(*w);
}

// Stop pressed while the probes run declines the run, as a No to the long-run question does:
// no column is computed and the inputs are free.
TEST_F(FirstStretch, StopWhileTheProbesRunDeclinesTheRun)
{
    const double before = run::ProbeWorkDone();
    const int columnsBefore = w->ColumnLoop;
    StopProbe probe(
        *w, [&] { return w->RunInProgress && !w->cmdStop->isHidden() && run::ProbeWorkDone() > before; },
        [&] { return double(w->ColumnLoop); });
    probe.press = [&] { w->cmdStop->click(); };
    w->cmdNewPlot->click();
    probe.end();
    ASSERT_TRUE(probe.stopped) << "the estimate let no events through while it probed";
    EXPECT_LE(probe.yieldsAfterStop, 1) << "the probes went on after the stop";
    EXPECT_TRUE(w->LastRunRefused);
    EXPECT_EQ(w->ColumnLoop, columnsBefore);
    for (const auto& m : dialogs->messages())
        if (m.title != QStringLiteral("Calculation in progress!"))
            ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    expectFreeAfterStop(*w);
}

// A graph over the finest angle grid: its curves, amplitudes and colour sums are cleared for
// every angle index before the first is computed.
struct FinestRow {
    const char* name;
    const char* method;
    const char* radius;
    bool disperse;
    const char* colours;
};

class FinestGridStretch : public Session, public ::testing::WithParamInterface<const FinestRow*> {
protected:
    void SetUp() override
    {
        Session::SetUp();
        start();
        if (HasFatalFailure()) return;
        const FinestRow& row = *GetParam();
        choose(w->cboType, QString::fromLatin1(row.method));
        if (row.radius) type(w->txtRadius, row.radius);
        type(w->txtRefractImag, "0");
        if (row.disperse) w->optDisp->setChecked(true);
        setListText(w->cboWave, row.colours);
        type(w->txtXmin, "0");
        type(w->txtXmax, "180");
        setListText(w->cboStep, "0.0005");
        w->SetupState = app::RecalcNeeded;
    }
    // The bytes the arrays of an angle graph hold now, those being cleared included.
    double bytes() const
    {
        double n = 0;
        for (const std::vector<double>* c :
             {&w->Curve0, &w->Curve1, &w->Curve2, &w->Curve3, &w->Curve4, &w->Curve5, &w->Curve6, &w->Curve7,
              &w->AngleMu, &w->AnglePi, &w->AnglePi0, &w->AnglePi1, &w->AngleTau, &w->ColourSumPerp.data,
              &w->ColourSumPar.data, &w->ColourSumUnpol.data})
            n += 8.0 * double(c->size());
        for (const numerics::AmplitudeArray* a : {&w->S1Amp, &w->S2Amp, &w->S1Aux, &w->S2Aux, &w->SweepS1, &w->SweepS2})
            n += 16.0 * double(a->size());
        return n;
    }
};

const FinestRow kFinestRows[] = {
    {"MieOfOneMillimetre", "Mie", "1000", false, "1"},
    {"SurfaceWavesOf2000Colours", "Surface wave", nullptr, true, "2000"},
};

// The arrays grow between many visits, each after a small share of their bytes; Stop is pressed
// once they have held still for a good many visits (the run computing by then), and the run
// ends with arrays that reach every angle index it computes.
TEST_P(FinestGridStretch, TheArraysAreClearedBetweenVisits)
{
    std::vector<double> seen;
    const double atStart = bytes();
    int still = 0;
    bool stopPressed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
        if (!w->RunInProgress || stopPressed) return;
        const double b = bytes();
        still = !seen.empty() && seen.back() == b ? still + 1 : 0;
        seen.push_back(b);
        if (still < 40) return;
        stopPressed = true;
        w->cmdStop->click();  // answered Yes by the script
    });
    poll.start(0);
    w->cmdNewPlot->click();
    poll.stop();
    const double total = bytes();
    ASSERT_GT(total, 3e7);
    int during = 0;
    double largest = 0, before = atStart;
    for (double b : seen) {
        if (b < total) ++during;
        largest = std::max(largest, b - before);
        before = b;
    }
    EXPECT_GE(during, 8) << "the arrays were cleared with too few visits of the event loop";
    EXPECT_LE(largest, total / 8) << "an eighth of the bytes or more cleared without a visit";
    for (const std::vector<double>* c : {&w->Curve1, &w->Curve2, &w->Curve3})
        EXPECT_GT(c->size(), std::size_t(w->CalcLast));
    EXPECT_GT(w->S1Amp.size(), std::size_t(w->CalcLast));
    EXPECT_GT(w->S2Amp.size(), std::size_t(w->CalcLast));
    // A quick machine may finish the series before the arrays have held still long enough.
    if (stopPressed) EXPECT_FALSE(w->RunCompleted);
    expectFreeAfterStop(*w, stopPressed);
}

INSTANTIATE_TEST_SUITE_P(Rows, FinestGridStretch, ::testing::ValuesIn(RowsOf(kFinestRows)), RowName<FinestRow>);

// "Qext/Qsca/Qabs v. size x" in 9 999 999 logarithmic steps clears ten million points of its
// curves and amplitudes before its first point: "Stop calculation" is there from the first visit
// of the event loop on, and pressed there it ends the run before any point is computed.
class LogSweepStretch : public Session {};

TEST_F(LogSweepStretch, StopIsThereFromTheFirstVisitAndEndsTheRun)
{
    startShown();
    choose(w->cboGraph, QStringLiteral("Qext/Qsca/Qabs v. size x"));
    if (!w->mnuXStepLog->isChecked()) graph::mnuXStepLog_Click(*w);
    ASSERT_TRUE(w->mnuXStepLog->isChecked());
    type(w->txtXmin, "1");
    type(w->txtXmax, "100");
    setListText(w->cboStep, "9999999");
    w->SetupState = app::RecalcNeeded;
    int visits = 0;
    bool stopThere = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
        if (!w->RunInProgress || visits++ > 0) return;
        stopThere = w->cmdStop->isVisible() && w->cmdStop->isEnabled();
        run::cmdStop_Click(*w);  // answered Yes by the script; its handler, so that the run ends either way
    });
    poll.start(0);
    w->cmdNewPlot->click();
    poll.stop();
    ASSERT_GT(visits, 0) << "the run let no events through";
    EXPECT_TRUE(stopThere) << "\"Stop calculation\" was not there at the run's first visit of the event loop";
    EXPECT_FALSE(w->RunCompleted);
    EXPECT_TRUE(std::none_of(w->Curve1.begin(), w->Curve1.end(), [](double v) { return v != 0; }))
        << "a point was computed after the stop";
    expectFreeAfterStop(*w);
}

}  // namespace
}  // namespace e2e
