#pragma once
// Canvas: a retained picture with the immediate drawing model the calculation and plotting code
// is written against. Coordinates are twips (15 twips per pixel at 96 dpi), origin top-left,
// x to the right, y downwards. The picture is a QImage; CanvasWidget shows it on screen, tests
// read its pixels directly.
//
// Drawing state is public data, named as the drawing code names it:
//   CurrentX, CurrentY   the text / "Line -(x, y)" position in twips
//   ForeColor            colour of lines, points and text (colour number, see Colour.h)
//   BackColor            colour Cls clears to
//   FillColor, FillStyle fill of circles: FillStyle 0 solid, 1 transparent (the default)
//   DrawWidth            pen width in pixels
//   DrawStyle            0 solid, 1 dash, 2 dot (only for DrawWidth 1; wider pens draw solid)
//   DrawMode             13 copy pen (normal), 7 exclusive-or pen, 6 invert; every binary
//                        raster operation 1..16 is honoured
//   FontName, FontSize, FontBold   Windows font names, mapped by Fonts.h
//
// Drawing modes: with 7 (xor) drawing the same figure twice restores the picture; with 6 every
// pixel of the figure takes the inverse of what is under it.
// Lines leave out their last pixel (so that chained segments in xor mode do not cancel at the
// joints); boxes and filled boxes include both corners.

#include <QImage>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace platform {

constexpr int TwipsPerPixel = 15;

// DrawMode values.
constexpr int vbCopyPen = 13;
constexpr int vbXorPen = 7;
constexpr int vbInvert = 6;
// DrawStyle values.
constexpr int vbSolid = 0;
constexpr int vbDash = 1;
constexpr int vbDot = 2;
// FillStyle values.
constexpr int vbFSSolid = 0;
constexpr int vbFSTransparent = 1;

class Canvas {
public:
    Canvas();
    Canvas(double widthTwips, double heightTwips);

    double CurrentX = 0;
    double CurrentY = 0;
    long ForeColor = 0x000000;
    long BackColor = 0xFFFFFF;
    long FillColor = 0x000000;
    int FillStyle = 1;
    int DrawWidth = 1;
    int DrawStyle = 0;
    int DrawMode = 13;
    QString FontName = QStringLiteral("MS Sans Serif");
    double FontSize = 8.25;
    bool FontBold = false;

    // Sets the picture size; the part that stays keeps its pixels, new area takes BackColor.
    void Resize(double widthTwips, double heightTwips);
    double Width() const;   // twips
    double Height() const;  // twips

    // Clears to BackColor and moves the position to (0, 0).
    void Cls();
    // Cls followed by FilledBox(x1, y1, x2, y2, boxColor), each pixel written once.
    void ClsWithBox(double x1, double y1, double x2, double y2, long boxColor);

    // Keeping the picture as it is now, to be put back if what follows fails: from KeepPicture()
    // on, every drawing first saves the rows it is about to change (a clear swaps the whole
    // picture aside instead of copying it), so keeping costs about what is drawn.
    // KeepPicture() is false when there was no memory to keep it (nothing is kept then).
    // RestoreKeptPicture() puts the kept picture back, ReleaseKeptPicture() lets it go; both end
    // the keeping. One keeping at a time: KeepingPicture() tells whether one is on.
    bool KeepPicture();
    void RestoreKeptPicture();
    void ReleaseKeptPicture() { keeping_ = false; }
    bool KeepingPicture() const { return keeping_; }

    // A line in `color` (-1: ForeColor); the position moves to the end point.
    void Line(double x1, double y1, double x2, double y2, long color = -1);
    // The "Line -(x, y)" form: from the current position.
    void LineTo(double x2, double y2, long color = -1);
    // Line(x1, y1, x2, y2, color) of every segment in turn; a solid one-pixel copy pen draws them
    // in one go.
    struct Segment {
        double x1, y1, x2, y2;
    };
    void Lines(std::span<const Segment> segments, long color = -1);
    // Rectangle outline, both corners included; position moves to (x2, y2).
    void Box(double x1, double y1, double x2, double y2, long color = -1);
    // Filled rectangle in `color` (-1: ForeColor); position moves to (x2, y2).
    void FilledBox(double x1, double y1, double x2, double y2, long color = -1);
    // One point, DrawWidth pixels wide; the position moves there.
    void PSet(double x, double y, long color = -1);
    // The colour at a twips position; -1 outside the picture.
    long Point(double x, double y) const;

