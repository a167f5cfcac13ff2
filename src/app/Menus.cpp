/*
 * Resolves a slash-joined caption path to a menu by walking down from the menu bar, and hangs
 * actions, submenus and separators there. Nothing is cached: each call searches the live captions
 * again, so a menu whose caption has changed no longer answers to its old path.
 */
#include "app/Menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include "app/MainWindow.h"

namespace app {

namespace {

// Spaces at the ends go too, so "&View " and "View" match; the comparison stays case-sensitive.
QString bare(QString caption)
{
    caption.remove(QLatin1Char('&'));
    return caption.trimmed();
}

// The submenu titled `caption` among the actions of a menu bar or menu, or nullptr.
QMenu* findChildMenu(const QList<QAction*>& actions, const QString& caption)
{
    const QString want = bare(caption);
    for (QAction* a : actions) {
        if (a->menu() && bare(a->text()) == want) return a->menu();
    }
    return nullptr;
}

// Lets walk treat the bar and a menu alike. One of the two pointers must be set before use: with
// bar null, menu is dereferenced unchecked.
struct Parent {
    QMenuBar* bar = nullptr;
    QMenu* menu = nullptr;
    QList<QAction*> actions() const { return bar ? bar->actions() : menu->actions(); }
    void add(QAction* a) const
    {
        if (bar) bar->addAction(a);
        else menu->addAction(a);
    }
    QMenu* addMenu(const QString& title) const { return bar ? bar->addMenu(title) : menu->addMenu(title); }
};

QStringList segments(const QString& path) { return path.split(QLatin1Char('/'), Qt::SkipEmptyParts); }

// Walks (creating) every segment but the last when `all` is false.
Parent walk(MainWindow& w, const QStringList& segs, int count)
{
    // A count of 0 returns the bar itself, which is how bindSubmenu gets the parent for a
    // one-segment path.
    Parent p;
    p.bar = w.menuBar();
    for (int i = 0; i < count; ++i) {
        QMenu* m = findChildMenu(p.actions(), segs[i]);
        // The first path to name a menu fixes its title, access key included; later spellings only
        // match it.
        if (!m) m = p.addMenu(segs[i]);
        p.bar = nullptr;
        p.menu = m;
    }
    return p;
}

}  // namespace

QMenu* menu(MainWindow& w, const QString& path)
{
    const QStringList segs = segments(path);
    if (segs.isEmpty()) return nullptr;
    Parent p = walk(w, segs, segs.size());
    return p.menu;
}

QMenu* bindSubmenu(MainWindow& w, const QString& path, QAction* action)
{
    const QStringList segs = segments(path);
    if (segs.isEmpty() || !action) return nullptr;
    if (action->menu()) return action->menu();
    Parent parent = walk(w, segs, segs.size() - 1);
    auto* sub = new QMenu(segs.last(), &w);
    if (action->text().isEmpty()) action->setText(segs.last());
    // A plain submenu of that title made earlier: take over its items and its place.
    QMenu* old = findChildMenu(parent.actions(), segs.last());
    // The search for an older menu has to come before this: once it carries a menu, an action
    // already in the parent under that title would find itself.
    action->setMenu(sub);
    if (old) {
        for (QAction* a : old->actions()) sub->addAction(a);
        QAction* before = old->menuAction();
        // Inserted in front of the old entry before that entry is removed, since the old entry
        // marks the position.
        if (parent.bar) parent.bar->insertAction(before, action);
        else parent.menu->insertAction(before, action);
        if (parent.bar) parent.bar->removeAction(before);
        else parent.menu->removeAction(before);
        old->deleteLater();
    } else {
        parent.add(action);
    }
    return sub;
}

QAction* addToMenu(MainWindow& w, const QString& path, QAction* action, const QString& caption)
{
    if (!action) return nullptr;
    // Tests for null, not empty: the default argument keeps the action's text, while an empty
    // non-null caption clears it.
    if (!caption.isNull()) action->setText(caption);
    QMenu* m = menu(w, path);
    if (m && !m->actions().contains(action)) m->addAction(action);
    return action;
}

void addMenuSeparator(MainWindow& w, const QString& path)
{
    if (QMenu* m = menu(w, path)) m->addSeparator();
}

void onMenuItem(MainWindow& w, QAction* item, void (*handler)(MainWindow&))
{
    if (!item) return;
    QObject::connect(item, &QAction::triggered, &w, [&w, item, handler] {
        // setChecked does not emit triggered, so this cannot call the slot again.
        item->setChecked(!item->isChecked());
        handler(w);
    });
}

}  // namespace app
