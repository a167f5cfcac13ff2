#include "platform/Canvas.h"

#include "numerics/Constants.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QWindow>

#if defined(__unix__)
#include <sys/mman.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace platform {

namespace {

constexpr int kDotsPerMeter = 3780;  // 96 dpi: 1440 / 96 = 15 twips per pixel
using numerics::kPi;

inline uint32_t toRgb(long colour)
{
    return 0xFF000000u | (uint32_t(RedOf(colour)) << 16) | (uint32_t(GreenOf(colour)) << 8) | uint32_t(BlueOf(colour));
}

inline long fromRgb(uint32_t p)
{
    return long((p >> 16) & 0xFF) + 256L * long((p >> 8) & 0xFF) + 65536L * long(p & 0xFF);
}

// Binary raster operation: the truth table of (pen, destination) is the mode number minus one,
// bit (2 * pen + destination).
inline uint32_t rop2(int mode, uint32_t dst, uint32_t pen)
{
    switch (mode) {
        case 13: return pen;
        case 7: return 0xFF000000u | ((dst ^ pen) & 0xFFFFFFu);
        case 6: return 0xFF000000u | (~dst & 0xFFFFFFu);
        default: break;
    }
    if (mode < 1 || mode > 16) return pen;
    const unsigned code = unsigned(mode - 1);
    uint32_t out = 0;
    if (code & 1) out |= ~pen & ~dst;
    if (code & 2) out |= ~pen & dst;
    if (code & 4) out |= pen & ~dst;
    if (code & 8) out |= pen & dst;
    return 0xFF000000u | (out & 0xFFFFFFu);
}

// On/off run lengths of the pen styles (pixels), for width-1 pens.
struct Pattern {
    int runs[6];
    int count;
};
const Pattern* patternFor(int style)
{
    static const Pattern dash{{18, 6}, 2};
    static const Pattern dot{{3, 3}, 2};
    static const Pattern dashDot{{9, 6, 3, 6}, 4};
    static const Pattern dashDotDot{{9, 3, 3, 3, 3, 3}, 6};
    switch (style) {
        case 1: return &dash;
        case 2: return &dot;
        case 3: return &dashDot;
        case 4: return &dashDotDot;
        default: return nullptr;
    }
}

// The fonts and metrics of the last faces asked for, with the measures of the texts printed in
// them. Labels come in runs of a few faces and are the same from one graph to the next; building a
// font with its metrics, or laying out a text to measure it, costs more than drawing the label.
struct TextMeasure {
    QRectF bounds;
    double advance = 0;
};

struct FaceCache {
    QString name;
    double size = -1;
    bool bold = false;
    int dpiX = 0, dpiY = 0;
    QFont font;
    std::optional<QFontMetricsF> metrics;
    QHash<QString, TextMeasure> measures;

    const TextMeasure& measure(const QString& text)
    {
        auto it = measures.constFind(text);
        if (it != measures.constEnd()) return *it;
        if (measures.size() > 4096) measures.clear();
        return *measures.insert(text, TextMeasure{metrics->boundingRect(text), metrics->horizontalAdvance(text)});
    }
};

FaceCache& face(const QString& name, double size, bool bold, const QImage& device)
{
    // Held for the life of one application object: a font made under an earlier one is left
    // alone rather than destroyed after the font system has gone.
    // Room for every face of one picture: a strip of labels tries a face a quarter point smaller
    // at a time until its labels fit, a dozen faces in all, redrawn with every graph.
    constexpr int kFaces = 32;
    static FaceCache* held = nullptr;
    static int next = 0;
    static QPointer<QObject> life;
    if (!life) {
        held = new FaceCache[kFaces];
        next = 0;
        life = new QObject(QCoreApplication::instance());
    }
    const int dx = device.logicalDpiX(), dy = device.logicalDpiY();
    for (int i = 0; i < kFaces; ++i) {
        FaceCache& c = held[i];
        if (c.metrics && c.size == size && c.bold == bold && c.dpiX == dx && c.dpiY == dy && c.name == name) return c;
    }
    FaceCache& cache = held[next];
    next = (next + 1) % kFaces;
    cache.name = name;
    cache.size = size;
    cache.bold = bold;
    cache.dpiX = dx;
    cache.dpiY = dy;
    cache.font = mapFont(name, size, bold);
    cache.metrics.emplace(cache.font, &device);
    cache.measures.clear();
    return cache;
}

// Direct access to the 32-bit pixels: one detach for a whole figure rather than one per pixel.
struct Pixels {
    uint32_t* bits;
    qsizetype stride;  // in pixels
    explicit Pixels(QImage& img)
        : bits(reinterpret_cast<uint32_t*>(img.bits())), stride(img.bytesPerLine() / qsizetype(sizeof(uint32_t)))
    {}
    uint32_t* line(int y) const { return bits + stride * y; }
};

// n pixels from p set to v. A loop of unknown length is left a pixel a step at this build's
// optimisation level; a wide run is copied from a block of the colour instead, which the library
// writes with the widest stores the machine has.
inline void fillPixels(uint32_t* p, std::size_t n, uint32_t v)
{
    constexpr std::size_t kBlock = 64;
    if (n < kBlock) {
        for (std::size_t i = 0; i < n; ++i) p[i] = v;
        return;
    }
    uint32_t block[kBlock];
    for (uint32_t& b : block) b = v;
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) std::memcpy(p + i, block, sizeof block);
    std::memcpy(p + i, block, (n - i) * sizeof(uint32_t));
}

bool finite4(double a, double b, double c, double d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// A picture's pixels in memory of its own, on large pages where the system gives them: a clear
// and a redraw visit a few pixels of every row, and on small pages each row is a page of its own
// to look up.
QImage blankImage(int w, int h)
{
    w = std::max(1, w);
    h = std::max(1, h);
#if defined(__unix__)
    const std::size_t bpl = std::size_t(w) * sizeof(uint32_t);
    constexpr std::size_t kLarge = std::size_t(2) << 20;
    if (w <= (1 << 15) && h <= (1 << 15) && bpl * std::size_t(h) >= 2 * kLarge) {
        const std::size_t rounded = (bpl * std::size_t(h) + kLarge - 1) / kLarge * kLarge;
        if (void* mem = std::aligned_alloc(kLarge, rounded)) {
#ifdef MADV_HUGEPAGE
            madvise(mem, rounded, MADV_HUGEPAGE);
#endif
            return QImage(
                static_cast<uchar*>(mem), w, h, qsizetype(bpl), QImage::Format_RGB32, [](void* p) { std::free(p); },
                mem);
        }
    }
#endif
    return QImage(w, h, QImage::Format_RGB32);
}

QImage newImage(int w, int h, long back)
{
    QImage img = blankImage(w, h);
    img.setDotsPerMeterX(kDotsPerMeter);
    img.setDotsPerMeterY(kDotsPerMeter);
    img.fill(toRgb(back));
    return img;
}

}  // namespace

