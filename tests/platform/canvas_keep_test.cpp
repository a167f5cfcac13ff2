// Keeping a picture to put it back after a failed command, and the one-pass clear with a box.
#include "platform/Canvas.h"
#include "platform/Colour.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace platform;

namespace {
constexpr double kTw = TwipsPerPixel;

// A picture with something on every part of it, so that a row put back wrong shows. A picture
// drawn on since a clear is kept as that clear and what was drawn; one without, as a whole.
Canvas drawn(bool sinceClear = false)
{
    Canvas c(60 * kTw, 40 * kTw);
    if (sinceClear) c.ClsWithBox(15 * kTw, 10 * kTw, 45 * kTw, 35 * kTw, vbYellow);
    for (int y = 0; y < 40; y += 3) c.Line(0, y * kTw, 60 * kTw, (y + 2) * kTw, RGB(10 * (y % 7), 200, 30));
    c.FilledBox(5 * kTw, 5 * kTw, 20 * kTw, 12 * kTw, vbRed);
    return c;
}

using Drawing = std::pair<const char*, std::function<void(Canvas&)>>;

const std::vector<Drawing>& drawings()
{
    static const std::vector<Drawing> all = {
        {"line", [](Canvas& c) { c.Line(2 * kTw, 30 * kTw, 50 * kTw, 33 * kTw, vbBlue); }},
        {"point", [](Canvas& c) { c.PSet(7 * kTw, 38 * kTw, vbBlue); }},
        {"box", [](Canvas& c) { c.FilledBox(30 * kTw, 1 * kTw, 55 * kTw, 4 * kTw, vbBlue); }},
        {"xor line",
         [](Canvas& c) {
             c.DrawMode = vbXorPen;
             c.DrawWidth = 3;
             c.Line(0, 20 * kTw, 60 * kTw, 25 * kTw, vbBlue);
         }},
        {"text",
         [](Canvas& c) {
             c.CurrentX = 3 * kTw;
             c.CurrentY = 15 * kTw;
             c.Print("Kept");
         }},
        {"circle", [](Canvas& c) { c.Circle(30 * kTw, 20 * kTw, 12 * kTw, vbBlue); }},
        {"clear", [](Canvas& c) { c.Cls(); }},
        {"line then clear then line",
         [](Canvas& c) {
             c.Line(0, 39 * kTw, 60 * kTw, 0, vbBlue);
             c.BackColor = vbYellow;
             c.Cls();
             c.Line(0, 0, 60 * kTw, 39 * kTw, vbBlue);
         }},
        {"box then one-pass clear",
         [](Canvas& c) {
             c.FilledBox(0, 0, 10 * kTw, 2 * kTw, vbBlue);
             c.ClsWithBox(10 * kTw, 10 * kTw, 50 * kTw, 30 * kTw, vbGreen);
         }},
        {"resize",
         [](Canvas& c) {
             c.Line(0, 0, 60 * kTw, 39 * kTw, vbBlue);
             c.Resize(80 * kTw, 20 * kTw);
         }},
        {"clear then resize",
         [](Canvas& c) {
             c.Cls();
             c.Line(0, 0, 60 * kTw, 39 * kTw, vbBlue);
             c.Resize(30 * kTw, 50 * kTw);
         }},
        {"taken to change", [](Canvas& c) { c.image().fill(0xFF123456u); }},
    };
    return all;
}

}  // namespace

TEST(CanvasKeep, RestoreGivesBackThePictureWhateverWasDrawn)
{
    for (bool sinceClear : {false, true})
        for (const auto& [name, draw] : drawings()) {
            SCOPED_TRACE(sinceClear ? "since a clear" : "whole");
            Canvas c = drawn(sinceClear);
            const QImage before = std::as_const(c).image().copy();
            ASSERT_TRUE(c.KeepPicture());
            draw(c);
            EXPECT_NE(std::as_const(c).image(), before) << name;
            c.RestoreKeptPicture();
            EXPECT_FALSE(c.KeepingPicture());
            EXPECT_EQ(std::as_const(c).image(), before) << name;
            // The next keeping starts afresh from the picture put back.
            c.DrawMode = vbCopyPen;
            c.DrawWidth = 1;
            ASSERT_TRUE(c.KeepPicture());
            c.FilledBox(0, 0, 3 * kTw, 3 * kTw, vbBlack);
            c.RestoreKeptPicture();
            EXPECT_EQ(std::as_const(c).image(), before) << name;
        }
}

