// A graph over several wavelengths drawn after another graph leaves nothing of that graph: the
// picture is the one the same run draws after itself, pixel for pixel, with intensity and
// polarisation shown or not (the frame then clears the picture, or draws over what is there).
#include <QAction>
#include <QImage>
#include <QLineEdit>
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
        const QImage again = w->canvas().image().copy();
        ASSERT_TRUE(single());
        const QImage before = w->canvas().image().copy();
        ASSERT_NE(before, again);
        ASSERT_TRUE(spectral());
        EXPECT_TRUE(w->canvas().image() == again);
    }
}

}  // namespace
}  // namespace e2e
