// Texts the window prints must not run into each other nor warn of what was not asked: the two
// legend entries of the smaller graph sizes stand apart, and a convergence map warns of no
// "zero values".
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include "fixture.h"
#include "platform/Colour.h"

namespace e2e {
namespace {

// Pixel columns between x0 and x1 (twips) that hold something other than `back` in the rows
// y0 to y1 (twips).
std::vector<bool> inkedColumns(const QImage& img, double x0, double x1, double y0, double y1, QRgb back)
{
    const int a = platform::Canvas::toPixel(x0), b = std::min(img.width() - 1, platform::Canvas::toPixel(x1));
    const int top = platform::Canvas::toPixel(y0), bottom = platform::Canvas::toPixel(y1);
    std::vector<bool> ink(std::size_t(std::max(0, b - a + 1)), false);
    for (int x = a; x <= b; ++x)
        for (int y = top; y <= bottom; ++y)
            if ((img.pixel(x, y) & 0xFFFFFFu) != (back & 0xFFFFFFu)) ink[std::size_t(x - a)] = true;
    return ink;
}

// Runs of inked columns separated by at least `gap` clear columns.
int groupsOf(const std::vector<bool>& ink, int gap)
{
    int groups = 0, clear = gap;
    for (bool on : ink) {
        if (on) {
            if (clear >= gap) ++groups;
            clear = 0;
        } else {
            ++clear;
        }
    }
    return groups;
}

class TextOverText : public Session {};

TEST_F(TextOverText, LegendEntriesStandApartInEveryGraphSize)
{
    start();
    for (QAction* size : {w->mnuSmall, w->mnuMedium, w->mnuLarge}) {
        SCOPED_TRACE(size->text().toStdString());
        size->trigger();
        choose(w->cboPol, "Both");
        w->cmdNewPlot->click();
        ASSERT_EQ(w->SetupState, app::GraphCurrent);
        const QImage& img = w->canvas().image();
        const QRgb back = img.pixel(platform::Canvas::toPixel(1250), platform::Canvas::toPixel(2830));
        // The strip holds two entries (a line sample and its name); between them more than a
        // word's space (the words of a name, and a sample and its name, are some 7 pixels apart).
        const auto ink = inkedColumns(img, 1200, 15000, 2880, 3150, back);
        EXPECT_EQ(groupsOf(ink, 12), 2);
    }
}

// The convergence map of the beam series shows how its sums settle; it has no intensities to be
// zero.
TEST_F(TextOverText, ConvergenceMapWarnsOfNoZeroValues)
{
    start();
    specialMode();
    w->mnuGaussian->trigger();
    ASSERT_TRUE(w->mnuGaussian->isChecked());
    ASSERT_TRUE(w->mnuMieGConv->isVisible());
    w->mnuMieGConv->trigger();
    ASSERT_TRUE(w->mnuMieGConv->isChecked());
    type(w->txtRadius, "2");
    w->cmdNewPlot->click();
    for (const auto& m : dialogs->messages())
        EXPECT_FALSE(m.prompt.contains("every value is zero")) << m.prompt.toStdString();
    EXPECT_GT(w->MieGConv1.size(), 1u) << "no convergence map was computed";
}

}  // namespace
}  // namespace e2e
