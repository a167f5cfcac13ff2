// The first stretch of a big run: a map of a thousand columns over a fine angle grid clears
// some fifty million cells before its first column. The window visits the event loop
// while they are cleared, and hears Stop there; the work between two visits is counted in cells.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <vector>

#include "fixture.h"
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
};

// The grids are cleared between many visits, each after a small share of the cells; Stop is
// pressed once the first column is under way.
TEST_F(FirstStretch, TheMapsGridsAreClearedBetweenVisits)
{
    std::vector<double> seen;
    bool stopPressed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
        if (!w->RunInProgress || stopPressed) return;
        if (beforeFirstColumn()) {
            seen.push_back(cells());
            return;
        }
        stopPressed = true;
        w->cmdStop->click();  // answered Yes by the script
    });
    poll.start(0);
    w->cmdNewPlot->click();
    poll.stop();
    expectWholeGrids();
    const double total = cells();
    ASSERT_GT(total, 4e7);
    int during = 0;
    double largest = 0, before = 0;
    for (double c : seen) {
        if (c < total) ++during;
        largest = std::max(largest, c - before);
        before = c;
    }
    EXPECT_GE(during, 8) << "the grids were cleared with too few visits of the event loop";
    EXPECT_LE(largest, total / 8) << "an eighth of the cells or more cleared without a visit";
    expectFreeAfterStop(*w);
}

// Stop pressed while the grids are cleared ends the run before its first column, the grids
// whole and empty.
TEST_F(FirstStretch, StopWhileTheGridsAreClearedEndsTheRun)
{
    StopProbe probe(
        *w, [&] { return beforeFirstColumn() && clearing(); }, [&] { return double(w->ColumnLoop); });
    probe.press = [&] { w->cmdStop->click(); };
    w->cmdNewPlot->click();
    probe.end();
    ASSERT_TRUE(probe.stopped) << "the run let no events through while its grids were cleared";
    EXPECT_LE(probe.yieldsAfterStop, 3) << "the run went on after the stop";
    EXPECT_FALSE(w->RunCompleted);
    expectWholeGrids();
    EXPECT_TRUE(std::none_of(w->MapPerp.data.begin(), w->MapPerp.data.end(), [](float v) { return v != 0; }));
    expectFreeAfterStop(*w);
}

}  // namespace
}  // namespace e2e