namespace {
inline int pixelOf(double twips)
{
    if (!(std::fabs(twips) < 1e9)) return twips > 0 ? (1 << 24) : -(1 << 24);  // also NaN
    // floor(p + 0.5) by integer truncation, without a call into the maths library: every point
    // of every curve and every cell of a map comes through here. A multiply by the reciprocal
    // stands for the division: below 1e9 twips the two differ by less than 1e-7 pixel, which can
    // change the result only where p + 0.5 lies that close to a whole number (a half pixel, to
    // be rounded to even): only those take the division.
    auto floorOf = [](double v) {
        long long r = static_cast<long long>(v);
        if (double(r) > v) --r;
        return r;
    };
    const double quick = twips * (1.0 / TwipsPerPixel) + 0.5;
    long long r = floorOf(quick);
    const double f = quick - double(r);
    if (!(f > 1e-6 && f < 1 - 1e-6)) {
        const double p = twips / TwipsPerPixel;
        r = floorOf(p + 0.5);
        if (double(r) - p == 0.5 && (r & 1) != 0) --r;  // halves to even
    }
    return int(std::clamp<long long>(r, -16777216, 16777216));
}
}  // namespace

int Canvas::toPixel(double twips) { return pixelOf(twips); }

Canvas::Canvas() : Canvas(15 * 640, 15 * 480) {}

Canvas::Canvas(double widthTwips, double heightTwips)
{
    img_ = newImage(toPixel(widthTwips), toPixel(heightTwips), BackColor);
}

void Canvas::Resize(double widthTwips, double heightTwips)
{
    const int w = std::max(1, toPixel(widthTwips));
    const int h = std::max(1, toPixel(heightTwips));
    if (w == img_.width() && h == img_.height()) return;
    settle();
    keepAllRows();
    if (w < img_.width() || h < img_.height()) {
        // The whole picture is kept, with what was drawn since an earlier shrink on top.
        QImage whole = newImage(std::max(img_.width(), beforeShrink_.width()),
                                std::max(img_.height(), beforeShrink_.height()), BackColor);
        QPainter k(&whole);
        if (!beforeShrink_.isNull()) k.drawImage(0, 0, beforeShrink_);
        k.drawImage(0, 0, img_);
        k.end();
        beforeShrink_ = std::move(whole);
    }
    QImage next = newImage(w, h, BackColor);
    QPainter p(&next);
    if (!beforeShrink_.isNull()) p.drawImage(0, 0, beforeShrink_);
    p.drawImage(0, 0, img_);
    p.end();
    img_ = std::move(next);
    imgClear_.known = false;
    if (w >= beforeShrink_.width() && h >= beforeShrink_.height()) beforeShrink_ = QImage();
}

double Canvas::Width() const { return toTwips(img_.width()); }
double Canvas::Height() const { return toTwips(img_.height()); }

void Canvas::Cls()
{
    clear(toRgb(BackColor), QRect(), 0);
    CurrentX = 0;
    CurrentY = 0;
}

void Canvas::ClsWithBox(double x1, double y1, double x2, double y2, long boxColor)
{
    if (DrawMode != vbCopyPen || !finite4(x1, y1, x2, y2)) {
        Cls();
        FilledBox(x1, y1, x2, y2, boxColor);
        return;
    }
    const int ax = toPixel(x1), ay = toPixel(y1), bx = toPixel(x2), by = toPixel(y2);
    const QRect box(QPoint(std::min(ax, bx), std::min(ay, by)), QPoint(std::max(ax, bx), std::max(ay, by)));
    clear(toRgb(BackColor), box.intersected(img_.rect()), toRgb(boxColor));
    CurrentX = x2;
    CurrentY = y2;
}

namespace {
// Chunks of columns of a row, as bits of kClearWords words: a chunk is a few pixels wide, so that
// a vertical line costs its clear little more than its own pixels.
constexpr int kClearWords = 8;
constexpr int kClearChunks = 64 * kClearWords;

uint64_t bitsFromTo(int lo, int hi)
{
    return (hi >= 63 ? ~uint64_t(0) : (uint64_t(1) << (hi + 1)) - 1) & ~((uint64_t(1) << lo) - 1);
}

// The bits of chunks c0 to c1 in words k0 to k1 of a row.
void chunkMask(int c0, int c1, int k0, int k1, uint64_t mask[kClearWords])
{
    for (int k = k0; k <= k1; ++k)
        mask[k] = bitsFromTo(std::max(c0, 64 * k) - 64 * k, std::min(c1, 64 * k + 63) - 64 * k);
}
}  // namespace

void Canvas::clear(uint32_t back, QRect box, uint32_t boxRgb)
{
    textLog_.standing.clear();
    beforeShrink_ = QImage();
    keepForClear();
    if (box.isEmpty()) {
        box = QRect();
        boxRgb = 0;
    }
    pending_ = PendingClear{true, back, boxRgb, box};
}

