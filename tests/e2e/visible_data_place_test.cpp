// View > "Visible data" prints the run's numbers where no control stands: at every display width
// the band of controls above the graph is full, and the numbers must not run over a frame's text.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QRect>

#include "fixture.h"
#include "graph/VisibleData.h"

namespace e2e {
namespace {

class VisibleDataPlace : public Session {
protected:
    // Replaces the session's window with one built for the given display. The old window is
    // destroyed first, and the display size is set before the new one is constructed and started.
    void openAt(QSize display, QSize window)
    {
        w.reset();
        app::startupEnvironment().displaySize = display;
        w = std::make_unique<app::MainWindow>();
        w->resize(window);
        // The canvas is sized in twips, so pixel sizes are multiplied up; a window 1160 pixels
        // high gives a canvas of 1141.
        w->canvas().Resize(window.width() * platform::TwipsPerPixel, (window.height() - 19) * platform::TwipsPerPixel);
        start();
    }
};

TEST_F(VisibleDataPlace, NumbersStandClearOfEveryControl)
{
    const struct {
        QSize display, window;
    } sizes[] = {{{1600, 1200}, {1600, 1160}}, {{1280, 1024}, {1280, 984}}, {{1920, 1080}, {1920, 1040}}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.display.width());
        openAt(s.display, s.window);
        // A fatal assertion inside openAt leaves only that function, so the loop has to stop here
        // itself.
        if (HasFatalFailure()) return;
        w->mnuDataVisible->trigger();
        ASSERT_TRUE(w->mnuDataVisible->isChecked());
        w->cmdNewPlot->click();
        ASSERT_EQ(w->SetupState, app::GraphCurrent);
        const graph::OverlayPlan plan = graph::VisibleDataPlan(*w);
        int efficiencies = 0;
        for (const graph::OverlayLine& line : plan.lines) {
            if (!line.text.startsWith("Q") && !line.text.startsWith("g =")) continue;
            ++efficiencies;
            const platform::Canvas& c = w->canvas();
            // Position and text size are converted to pixels, the unit of the widget geometry
            // compared below.
            const QRect text(platform::Canvas::toPixel(line.x), platform::Canvas::toPixel(line.y),
                             platform::Canvas::toPixel(c.TextWidth(line.text)),
                             platform::Canvas::toPixel(c.TextHeight(line.text)));
            EXPECT_LE(text.bottom(), c.image().height()) << line.text.toStdString() << " lies below the window";
            for (QObject* o : w->canvasWidget->children()) {
                auto* control = qobject_cast<QWidget*>(o);
                // Children that are not widgets cast to null. isHidden tells of explicit hiding,
                // so it works even if the window itself is not on screen.
                if (!control || control->isHidden() || control->geometry().isEmpty()) continue;
                EXPECT_FALSE(control->geometry().intersects(text))
                    << line.text.toStdString() << " runs over " << control->objectName().toStdString();
            }
        }
        // Without this count the test would pass when no line matched the prefixes.
        EXPECT_EQ(efficiencies, 6);
    }
}

}  // namespace
}  // namespace e2e
