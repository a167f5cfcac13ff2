#pragma once
// What a user sees of a window's layout, checked the same way offscreen and on a real X server:
// a window fits the display, no visible control lies on another (a frame and what it holds
// aside), every caption fits its control by the font's metrics, as does every right-aligned
// number and every list's choice, and every box says what it holds.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QWindow>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "graph/ImpulseWindow.h"
#include "platform/Canvas.h"
#include "simulation/Window.h"

namespace layoutcheck {

inline std::string nameOf(const QWidget* c)
{
    std::string n = c->objectName().toStdString();
    if (n.empty()) n = c->metaObject()->className();
    if (auto* l = qobject_cast<const QLabel*>(c)) n += " \"" + l->text().toStdString() + "\"";
    if (auto* b = qobject_cast<const QAbstractButton*>(c)) n += " \"" + b->text().toStdString() + "\"";
    if (auto* g = qobject_cast<const QGroupBox*>(c)) n += " \"" + g->title().toStdString() + "\"";
    return n;
}

// A control drawn by a composite control (a list's box, a scroll bar) is part of that control.
inline bool partOfComposite(const QWidget* c, const QWidget* top)
{
    for (const QWidget* p = c->parentWidget(); p && p != top; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QMenuBar*>(p) ||
            qobject_cast<const QTabBar*>(p))
            return true;
    return false;
}

inline bool isControl(const QWidget* c)
{
    return qobject_cast<const QLabel*>(c) || qobject_cast<const QLineEdit*>(c) || qobject_cast<const QComboBox*>(c) ||
           qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QAbstractSpinBox*>(c) ||
           qobject_cast<const QAbstractScrollArea*>(c) || qobject_cast<const QGroupBox*>(c) ||
           qobject_cast<const platform::CanvasWidget*>(c);
}

// A drawing the controls of a window sit on: a drawing surface or a picture.
inline bool backdrop(const QWidget* c)
{
    if (qobject_cast<const platform::CanvasWidget*>(c)) return true;
    auto* l = qobject_cast<const QLabel*>(c);
    return l && !l->pixmap().isNull();
}

// An empty caption shows nothing.
inline bool showsNothing(const QWidget* c)
{
    if (auto* l = qobject_cast<const QLabel*>(c)) return l->text().trimmed().isEmpty() && l->pixmap().isNull();
    return false;
}

inline QRect inWindow(const QWidget* c, const QWidget* top) { return QRect(c->mapTo(top, QPoint(0, 0)), c->size()); }

// Covered whole by an opaque frame that lies above it among the siblings of its branch.
inline bool covered(const QWidget* c, const QWidget* top)
{
    const QRect r = inWindow(c, top);
    for (const QWidget* branch = c; branch && branch != top; branch = branch->parentWidget()) {
        const QWidget* parent = branch->parentWidget();
        if (!parent) break;
        const QObjectList& order = parent->children();
        for (qsizetype i = order.indexOf(const_cast<QWidget*>(branch)) + 1; i < order.size(); ++i) {
            auto* f = qobject_cast<QGroupBox*>(order[i]);
            if (f && f->isVisible() && f->autoFillBackground() && inWindow(f, top).contains(r)) return true;
        }
    }
    return false;
}

// The visible controls of a window, with the frames and backdrops among them.
struct Piece {
    QWidget* widget;
    QRect rect;
    bool holder;  // a frame or a drawing surface other controls sit on
    bool cut;     // partly outside its frame or its window
};

inline std::vector<Piece> visiblePieces(QWidget* top)
{
    std::vector<Piece> out;
    for (QWidget* c : top->findChildren<QWidget*>()) {
        if (!c->isVisible() || c->isWindow() || !isControl(c) || partOfComposite(c, top) || showsNothing(c)) continue;
        const QRect r = inWindow(c, top);
        // What its frames and the window leave in view of it.
        QRect seen = r;
        for (const QWidget* p = c->parentWidget(); p && p != top; p = p->parentWidget()) seen &= inWindow(p, top);
        seen &= QRect(QPoint(0, 0), top->size());
        if (seen.isEmpty() || covered(c, top)) continue;
        const bool holder = qobject_cast<QGroupBox*>(c) || backdrop(c);
        out.push_back({c, r, holder, seen != r});
    }
    return out;
}

inline bool ancestor(const QWidget* a, const QWidget* b)
{
    for (const QWidget* p = b->parentWidget(); p; p = p->parentWidget())
        if (p == a) return true;
    return false;
}

// The text a caption shows and the room it has.
inline int textWidth(const QFontMetrics& fm, const QString& text)
{
    int width = 0;
    for (const QString& line : text.split(QChar('\n'))) width = std::max(width, fm.horizontalAdvance(line));
    return width;
}

// Why a control's caption or text does not fit it; empty when it does.
inline std::string captionFault(QWidget* c)
{
    const QFontMetrics fm(c->font());
    auto tooNarrow = [&](int need, int room) {
        return need > room ? " needs " + std::to_string(need) + " px, has " + std::to_string(room) : std::string();
    };
    if (auto* l = qobject_cast<QLabel*>(c)) {
        if (l->text().isEmpty() || l->wordWrap()) return {};
        QString text = l->text();
        if (Qt::mightBeRichText(text)) {
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            doc.setHtml(text);
            text = doc.toPlainText();
        }
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const int indent = l->indent() > 0 ? l->indent() : 0;
        if (auto f = tooNarrow(textWidth(fm, text) + indent, room.width()); !f.empty()) return f;
        const int lines = int(text.count(QChar('\n'))) + 1;
        // The letters' own height (ascent and descent) must show; the line's leading may be cut.
        return tooNarrow((lines - 1) * fm.lineSpacing() + fm.ascent() + fm.descent(), room.height() + 1);
    }
    if (auto* b = qobject_cast<QCheckBox*>(c))
        return b->text().isEmpty() ? "" : tooNarrow(b->sizeHint().width(), b->width());
    if (auto* b = qobject_cast<QRadioButton*>(c))
        return b->text().isEmpty() ? "" : tooNarrow(b->sizeHint().width(), b->width());
    if (auto* b = qobject_cast<QPushButton*>(c)) {
        if (b->text().isEmpty()) return {};
        return tooNarrow(textWidth(fm, QString(b->text()).remove(QChar('&'))) + 6, b->width());
    }
    if (auto* g = qobject_cast<QGroupBox*>(c)) {
        if (g->title().isEmpty()) return {};
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.subControls = QStyle::SC_GroupBoxLabel;
        o.lineWidth = 1;
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        return tooNarrow(label.right() + 2, g->width());
    }
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        // A right-aligned number that does not fit loses its leading digits and reads as another
        // number; a left-aligned one shows how it starts.
        if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal || !(e->alignment() & Qt::AlignRight)) return {};
        // The box's frame and text margins take 2 px and 2 px on each side.
        return tooNarrow(fm.horizontalAdvance(e->text()) + 8, e->width());
    }
    if (auto* b = qobject_cast<QComboBox*>(c)) {
        if (b->currentText().isEmpty()) return {};
        QStyleOptionComboBox o;
        o.initFrom(b);
        o.editable = b->isEditable();
        const QRect field = b->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, b);
        return tooNarrow(fm.horizontalAdvance(b->currentText()) + 4, field.width());
    }
    return {};
}