void Canvas::applyClear()
{
    pending_.on = false;
    const uint32_t back = pending_.back, boxRgb = pending_.boxRgb;
    const QRect box = pending_.box;
    const int W = img_.width(), H = img_.height();
    ClearState& s = imgClear_;
    const int chunk = (W + kClearChunks - 1) / kClearChunks;
    const bool same = s.known && s.back == back && s.box == box && s.boxRgb == boxRgb &&
                      s.rows.size() == std::size_t(H) * kClearWords && s.chunk == chunk;
    const Pixels pixels(img_);
    // The two rows a clear leaves: all BackColor, and BackColor with the box's part.
    std::vector<uint32_t> plainRow(std::size_t(W), back), boxRow(plainRow);
    if (!box.isEmpty()) std::fill(boxRow.begin() + box.left(), boxRow.begin() + box.right() + 1, boxRgb);
    // One row's pixels a to b as the clear leaves them.
    auto fillSpan = [&](int y, int a, int b) {
        if (a > b) return;
        const uint32_t* from = (box.isEmpty() || y < box.top() || y > box.bottom()) ? plainRow.data() : boxRow.data();
        uint32_t* to = pixels.line(y);
        // Most spans are a chunk or two (a grid line, a steep stretch of a curve): copied here
        // rather than through a call.
        if (b - a < 16) {
            for (int x = a; x <= b; ++x) to[x] = from[x];
        } else {
            std::memcpy(to + a, from + a, std::size_t(b - a + 1) * sizeof(uint32_t));
        }
    };
    if (same) {
        for (int y = 0; y < H; ++y) {
            const uint64_t* row = s.rows.data() + y;
            int from = -1, to = -1;  // the run of marked chunks being gathered
            auto flush = [&] {
                if (from >= 0) fillSpan(y, from * chunk, std::min(W, (to + 1) * chunk) - 1);
                from = -1;
            };
            for (int k = 0; k < kClearWords; ++k) {
                uint64_t bits = row[std::size_t(k) * std::size_t(H)];
                while (bits) {
                    const int first = __builtin_ctzll(bits);
                    const uint64_t rest = ~(bits >> first);
                    const int count = rest == 0 ? 64 : __builtin_ctzll(rest);
                    const int c0 = 64 * k + first, c1 = c0 + count - 1;
                    if (from >= 0 && c0 <= to + 3) {
                        to = c1;
                    } else {
                        flush();
                        from = c0;
                        to = c1;
                    }
                    bits = first + count >= 64 ? 0 : bits & ~bitsFromTo(first, first + count - 1);
                }
            }
            flush();
        }
    } else {
        for (int y = 0; y < H; ++y) fillSpan(y, 0, W - 1);
    }
    s.known = true;
    s.back = back;
    s.box = box;
    s.boxRgb = boxRgb;
    s.chunk = chunk;
    s.rows.assign(std::size_t(H) * kClearWords, 0);
}

void Canvas::markRows(ClearState& s, int x0, int y0, int x1, int y1)
{
    if (!s.known) return;
    const std::size_t H = s.rows.size() / kClearWords;
    y0 = std::max(y0, 0);
    y1 = std::min(y1, int(H) - 1);
    x0 = std::max(x0, 0);
    x1 = std::min(x1, kClearChunks * s.chunk - 1);
    if (x0 > x1 || y0 > y1) return;
    const int c0 = x0 / s.chunk, c1 = x1 / s.chunk, k0 = c0 / 64, k1 = c1 / 64;
    if (k0 == k1) {
        // Within one word of each row (a steep stretch of a curve, a map cell): one pass.
        const uint64_t m = bitsFromTo(c0 - 64 * k0, c1 - 64 * k0);
        uint64_t* word = s.rows.data() + std::size_t(k0) * H;
        for (int y = y0; y <= y1; ++y) word[y] |= m;
        return;
    }
    uint64_t mask[kClearWords];
    chunkMask(c0, c1, k0, k1, mask);
    for (int k = k0; k <= k1; ++k) {
        uint64_t* word = s.rows.data() + std::size_t(k) * H;
        const uint64_t m = mask[k];
        for (int y = y0; y <= y1; ++y) word[y] |= m;
    }
}

bool Canvas::clearLeft(QRect r, uint32_t rgb) const
{
    const ClearState& s = imgClear_;
    // Most boxes (the cells of a map) are in neither colour the clear left: nothing to look up.
    if (!s.known || (rgb != s.back && (s.box.isEmpty() || rgb != s.boxRgb))) return false;
    if (s.rows.size() != std::size_t(img_.height()) * kClearWords || r.isEmpty()) return false;
    if (!img_.rect().contains(r)) return false;
    if (s.box.isEmpty() || !s.box.intersects(r)) {
        if (rgb != s.back) return false;
    } else if (!s.box.contains(r) || rgb != s.boxRgb) {
        return false;
    }
    const int c0 = r.left() / s.chunk, c1 = r.right() / s.chunk, k0 = c0 / 64, k1 = c1 / 64;
    if (k1 >= kClearWords) return false;
    uint64_t mask[kClearWords];
    chunkMask(c0, c1, k0, k1, mask);
    const std::size_t H = std::size_t(img_.height());
    for (int k = k0; k <= k1; ++k) {
        const uint64_t* word = s.rows.data() + std::size_t(k) * H;
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (word[y] & mask[k]) return false;
    }
    return true;
}

void Canvas::touch(int x0, int y0, int x1, int y1)
{
    settle();
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    keepRows(y0, y1);
    markRows(imgClear_, std::max(x0, 0), y0, std::min(x1, img_.width() - 1), y1);
}

// ---------------------------------------------------------------------------------------------
// Keeping the picture

bool Canvas::KeepPicture()
{
    settle();
    keeping_ = false;
    keptAll_ = false;
    if (kept_.size() != img_.size() || kept_.format() != img_.format() || !kept_.isDetached()) {
        kept_ = QImage();
        keptClear_.known = false;
        kept_ = blankImage(img_.width(), img_.height());
        if (kept_.isNull()) return false;
        kept_.setDotsPerMeterX(img_.dotsPerMeterX());
        kept_.setDotsPerMeterY(img_.dotsPerMeterY());
    }
    keptRow_.assign(std::size_t(img_.height()), 0);
    keeping_ = true;
    return true;
}

void Canvas::keepRows(int y0, int y1)
{
    if (!keeping_ || keptAll_) return;
    y0 = std::max(y0, 0);
    y1 = std::min(y1, img_.height() - 1);
    const qsizetype bytes = img_.bytesPerLine();
    for (int y = y0; y <= y1; ++y) {
        if (keptRow_[std::size_t(y)]) continue;
        std::memcpy(kept_.scanLine(y), img_.constScanLine(y), std::size_t(bytes));
        markRows(keptClear_, 0, y, kept_.width() - 1, y);
        keptRow_[std::size_t(y)] = 1;
    }
}

void Canvas::keepAllRows()
{
    if (!keeping_ || keptAll_) return;
    keepRows(0, img_.height() - 1);
    keptAll_ = true;
}

void Canvas::keepForClear()
{
    if (!keeping_ || keptAll_) return;
    // The picture goes aside whole; the rows already changed get their kept originals back
    // from the buffer that becomes the picture, which the clear then overwrites.
    std::swap(img_, kept_);
    std::swap(imgClear_, keptClear_);
    const qsizetype bytes = img_.bytesPerLine();
    for (int y = 0; y < img_.height(); ++y) {
        if (!keptRow_[std::size_t(y)]) continue;
        std::memcpy(kept_.scanLine(y), img_.constScanLine(y), std::size_t(bytes));
        markRows(keptClear_, 0, y, kept_.width() - 1, y);
    }
    keptAll_ = true;
}

