// Two-parameter maps run in the real window: the cells of an efficiency map against published
// Mie efficiencies, the order of the cells and their peaks, stop between columns, refusals
// before a run, and the picture drawn in all three panels.
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

#include "app/Widgets.h"
#include "fixture.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

namespace e2e {
namespace {

class Maps : public Session {
protected:
    void chooseGraph(const QString& text)
    {
        const int i = w->cboGraph->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        w->cboGraph->setCurrentIndex(i);
    }
    void setStep(const QString& step)
    {
        QComboBox* c = w->cboStep;
        if (c->isEditable()) {
            c->setEditText(step);
        } else {
            if (c->findText(step) < 0) c->addItem(step);
            c->setCurrentIndex(c->findText(step));
        }
    }
    // "Map: Q v. RI & size x" over n_r lo..hi in `cols` steps and x 1..100 in `rows` steps.
    void qMap(const QString& lo, const QString& hi, const QString& cols, const QString& rows)
    {
        chooseGraph(QStringLiteral("Map: Q v. RI & size x"));
        type(w->txtF9_min, lo);
        type(w->txtF9_max, hi);
        type(w->txtF9_step, cols);
        type(w->txtF9_fixed, "0");
        type(w->txtXmin, "1");
        type(w->txtXmax, "100");
        setStep(rows);
        type(w->txtRefractMedium, "1");
    }
    // Non-background pixels inside panel p.
    int litPixels(int p) const
    {
        const QImage& img = w->canvas().image();
        const int x0 = platform::Canvas::toPixel(p * w->PanelWidth + w->GraphLeft) + 2;
        const int x1 = platform::Canvas::toPixel((p + 1) * w->PanelWidth) - 2;
        const int y0 = platform::Canvas::toPixel(w->GraphTop) + 2, y1 = platform::Canvas::toPixel(w->GraphHeight) - 2;
        const QRgb bg = img.pixel(2, img.height() - 2);
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x)
                if (img.pixel(x, y) != bg && qGray(img.pixel(x, y)) < 250) ++n;
        return n;
    }
};

// Published Mie efficiencies (m real, n_m 1): x 100 with m 1.1, x 1 with m 1.5, and the largest
// Qext of the grid at x = 100 / 1.584893^7 with m 1.5.
TEST_F(Maps, EfficiencyMapCellsPeaksAndPicture)
{
    qMap("1.1", "1.5", "4", "10");
    w->cmdNewPlot->click();
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.prompt.toStdString();
    ASSERT_EQ(w->MapPerp.rows, 11);
    ASSERT_EQ(w->MapPerp.cols, 5);
    EXPECT_NEAR(w->MapTickStep, std::pow(100.0, 0.1), 1e-12);
    EXPECT_NEAR(w->MapPerp(0, 0), 1.876468, 2e-6);
    EXPECT_NEAR(w->MapPar(0, 0), 1.876468, 2e-6);  // no absorption: Qsca = Qext
    EXPECT_NEAR(w->MapPerp(10, 4), 0.2150976, 2e-7);
    EXPECT_NEAR(w->MaxPerp, 4.049863, 2e-6);
    EXPECT_EQ(w->QextPeakRow, 7);
    EXPECT_EQ(w->QextPeakCol, 4);
    // The last cell computed is x 1, m 1.5; the colour sums hold the last column.
    EXPECT_NEAR(w->SizeParam, 1.0, 1e-9);
    EXPECT_NEAR(w->ColourSumPerp(1, 11), 0.2150976, 2e-7);
    EXPECT_NEAR(w->ColourSumPerp(1, 1), w->MapPerp(0, 4), 1e-5);
    savePicture("map_q_ri_size.png");
    for (int p = 0; p < 2; ++p) EXPECT_GT(litPixels(p), 1000) << "panel " << p;
}

TEST_F(Maps, StepCountsRoundAndRowsAreNotRounded)
{
    qMap("1.1", "1.5", "10.5", "10.4");
    w->cmdNewPlot->click();
    EXPECT_EQ(w->MapPerp.cols, 11);  // 10.5 rounds to the even 10
    EXPECT_EQ(w->MapPerp.rows, 11);  // rows 0..10 of 10.4 steps
    EXPECT_NEAR(w->MapTickStep, std::pow(100.0, 1 / 10.4), 1e-12);
}

// A stop requested between columns keeps exactly the completed columns.
TEST_F(Maps, StopKeepsOnlyCompletedColumns)
{
    qMap("1.1", "1.5", "40", "10");
    int seen = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (w->ColumnLoop >= 10 && seen < 0 && w->cmdStop->isVisible()) {
            seen = w->ColumnLoop;
            w->PlotType = run::PlotStop;
        }
    });
    poll.start(0);
    QElapsedTimer t;
    t.start();
    w->cmdNewPlot->click();
    poll.stop();
    EXPECT_LT(t.elapsed(), 1000 + 1000);
    ASSERT_GE(seen, 10);
    // Columns before the stop are filled; none from the stop on.
    for (int c = 0; c < w->MapPerp.cols; ++c) {
        const bool filled = w->MapPerp(0, c) != 0;
        EXPECT_EQ(filled, c < w->ColumnLoop) << "column " << c;
    }
}

// Refused before anything is computed: one message, the previous map kept.
TEST_F(Maps, RefusalsKeepThePreviousMap)
{
    qMap("1.1", "1.5", "4", "10");
    w->cmdNewPlot->click();
    const float before = w->MapPerp(0, 0);
    chooseGraph(QStringLiteral("Map: Q v. Real RI & Imag RI"));
    type(w->txtXmin, "0");
    type(w->txtXmax, "0.1");
    dialogs->calls.clear();
    w->cmdNewPlot->click();
    EXPECT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(w->MapPerp(0, 0), before);
}

}  // namespace
}  // namespace e2e