TEST(CanvasKeep, ReleaseLeavesWhatWasDrawnAndTheNextKeepingKeepsThat)
{
    for (bool sinceClear : {false, true})
        for (const auto& [name, draw] : drawings()) {
            SCOPED_TRACE(sinceClear ? "since a clear" : "whole");
            Canvas c = drawn(sinceClear), plain = drawn(sinceClear);
            ASSERT_TRUE(c.KeepPicture());
            draw(c);
            draw(plain);
            c.ReleaseKeptPicture();
            EXPECT_EQ(std::as_const(c).image(), std::as_const(plain).image()) << name;
            const QImage after = std::as_const(c).image().copy();
            ASSERT_TRUE(c.KeepPicture());
            c.Cls();
            c.RestoreKeptPicture();
            EXPECT_EQ(std::as_const(c).image(), after) << name;
        }
}

TEST(CanvasKeep, OneCopyOfThePictureHeldOutsideStaysAsItWas)
{
    Canvas c = drawn();
    const QImage held = std::as_const(c).image();  // shared, as a caller holding the picture has it
    const QImage before = held.copy();
    ASSERT_TRUE(c.KeepPicture());
    c.FilledBox(0, 0, 59 * kTw, 5 * kTw, vbBlue);
    c.Cls();
    c.ReleaseKeptPicture();
    EXPECT_EQ(held, before);
    ASSERT_TRUE(c.KeepPicture());
    c.Line(0, 0, 59 * kTw, 39 * kTw, vbBlack);
    c.RestoreKeptPicture();
    EXPECT_EQ(held, before);
}

TEST(CanvasKeep, OnePassClearIsTheClearFollowedByTheBox)
{
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        int mode;
    };
    const Case cases[] = {
        {"inside", 10 * kTw, 5 * kTw, 40 * kTw, 30 * kTw, vbCopyPen},
        {"corners swapped", 40 * kTw, 30 * kTw, 10 * kTw, 5 * kTw, vbCopyPen},
        {"reaching out", -20 * kTw, 20 * kTw, 90 * kTw, 80 * kTw, vbCopyPen},
        {"outside", 100 * kTw, 100 * kTw, 120 * kTw, 120 * kTw, vbCopyPen},
        {"one pixel", 0, 0, 0, 0, vbCopyPen},
        {"not a number", std::nan(""), 0, 10 * kTw, 10 * kTw, vbCopyPen},
        {"xor", 10 * kTw, 5 * kTw, 40 * kTw, 30 * kTw, vbXorPen},
    };
    for (const Case& k : cases) {
        Canvas one = drawn(), two = drawn();
        for (Canvas* c : {&one, &two}) {
            c->BackColor = RGB(1, 2, 3);
            c->DrawMode = k.mode;
        }
        one.ClsWithBox(k.x1, k.y1, k.x2, k.y2, vbGreen);
        two.Cls();
        two.FilledBox(k.x1, k.y1, k.x2, k.y2, vbGreen);
        EXPECT_EQ(std::as_const(one).image(), std::as_const(two).image()) << k.name;
        EXPECT_EQ(one.CurrentX, two.CurrentX) << k.name;
        EXPECT_EQ(one.CurrentY, two.CurrentY) << k.name;
    }
}

