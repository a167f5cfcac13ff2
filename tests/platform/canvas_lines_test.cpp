// A run of segments drawn in one go leaves what drawing each segment as a line of its own leaves:
// the pixels, the position, what the next clear of the same kind rewrites and what a keeping puts
// back.
#include "platform/Canvas.h"
#include "platform/Colour.h"

#include <QImage>

#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace platform;

namespace {
constexpr double kPx = TwipsPerPixel;
using Chain = std::vector<Canvas::Segment>;

// Segments from pixel coordinates (a pixel's centre in twips, give or take `nudge` twips).
Chain pixels(std::initializer_list<std::array<double, 4>> ends, double nudge = 0)
{
    Chain out;
    for (const auto& e : ends)
        out.push_back({e[0] * kPx + nudge, e[1] * kPx - nudge, e[2] * kPx - nudge, e[3] * kPx + nudge});
    return out;
}

// A polyline through points given in pixels.
Chain through(std::initializer_list<std::pair<double, double>> points)
{
    Chain out;
    const std::pair<double, double>* prev = nullptr;
    for (const auto& p : points) {
        if (prev) out.push_back({prev->first * kPx, prev->second * kPx, p.first * kPx, p.second * kPx});
        prev = &p;
    }
    return out;
}

// A curve of many short, steep segments, as a graph of an oscillating series has.
Chain wiggle(int n, double amplitude)
{
    Chain out;
    double px = 3, py = 40;
    for (int i = 1; i <= n; ++i) {
        const double x = 3 + 0.83 * i, y = 40 + amplitude * std::sin(i * 0.7) * std::cos(i * 0.13);
        out.push_back({px * kPx, py * kPx, x * kPx, y * kPx});
        px = x;
        py = y;
    }
    return out;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

bool samePosition(const Canvas& a, const Canvas& b)
{
    auto same = [](double u, double v) { return u == v || (std::isnan(u) && std::isnan(v)); };
    return same(a.CurrentX, b.CurrentX) && same(a.CurrentY, b.CurrentY);
}

const std::vector<std::pair<const char*, Chain>>& chains()
{
    static const std::vector<std::pair<const char*, Chain>> all = {
        {"steep", through({{10, 2}, {11, 75}, {12, 3}, {14, 70}, {13, 10}})},
        {"flat", through({{2, 30}, {90, 31}, {95, 30}, {5, 29}})},
        {"single points", pixels({{20, 20, 20, 20}, {21, 20, 21, 20}, {40, 60, 40, 60}})},
        {"ends in one pixel", pixels({{30, 30, 30, 30}, {31, 31, 31, 31}}, 6)},
        {"clipped", through({{-20, 10}, {50, 40}, {130, 90}, {60, -30}, {60, 120}})},
        {"off the picture", pixels({{-30, -5, -2, -40}, {120, 10, 150, 70}, {10, 90, 80, 95}, {-3, 50, -1, 20}})},
        {"on the edges", pixels({{0, 0, 99, 0}, {99, 0, 99, 79}, {99, 79, 0, 79}, {0, 79, 0, 0}})},
        {"wild", {{10 * kPx, 10 * kPx, 1e12, 1e12 + 10 * kPx}, {-1e300, 40 * kPx, 1e300, 41 * kPx}}},
        {"not a number",
         {{kNaN, 10 * kPx, 20 * kPx, 20 * kPx},
          {20 * kPx, 20 * kPx, 40 * kPx, 35 * kPx},
          {40 * kPx, 35 * kPx, HUGE_VAL, 0},
          {50 * kPx, 50 * kPx, 60 * kPx, kNaN}}},
        {"breaks",
         pixels(
             {{5, 5, 25, 60}, {30, 60, 31, 5}, {31, 5, 31, 5}, {70, 44, 20, 44}, {20, 10, 40, 12}, {41, 12, 60, 12}})},
        {"halves", pixels({{10.5, 20.5, 30.5, 21.5}, {30.5, 21.5, 31.5, 60.5}, {-0.5, 3.5, 99.5, 78.5}})},
        {"curve", wiggle(110, 35)},
    };
    return all;
}

struct Pen {
    const char* name;
    int mode, width, style;
};
const Pen kPens[] = {
    {"copy", vbCopyPen, 1, vbSolid},
    {"xor", vbXorPen, 1, vbSolid},
    {"dashed", vbCopyPen, 1, vbDash},
    {"wide", vbCopyPen, 3, vbSolid},
};

// What a graph's canvas holds when its curves are drawn: a clear with the plot area, a grid
// line and a label. The picture is kept from before the clear (the whole of it goes aside at the
// clear), from after the label (each row is kept as it is first drawn on), or not at all.
enum class Keep { None, BeforeClear, AfterFrame };

Canvas graphCanvas(Keep keep)
{
    Canvas c(100 * kPx, 80 * kPx);
    c.Line(0, 0, 99 * kPx, 79 * kPx, vbRed);  // something for the clear to rewrite
    if (keep == Keep::BeforeClear) c.KeepPicture();
    c.BackColor = RGB(240, 240, 240);
    c.ClsWithBox(8 * kPx, 4 * kPx, 92 * kPx, 72 * kPx, RGB(255, 255, 200));
    c.Line(8 * kPx, 38 * kPx, 92 * kPx, 38 * kPx, RGB(128, 255, 255));
    printAt(c, 2 * kPx, 2 * kPx, QStringLiteral("10"));
    if (keep == Keep::AfterFrame) c.KeepPicture();
    return c;
}

QImage cleared(const Canvas& c)
{
    Canvas fresh(c.Width(), c.Height());
    fresh.BackColor = RGB(240, 240, 240);
    fresh.ClsWithBox(8 * kPx, 4 * kPx, 92 * kPx, 72 * kPx, RGB(255, 255, 200));
    return fresh.image();
}

}  // namespace

TEST(CanvasLines, ARunOfSegmentsLeavesWhatItsLinesLeaveOneByOne)
{
    for (const auto& [name, chain] : chains())
        for (const Pen& pen : kPens)
            for (Keep keep : {Keep::None, Keep::BeforeClear, Keep::AfterFrame}) {
                SCOPED_TRACE(std::string(name) + ", " + pen.name + ", kept " + std::to_string(int(keep)));
                Canvas together = graphCanvas(keep), apart = graphCanvas(keep);
                for (Canvas* c : {&together, &apart}) {
                    c->DrawMode = pen.mode;
                    c->DrawWidth = pen.width;
                    c->DrawStyle = pen.style;
                    c->CurrentX = 7;
                    c->CurrentY = 9;
                }
                together.Lines(chain, vbBlue);
                for (const Canvas::Segment& s : chain) apart.Line(s.x1, s.y1, s.x2, s.y2, vbBlue);
                ASSERT_EQ(std::as_const(together).image(), std::as_const(apart).image());
                EXPECT_TRUE(samePosition(together, apart));
                if (keep != Keep::None) {
                    // What was drawn over is put back.
                    together.RestoreKeptPicture();
                    apart.RestoreKeptPicture();
                    EXPECT_EQ(std::as_const(together).image(), std::as_const(apart).image());
                    continue;
                }
                // The next clear of the same kind rewrites all that was drawn.
                together.DrawMode = vbCopyPen;
                together.ClsWithBox(8 * kPx, 4 * kPx, 92 * kPx, 72 * kPx, RGB(255, 255, 200));
                EXPECT_EQ(std::as_const(together).image(), cleared(together));
            }
}

TEST(CanvasLines, AnEmptyRunDrawsNothingAndLeavesThePosition)
{
    Canvas c = graphCanvas(Keep::None);
    c.CurrentX = 5;
    c.CurrentY = 6;
    const QImage before = std::as_const(c).image().copy();
    c.Lines({}, vbBlue);
    EXPECT_EQ(std::as_const(c).image(), before);
    EXPECT_EQ(c.CurrentX, 5);
    EXPECT_EQ(c.CurrentY, 6);
}
