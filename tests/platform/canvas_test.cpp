#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "qstring_print.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace platform;

namespace {
constexpr double T = TwipsPerPixel;  // twips of one pixel

long px(const Canvas& c, int x, int y) { return c.Point(x * T, y * T); }

int countColour(const Canvas& c, long colour)
{
    int n = 0;
    for (int y = 0; y < c.image().height(); ++y)
        for (int x = 0; x < c.image().width(); ++x) n += px(c, x, y) == colour;
    return n;
}
}  // namespace

TEST(Canvas, SizeInTwipsAndClear)
{
    Canvas c(100 * T, 50 * T);
    EXPECT_EQ(c.image().width(), 100);
    EXPECT_EQ(c.image().height(), 50);
    EXPECT_DOUBLE_EQ(c.Width(), 1500);
    c.BackColor = RGB(1, 2, 3);
    c.CurrentX = 300;
    c.Cls();
    EXPECT_EQ(c.CurrentX, 0);
    EXPECT_EQ(countColour(c, RGB(1, 2, 3)), 100 * 50);
    EXPECT_EQ(c.Point(-10, 0), -1);  // more than half a pixel outside
    EXPECT_EQ(c.Point(100 * T, 0), -1);
}

TEST(Canvas, FilledBoxCoversBothCornersOnly)
{
    Canvas c(40 * T, 40 * T);
    c.FilledBox(10 * T, 5 * T, 20 * T, 8 * T, vbRed);
    EXPECT_EQ(countColour(c, vbRed), 11 * 4);
    EXPECT_EQ(px(c, 10, 5), vbRed);
    EXPECT_EQ(px(c, 20, 8), vbRed);
    EXPECT_EQ(px(c, 21, 8), vbWhite);
    EXPECT_EQ(px(c, 10, 9), vbWhite);
    EXPECT_EQ(c.CurrentX, 20 * T);
    // Corners in either order, and ForeColor when no colour is given.
    c.ForeColor = vbBlue;
    c.FilledBox(30 * T, 30 * T, 25 * T, 25 * T);
    EXPECT_EQ(px(c, 27, 27), vbBlue);
}

// Every width a box can take, from one pixel (a map with more columns than pixels) to rows wider
// than the blocks a wide row is written in, with and without a part block at its end: the box
// and nothing else, on a small picture and on one the size of a window.
TEST(Canvas, FilledBoxesOfEveryWidthCoverTheirPixelsOnly)
{
    for (const int W : {200, 1600}) {
        for (const int width : {1, 2, 3, 63, 64, 65, 127, 128, 150}) {
            SCOPED_TRACE(testing::Message() << "picture " << W << ", box " << width);
            Canvas c(W * T, 60 * T);
            const int x0 = W == 200 ? 7 : 1401, y0 = 3, y1 = 49;
            c.FilledBox(x0 * T, y0 * T, (x0 + width - 1) * T, y1 * T, vbRed);
            const QImage img = c.image();
            int inside = 0, outside = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const bool in = x >= x0 && x < x0 + width && y >= y0 && y <= y1;
                    const long got = px(c, x, y);
                    (in ? inside : outside) += got == (in ? vbRed : vbWhite);
                }
            EXPECT_EQ(inside, width * (y1 - y0 + 1));
            EXPECT_EQ(outside, W * 60 - width * (y1 - y0 + 1));
        }
    }
}

TEST(Canvas, PointReturnsTheColourDrawn)
{
    Canvas c(20 * T, 20 * T);
    const long colour = RGB(12, 34, 56);
    c.PSet(7 * T, 9 * T, colour);
    EXPECT_EQ(px(c, 7, 9), colour);
    EXPECT_EQ(countColour(c, colour), 1);
    c.DrawWidth = 3;
    c.PSet(3 * T, 3 * T, colour);
    EXPECT_EQ(countColour(c, colour), 1 + 9);
}

TEST(Canvas, SolidLineLeavesOutItsLastPixel)
{
    Canvas c(50 * T, 10 * T);
    c.Line(0, 5 * T, 40 * T, 5 * T, vbBlack);
    EXPECT_EQ(countColour(c, vbBlack), 40);
    EXPECT_EQ(px(c, 39, 5), vbBlack);
    EXPECT_EQ(px(c, 40, 5), vbWhite);
    EXPECT_EQ(c.CurrentX, 40 * T);
    // LineTo continues from there: the joint is drawn once.
    c.LineTo(45 * T, 5 * T);
    EXPECT_EQ(px(c, 40, 5), vbBlack);
}