void Canvas::RestoreKeptPicture()
{
    if (!keeping_) return;
    keeping_ = false;
    if (keptAll_) {
        // A clear not yet written belongs to the picture being put aside.
        pending_.on = false;
        std::swap(img_, kept_);
        std::swap(imgClear_, keptClear_);
        return;
    }
    settle();
    const qsizetype bytes = img_.bytesPerLine();
    for (int y = 0; y < img_.height(); ++y) {
        if (!keptRow_[std::size_t(y)]) continue;
        std::memcpy(img_.scanLine(y), kept_.constScanLine(y), std::size_t(bytes));
        markRows(imgClear_, 0, y, img_.width() - 1, y);
    }
}

// ---------------------------------------------------------------------------------------------
// Pixels

void Canvas::plot(int px, int py, unsigned rgb)
{
    if (px < 0 || py < 0 || px >= img_.width() || py >= img_.height()) return;
    touch(px, py, px, py);
    uint32_t* line = Pixels(img_).line(py);
    line[px] = rop2(DrawMode, line[px], rgb);
}

void Canvas::plotWide(int px, int py, unsigned rgb)
{
    const int w = std::max(1, DrawWidth);
    if (w == 1) {
        plot(px, py, rgb);
        return;
    }
    const int x0 = px - (w - 1) / 2;
    const int y0 = py - (w - 1) / 2;
    fillRectPixels(x0, y0, x0 + w - 1, y0 + w - 1, rgb);
}

void Canvas::fillRectPixels(int x0, int y0, int x1, int y1, unsigned rgb)
{
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, img_.width() - 1);
    y1 = std::min(y1, img_.height() - 1);
    if (x0 > x1 || y0 > y1) return;
    // A box over what nothing has drawn on since a clear that left it in the box's colour (the
    // erasing of an empty place) changes no pixel.
    if (DrawMode == vbCopyPen) {
        settle();
        if (clearLeft(QRect(QPoint(x0, y0), QPoint(x1, y1)), rgb)) return;
        // What touch() does, the box being in the picture and the clear written already.
        keepRows(y0, y1);
        markRows(imgClear_, x0, y0, x1, y1);
        const Pixels pixels(img_);
        uint32_t* p = pixels.line(y0) + x0;
        const std::size_t n = std::size_t(x1 - x0 + 1);
        if (n == 1) {
            // A cell one pixel wide (a map with more columns than pixels): one store a row.
            for (int y = y0; y <= y1; ++y, p += pixels.stride) *p = rgb;
        } else {
            for (int y = y0; y <= y1; ++y, p += pixels.stride) fillPixels(p, n, rgb);
        }
        return;
    }
    touch(x0, y0, x1, y1);
    const Pixels pixels(img_);
    for (int y = y0; y <= y1; ++y) {
        uint32_t* line = pixels.line(y);
        for (int x = x0; x <= x1; ++x) line[x] = rop2(DrawMode, line[x], rgb);
    }
}

namespace {
// The part of the line from (x0, y0) to (x1, y1) that can reach a pixel of a W x H picture: false
// when none can. A line reaching far outside is clipped (Liang-Barsky) to the picture and its
// one-pixel border, so that a wild data value costs no more than a line across the picture; a
// line whose end was clipped away keeps the last pixel it has left.
bool clipLine(int W, int H, int& x0, int& y0, int& x1, int& y1, bool& includeLast)
{
    if ((x0 < 0 && x1 < 0) || (y0 < 0 && y1 < 0) || (x0 >= W && x1 >= W) || (y0 >= H && y1 >= H)) return false;
    auto outside = [&](int x, int y) { return x < -1 || y < -1 || x > W || y > H; };
    if (!outside(x0, y0) && !outside(x1, y1)) return true;
    const double fx0 = x0, fy0 = y0, dxf = double(x1) - x0, dyf = double(y1) - y0;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dxf, dxf, -dyf, dyf};
    const double qv[4] = {fx0 + 1, W - fx0, fy0 + 1, H - fy0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (qv[k] < 0) return false;
            continue;
        }
        const double r = qv[k] / p[k];
        if (p[k] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
    }
    if (t0 > t1) return false;
    if (t1 < 1) includeLast = true;
    x0 = int(std::lround(fx0 + t0 * dxf));
    y0 = int(std::lround(fy0 + t0 * dyf));
    x1 = int(std::lround(fx0 + t1 * dxf));
    y1 = int(std::lround(fy0 + t1 * dyf));
    return true;
}

// The pixels of a line of `steps` + 1 steps from (x0, y0) towards (x1, y1) in a W x H picture, in
// the pen `pat` (null: solid) and raster operation `mode`.
void walkLine(const Pixels& pixels, int W, int H, int x0, int y0, int x1, int y1, long long steps, uint32_t rgb,
              const Pattern* pat, int mode)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    long long err = (long long)dx + dy;
    const bool copy = mode == vbCopyPen;
    if (!pat && copy && x0 >= 0 && y0 >= 0 && x0 < W && y0 < H && x1 >= 0 && y1 >= 0 && x1 < W && y1 < H) {
        // A solid copy pen wholly inside the picture: every step lands on a pixel, so the walk
        // needs neither the bounds test nor the row multiply.
        uint32_t* p = pixels.line(y0) + x0;
        const qsizetype rowStep = sy * pixels.stride;
        for (long long i = 0; i <= steps; ++i) {
            *p = rgb;
            const long long e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                p += sx;
            }
            if (e2 <= dx) {
                err += dx;
                p += rowStep;
            }
        }
        return;
    }
    int x = x0, y = y0;
    int runIndex = 0, runLeft = pat ? pat->runs[0] : 0;
    for (long long i = 0; i <= steps; ++i) {
        const bool on = !pat || (runIndex % 2 == 0);
        if (on) {
            if (x >= 0 && y >= 0 && x < W && y < H) {
                // The copy pen need not read what it covers (a read that misses the cache
                // costs more than the whole step).
                uint32_t* line = pixels.line(y);
                line[x] = copy ? rgb : rop2(mode, line[x], rgb);
            }
        }
        if (pat && --runLeft == 0) {
            runIndex = (runIndex + 1) % pat->count;
            runLeft = pat->runs[runIndex];
        }
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// The steps of a line after its first pixel: lines leave out their last pixel unless told.
long long lineSteps(int x0, int y0, int x1, int y1, bool includeLast)
{
    long long steps = std::max<long long>(std::abs(x1 - x0), std::abs(y1 - y0));
    if (!includeLast && steps > 0) --steps;
    return steps;
}
}  // namespace

