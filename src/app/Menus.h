#pragma once
// The main window's menu bar. Every folder places its own actions with these helpers in its
// setupControls; the start-up folder creates the top-level menus first, in menu-bar order:
// "&File", "&View", "&Advanced", "&Window", "Hidden", "Special", "&Help".
//
// A path names a menu by its captions joined with '/', access-key ampersands ignored when
// matching: "&Advanced/Refractive index/Sphere/Water", "View/Graph size". Missing menus on the
// path are created (appended to their parent).

#include <QString>

class QAction;
class QMenu;

namespace app {

class MainWindow;

// The menu at `path`, created when missing.
QMenu* menu(MainWindow& w, const QString& path);

// Makes `action` the menu-bar entry of the submenu at `path` (so that the action's visibility and
// enabled state are the submenu's), e.g. mnuHidden for "Hidden". Returns the submenu.
QMenu* bindSubmenu(MainWindow& w, const QString& path, QAction* action);

// Appends `action` to the menu at `path` (once; a second call moves nothing), with a caption
// when one is given. Returns the action.
QAction* addToMenu(MainWindow& w, const QString& path, QAction* action, const QString& caption = QString());

// Appends a separator to the menu at `path`.
void addMenuSeparator(MainWindow& w, const QString& path);

// Connects a checkable item whose handler sets the check mark itself: the mark Qt toggled on the
// click is undone before the handler runs. Nothing for a null item.
void onMenuItem(MainWindow& w, QAction* item, void (*handler)(MainWindow&));

}  // namespace app