TEST(Canvas, DashedAndDottedLinesAlternate)
{
    for (int style : {vbDash, vbDot}) {
        Canvas c(300 * T, 10 * T);
        c.DrawStyle = style;
        c.Line(0, 5 * T, 290 * T, 5 * T, vbBlack);
        int on = 0, changes = 0;
        for (int x = 0; x < 290; ++x) {
            on += px(c, x, 5) == vbBlack;
            if (x > 0 && (px(c, x, 5) == vbBlack) != (px(c, x - 1, 5) == vbBlack)) ++changes;
        }
        EXPECT_GT(on, 0) << style;
        EXPECT_LT(on, 290) << style;
        EXPECT_GE(changes, 10) << style;
        EXPECT_EQ(px(c, 0, 5), vbBlack) << "a pattern starts with a dash";
        // A wide pen draws solid.
        Canvas w(300 * T, 10 * T);
        w.DrawStyle = style;
        w.DrawWidth = 2;
        w.Line(0, 5 * T, 290 * T, 5 * T, vbBlack);
        for (int x = 2; x < 288; ++x) ASSERT_EQ(px(w, x, 5), vbBlack) << x;
    }
}

TEST(Canvas, XorDrawnTwiceRestoresThePicture)
{
    Canvas c(60 * T, 60 * T);
    c.FilledBox(0, 0, 30 * T, 60 * T, RGB(200, 100, 50));
    c.Circle(30 * T, 30 * T, 20 * T, vbBlue);
    const QImage before = c.image().copy();
    c.DrawMode = vbXorPen;
    auto figures = [&] {
        c.Line(2 * T, 3 * T, 55 * T, 41 * T, vbGreen);
        c.LineTo(5 * T, 50 * T, vbGreen);
        c.Box(10 * T, 10 * T, 40 * T, 35 * T, vbRed);
        c.Circle(25 * T, 25 * T, 12 * T, vbWhite);
        c.FilledBox(1 * T, 1 * T, 8 * T, 8 * T, vbCyan);
        c.CurrentX = 3 * T;
        c.CurrentY = 40 * T;
        c.Print(QStringLiteral("Xor"));
    };
    figures();
    EXPECT_NE(c.image(), before);
    // xor with red on white gives cyan, once per pixel of the box outline
    EXPECT_EQ(px(c, 40, 20), vbWhite ^ vbRed);
    figures();
    EXPECT_EQ(c.image(), before);
}

TEST(Canvas, InvertInvertsThePixelsUnderTheFigure)
{
    Canvas c(20 * T, 20 * T);
    c.FilledBox(0, 0, 9 * T, 19 * T, RGB(10, 20, 30));
    c.DrawMode = vbInvert;
    c.Line(0, 5 * T, 19 * T, 5 * T, vbRed);  // the pen colour does not matter
    EXPECT_EQ(px(c, 3, 5), RGB(245, 235, 225));
    EXPECT_EQ(px(c, 15, 5), vbBlack);
    EXPECT_EQ(px(c, 3, 6), RGB(10, 20, 30));
}

TEST(Canvas, CircleFillAndNegativeRadius)
{
    Canvas c(60 * T, 60 * T);
    const QImage blank = c.image().copy();
    c.Circle(30 * T, 30 * T, -10 * T, vbRed);
    EXPECT_EQ(c.image(), blank);

    c.Circle(30 * T, 30 * T, 10 * T, vbRed);  // transparent fill: centre stays white
    EXPECT_EQ(px(c, 30, 30), vbWhite);
    EXPECT_GT(countColour(c, vbRed), 40);
    EXPECT_EQ(px(c, 40, 30) == vbRed || px(c, 39, 30) == vbRed || px(c, 41, 30) == vbRed, true);

    Canvas f(60 * T, 60 * T);
    f.FillStyle = vbFSSolid;
    f.FillColor = vbGreen;
    f.Circle(30 * T, 30 * T, 10 * T, vbBlack);
    EXPECT_EQ(px(f, 30, 30), vbGreen);
    EXPECT_EQ(px(f, 30, 45), vbWhite);
    // Aspect 0.5: the radius is the horizontal half-axis.
    Canvas e(60 * T, 60 * T);
    e.FillStyle = vbFSSolid;
    e.FillColor = vbGreen;
    e.Circle(30 * T, 30 * T, 20 * T, vbGreen, std::nan(""), std::nan(""), 0.5);
    EXPECT_EQ(px(e, 47, 30), vbGreen);
    EXPECT_EQ(px(e, 30, 37), vbGreen);
    EXPECT_EQ(px(e, 30, 45), vbWhite);
}