    // Circle, ellipse or arc. A negative radius draws nothing. Angles in radians, counter-clockwise
    // from 3 o'clock; a negative angle also draws the radius to that end (a pie). Aspect is
    // height / width: below 1 the radius is the horizontal half-axis, above 1 the vertical one.
    // A closed figure is filled with FillColor when FillStyle is 0.
    void Circle(double x, double y, double radius, long color = -1,
                double start = std::numeric_limits<double>::quiet_NaN(),
                double end = std::numeric_limits<double>::quiet_NaN(), double aspect = 1.0);

    // Prints text with its top-left corner at the position, then moves to x 0, one line down.
    void Print(const QString& text);
    // The "Print t;" form: the position moves right by the text's width, y unchanged.
    void PrintNoNewline(const QString& text);
    double TextWidth(const QString& text) const;   // twips, in the current font
    double TextHeight(const QString& text) const;  // twips: one line of the current font

    // What was printed and where, for a reader that checks the texts a picture shows (a test):
    // kept only while LogTexts(true). A text's box runs from its print position, as wide as the
    // text and one line high. A clear takes every text off the canvas, a filled box those it
    // covers whole; a text printed over one still standing is an overprint.
    struct PrintedText {
        QString text;
        QRectF box;  // twips
    };
    struct TextLog {
        std::vector<PrintedText> printed;   // in the order printed
        std::vector<std::size_t> standing;  // indices into printed of those still on the canvas
        // Indices into printed: (the new text, one still standing under it).
        std::vector<std::pair<std::size_t, std::size_t>> overprints;
    };
    // Switching it on starts an empty log.
    void LogTexts(bool on);
    const TextLog& textLog() const { return textLog_; }

    // Saves / restores FontName, FontSize and FontBold (nested).
    void PushFont();
    void PopFont();

    // BMP or PNG by the extension (anything but ".png" is written as BMP).
    bool SavePicture(const QString& path) const;
    // Loads a picture file (JPEG) and draws it scaled into the given twips rectangle.
    bool DrawPictureFile(const QString& path, double x, double y, double wTwips, double hTwips);
    // Draws an image scaled into the given twips rectangle (copy mode).
    void DrawImage(const QImage& img, double x, double y, double wTwips, double hTwips);

    const QImage& image() const
    {
        settle();
        return img_;
    }
    // Whoever takes the picture to change it may change any pixel: a kept picture is saved whole,
    // and the next clear clears all of it.
    QImage& image()
    {
        settle();
        keepAllRows();
        imgClear_.known = false;
        return img_;
    }

    // Twips to pixel index (rounded to nearest) and back.
    static int toPixel(double twips);
    static double toTwips(int pixel) { return double(pixel) * TwipsPerPixel; }

private:
    struct FontState {
        QString name;
        double size;
        bool bold;
    };
    QImage img_;
    // The picture as it stood before the window last shrank, while nothing has cleared it since:
    // what the shrink cut off comes back when the window grows again.
    QImage beforeShrink_;
    std::vector<FontState> fontStack_;
    // The kept picture: the rows of img_ saved before their first change (keptRow_), or all of
    // it once keptAll_.
    QImage kept_;
    std::vector<unsigned char> keptRow_;
    bool keeping_ = false;
    bool keptAll_ = false;

    // What is known of a picture's pixels since its last clear: all of them are that clear's
    // (BackColor, and boxRgb inside box) but for the chunks of columns marked in each row's
    // bits, so that the next clear of the same kind rewrites only those.
    struct ClearState {
        bool known = false;
        uint32_t back = 0, boxRgb = 0;
        QRect box;
        int chunk = 1;  // pixels per bit
        // Word k of row y at k * height + y: the marks of a tall, narrow figure (a map cell, a
        // steep stretch of a curve) lie side by side instead of a cache line a row apart.
        std::vector<uint64_t> rows;
    };
    ClearState imgClear_, keptClear_;

    // A clear is written into the pixels only when something next draws, reads or takes the
    // picture: a clear that another clear follows first costs nothing. Its keeping is done at once.
    struct PendingClear {
        bool on = false;
        uint32_t back = 0, boxRgb = 0;
        QRect box;
    };
    PendingClear pending_;
    // Writes the pending clear, if any. Called from const readers too: what they see is the
    // picture as drawn, of which the pending clear is already a part.
    void settle() const
    {
        if (pending_.on) const_cast<Canvas*>(this)->applyClear();
    }
    void applyClear();