// A clear rewrites only what was drawn since the clear before it: whatever was drawn, and with
// the picture swapped aside by keeping, what it leaves is a clear of a fresh picture.
TEST(CanvasKeep, EveryClearLeavesNothingOfWhatWasDrawn)
{
    auto reference = [](const Canvas& c, long back, double x1, double y1, double x2, double y2) {
        Canvas fresh(c.Width(), c.Height());
        fresh.BackColor = back;
        fresh.ClsWithBox(x1, y1, x2, y2, vbGreen);
        return fresh.image();
    };
    for (const auto& [name, draw] : drawings()) {
        Canvas c = drawn();
        for (int run = 0; run < 6; ++run) {
            // Runs 0 to 3 clear alike, 2 and 3 keeping (the picture swaps to the other buffer and
            // back); run 4 moves the box, run 5 changes the back colour.
            const double shift = run >= 4 ? 7 * kTw : 0;
            const long back = run == 5 ? vbCyan : RGB(1, 2, 3);
            const bool keep = run == 2 || run == 3;
            if (keep) ASSERT_TRUE(c.KeepPicture());
            c.BackColor = back;
            c.DrawMode = vbCopyPen;
            c.DrawWidth = 1;
            c.ClsWithBox(10 * kTw + shift, 5 * kTw, 40 * kTw + shift, 30 * kTw, vbGreen);
            EXPECT_EQ(std::as_const(c).image(),
                      reference(c, back, 10 * kTw + shift, 5 * kTw, 40 * kTw + shift, 30 * kTw))
                << name << " run " << run;
            draw(c);
            c.DrawImage(drawn().image(), 50 * kTw, 30 * kTw, 20 * kTw, 20 * kTw);
            if (keep) c.ReleaseKeptPicture();
        }
        c.BackColor = vbWhite;
        c.Cls();
        Canvas white(c.Width(), c.Height());
        EXPECT_EQ(std::as_const(c).image(), white.image()) << name;
    }
}

TEST(CanvasPixels, TwipsRoundToTheNearestPixelHalvesToEven)
{
    const std::pair<double, int> cases[] = {
        {0, 0},
        {7, 0},
        {8, 1},
        {7.5, 0},
        {22.5, 2},
        {37.5, 2},
        {-7.5, 0},
        {-8, -1},
        {-22.5, -2},
        {-37.5, -2},
        {14999.9, 1000},
        {1e12, 1 << 24},
        {-1e12, -(1 << 24)},
        {std::nan(""), -(1 << 24)},
    };
    for (const auto& [twips, pixel] : cases) EXPECT_EQ(Canvas::toPixel(twips), pixel) << twips;
}

// Against the quotient rounded to even in extended precision, which decides every double below
// 1e9 twips exactly: the half pixels themselves, the doubles one step either side of them, and
// values spread over the whole range.
TEST(CanvasPixels, EveryTwipsValueRoundsAsItsExactQuotient)
{
    auto exact = [](double t) {
        const long double r = std::nearbyint(static_cast<long double>(t) / 15.0L);
        return int(std::clamp<long double>(r, -16777216.0L, 16777216.0L));
    };
    std::vector<double> values;
    for (double k : {0.0, 1.0, 2.0, 3.0, 999.0, 1000.0, 65535.0, 1e6 + 1, 3e7, 6.6e7}) {
        for (double sign : {1.0, -1.0}) {
            const double half = sign * (15 * k + 7.5);
            values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 2 * half),
                                         sign * 15 * k, std::nextafter(sign * 15 * k, half)});
        }
    }
    uint64_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const double u = double(state >> 11) / 9007199254740992.0;  // [0, 1)
        const double t = (i % 2 ? -1 : 1) * std::pow(10.0, 9 * u) * (i % 3 ? 1.0 : 0.999);
        values.push_back(t);
        values.push_back(std::round(t * 2) / 2);  // whole and half twips, as layouts give them
    }
    for (double t : values) ASSERT_EQ(Canvas::toPixel(t), exact(t)) << std::setprecision(17) << t;
}

