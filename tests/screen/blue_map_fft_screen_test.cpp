// The Fourier view of a map at 0.45 um, seen on the screen of the X server: the line colour of
// that wavelength has no red, and the panels are lit by the spectra of the map's intensities.
#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cstdio>

#include "ScreenSupport.h"
#include "app/MainWindow.h"
#include "maps/Dialogs.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "timedomain/TimeDomain.h"

namespace blue_map_fft_screen {
namespace {

class BlueMapFft : public screen_support::ShownWindowTest {
protected:
    // "Map: angle v. radius" of the start-up's water drop, radii 1 to 3 um, angles 100 to
    // 160 degrees, at 0.45 um; then its Fourier view. The pixels of the panels in a colour of the
    // scale: not black (no light), nor grey or the pale background above the highest frequency.
    int litPixelsOfTheFourierView()
    {
        QComboBox* graphs = w->cboGraph;
        graphs->setCurrentIndex(graphs->findText(QStringLiteral("Map: angle v. radius")));
        const std::pair<QLineEdit*, const char*> boxes[] = {

            {w->txtLambda, "0.45"}, {w->txtF9_min, "1"}, {w->txtF9_max, "3"},
            {w->txtF9_step, "2"},   {w->txtXmin, "100"}, {w->txtXmax, "160"}};
        for (const auto& [box, text] : boxes) screen_support::typeText(box, QString::fromLatin1(text));
        w->cboStep->setEditText(QStringLiteral("0.5"));
        QTest::mouseClick(w->cmdNewPlot, Qt::LeftButton);
        EXPECT_TRUE(w->RunCompleted);
        dialogs->onModal = [](QDialog* d) {
            if (auto* f = qobject_cast<maps::dlogFFT2*>(d)) f->OKButton->click();
            else d->hide();
        };
        timedomain::mnuFFT_Click(*w);
        dialogs->onModal = nullptr;
        EXPECT_TRUE(w->mnuFFT->isChecked());
        const QImage seen = screen_support::canvasOnScreen(*w, 300);
        screen_support::keepPicture(seen, "blue_map_fft");
        const int x0 = platform::Canvas::toPixel(w->GraphLeft) + 2;
        const int x1 = platform::Canvas::toPixel(3 * w->PanelWidth) - 2;  // panel p spans GL + p PW to (p + 1) PW
        const int y0 = platform::Canvas::toPixel(w->GraphTop) + 2, y1 = platform::Canvas::toPixel(w->GraphHeight) - 2;
        if (x1 <= x0 || y1 <= y0 || x1 > seen.width() || y1 > seen.height()) return 0;
        int lit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const QColor p(seen.pixel(x, y));
                const int hi = std::max({p.red(), p.green(), p.blue()}), lo = std::min({p.red(), p.green(), p.blue()});
                if (hi - lo > 60) ++lit;
            }
        std::printf("[ lit ] %d\n", lit);
        return lit;
    }
};

TEST_F(BlueMapFft, TheSpectraOfABlueMapAreDrawn)
{
    const int lit = litPixelsOfTheFourierView();
    EXPECT_EQ(w->LineRed, 0) << "the line colour at 0.45 um has a red part";
    EXPECT_GT(lit, 1000) << "the Fourier view of the blue map is dark";
}

}  // namespace
}  // namespace blue_map_fft_screen
