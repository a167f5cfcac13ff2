#include "platform/ReadingOrder.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <numeric>

#include "platform/Canvas.h"

namespace platform {

namespace {

QRect onWindow(const QWidget* c, const QWidget* window) { return QRect(c->mapTo(window, QPoint(0, 0)), c->size()); }

// An option of a group that is not the chosen one: Tab stops at the chosen option only, the
// arrow keys move among the options.
bool unchosenOption(const QWidget* c)
{
    auto* b = qobject_cast<const QAbstractButton*>(c);
    if (!b || !b->isCheckable() || b->isChecked()) return false;
    if (const QButtonGroup* g = b->group()) return g->exclusive() && g->checkedButton();
    if (!b->autoExclusive() || !b->parentWidget()) return false;
    for (const QAbstractButton* o : b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (o != b && o->autoExclusive() && o->isCheckable() && o->isChecked()) return true;
    return false;
}

bool takesTab(const QWidget* c)
{
    // A picture (the graph, a preview) is looked at, not filled in.
    if (qobject_cast<const CanvasWidget*>(c)) return false;
    if ((c->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || unchosenOption(c)) return false;
    // The editor of a list or spin box is reached through its owner.
    const QWidget* p = c->parentWidget();
    return !(p && (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)));
}

// The frame a control reads in: the outermost frame holding it, else the smallest frame drawn
// around it, else the control stands alone.
QRect frameOf(const QWidget* c, QWidget* window, const std::vector<const QGroupBox*>& frames)
{
    const QWidget* outer = nullptr;
    for (const QWidget* p = c->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QGroupBox*>(p)) outer = p;
    if (outer) return onWindow(outer, window);
    const QRect own = onWindow(c, window);
    QRect best;
    for (const QGroupBox* f : frames) {
        const QRect r = onWindow(f, window);
        if (f == c || !r.contains(own.center())) continue;
        if (best.isNull() || (long long)r.width() * r.height() < (long long)best.width() * best.height()) best = r;
    }
    return best.isNull() ? own : best;
}

}  // namespace

bool SeenOnWindow(const QWidget* c)
{
    if (!c || !c->isVisible() || !c->isEnabled() || c->width() <= 0 || c->height() <= 0) return false;
    QWidget* window = c->window();
    const QRect r = onWindow(c, window);
    if (!window->rect().intersects(r)) return false;
    // Seen where some part of it is the topmost control at that place.
    const QRect inner = r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4, -r.height() / 4);
    for (const QPoint p : {r.center(), inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
        const QWidget* hit = window->childAt(p);
        if (hit == c || (hit && c->isAncestorOf(hit))) return true;
        // A control whose own parts pass the mouse through is seen where its parent is hit.
        if (!hit && window->rect().contains(p) && c->testAttribute(Qt::WA_TransparentForMouseEvents)) return true;
    }
    return false;
}

std::vector<int> ReadingSequence(const std::vector<QRect>& boxes)
{
    std::vector<int> byTop(boxes.size());
    std::iota(byTop.begin(), byTop.end(), 0);
    std::stable_sort(byTop.begin(), byTop.end(), [&](int a, int b) {
        const QRect &p = boxes[std::size_t(a)], &q = boxes[std::size_t(b)];
        return p.top() != q.top() ? p.top() < q.top() : p.left() < q.left();
    });
    std::vector<int> out;
    out.reserve(boxes.size());
    for (std::size_t i = 0; i < byTop.size();) {
        const int rowBottom = boxes[std::size_t(byTop[i])].top() + boxes[std::size_t(byTop[i])].height();
        std::size_t end = i + 1;
        while (end < byTop.size() && boxes[std::size_t(byTop[end])].center().y() < rowBottom) ++end;
        std::stable_sort(byTop.begin() + std::ptrdiff_t(i), byTop.begin() + std::ptrdiff_t(end), [&](int a, int b) {
            const QRect &p = boxes[std::size_t(a)], &q = boxes[std::size_t(b)];
            return p.left() != q.left() ? p.left() < q.left() : p.top() < q.top();
        });
        out.insert(out.end(), byTop.begin() + std::ptrdiff_t(i), byTop.begin() + std::ptrdiff_t(end));
        i = end;
    }
    return out;
}

std::vector<QWidget*> ReadingOrder(QWidget* window)
{
    std::vector<QWidget*> stops;
    std::vector<const QGroupBox*> frames;
    if (!window) return stops;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (c->window() != window) continue;
        if (auto* g = qobject_cast<QGroupBox*>(c); g && SeenOnWindow(g)) frames.push_back(g);
        if (takesTab(c) && SeenOnWindow(c)) stops.push_back(c);
    }
    // The frames in reading order, then each frame's controls in reading order.
    std::vector<QRect> frameBoxes;
    std::vector<int> frameIndex(stops.size());
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const QRect f = frameOf(stops[i], window, frames);
        auto at = std::find(frameBoxes.begin(), frameBoxes.end(), f);
        frameIndex[i] = int(at - frameBoxes.begin());
        if (at == frameBoxes.end()) frameBoxes.push_back(f);
    }
    std::vector<QWidget*> out;
    out.reserve(stops.size());
    for (int f : ReadingSequence(frameBoxes)) {
        std::vector<QWidget*> inFrame;
        std::vector<QRect> boxes;
        for (std::size_t i = 0; i < stops.size(); ++i)
            if (frameIndex[i] == f) {
                inFrame.push_back(stops[i]);
                boxes.push_back(onWindow(stops[i], window));
            }
        for (int k : ReadingSequence(boxes)) out.push_back(inFrame[std::size_t(k)]);
    }
    return out;
}

QWidget* NextInReadingOrder(QWidget* window, bool forward)
{
    const std::vector<QWidget*> order = ReadingOrder(window);
    if (order.empty()) return nullptr;
    const QWidget* focus = QApplication::focusWidget();
    // The focus may rest in a part of a control (the box of a list).
    auto at = order.end();
    for (const QWidget* f = focus; f && at == order.end(); f = f->parentWidget())
        at = std::find(order.begin(), order.end(), f);
    if (at == order.end()) return forward ? order.front() : order.back();
    const std::ptrdiff_t n = std::ptrdiff_t(order.size());
    const std::ptrdiff_t i = ((at - order.begin()) + (forward ? 1 : n - 1)) % n;
    return order[std::size_t(i)];
}

namespace {

constexpr char kReadingOrder[] = "orvalisReadingOrder";

// Tab pressed anywhere on a window that reads in order moves the focus by that order; a box
// that takes Tab as text keeps it.
class TabKeys : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const bool tab = k->key() == Qt::Key_Tab && !(k->modifiers() & ~Qt::KeypadModifier);
        const bool backTab =
            k->key() == Qt::Key_Backtab || (k->key() == Qt::Key_Tab && k->modifiers() == Qt::ShiftModifier);
        if (!tab && !backTab) return false;
        auto* target = qobject_cast<QWidget*>(watched);
        if (!target || qobject_cast<QTextEdit*>(target) || qobject_cast<QPlainTextEdit*>(target)) return false;
        QWidget* window = target->window();
        if (!window || !window->property(kReadingOrder).toBool()) return false;
        QWidget* next = NextInReadingOrder(window, tab);
        if (!next) return false;
        next->setFocus(tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
};

}  // namespace

void UseReadingOrder(QWidget* window)
{
    if (!window) return;
    window->setProperty(kReadingOrder, true);
    static QPointer<TabKeys> keys;
    if (!keys && qApp) {
        keys = new TabKeys;
        keys->setParent(qApp);
        qApp->installEventFilter(keys);
    }
}

}  // namespace platform