void Canvas::rasterLine(int x0, int y0, int x1, int y1, unsigned rgb, bool includeLast)
{
    if (DrawStyle == 5) return;  // transparent pen
    const int W = img_.width(), H = img_.height();
    if (!clipLine(W, H, x0, y0, x1, y1, includeLast)) return;
    touch(x0, y0, x1, y1);
    walkLine(Pixels(img_), W, H, x0, y0, x1, y1, lineSteps(x0, y0, x1, y1, includeLast), rgb, patternFor(DrawStyle),
             DrawMode);
}

void Canvas::Lines(std::span<const Segment> segments, long color)
{
    if (segments.empty()) return;
    if (DrawWidth > 1 || DrawMode != vbCopyPen || DrawStyle != vbSolid) {
        for (const Segment& s : segments) Line(s.x1, s.y1, s.x2, s.y2, color);
        return;
    }
    CurrentX = segments.back().x2;
    CurrentY = segments.back().y2;
    // The ends in pixels first, in a loop of their own: each end's conversion is independent of
    // the others, so that they overlap.
    struct Ends {
        int x0, y0, x1, y1;
        bool drawn;
    };
    // A segment that starts where the one before ended takes that end's pixel.
    std::vector<Ends> ends(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        const bool chained = i > 0 && s.x1 == segments[i - 1].x2 && s.y1 == segments[i - 1].y2;
        const int x0 = chained ? ends[i - 1].x1 : pixelOf(s.x1), y0 = chained ? ends[i - 1].y1 : pixelOf(s.y1);
        ends[i] = {x0, y0, pixelOf(s.x2), pixelOf(s.y2), finite4(s.x1, s.y1, s.x2, s.y2)};
    }
    const uint32_t rgb = toRgb(resolve(color));
    const int W = img_.width(), H = img_.height();
    std::optional<Pixels> pixels;  // taken at the first pixel drawn, as a line takes them
    bool keep = false;
    for (Ends e : ends) {
        if (!e.drawn) continue;
        bool includeLast = e.x0 == e.x1 && e.y0 == e.y1;
        if (!clipLine(W, H, e.x0, e.y0, e.x1, e.y1, includeLast)) continue;
        if (!pixels) {
            settle();
            pixels.emplace(img_);
            keep = keeping_ && !keptAll_;
        }
        const int top = std::min(e.y0, e.y1), bottom = std::max(e.y0, e.y1);
        const int left = std::max(std::min(e.x0, e.x1), 0), right = std::min(std::max(e.x0, e.x1), W - 1);
        if (keep) keepRows(top, bottom);
        markRows(imgClear_, left, top, right, bottom);
        walkLine(*pixels, W, H, e.x0, e.y0, e.x1, e.y1, lineSteps(e.x0, e.y0, e.x1, e.y1, includeLast), rgb, nullptr,
                 vbCopyPen);
    }
}

template <class PaintFn>
void Canvas::paintFigure(QRect bounds, PaintFn&& fn)
{
    if (DrawMode == 13) {
        // The painter is held to the figure's bounds, with room for a glyph's overhang: what is
        // kept and what the next clear rewrites must cover all it paints.
        const QRect reach = bounds.adjusted(-8, -8, 8, 8).intersected(img_.rect());
        if (reach.isEmpty()) return;
        touch(reach.left(), reach.top(), reach.right(), reach.bottom());
        QPainter p(&img_);
        p.setClipRect(reach);
        p.setRenderHint(QPainter::Antialiasing, false);
        fn(p, false);
        return;
    }
    // Other modes: paint the figure in its own colours on a transparent layer over its bounds,
    // then combine every painted pixel with the picture by the raster operation.
    bounds = bounds.intersected(img_.rect());
    if (bounds.isEmpty()) return;
    touch(bounds.left(), bounds.top(), bounds.right(), bounds.bottom());
    QImage layer(bounds.size(), QImage::Format_ARGB32);
    layer.fill(0);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.translate(-bounds.left(), -bounds.top());
        fn(p, true);
    }
    for (int y = 0; y < bounds.height(); ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(layer.constScanLine(y));
        auto* dst = reinterpret_cast<uint32_t*>(img_.scanLine(y + bounds.top())) + bounds.left();
        for (int x = 0; x < bounds.width(); ++x)
            if ((src[x] >> 24) >= 128) dst[x] = rop2(DrawMode, dst[x], src[x] | 0xFF000000u);
    }
}