TEST(Canvas, ArcRunsCounterClockwise)
{
    // Upper half (0 to pi): pixels above the centre, none below.
    Canvas c(60 * T, 60 * T);
    c.Circle(30 * T, 30 * T, 15 * T, vbRed, 0.0, 3.14159265358979);
    EXPECT_EQ(px(c, 30, 15) == vbRed || px(c, 30, 16) == vbRed, true);
    for (int y = 33; y < 60; ++y)
        for (int x = 0; x < 60; ++x) ASSERT_NE(px(c, x, y), vbRed) << x << "," << y;
    // Negative angles draw the radii too (a pie).
    Canvas p(60 * T, 60 * T);
    p.Circle(30 * T, 30 * T, 15 * T, vbRed, -0.0001, -1.5707963267949);
    EXPECT_EQ(px(p, 37, 30), vbRed);
    EXPECT_EQ(px(p, 30, 23), vbRed);
}

TEST(Canvas, PrintMovesDownAndBackToTheLeftEdge)
{
    Canvas c(300 * T, 200 * T);
    c.CurrentX = 100 * T;
    c.CurrentY = 50 * T;
    const double h = c.TextHeight(QStringLiteral("Hg"));
    EXPECT_GT(h, 5 * T);
    EXPECT_LT(h, 40 * T);
    c.Print(QStringLiteral("Hello"));
    EXPECT_EQ(c.CurrentX, 0);
    EXPECT_DOUBLE_EQ(c.CurrentY, 50 * T + h);
    // The text is drawn to the right of and below the start position.
    int dark = 0;
    for (int y = 50; y < 50 + int(h / T); ++y)
        for (int x = 100; x < 160; ++x) dark += px(c, x, y) != vbWhite;
    EXPECT_GT(dark, 10);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 300; ++x) ASSERT_EQ(px(c, x, y), vbWhite);
}

TEST(Canvas, PrintNoNewlineAdvancesByTheTextWidth)
{
    Canvas c(300 * T, 100 * T);
    c.CurrentX = 10 * T;
    c.CurrentY = 20 * T;
    const double w = c.TextWidth(QStringLiteral("Step: "));
    EXPECT_GT(w, 0);
    c.PrintNoNewline(QStringLiteral("Step: "));
    EXPECT_DOUBLE_EQ(c.CurrentX, 10 * T + w);
    EXPECT_DOUBLE_EQ(c.CurrentY, 20 * T);
    EXPECT_GT(c.TextWidth(QStringLiteral("WWWW")), c.TextWidth(QStringLiteral("ii")));
}

TEST(Canvas, FontsMapAndRestore)
{
    Canvas c(100 * T, 100 * T);
    const double normal = c.TextHeight(QStringLiteral("X"));
    c.PushFont();
    c.FontName = QStringLiteral("Small Fonts");
    c.FontSize = 6;
    EXPECT_LT(c.TextHeight(QStringLiteral("X")), normal);
    c.FontName = QStringLiteral("Arial");
    c.FontSize = 12;
    c.FontBold = true;
    EXPECT_GT(c.TextHeight(QStringLiteral("X")), normal);
    c.PopFont();
    EXPECT_EQ(c.FontName, QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(c.FontSize, 8.25);
    EXPECT_FALSE(c.FontBold);
    EXPECT_DOUBLE_EQ(c.TextHeight(QStringLiteral("X")), normal);
}

TEST(Canvas, SavedPicturesLoadBackWithTheSamePixels)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Canvas c(40 * T, 30 * T);
    c.FilledBox(5 * T, 5 * T, 20 * T, 20 * T, RGB(1, 128, 254));
    c.Line(0, 0, 39 * T, 29 * T, vbRed);
    for (const char* name : {"frame.png", "frame.bmp"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(c.SavePicture(path));
        QImage back(path);
        ASSERT_FALSE(back.isNull()) << name;
        EXPECT_EQ(back.size(), c.image().size());
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), c.image()) << name;
    }
    const QString bmp = dir.filePath(QStringLiteral("frame.bmp"));
    QFile f(bmp);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), QByteArray("BM"));
    // No temporary files are left beside the pictures.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    EXPECT_FALSE(c.SavePicture(dir.filePath(QStringLiteral("no/such/folder/x.png"))));
}

TEST(Canvas, DrawsAJpegPicture)
{
    QTemporaryDir dir;
    QImage photo(20, 10, QImage::Format_RGB32);
    photo.fill(QColor(0, 0, 255));
    const QString path = dir.filePath(QStringLiteral("sky.jpg"));
    ASSERT_TRUE(photo.save(path, "JPEG", 95));
    Canvas c(100 * T, 100 * T);
    ASSERT_TRUE(c.DrawPictureFile(path, 10 * T, 10 * T, 40 * T, 20 * T));
    const long mid = px(c, 30, 20);
    EXPECT_LT(RedOf(mid), 20);
    EXPECT_GT(BlueOf(mid), 230);
    EXPECT_EQ(px(c, 60, 20), vbWhite);
    EXPECT_FALSE(c.DrawPictureFile(dir.filePath(QStringLiteral("missing.jpg")), 0, 0, 10, 10));
}

