// Tab goes through a window as a page is read: frame after frame, and inside a frame from top
// to bottom and left to right, stopping only at controls the user can see. Checked with Tab
// pressed on the shown main window and on every shown dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <vector>

#include "fixture.h"

namespace e2e {
namespace {

QRect placeOf(const QWidget* c) { return QRect(c->mapTo(c->window(), QPoint(0, 0)), c->size()); }

// Seen: shown, enabled, and the topmost control at its middle (or a part of it).
bool seenByUser(const QWidget* c)
{
    if (!c->isVisible() || !c->isEnabled() || c->width() <= 0 || c->height() <= 0) return false;
    const QWidget* top = c->window()->childAt(placeOf(c).center());
    return top == c || (top && c->isAncestorOf(top));
}

// Of a group of options, Tab stops at the chosen one (the arrow keys move among them).
bool optionNotChosen(const QWidget* c)
{
    auto* b = qobject_cast<const QRadioButton*>(c);
    if (!b || b->isChecked()) return false;
    if (b->group()) return b->group()->checkedButton() != nullptr;
    for (const QRadioButton* o : b->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (o->autoExclusive() && o->isChecked()) return true;
    return false;
}

std::vector<QWidget*> tabStopsOf(QWidget* window)
{
    std::vector<QWidget*> out;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (c->window() != window || (c->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
        if (qobject_cast<QComboBox*>(c->parentWidget()) || optionNotChosen(c)) continue;
        // The drawing area under the controls is the page, not a stop on it.
        if (qobject_cast<platform::CanvasWidget*>(c)) continue;
        if (seenByUser(c)) out.push_back(c);
    }
    return out;
}

// The frame a control sits in: a frame it belongs to, or the smallest frame drawn around it.
QRect frameAround(const QWidget* c)
{
    for (const QWidget* p = c->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QGroupBox*>(p) && !qobject_cast<const QGroupBox*>(p->parentWidget())) return placeOf(p);
    QRect best;
    for (const QGroupBox* f : c->window()->findChildren<QGroupBox*>()) {
        const QRect r = placeOf(f);
        if (!f->isVisible() || !r.contains(placeOf(c).center())) continue;
        if (best.isNull() || r.width() * r.height() < best.width() * best.height()) best = r;
    }
    return best.isNull() ? placeOf(c) : best;
}

// b is read after a: on a line below it, or further right (never back up and to the left).
bool readAfter(const QRect& a, const QRect& b) { return b.center().y() > a.center().y() || b.left() > a.left(); }

std::string nameOf(const QWidget* c)
{
    return (c->objectName().isEmpty() ? QString(c->metaObject()->className()) : c->objectName()).toStdString();
}

// Presses Tab on the focused control until the focus is back on `first` (at most `limit` times).
std::vector<QWidget*> tabAround(QWidget* window, QWidget* first, std::size_t limit)
{
    QApplication::setActiveWindow(window);
    first->setFocus(Qt::OtherFocusReason);
    std::vector<QWidget*> visited{QApplication::focusWidget()};
    for (std::size_t i = 0; i < limit; ++i) {
        QWidget* at = QApplication::focusWidget();
        QTest::keyClick(at ? at : window, Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        // A list's box stands for its list.
        if (now && qobject_cast<QComboBox*>(now->parentWidget())) now = now->parentWidget();
        if (now == visited.front()) break;
        visited.push_back(now);
    }
    return visited;
}

// One round of Tab visits every seen stop once, none hidden, in reading order. Leaving a box
// may change what else is offered: the stops are those the window shows after the round.
void expectReadingOrder(QWidget* window, QWidget* first)
{
    std::vector<QWidget*> visited = tabAround(window, first, tabStopsOf(window).size() + 8);
    const std::vector<QWidget*> stops = tabStopsOf(window);
    ASSERT_FALSE(stops.empty());
    EXPECT_LE(visited.size(), stops.size()) << "Tab does not come back to " << nameOf(first);
    // A round has one step back up to the start of the page: the reading starts after it.
    const std::size_t n = visited.size();
    for (std::size_t i = 0; i < n; ++i) {
        const QWidget *a = visited[i], *b = visited[(i + 1) % n];
        if (!a || !b) break;
        const QRect fa = frameAround(a), fb = frameAround(b);
        if (!(fa == fb ? readAfter(placeOf(a), placeOf(b)) : readAfter(fa, fb))) {
            std::rotate(visited.begin(), visited.begin() + std::ptrdiff_t((i + 1) % n), visited.end());
            break;
        }
    }
    std::vector<QRect> framesDone;
    for (std::size_t i = 0; i < visited.size(); ++i) {
        QWidget* c = visited[i];
        ASSERT_TRUE(c) << "stop " << i << " has no control";
        EXPECT_TRUE(seenByUser(c)) << "stop " << i << ", " << nameOf(c) << ", cannot be seen";
        EXPECT_EQ(std::count(visited.begin(), visited.end(), c), 1) << nameOf(c) << " is visited twice";
        if (i == 0) continue;
        const QWidget* b = visited[i - 1];
        const QRect fa = frameAround(b), fb = frameAround(c);
        if (fa == fb) {
            EXPECT_TRUE(readAfter(placeOf(b), placeOf(c))) << nameOf(c) << " comes after " << nameOf(b);
        } else {
            EXPECT_EQ(std::count(framesDone.begin(), framesDone.end(), fb), 0)
                << "the frame of " << nameOf(c) << " is entered again";
            EXPECT_TRUE(readAfter(fa, fb)) << "the frame of " << nameOf(c) << " comes after that of " << nameOf(b);
            framesDone.push_back(fa);
        }
    }
    for (QWidget* s : stops)
        EXPECT_EQ(std::count(visited.begin(), visited.end(), s), 1) << nameOf(s) << " is not a stop";
}

class TabOrder : public Session {
protected:
    void SetUp() override
    {
        Session::SetUp();
        startShown();
    }
};

TEST_F(TabOrder, MainWindowReadsFrameByFrame)
{
    expectReadingOrder(w.get(), w->txtRadius);
    // The sphere, then the light, then the graph; minimum before maximum, real before imaginary.
    const std::vector<QWidget*> visited = tabAround(w.get(), w->txtRadius, 60);
    const std::vector<QWidget*> want = {w->txtRadius, w->txtRefractReal, w->txtRefractImag,
                                        w->optMono,   w->txtLambda,      w->txtRefractMedium,
                                        w->cboWave,   w->cboGraph,       w->cboType};
    ASSERT_GE(visited.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(nameOf(visited[i]), nameOf(want[i])) << "stop " << i;
    const auto at = [&](QWidget* c) { return std::find(visited.begin(), visited.end(), c) - visited.begin(); };
    EXPECT_LT(at(w->txtXmin), at(w->txtXmax));
    EXPECT_LT(at(w->txtXmax), at(w->cboStep));
    EXPECT_LT(at(w->cboStep), std::ptrdiff_t(visited.size()));
}

TEST_F(TabOrder, EveryDialogReadsFrameByFrame)
{
    int checked = 0;
    for (QDialog* d : w->findChildren<QDialog*>()) {
        if (d->parentWidget() != w.get()) continue;
        SCOPED_TRACE(d->objectName().toStdString());
        d->show();
        const std::vector<QWidget*> stops = tabStopsOf(d);
        if (stops.size() > 1) {
            expectReadingOrder(d, stops.front());
            ++checked;
        }
        d->hide();
    }
    EXPECT_GT(checked, 30);
}

}  // namespace
}  // namespace e2e