namespace {
// Bounding pixel rectangle of two points, grown by a pen's reach.
QRect spanRect(double x0, double y0, double x1, double y1, int pen)
{
    const int m = pen + 2;
    const double l = std::min(x0, x1) - m, t = std::min(y0, y1) - m;
    const double r = std::max(x0, x1) + m, b = std::max(y0, y1) + m;
    const double lim = 1 << 24;
    return QRect(QPoint(int(std::clamp(l, -lim, lim)), int(std::clamp(t, -lim, lim))),
                 QPoint(int(std::clamp(r, -lim, lim)), int(std::clamp(b, -lim, lim))));
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Figures

// Figures with a coordinate that is not a number (or infinite) are not drawn.

void Canvas::Line(double x1, double y1, double x2, double y2, long color)
{
    if (!finite4(x1, y1, x2, y2)) {
        CurrentX = x2;
        CurrentY = y2;
        return;
    }
    const uint32_t rgb = toRgb(resolve(color));
    const int px1 = pixelOf(x1), py1 = pixelOf(y1), px2 = pixelOf(x2), py2 = pixelOf(y2);
    if (DrawWidth <= 1) {
        rasterLine(px1, py1, px2, py2, rgb, px1 == px2 && py1 == py2);
    } else if (DrawStyle != 5) {
        const int w = DrawWidth;
        paintFigure(spanRect(px1, py1, px2, py2, w), [&](QPainter& p, bool) {
            QPen pen{QColor::fromRgb(rgb)};
            pen.setWidth(w);
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            p.drawLine(QPointF(px1 + 0.5, py1 + 0.5), QPointF(px2 + 0.5, py2 + 0.5));
        });
    }
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::LineTo(double x2, double y2, long color) { Line(CurrentX, CurrentY, x2, y2, color); }

void Canvas::Box(double x1, double y1, double x2, double y2, long color)
{
    if (!finite4(x1, y1, x2, y2)) return;
    const uint32_t rgb = toRgb(resolve(color));
    int ax = toPixel(x1), ay = toPixel(y1), bx = toPixel(x2), by = toPixel(y2);
    if (ax > bx) std::swap(ax, bx);
    if (ay > by) std::swap(ay, by);
    if (DrawWidth <= 1) {
        if (ax == bx || ay == by) {
            rasterLine(ax, ay, bx, by, rgb, true);
        } else {
            // Each perimeter pixel once, so that xor drawing twice restores the picture.
            rasterLine(ax, ay, bx, ay, rgb, false);
            rasterLine(bx, ay, bx, by, rgb, false);
            rasterLine(bx, by, ax, by, rgb, false);
            rasterLine(ax, by, ax, ay, rgb, false);
        }
    } else if (DrawStyle != 5) {
        const int w = DrawWidth;
        paintFigure(spanRect(ax, ay, bx, by, w), [&](QPainter& p, bool) {
            QPen pen{QColor::fromRgb(rgb)};
            pen.setWidth(w);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(ax + 0.5, ay + 0.5, bx - ax, by - ay));
        });
    }
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::FilledBox(double x1, double y1, double x2, double y2, long color)
{
    if (!finite4(x1, y1, x2, y2)) return;
    fillRectPixels(pixelOf(x1), pixelOf(y1), pixelOf(x2), pixelOf(y2), toRgb(resolve(color)));
    if (logTexts_ && DrawMode == vbCopyPen) logCover(pixelOf(x1), pixelOf(y1), pixelOf(x2), pixelOf(y2));
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::PSet(double x, double y, long color)
{
    if (!finite4(x, y, 0, 0)) return;
    plotWide(toPixel(x), toPixel(y), toRgb(resolve(color)));
    CurrentX = x;
    CurrentY = y;
}

long Canvas::Point(double x, double y) const
{
    const int px = toPixel(x), py = toPixel(y);
    if (px < 0 || py < 0 || px >= img_.width() || py >= img_.height()) return -1;
    settle();
    return fromRgb(reinterpret_cast<const uint32_t*>(img_.constScanLine(py))[px]);
}

void Canvas::Circle(double x, double y, double radius, long color, double start, double end, double aspect)
{
    if (!(radius >= 0) || !std::isfinite(x) || !std::isfinite(y)) return;
    CurrentX = x;
    CurrentY = y;
    const uint32_t rgb = toRgb(resolve(color));
    double a = std::fabs(aspect);
    if (!std::isfinite(a)) a = 1.0;
    double rx = radius / TwipsPerPixel, ry = rx;
    if (a < 1) ry = rx * a;
    else if (a > 1) rx = ry / a;
    if (rx > 1e6 || ry > 1e6) return;
    const double cx = toPixel(x) + 0.5, cy = toPixel(y) + 0.5;
    if (rx < 0.5 && ry < 0.5) {
        plotWide(toPixel(x), toPixel(y), rgb);
        return;
    }
    const bool arc = !std::isnan(start) || !std::isnan(end);
    const bool fill = FillStyle == 0;
    const uint32_t fillRgb = toRgb(FillColor);
    const int w = std::max(1, DrawWidth);
    const bool noPen = DrawStyle == 5;
    const QRectF rect(cx - rx, cy - ry, 2 * rx, 2 * ry);

    QPainterPath path;
    bool closed = true;
    if (!arc) {
        path.addEllipse(rect);
    } else {
        const double s = std::isnan(start) ? 0.0 : start;
        const double e = std::isnan(end) ? 2 * kPi : end;
        const bool pieStart = s < 0, pieEnd = e < 0;
        double a1 = std::fmod(std::fabs(s), 2 * kPi), a2 = std::fmod(std::fabs(e), 2 * kPi);
        double span = a2 - a1;
        if (span <= 0) span += 2 * kPi;
        const double d1 = a1 * 180.0 / kPi, dspan = span * 180.0 / kPi;
        const QPointF c(cx, cy);
        if (pieStart) {
            path.moveTo(c);
            path.arcTo(rect, d1, 0);
        } else {
            path.arcMoveTo(rect, d1);
        }
        path.arcTo(rect, d1, dspan);
        if (pieEnd) path.lineTo(c);
        if (pieStart) path.closeSubpath();
        closed = pieStart && pieEnd;
    }
    paintFigure(spanRect(cx - rx, cy - ry, cx + rx, cy + ry, w), [&](QPainter& p, bool) {
        if (noPen) {
            p.setPen(Qt::NoPen);
        } else {
            QPen pen{QColor::fromRgb(rgb)};
            pen.setWidth(w == 1 ? 0 : w);
            p.setPen(pen);
        }
        if (fill && closed) p.setBrush(QColor::fromRgb(fillRgb));
        else p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    });
}

// ---------------------------------------------------------------------------------------------
// Text

namespace {
struct TextKey {
    QString text, faceName;
    double size;
    bool bold;
    int dpiX, dpiY;
    uint32_t rgb;
    int px, py;
    QRect reach;
    bool operator==(const TextKey& o) const
    {
        return size == o.size && bold == o.bold && dpiX == o.dpiX && dpiY == o.dpiY && rgb == o.rgb && px == o.px &&
               py == o.py && reach == o.reach && text == o.text && faceName == o.faceName;
    }
};

size_t qHash(const TextKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.faceName, k.size, k.bold, k.rgb, k.px, k.py);
}

struct TextShot {
    std::vector<uint32_t> before, after;  // the reach's pixels, row after row
};

void grab(const QImage& img, QRect r, std::vector<uint32_t>& out)
{
    out.resize(std::size_t(r.width()) * std::size_t(r.height()));
    const std::size_t row = std::size_t(r.width()) * sizeof(uint32_t);
    for (int y = 0; y < r.height(); ++y)
        std::memcpy(out.data() + std::size_t(y) * std::size_t(r.width()),
                    reinterpret_cast<const uint32_t*>(img.constScanLine(r.top() + y)) + r.left(), row);
}

bool holds(const QImage& img, QRect r, const std::vector<uint32_t>& pixels)
{
    const std::size_t row = std::size_t(r.width()) * sizeof(uint32_t);
    for (int y = 0; y < r.height(); ++y)
        if (std::memcmp(pixels.data() + std::size_t(y) * std::size_t(r.width()),
                        reinterpret_cast<const uint32_t*>(img.constScanLine(r.top() + y)) + r.left(), row) != 0)
            return false;
    return true;
}
}  // namespace

struct Canvas::TextShots {
    QHash<TextKey, TextShot> shots;
    std::size_t pixels = 0;  // held in all shots
};

Canvas::TextShotsHolder::TextShotsHolder() : shots(std::make_unique<TextShots>()) {}
Canvas::TextShotsHolder::TextShotsHolder(const TextShotsHolder&) : TextShotsHolder() {}
Canvas::TextShotsHolder::~TextShotsHolder() = default;

void Canvas::drawText(const QString& text)
{
    if (text.isEmpty()) return;
    FaceCache& fc = face(FontName, FontSize, FontBold, img_);
    const QFontMetricsF& fm0 = *fc.metrics;
    const uint32_t rgb = toRgb(ForeColor);
    const double px = toPixel(CurrentX), py = toPixel(CurrentY);
    const TextMeasure& m = fc.measure(text);
    const QRectF tb = m.bounds;
    const QRect bounds =
        spanRect(px + std::min(0.0, tb.left()), py, px + std::max(tb.right(), m.advance), py + fm0.height(), 4);
    auto paint = [&](QPainter& p, bool layer) {
        if (layer) {
            QFont font = fc.font;
            font.setStyleStrategy(QFont::NoAntialias);
            p.setFont(font);
            p.setPen(QColor::fromRgb(rgb));
            const QFontMetricsF fm(font, &img_);
            p.drawText(QPointF(px, py + fm.ascent()), text);
        } else {
            p.setFont(fc.font);
            p.setPen(QColor::fromRgb(rgb));
            p.drawText(QPointF(px, py + fm0.ascent()), text);
        }
    };
    // The painter in copy mode changes nothing outside the reach paintFigure holds it to.
    const QRect reach = bounds.adjusted(-8, -8, 8, 8).intersected(img_.rect());
    if (DrawMode != vbCopyPen || reach.isEmpty()) {
        paintFigure(bounds, paint);
        return;
    }
    settle();
    TextShots& cache = *textShots_.shots;
    const TextKey key{text, FontName, FontSize, FontBold, img_.logicalDpiX(), img_.logicalDpiY(),
                      rgb,  int(px),  int(py),  reach};
    auto it = cache.shots.constFind(key);
    if (it != cache.shots.constEnd() && holds(img_, reach, it->before)) {
        touch(reach.left(), reach.top(), reach.right(), reach.bottom());
        const Pixels pixels(img_);
        for (int y = 0; y < reach.height(); ++y)
            std::memcpy(pixels.line(reach.top() + y) + reach.left(),
                        it->after.data() + std::size_t(y) * std::size_t(reach.width()),
                        std::size_t(reach.width()) * sizeof(uint32_t));
        return;
    }
    TextShot shot;
    grab(img_, reach, shot.before);
    paintFigure(bounds, paint);
    grab(img_, reach, shot.after);
    // A few screens' worth of texts at most.
    constexpr std::size_t kMaxPixels = std::size_t(4) << 20;
    const std::size_t size = 2 * shot.before.size();
    if (size > kMaxPixels / 8) return;
    if (cache.pixels + size > kMaxPixels) {
        cache.shots.clear();
        cache.pixels = 0;
    }
    auto old = cache.shots.find(key);
    if (old != cache.shots.end()) {
        cache.pixels -= 2 * old->before.size();
        *old = std::move(shot);
    } else {
        cache.shots.insert(key, std::move(shot));
    }
    cache.pixels += size;
}

void Canvas::LogTexts(bool on)
{
    logTexts_ = on;
    textLog_ = TextLog();
}

// The pixels of a text's box: from its position, as many columns as its width and rows as its
// height.
namespace {
QRect textPixels(const QRectF& box)
{
    const int x = Canvas::toPixel(box.left()), y = Canvas::toPixel(box.top());
    return QRect(x, y, Canvas::toPixel(box.width()), Canvas::toPixel(box.height()));
}
}  // namespace

void Canvas::logText(const QString& text)
{
    if (!logTexts_ || text.isEmpty()) return;
    const QRectF box(CurrentX, CurrentY, TextWidth(text), TextHeight(text));
    const QRect mine = textPixels(box);
    const std::size_t k = textLog_.printed.size();
    for (std::size_t under : textLog_.standing)
        if (textPixels(textLog_.printed[under].box).intersects(mine)) textLog_.overprints.emplace_back(k, under);
    textLog_.printed.push_back({text, box});
    textLog_.standing.push_back(k);
}

void Canvas::logCover(int x0, int y0, int x1, int y1)
{
    const QRect box(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1)));
    std::erase_if(textLog_.standing, [&](std::size_t k) { return box.contains(textPixels(textLog_.printed[k].box)); });
}

void Canvas::Print(const QString& text)
{
    logText(text);
    drawText(text);
    CurrentY += TextHeight(text);
    CurrentX = 0;
}

void Canvas::PrintNoNewline(const QString& text)
{
    logText(text);
    drawText(text);
    CurrentX += TextWidth(text);
}

double Canvas::TextWidth(const QString& text) const
{
    FaceCache& fc = face(FontName, FontSize, FontBold, img_);
    double w = 0;
    if (!text.contains(QLatin1Char('\n'))) {
        w = fc.measure(text).advance;
    } else {
        for (const QString& line : text.split(QLatin1Char('\n'))) w = std::max(w, fc.metrics->horizontalAdvance(line));
    }
    return std::round(w) * TwipsPerPixel;
}

double Canvas::TextHeight(const QString& text) const
{
    const QFontMetricsF& fm = *face(FontName, FontSize, FontBold, img_).metrics;
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    return std::ceil(fm.height()) * TwipsPerPixel * double(lines);
}

void Canvas::PushFont() { fontStack_.push_back({FontName, FontSize, FontBold}); }

void Canvas::PopFont()
{
    if (fontStack_.empty()) return;
    FontName = fontStack_.back().name;
    FontSize = fontStack_.back().size;
    FontBold = fontStack_.back().bold;
    fontStack_.pop_back();
}

// ---------------------------------------------------------------------------------------------
// Pictures

bool Canvas::SavePicture(const QString& path) const
{
    settle();
    const char* format = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? "PNG" : "BMP";
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (!img_.save(&f, format)) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

void Canvas::DrawImage(const QImage& picture, double x, double y, double wTwips, double hTwips)
{
    if (picture.isNull()) return;
    const int px = toPixel(x), py = toPixel(y);
    const int w = wTwips > 0 ? toPixel(wTwips) : picture.width();
    const int h = hTwips > 0 ? toPixel(hTwips) : picture.height();
    const QRect target = QRect(QPoint(std::min(px, px + w - 1), std::min(py, py + h - 1)),
                               QPoint(std::max(px, px + w - 1), std::max(py, py + h - 1)))
                             .intersected(img_.rect());
    if (target.isEmpty()) return;
    touch(target.left(), target.top(), target.right(), target.bottom());
    QPainter p(&img_);
    p.setClipRect(target);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(px, py, w, h), picture);
}

bool Canvas::DrawPictureFile(const QString& path, double x, double y, double wTwips, double hTwips)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull()) return false;
    DrawImage(picture, x, y, wTwips, hTwips);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Widgets

