// What a running map shows whenever the window gets to paint: every column completed by then is
// on the screen, and a column added since the last paint adds to the picture. A run that kept its
// columns undrawn past a yield would show an empty or stale panel there.
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

#include "fixture.h"
#include "numerics/Parallel.h"
#include "platform/Canvas.h"
#include "stop_probe.h"

namespace e2e {
namespace {

struct YieldRow {
    const char* name;
    int threads;
    bool impulse;
};

class MapYields : public Session, public ::testing::WithParamInterface<const YieldRow*> {
protected:
    void SetUp() override
    {
        Session::SetUp();
        start();
    }
    void TearDown() override
    {
        numerics::SetWorkerThreads(0);
        Session::TearDown();
    }
    void range(const QString& lo, const QString& hi, const QString& step)
    {
        type(w->txtXmin, lo);
        type(w->txtXmax, hi);
        setListText(w->cboStep, step);
    }
    // Pixels of the first panel that differ from `before`, the panel before the run's first column.
    int changedPixels(const QImage& before) const
    {
        const QImage& img = w->canvas().image();
        const int x0 = platform::Canvas::toPixel(w->GraphLeft) + 1;
        const int x1 = platform::Canvas::toPixel(w->PanelWidth);
        const int y0 = platform::Canvas::toPixel(w->GraphTop) + 1, y1 = platform::Canvas::toPixel(w->GraphHeight);
        if (img.size() != before.size()) return -1;
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x)
                if (img.pixel(x, y) != before.pixel(x, y)) ++n;
        return n;
    }
};

TEST_P(MapYields, EveryCompletedColumnIsOnTheScreenAtEachPaint)
{
    const YieldRow& row = *GetParam();
    if (row.impulse) {
        impulseGraph("256", "10");
        type(w->txtF9_step, "100");
        range("0", "180", "0.5");
    } else {
        choose(w->cboGraph, QStringLiteral("Map: angle v. radius"));
        type(w->txtF9_min, "100");
        type(w->txtF9_max, "300");
        type(w->txtF9_step, "40");
        range("0", "180", "0.5");
    }
    ASSERT_TRUE(numerics::SetWorkerThreads(row.threads));
    // The panel at the paint before the first column, then (columns completed, pixels changed
    // since) at each paint of the run once a column is complete.
    QImage before;
    std::vector<std::pair<int, int>> seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
        // The column loop only: the redraw at the end of the run draws the map anew.
        if (!w->RunInProgress || w->ColumnLoop > w->ColumnLast) return;
        const int done = w->ColumnLoop - w->ColumnFirst;
        if (done == 0 && before.isNull()) before = w->canvas().image().copy();
        if (done >= 1 && !before.isNull()) seen.emplace_back(done, changedPixels(before));
    });
    poll.start(0);
    w->cmdNewPlot->click();
    poll.stop();
    for (const auto& m : dialogs->messages())
        if (m.title != "Long calculation !") ADD_FAILURE() << m.prompt.toStdString();
    ASSERT_FALSE(before.isNull()) << "no paint before the first column";
    ASSERT_GE(seen.size(), 2u) << "the run let too few paints through";
    EXPECT_GE(seen.back().first, 2);
    // A column of the impulse map is about a pixel wide, so two neighbours may share a pixel
    // column; two columns more always reach a new one.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_GT(seen[i].second, 0) << "nothing shown with " << seen[i].first << " columns complete";
        for (std::size_t j = 0; j < i; ++j)
            if (seen[i].first >= seen[j].first + 2)
                EXPECT_GT(seen[i].second, seen[j].second)
                    << seen[i].first << " columns complete but the picture as at " << seen[j].first;
    }
}

const YieldRow kYieldRows[] = {
    {"AngleMapOneThread", 1, false},
    {"AngleMapFourThreads", 4, false},
    {"ImpulseOneThread", 1, true},
    {"ImpulseFourThreads", 4, true},
};

INSTANTIATE_TEST_SUITE_P(Runs, MapYields, ::testing::ValuesIn(RowsOf(kYieldRows)), RowName<YieldRow>);

}  // namespace
}  // namespace e2e