// A box the user types into or picks from.
inline bool isEntry(const QWidget* c)
{
    return qobject_cast<const QLineEdit*>(c) || qobject_cast<const QComboBox*>(c) ||
           qobject_cast<const QAbstractSpinBox*>(c);
}

// A box says what it holds by a caption on its left or just above it, by the title of a frame
// that holds it alone, or by its tool tip.
inline bool captioned(const Piece& box, const std::vector<Piece>& pieces)
{
    if (!box.widget->toolTip().isEmpty()) return true;
    const QRect b = box.rect;
    int entries = 0;
    const Piece* frame = nullptr;
    for (const Piece& p : pieces) {
        if (p.widget == box.widget) continue;
        const QRect r = p.rect;
        if (isEntry(p.widget) || qobject_cast<QLabel*>(p.widget)) {
            if (auto* l = qobject_cast<QLabel*>(p.widget); l && !l->text().trimmed().isEmpty()) {
                const bool left = r.right() <= b.left() + 2 && b.left() - r.right() < 260 && r.bottom() > b.top() &&
                                  r.top() < b.bottom();
                const bool above = r.bottom() <= b.top() + 4 && b.top() - r.bottom() < 12 && r.right() > b.left() &&
                                   r.left() < b.right();
                if (left || above) return true;
            }
        }
        if (qobject_cast<QGroupBox*>(p.widget) && !static_cast<QGroupBox*>(p.widget)->title().isEmpty() &&
            r.contains(b) && (!frame || frame->rect.contains(r)))
            frame = &p;
    }
    // A column of boxes under one caption: the box above it in the column says it.
    for (const Piece& p : pieces)
        if (isEntry(p.widget) && p.widget != box.widget && std::abs(p.rect.left() - b.left()) <= 3 &&
            p.rect.bottom() < b.top() && b.top() - p.rect.bottom() < 30 && captioned(p, pieces))
            return true;
    if (!frame) return false;
    // The title of a frame stands above the first box it holds.
    for (const Piece& p : pieces)
        if (isEntry(p.widget) && frame->rect.contains(p.rect) && p.rect.top() < b.top()) ++entries;
    return entries == 0;
}