// Clears follow one another, with keeping, drawing and reading between them or not: the picture,
// what is read from it and what is put back are those of clears done at once.
TEST(CanvasKeep, ClearsInAnyOrderWithWhatFollowsThemLeaveThePictureOfClearsDoneAtOnce)
{
    using Step = std::function<void(Canvas&, std::vector<long>&)>;
    const std::vector<std::pair<const char*, Step>> steps = {
        {"clear",
         [](Canvas& c, auto&) {
             c.BackColor = vbRed;
             c.Cls();
         }},
        {"clear with box", [](Canvas& c, auto&) { c.ClsWithBox(10 * kTw, 5 * kTw, 40 * kTw, 30 * kTw, vbGreen); }},
        {"other box", [](Canvas& c, auto&) { c.ClsWithBox(0, 0, 20 * kTw, 20 * kTw, vbBlue); }},
        {"keep", [](Canvas& c, auto&) { c.KeepPicture(); }},
        {"restore", [](Canvas& c, auto&) { c.RestoreKeptPicture(); }},
        {"release", [](Canvas& c, auto&) { c.ReleaseKeptPicture(); }},
        {"line", [](Canvas& c, auto&) { c.Line(0, 39 * kTw, 59 * kTw, 0, vbBlack); }},
        {"text", [](Canvas& c, auto&) { printAt(c, 2 * kTw, 2 * kTw, "Ab"); }},
        {"read", [](Canvas& c, std::vector<long>& seen) { seen.push_back(c.Point(30 * kTw, 20 * kTw)); }},
        {"resize", [](Canvas& c, auto&) { c.Resize(c.Width() == 60 * kTw ? 70 * kTw : 60 * kTw, 40 * kTw); }},
        {"taken", [](Canvas& c, auto&) { c.image().setPixel(1, 1, 0xFF010203u); }},
    };
    const int n = int(steps.size());
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            for (int d = 0; d < n; ++d)
                for (int e = 0; e < 3; ++e) {  // every sequence ends in a clear, then reads
                    const int order[] = {a, b, d, e};
                    Canvas lazy = drawn(true), eager = drawn(true);
                    std::vector<long> seenLazy, seenEager;
                    std::string trace;
                    for (int k : order) {
                        trace += std::string(steps[std::size_t(k)].first) + ", ";
                        steps[std::size_t(k)].second(lazy, seenLazy);
                        steps[std::size_t(k)].second(eager, seenEager);
                        (void)std::as_const(eager).image();
                    }
                    steps[4].second(lazy, seenLazy);  // what a keeping puts back
                    steps[4].second(eager, seenEager);
                    ASSERT_EQ(std::as_const(lazy).image(), std::as_const(eager).image()) << trace;
                    ASSERT_EQ(seenLazy, seenEager) << trace;
                    ASSERT_EQ(lazy.Point(30 * kTw, 20 * kTw), eager.Point(30 * kTw, 20 * kTw)) << trace;
                }
}

// A picture the size of a large window lies in memory of its own: a copy held outside keeps its
// pixels while the canvas draws, keeps and puts back, and a resize keeps what stays.
TEST(CanvasKeep, APictureTheSizeOfAWindowBehavesAsASmallOne)
{
    Canvas c(1600 * kTw, 1141 * kTw);
    c.BackColor = RGB(9, 8, 7);
    c.ClsWithBox(100 * kTw, 100 * kTw, 1500 * kTw, 1000 * kTw, vbYellow);
    c.Line(0, 0, 1599 * kTw, 1140 * kTw, vbBlue);
    const QImage held = std::as_const(c).image();
    const QImage before = held.copy();
    ASSERT_TRUE(c.KeepPicture());
    c.Cls();
    c.FilledBox(0, 500 * kTw, 1599 * kTw, 600 * kTw, vbRed);
    EXPECT_EQ(held, before);
    EXPECT_EQ(c.Point(800 * kTw, 550 * kTw), vbRed);
    c.RestoreKeptPicture();
    EXPECT_EQ(std::as_const(c).image(), before);
    c.image().setPixel(3, 3, 0xFF00FF00u);
    EXPECT_EQ(held, before);
    c.Resize(1700 * kTw, 1000 * kTw);
    EXPECT_EQ(c.Point(3 * kTw, 3 * kTw), vbGreen);
    EXPECT_EQ(c.Point(800 * kTw, 800 * kTw), vbYellow);
    EXPECT_EQ(c.Point(1650 * kTw, 10 * kTw), RGB(9, 8, 7));
}