void placeTwips(QWidget* w, double left, double top, double width, double height)
{
    if (!w) return;
    w->setGeometry(Canvas::toPixel(left), Canvas::toPixel(top), std::max(0, Canvas::toPixel(width)),
                   std::max(0, Canvas::toPixel(height)));
}

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The drawing code draws into the picture, not through paint events: whenever the screen
    // does not show the picture as it is now, it is shown again (also while a long calculation
    // lets events run).
    auto* refresh = new QTimer(this);
    refresh->setInterval(40);
    connect(refresh, &QTimer::timeout, this, [this] {
        // A window that has just become exposed on the screen shows the picture again: what was
        // painted before (while the first calculation let events run) may not have reached it.
        const QWindow* handle = window()->windowHandle();
        const bool exposed = handle && handle->isExposed();
        if (exposed && !wasExposed_) settleUntil_ = QDateTime::currentMSecsSinceEpoch() + 1500;
        wasExposed_ = exposed;
        // Painted at once rather than through an update request: a request pending while the
        // first calculation lets events run can hold back every later one. While the window is
        // still settling on the screen (just shown, maximised or resized) it is painted on
        // every tick, since the window system may drop what was painted meanwhile.
        const bool settling = QDateTime::currentMSecsSinceEpoch() < settleUntil_;
        if (settling) repaint();
        else showPicture();
    });
    refresh->start();
    // What a command drew is on the screen as soon as the program waits for the user again,
    // not only at the next tick.
    if (auto* loop = QAbstractEventDispatcher::instance())
        connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, [this] { showPicture(); });
}