struct Report {
    std::vector<std::string> faults;
    void add(const std::string& where, const std::string& what) { faults.push_back(where + " | " + what); }
    // The faults one to a line, for a failure message.
    std::string text() const
    {
        std::string s = std::to_string(faults.size()) + " faults:";
        for (const auto& f : faults) s += "\n  " + f;
        return s;
    }
};

// Every fault of one window seen on a display of `display` pixels (the window's frame in screen
// coordinates when `placed`, else its size only). `extra` are areas drawn on the window's
// surfaces that controls must leave free (the size-distribution panel), in window coordinates.
inline void checkWindow(QWidget* top, QSize display, bool placed, const std::string& where, Report& report,
                        const std::vector<std::pair<std::string, QRect>>& extra = {})
{
    // Offscreen the window system adds a frame of its own making: the window's own size counts.
    const QRect frame = placed ? top->frameGeometry() : top->geometry();
    if (frame.width() > display.width() || frame.height() > display.height() ||
        (placed && !QRect(QPoint(0, 0), display).contains(frame)))
        report.add(where, "window " + nameOf(top) + " is " + std::to_string(frame.width()) + " x " +
                              std::to_string(frame.height()) + " at (" + std::to_string(frame.x()) + ", " +
                              std::to_string(frame.y()) + ") on a display of " + std::to_string(display.width()) +
                              " x " + std::to_string(display.height()));
    const std::vector<Piece> pieces = visiblePieces(top);
    for (const Piece& p : pieces) {
        if (p.cut && !backdrop(p.widget)) report.add(where, nameOf(p.widget) + " runs out of its frame or window");
        if (std::string f = captionFault(p.widget); !f.empty()) report.add(where, nameOf(p.widget) + " is cut:" + f);
    }
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t k = i + 1; k < pieces.size(); ++k) {
            const Piece &a = pieces[i], &b = pieces[k];
            if (!a.rect.intersects(b.rect) || ancestor(a.widget, b.widget) || ancestor(b.widget, a.widget)) continue;
            // A frame holds what lies wholly inside it; a backdrop holds everything on it.
            if ((a.holder && a.rect.contains(b.rect)) || (b.holder && b.rect.contains(a.rect))) continue;
            if (backdrop(a.widget) && !b.holder) continue;
            if (backdrop(b.widget) && !a.holder) continue;
            report.add(where, nameOf(a.widget) + " overlaps " + nameOf(b.widget));
        }
    for (const Piece& p : pieces)
        if (isEntry(p.widget) && !captioned(p, pieces))
            report.add(where, nameOf(p.widget) + " has neither a caption nor a tool tip");
    for (const auto& [name, area] : extra)
        for (const Piece& p : pieces)
            if (!backdrop(p.widget) && area.intersects(p.rect))
                report.add(where, name + " lies under " + nameOf(p.widget));
}