// A box in the colour a clear left where it goes may be skipped: whatever was drawn there or near
// it since, the picture is that of the box filled.
TEST(CanvasKeep, ABoxOverAClearedPlaceLeavesThePictureOfTheBoxFilled)
{
    struct Case {
        const char* name;
        std::function<void(Canvas&)> before;  // after the clear
        double x1, y1, x2, y2;
        long colour;
    };
    const auto nothing = [](Canvas&) {};
    const Case cases[] = {
        {"inside the box, its colour", nothing, 20 * kTw, 10 * kTw, 30 * kTw, 20 * kTw, vbGreen},
        {"outside the box, the back colour", nothing, 0, 0, 8 * kTw, 3 * kTw, RGB(1, 2, 3)},
        {"over the box's edge", nothing, 5 * kTw, 5 * kTw, 20 * kTw, 20 * kTw, RGB(1, 2, 3)},
        {"over a line", [](Canvas& c) { c.Line(0, 15 * kTw, 60 * kTw, 15 * kTw, vbRed); }, 20 * kTw, 10 * kTw, 30 * kTw,
         20 * kTw, vbGreen},
        {"beside a dot in the same few columns", [](Canvas& c) { c.PSet(19 * kTw, 12 * kTw, vbRed); }, 20 * kTw,
         10 * kTw, 30 * kTw, 20 * kTw, vbGreen},
        {"over a dot in its first column", [](Canvas& c) { c.PSet(20 * kTw, 12 * kTw, vbRed); }, 20 * kTw, 10 * kTw,
         30 * kTw, 20 * kTw, vbGreen},
        {"over text", [](Canvas& c) { printAt(c, 12 * kTw, 6 * kTw, "Wg"); }, 10 * kTw, 5 * kTw, 40 * kTw, 30 * kTw,
         vbGreen},
        {"reaching out of the picture", nothing, 50 * kTw, 35 * kTw, 90 * kTw, 90 * kTw, RGB(1, 2, 3)},
        {"after the picture was taken", [](Canvas& c) { c.image().setPixel(25, 15, 0xFFFF0000u); }, 20 * kTw, 10 * kTw,
         30 * kTw, 20 * kTw, vbGreen},
    };
    for (const Case& k : cases)
        for (bool keep : {false, true}) {
            Canvas c = drawn(), reference = drawn();
            for (Canvas* p : {&c, &reference}) {
                p->BackColor = RGB(1, 2, 3);
                if (keep) ASSERT_TRUE(p->KeepPicture());
                p->ClsWithBox(10 * kTw, 5 * kTw, 40 * kTw, 30 * kTw, vbGreen);
                k.before(*p);
            }
            (void)reference.image();  // taken: nothing is known of its pixels
            c.FilledBox(k.x1, k.y1, k.x2, k.y2, k.colour);
            reference.FilledBox(k.x1, k.y1, k.x2, k.y2, k.colour);
            EXPECT_EQ(std::as_const(c).image(), std::as_const(reference).image()) << k.name;
            EXPECT_EQ(c.CurrentX, k.x2) << k.name;
            if (keep) {
                c.RestoreKeptPicture();
                reference.RestoreKeptPicture();
                EXPECT_EQ(std::as_const(c).image(), std::as_const(reference).image()) << k.name;
            }
            // The next clear of the same kind still clears all that was drawn.
            c.ClsWithBox(10 * kTw, 5 * kTw, 40 * kTw, 30 * kTw, vbGreen);
            Canvas fresh(c.Width(), c.Height());
            fresh.BackColor = RGB(1, 2, 3);
            fresh.ClsWithBox(10 * kTw, 5 * kTw, 40 * kTw, 30 * kTw, vbGreen);
            EXPECT_EQ(std::as_const(c).image(), std::as_const(fresh).image()) << k.name;
        }
}