bool CanvasWidget::pictureShown() const
{
    if (canvas_.image().cacheKey() != paintedKey_) return false;
    if (unpainted_.isEmpty()) return true;
    // The controls on the surface paint themselves over the picture.
    QRegion left = unpainted_;
    for (const QWidget* c : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisible()) left -= c->geometry();
    return left.isEmpty();
}

void CanvasWidget::showPicture()
{
    if (!isVisible() || pictureShown()) return;
    const QWindow* handle = window()->windowHandle();
    if (handle && handle->isExposed()) repaint();
}

void CanvasWidget::setPictureScaledToFit(bool on)
{
    scaledToFit_ = on;
    scaled_ = QImage();
    scaledKey_ = 0;
    unpainted_ = QRegion(rect());
    update();
}

int CanvasWidget::vbShift(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

int CanvasWidget::vbButton(Qt::MouseButton b)
{
    switch (b) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

int CanvasWidget::vbButtons(Qt::MouseButtons b)
{
    int r = 0;
    if (b & Qt::LeftButton) r |= 1;
    if (b & Qt::RightButton) r |= 2;
    if (b & Qt::MiddleButton) r |= 4;
    return r;
}

int CanvasWidget::vbKeyCode(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // 65..90
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;  // 48..57
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Pause: return 19;
        case Qt::Key_CapsLock: return 20;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        default: break;
    }
    return (key > 0 && key < 128) ? key : 0;
}

void CanvasWidget::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QImage& img = std::as_const(canvas_).image();
    // A paint often covers only a part of the surface (the place of a caption that changed, a
    // corner uncovered by a window): the picture counts as shown only once paints since its
    // last change have covered all of it.
    if (img.cacheKey() != paintedKey_) {
        paintedKey_ = img.cacheKey();
        unpainted_ = QRegion(rect());
    }
    unpainted_ -= e->region();
    const QImage* shown = &img;
    if (scaledToFit_ && !img.isNull() && img.size() != size()) {
        // One factor for both directions, so that the picture's points stay square; smooth, so
        // that a smaller picture averages its points rather than dropping some.
        if (scaledKey_ != img.cacheKey() || scaled_.size() != img.size().scaled(size(), Qt::KeepAspectRatio)) {
            scaled_ = img.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            scaledKey_ = img.cacheKey();
        }
        shown = &scaled_;
    }
    p.drawImage(0, 0, *shown);
    const QColor back = toQColor(canvas_.BackColor);
    const int w = shown->width(), h = shown->height();
    if (w < width()) p.fillRect(w, 0, width() - w, height(), back);
    if (h < height()) p.fillRect(0, h, w, height() - h, back);
}

void CanvasWidget::mousePressEvent(QMouseEvent* e)
{
    const QPointF pos = e->position();
    emit mouseDown(vbButton(e->button()), vbShift(e->modifiers()), pos.x() * TwipsPerPixel, pos.y() * TwipsPerPixel);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF pos = e->position();
    emit mouseMove(vbButtons(e->buttons()), vbShift(e->modifiers()), pos.x() * TwipsPerPixel, pos.y() * TwipsPerPixel);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF pos = e->position();
    emit mouseUp(vbButton(e->button()), vbShift(e->modifiers()), pos.x() * TwipsPerPixel, pos.y() * TwipsPerPixel);
}

void CanvasWidget::keyPressEvent(QKeyEvent* e)
{
    emit keyDown(vbKeyCode(e->key()), vbShift(e->modifiers()));
    const QString t = e->text();
    if (!t.isEmpty() && t.at(0).unicode() < 256) emit keyPress(int(t.at(0).unicode()));
    // Enter is the window's (its default button), not the drawing's: it travels on.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) e->ignore();
}

void CanvasWidget::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (!scaledToFit_) canvas_.Resize(Canvas::toTwips(width()), Canvas::toTwips(height()));
    unpainted_ = QRegion(rect());
    settleUntil_ = QDateTime::currentMSecsSinceEpoch() + 1500;
    emit resized();
}

}  // namespace platform