TEST(Canvas, ResizeKeepsPixels)
{
    Canvas c(10 * T, 10 * T);
    c.PSet(5 * T, 5 * T, vbRed);
    c.Resize(20 * T, 20 * T);
    EXPECT_EQ(px(c, 5, 5), vbRed);
    EXPECT_EQ(px(c, 15, 15), vbWhite);
}

TEST(CanvasWidget, EventCodes)
{
    EXPECT_EQ(CanvasWidget::vbKeyCode(Qt::Key_A), 65);
    EXPECT_EQ(CanvasWidget::vbKeyCode(Qt::Key_7), 55);
    EXPECT_EQ(CanvasWidget::vbKeyCode(Qt::Key_F1), 112);
    EXPECT_EQ(CanvasWidget::vbKeyCode(Qt::Key_Escape), 27);
    EXPECT_EQ(CanvasWidget::vbKeyCode(Qt::Key_Left), 37);
    EXPECT_EQ(CanvasWidget::vbShift(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(CanvasWidget::vbButton(Qt::RightButton), 2);
    EXPECT_EQ(CanvasWidget::vbButton(Qt::MiddleButton), 4);

    CanvasWidget w;
    w.resize(200, 100);
    w.show();
    EXPECT_EQ(w.canvas().image().size(), QSize(200, 100));
    QWidget child(&w);
    placeTwips(&child, 150, 300, 1500, 450);
    EXPECT_EQ(child.geometry(), QRect(10, 20, 100, 30));
}

// A surface whose picture keeps its size: given a smaller box, the box shows the whole picture
// scaled by one factor (here a half: each quarter of the picture lands in a quarter of the box),
// and the picture keeps every pixel it was drawn with.
TEST(CanvasWidget, PictureScaledToFitStaysWhole)
{
    CanvasWidget w;
    w.setPictureScaledToFit(true);
    w.resize(200, 200);
    Canvas& c = w.canvas();
    c.Resize(200 * T, 200 * T);
    c.FilledBox(0, 0, 100 * T, 100 * T, vbRed);
    c.FilledBox(100 * T, 0, 200 * T, 100 * T, vbBlue);
    c.FilledBox(0, 100 * T, 100 * T, 200 * T, vbGreen);
    c.FilledBox(100 * T, 100 * T, 200 * T, 200 * T, vbWhite);
    w.resize(100, 100);
    EXPECT_EQ(c.image().size(), QSize(200, 200));
    const QImage shown = w.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(100, 100));
    const struct {
        int x, y;
        QRgb colour;
    } corners[] = {
        {2, 2, qRgb(255, 0, 0)}, {97, 2, qRgb(0, 0, 255)}, {2, 97, qRgb(0, 255, 0)}, {97, 97, qRgb(255, 255, 255)}};
    for (const auto& k : corners) EXPECT_EQ(shown.pixel(k.x, k.y) | 0xFF000000u, k.colour) << k.x << "," << k.y;
    // A box that is not square shows the picture undistorted, the rest in the background colour.
    w.resize(100, 60);
    const QImage wide = w.grab().toImage();
    EXPECT_EQ(wide.pixel(2, 2) | 0xFF000000u, qRgb(255, 0, 0));
    EXPECT_EQ(wide.pixel(57, 57) | 0xFF000000u, qRgb(255, 255, 255));
    EXPECT_EQ(wide.pixel(80, 30) | 0xFF000000u, toQColor(c.BackColor).rgb());
}

TEST(Canvas, WildCoordinatesAreClipped)
{
    Canvas c(50 * T, 50 * T);
    c.Line(-1e300, 25 * T, 1e300, 25 * T, vbBlack);  // returns at once, draws across
    for (int x = 0; x < 50; ++x) ASSERT_EQ(px(c, x, 25), vbBlack) << x;
    c.Line(10 * T, 10 * T, 1e12, 1e12 + 10 * T, vbRed);  // a diagonal leaving the picture
    EXPECT_EQ(px(c, 10, 10), vbRed);
    EXPECT_EQ(px(c, 30, 30), vbRed);
    EXPECT_EQ(px(c, 49, 49), vbRed);
    const QImage before = c.image().copy();
    c.Line(std::nan(""), 0, 10 * T, 10 * T, vbBlue);  // not a number: nothing is drawn
    c.PSet(HUGE_VAL, 0, vbBlue);
    EXPECT_EQ(c.image(), before);
}

// The copy pen of a solid line inside the picture takes a shorter walk than the other pens: in
// every direction both must cover the same pixels, the last one left out.
TEST(Canvas, CopyPenLineCoversWhatTheXorPenCovers)
{
    const int ends[][4] = {{5, 5, 44, 17},  {44, 17, 5, 5},  {5, 30, 44, 2},  {44, 2, 5, 30}, {20, 2, 23, 37},
                           {23, 37, 20, 2}, {2, 20, 47, 20}, {30, 3, 30, 36}, {3, 36, 36, 3}, {0, 0, 49, 39}};
    for (const auto& e : ends) {
        Canvas copy(50 * T, 40 * T), xored(50 * T, 40 * T);
        copy.Line(e[0] * T, e[1] * T, e[2] * T, e[3] * T, vbBlack);
        xored.DrawMode = vbXorPen;
        xored.Line(e[0] * T, e[1] * T, e[2] * T, e[3] * T, vbWhite);  // white on white gives black
        EXPECT_EQ(copy.image(), xored.image()) << e[0] << "," << e[1] << " to " << e[2] << "," << e[3];
        EXPECT_EQ(px(copy, e[0], e[1]), vbBlack);
        EXPECT_EQ(px(copy, e[2], e[3]), vbWhite);
        const int steps = std::max(std::abs(e[2] - e[0]), std::abs(e[3] - e[1]));
        EXPECT_EQ(countColour(copy, vbBlack), steps);
    }
}

// A text printed again where it was printed before leaves what printing it on a canvas that never
// printed it leaves, whatever changed in between: the pixels under it, its colour, face, place.
TEST(Canvas, TextPrintedAgainLeavesWhatAFirstPrintingLeaves)
{
    struct Case {
        const char* name;
        std::function<void(Canvas&)> change;  // between the clear and the second printing
        bool draws = false;
    };
    const Case cases[] = {
        {"nothing", [](Canvas&) {}},
        {"a line under it", [](Canvas& c) { c.Line(0, 12 * T, 80 * T, 14 * T, vbRed); }, true},
        {"a box under part of it", [](Canvas& c) { c.FilledBox(14 * T, 0, 16 * T, 40 * T, vbBlue); }, true},
        {"a dot beside it", [](Canvas& c) { c.PSet(8 * T, 9 * T, vbBlue); }, true},
        {"colour", [](Canvas& c) { c.ForeColor = vbGreen; }},
        {"size", [](Canvas& c) { c.FontSize = 12; }},
        {"bold", [](Canvas& c) { c.FontBold = true; }},
        {"face", [](Canvas& c) { c.FontName = QStringLiteral("Arial"); }},
        {"one pixel right", [](Canvas& c) { c.CurrentX += T; }},
        {"half out of the picture", [](Canvas& c) { c.CurrentX = 70 * T; }},
        {"xor", [](Canvas& c) { c.DrawMode = vbXorPen; }},
        {"other back colour",
         [](Canvas& c) {
             c.BackColor = vbYellow;
             c.Cls();
             c.CurrentX = 10 * T;
             c.CurrentY = 10 * T;
         }},
    };
    auto print = [](Canvas& c) {
        c.PrintNoNewline(QStringLiteral("10 Wg"));
        c.Print(QStringLiteral("10 Wg"));  // the same text at the next place
    };
    for (const Case& k : cases) {
        Canvas warm(80 * T, 40 * T), fresh(80 * T, 40 * T);
        warm.ClsWithBox(5 * T, 5 * T, 60 * T, 30 * T, RGB(255, 255, 200));
        printAt(warm, 10 * T, 10 * T, QStringLiteral("10 Wg"));
        warm.CurrentX = 10 * T;
        warm.CurrentY = 10 * T;
        print(warm);
        for (Canvas* c : {&warm, &fresh}) {
            c->ClsWithBox(5 * T, 5 * T, 60 * T, 30 * T, RGB(255, 255, 200));
            c->CurrentX = 10 * T;
            c->CurrentY = 10 * T;
            const double x = c->CurrentX, y = c->CurrentY;
            k.change(*c);
            // A figure drawn moves the position: the text goes where it went before.
            if (k.draws) {
                c->CurrentX = x;
                c->CurrentY = y;
            }
            print(*c);
        }
        EXPECT_EQ(std::as_const(warm).image(), std::as_const(fresh).image()) << k.name;
        EXPECT_EQ(warm.CurrentY, fresh.CurrentY) << k.name;
    }
}
