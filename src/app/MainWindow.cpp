#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QDialog>

#include "app/App.h"
#include "app/Undo.h"
#include "app/Widgets.h"
#include "platform/Canvas.h"
#include "platform/ControlStates.h"
#include "platform/ReadingOrder.h"

namespace app {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle("Orvalis");
    canvasWidget = new platform::CanvasWidget(this);
    setCentralWidget(canvasWidget);
    QWidget* surface = canvasWidget;
    // Create every control and dialog first, hidden, so that any subsystem may touch any
    // name while it sets up its own; then each places its own, in subsystem order.
#define ORVALIS_CREATE_CONTROLS(ns) ns::createGeneratedControls(*this, surface);
#define ORVALIS_CREATE_DIALOGS(ns) ns::createDialogs(*this, this);
#define ORVALIS_SETUP(ns) ns::setupControls(*this);
#define ORVALIS_CONNECT(ns) ns::connectControls(*this);
    ORVALIS_WINDOW_FOLDERS(ORVALIS_CREATE_CONTROLS)
    ORVALIS_WINDOW_FOLDERS(ORVALIS_CREATE_DIALOGS)
    ORVALIS_WINDOW_FOLDERS(ORVALIS_SETUP)
    // The layout places every folder's controls once they are configured; the signals are
    // connected last, so that set-up and layout raise no handler.
    app::layoutMainWindow(*this);
    ORVALIS_WINDOW_FOLDERS(ORVALIS_CONNECT)
    // Tab reads the window as a page; Escape and the close box leave a dialog's settings as they were.
    platform::UseReadingOrder(this);
    for (QDialog* d : findChildren<QDialog*>())
        platform::GuardDialog(d, {&app::BackColorOf, &app::SetBackColor, &app::ForeColorOf, &app::SetForeColor});
    app::WatchMenuMarks(*this);
#undef ORVALIS_CREATE_CONTROLS
#undef ORVALIS_CREATE_DIALOGS
#undef ORVALIS_SETUP
#undef ORVALIS_CONNECT
}

MainWindow::~MainWindow() = default;

platform::Canvas& MainWindow::canvas() { return canvasWidget->canvas(); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A run going on is stopped first (the user is asked); the window goes once it has ended.
    if (!app::ReadyToClose(*this)) {
        event->ignore();
        return;
    }
    app::Form_Unload(*this);
    event->accept();
}

}  // namespace app
