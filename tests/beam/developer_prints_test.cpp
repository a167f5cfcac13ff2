// The developer read-outs of the beam series: the stage timings, "jMax = " and the per-order
// lines of the beam-shape series are printed while the "Special" menu is on, and only then.
#include "../e2e/fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>

#include "beam/Beam.h"
#include "numerics/ScatteringMethod.h"
#include "platform/Colour.h"

namespace {

class DeveloperPrints : public e2e::Session {
protected:
    void special(bool on)
    {
        w->mnuSpecial->setEnabled(on);
        w->mnuSpecial->setVisible(on);
    }
    void run()
    {
        w->SetupState = 1;
        w->cmdNewPlot->click();
        ASSERT_EQ(w->SetupState, 0);
    }
    // The pixels of a twips rectangle.
    QImage area(double x1, double y1, double x2, double y2) const
    {
        using platform::Canvas;
        return w->canvas().image().copy(QRect(QPoint(Canvas::toPixel(x1), Canvas::toPixel(y1)),
                                              QPoint(Canvas::toPixel(x2) - 1, Canvas::toPixel(y2) - 1)));
    }
    static int count(const QImage& img, long colour)
    {
        const QRgb want = qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) ++n;
        return n;
    }
    // Pixels of text: dark, whatever the smoothing of the glyphs' edges.
    static int ink(const QImage& img)
    {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128) ++n;
        return n;
    }
    QImage timings() const { return area(20000, 150, 24000, 1600); }
};

TEST_F(DeveloperPrints, OnlyWhileTheSpecialMenuIsOn)
{
    start();
    type(w->txtRadius, "10");
    beam::mnuGaussian_Click(*w);
    run();
    // The beam series on the window as the driver calls it, without the graph drawn afterwards.
    auto series = [&] {
        int NANG = w->PointsPer90;
        numerics::AmplitudeArray S1, S2;
        double Qext = 0, Qsca = 0, Qback = 0, g = 0;
        beam::MIE_Gaussian(*w, w->SizeParam, w->RelIndexReal, w->RelIndexImag, NANG, S1, S2, Qext, Qsca, Qback, g, 1,
                           2 * NANG - 1);
    };
    const QImage before = w->canvas().image().copy();
    special(false);
    series();
    EXPECT_EQ(w->canvas().image(), before);

    special(true);
    series();
    savePicture("beam_developer_prints.png");
    // The timing block cleared, its four lines and jMax; one line per pass of the beam-shape orders.
    EXPECT_GT(count(timings(), platform::ButtonFace()), 0);
    for (double y : {200.0, 400.0, 600.0, 800.0, 1400.0}) EXPECT_GT(ink(area(20000, y, 24000, y + 200)), 0) << y;
    EXPECT_EQ(ink(area(20000, 1000, 24000, 1400)), 0);
    for (double y : {1000.0, 1200.0})
        EXPECT_GT(ink(area(w->GraphLeft + 2000, w->GraphHeight + y, w->GraphLeft + 8000, w->GraphHeight + y + 200)), 0)
            << y;
}

}  // namespace