    // What texts printed in copy mode left in the picture, by everything that decides it (face,
    // text, colour, place and the pixels under it): the same text printed over the same pixels
    // again copies them instead of laying out and painting it. A copy of the canvas starts its own.
    struct TextShots;
    struct TextShotsHolder {
        std::unique_ptr<TextShots> shots;
        TextShotsHolder();
        TextShotsHolder(const TextShotsHolder&);
        TextShotsHolder& operator=(const TextShotsHolder&) { return *this; }
        ~TextShotsHolder();
    };
    TextShotsHolder textShots_;
    bool logTexts_ = false;
    TextLog textLog_;
    void logText(const QString& text);
    // Takes the texts a filled pixel rectangle covers whole off the log's canvas.
    void logCover(int x0, int y0, int x1, int y1);

    void keepRows(int y0, int y1);
    void keepAllRows();
    // Before img_ is cleared whole: what it holds now need not be copied to be kept.
    void keepForClear();
    // Before pixels change: keeps their rows and marks them as no longer the clear's.
    void touch(int x0, int y0, int x1, int y1);
    // Whether every pixel of r is still what the last clear left there, and that is rgb.
    bool clearLeft(QRect r, uint32_t rgb) const;
    static void markRows(ClearState& s, int x0, int y0, int x1, int y1);
    // Cls (box empty) or ClsWithBox in pixels.
    void clear(uint32_t back, QRect box, uint32_t boxRgb);

    long resolve(long color) const { return color < 0 ? ForeColor : color; }
    void plot(int px, int py, unsigned rgb);
    void plotWide(int px, int py, unsigned rgb);
    void rasterLine(int x0, int y0, int x1, int y1, unsigned rgb, bool includeLast);
    void fillRectPixels(int x0, int y0, int x1, int y1, unsigned rgb);
    template <class PaintFn>
    void paintFigure(QRect bounds, PaintFn&& fn);
    void drawText(const QString& text);
};

// Places a child widget at a twips geometry (twips / 15 pixels).
void placeTwips(QWidget* w, double left, double top, double width, double height);

// Prints `text` from the text position (x, y).
inline void printAt(Canvas& c, double x, double y, const QString& text)
{
    c.CurrentX = x;
    c.CurrentY = y;
    c.Print(text);
}

// Shows a Canvas and turns mouse and key events into the drawing code's events.
// Buttons: 1 left, 2 right, 4 middle. Shift bits: 1 shift, 2 ctrl, 4 alt.
// keyDown gives the key code (letters and digits as upper-case ASCII, F1 = 112 ... F12 = 123,
// arrows 37..40, Return 13, Escape 27, ...); keyPress gives the character code of a typed key.
// The canvas takes the widget's size on every resize (the part that stays keeps its pixels, new
// area takes BackColor), then resized() is emitted.
class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget* parent = nullptr);
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

    // A surface whose picture keeps its own size: where the widget is given another size, the
    // whole picture is shown scaled to it, width and height by one factor (a square picture in
    // a smaller square box), instead of being cut. Off by default: the picture follows the size.
    void setPictureScaledToFit(bool on);

    static int vbShift(Qt::KeyboardModifiers m);
    static int vbButton(Qt::MouseButton b);
    static int vbButtons(Qt::MouseButtons b);
    static int vbKeyCode(int qtKey);

signals:
    void mouseDown(int button, int shift, double xTwips, double yTwips);
    void mouseMove(int button, int shift, double xTwips, double yTwips);
    void mouseUp(int button, int shift, double xTwips, double yTwips);
    void keyDown(int keyCode, int shift);
    void keyPress(int ascii);
    void resized();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    // Whether the screen shows the whole picture as it is now (the parts under the child
    // controls aside).
    bool pictureShown() const;
    // Paints the whole surface at once when the screen does not show the picture.
    void showPicture();

    Canvas canvas_;
    bool scaledToFit_ = false;
    QImage scaled_;          // the picture at the widget's size, when shown scaled
    qint64 scaledKey_ = 0;   // the picture's cache key when scaled_ was made
    qint64 paintedKey_ = 0;  // the picture's cache key at the last paint
    QRegion unpainted_;      // what no paint has covered since the picture became paintedKey_
    bool wasExposed_ = false;
    qint64 settleUntil_ = 0;  // ms since the epoch: until then every refresh tick repaints
};

}  // namespace platform
