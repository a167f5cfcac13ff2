// A graph over several wavelengths drawn after another graph leaves nothing of that graph: the
// picture is the one the same run draws after itself, pixel for pixel, with intensity and
// polarisation shown or not (the frame then clears the picture, or draws over what is there).
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "fixture.h"

namespace e2e {
namespace {

class SpectralPicture : public Session {
protected:
    bool press()
    {
        dialogs->calls.clear();
        w->SetupState = 1;
        w->cmdNewPlot->click();
        return w->SetupState == 0 && w->PlotType != 4 && dialogs->messages().empty();
    }
    bool spectral()
    {
        type(w->cboWave->lineEdit(), "10");
        type(w->txtXmin, "130");
        type(w->txtXmax, "145");
        return press();
    }
    // The default graph: one wavelength, its curves over the whole half circle.
    bool single()
    {
        type(w->cboWave->lineEdit(), "1");
        type(w->txtXmin, "0");
        type(w->txtXmax, "180");
        return press();
    }
    // The picture without the box under the graph where a run prints its elapsed time, which
    // two runs need not share.
    QImage picture()
    {
        QImage img = w->canvas().image().copy();
        const double gw = w->GraphWidth, gh = w->GraphHeight;
        const int x0 = int(0.92 * gw) / platform::TwipsPerPixel - 1, y0 = int(gh + 600) / platform::TwipsPerPixel - 1;
        const int x1 = int(gw + 500) / platform::TwipsPerPixel + 1, y1 = int(gh + 900) / platform::TwipsPerPixel;
        QPainter(&img).fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), Qt::white);
        return img;
    }
};

TEST_F(SpectralPicture, NothingOfTheGraphBeforeIsLeft)
{
    start();
    type(w->txtRadius, "10");
    for (const bool intPol : {false, true}) {
        SCOPED_TRACE(intPol ? "intensity and polarisation" : "intensity");
        w->mnuIntPol->setCheckable(true);
        w->mnuIntPol->setChecked(intPol);
        ASSERT_TRUE(spectral());
        ASSERT_TRUE(spectral());
        const QImage again = picture();
        ASSERT_TRUE(single());
        const QImage before = picture();
        ASSERT_NE(before, again);
        ASSERT_TRUE(spectral());
        EXPECT_TRUE(picture() == again);
    }
}

}  // namespace
}  // namespace e2e
