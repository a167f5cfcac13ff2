// A Lee diagram against radius through the real window after start-up, the sphere's index taken
// from its material at each of the diagram's wavelengths: the index boxes end the run showing the
// index of the last wavelength as a plain evaluation writes it, on one thread and on four, and
// the picture is the same on both.
#include <gtest/gtest.h>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include "../app/fixture.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "materials/RefRel.h"
#include "numerics/Parallel.h"
#include "platform/Canvas.h"
#include "run/Codes.h"

namespace {

class LeeRunTest : public AppWindowTest {
protected:
    void SetUp() override
    {
        AppWindowTest::SetUp();
        w->resize(1600, 1160);
        w->canvas().Resize(1600 * platform::TwipsPerPixel, 1141 * platform::TwipsPerPixel);
        app::Form_Load(*w);
        ASSERT_FALSE(w->EndRequested);
        const int i = w->cboGraph->findText("Lee diagram: radius");
        ASSERT_GE(i, 0);
        w->cboGraph->setCurrentIndex(i);
        type(w->txtRadius, "5");
        type(w->txtRmax, "8");
        type(w->txtRstep, "6");
        type(w->txtXmin, "136");
        type(w->txtXmax, "142");
    }
    void TearDown() override
    {
        numerics::SetWorkerThreads(0);
        AppWindowTest::TearDown();
    }
    static void type(QLineEdit* e, const QString& t)
    {
        e->setFocus();
        e->selectAll();
        e->insert(t);
    }
    QStringList boxes() const
    {
        return {w->txtRefractReal->text(), w->txtRefractImag->text(), w->txtRefractMedium->text()};
    }
    void newPlot()
    {
        w->SetupState = 1;
        w->cmdNewPlot->click();
    }
};

TEST_F(LeeRunTest, IndexBoxesShowTheLastWavelengthAndThePictureIsTheSameOnFourThreads)
{
    QImage pictures[2];
    const int threads[2] = {1, 4};
    for (int t = 0; t < 2; ++t) {
        ASSERT_TRUE(numerics::SetWorkerThreads(threads[t]));
        newPlot();
        ASSERT_TRUE(w->RunCompleted);
        ASSERT_GE(w->NumWavelengths, 2);
        const QStringList shown = boxes();
        // The boxes as a plain evaluation at the first wavelength, then at the last, writes them.
        materials::RefRel(*w, w->Wavelengths[1]);
        const QStringList first = boxes();
        materials::RefRel(*w, w->Wavelengths[std::size_t(w->NumWavelengths)]);
        EXPECT_NE(first, boxes()) << "the index does not change with the wavelength";
        EXPECT_EQ(shown, boxes()) << threads[t];
        pictures[t] = w->canvas().image().copy();
    }
    // The run's elapsed time, printed under the diagram, is the one part that may differ.
    const double px = platform::TwipsPerPixel;
    const QRect elapsed(QPoint(int(0.92 * w->GraphWidth / px) - 1, int((w->GraphHeight + 600) / px) - 1),
                        QPoint(int((w->GraphWidth + 500) / px) + 1, int((w->GraphHeight + 750) / px) + 1));
    int differing = 0;
    QRect where;
    for (int y = 0; y < pictures[0].height(); ++y)
        for (int x = 0; x < pictures[0].width(); ++x)
            if (pictures[0].pixel(x, y) != pictures[1].pixel(x, y) && !elapsed.contains(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
    EXPECT_EQ(differing, 0) << where.x() << "," << where.y() << " " << where.width() << "x" << where.height()
                            << " (elapsed " << elapsed.x() << "," << elapsed.y() << ")";
    EXPECT_TRUE(dialogs->messages().empty());
}

}  // namespace