// Lets what was asked of the display take effect before the layout is read: on an X server a
// shown window's size comes back in events, and one read between two of them sees a size the
// window had only for a moment.
inline void settle()
{
    QGuiApplication::sync();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// A window just shown: until the display has drawn it, its size may still be the one it had
// before its layout was set.
inline void settleShown(QWidget* window)
{
    for (int i = 0; i < 200 && window->windowHandle() && !window->windowHandle()->isExposed(); ++i) {
        QGuiApplication::sync();
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    settle();
}

// The size-distribution panel as the canvas draws it, in window coordinates.
inline QRect distributionPanel(app::MainWindow& w)
{
    const double L = w.DistPanelLeft;
    const double right = L + w.DistPanelWidth + 400;
    const QRect twips(QPoint(platform::Canvas::toPixel(L - 500), 0),
                      QPoint(platform::Canvas::toPixel(right) - 1, platform::Canvas::toPixel(2700) - 1));
    return twips.translated(w.canvasWidget->mapTo(&w, QPoint(0, 0)));
}

// The main window in every entry of the graph list, as a single sphere and, where the entry
// offers it, with "Disperse" chosen.
inline void checkMainWindow(app::MainWindow& w, QSize display, bool placed, const std::string& size, Report& report)
{
    for (int i = 0; i < w.cboGraph->count(); ++i) {
        const std::string entry = size + " " + w.cboGraph->itemText(i).toStdString();
        app::SelectIndex(w.cboGraph, i);
        settle();
        checkWindow(&w, display, placed, entry, report);
        if (!w.optDisp->isVisible() || !w.optDisp->isEnabled()) continue;
        w.optDisp->click();
        settle();
        checkWindow(&w, display, placed, entry + ", Disperse", report,
                    {{"the size-distribution panel", distributionPanel(w)}});
        w.optMono->click();
        settle();
        checkWindow(&w, display, placed, entry + ", Disperse off", report);
    }
}

// The start-up graph with every method of the method list: each shows its own boxes.
inline void checkMethods(app::MainWindow& w, QSize display, bool placed, const std::string& size, Report& report)
{
    app::SelectIndex(w.cboGraph, 0);
    for (int i = 0; i < w.cboType->count(); ++i) {
        app::SelectIndex(w.cboType, i);
        settle();
        checkWindow(
            &w, display, placed,
            size + " " + w.cboGraph->itemText(0).toStdString() + ", method " + w.cboType->itemText(i).toStdString(),
            report);
    }
    app::SelectIndex(w.cboType, 0);
}

// Every dialog and window of the program shown on its own over the main window.
inline void checkDialogs(app::MainWindow& w, QSize display, bool placed, const std::string& size, Report& report)
{
    graph::ImpulsePlot(w);
    std::vector<QWidget*> windows;
    for (QDialog* d : w.findChildren<QDialog*>()) windows.push_back(d);
    if (w.Form2) windows.push_back(w.Form2);
    for (QWidget* d : windows) {
        d->show();
        settleShown(d);
        checkWindow(d, display, placed, size + " " + nameOf(d), report);
        d->hide();
    }
}

}  // namespace layoutcheck
