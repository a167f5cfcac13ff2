#include "app/MainWindow.h"

#include <QCloseEvent>

#include "app/App.h"
#include "platform/Canvas.h"

namespace app {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle("Orvalis");
    canvasWidget = new platform::CanvasWidget(this);
    setCentralWidget(canvasWidget);
    QWidget* surface = canvasWidget;
    // Create every control and dialog first, hidden, so that any subsystem may touch any
    // name while it sets up its own; then each places its own, in subsystem order.
    app::createGeneratedControls(*this, surface);
    run::createGeneratedControls(*this, surface);
    graph::createGeneratedControls(*this, surface);
    materials::createGeneratedControls(*this, surface);
    selection::createGeneratedControls(*this, surface);
    debye::createGeneratedControls(*this, surface);
    colour::createGeneratedControls(*this, surface);
    sizes::createGeneratedControls(*this, surface);
    rayoptics::createGeneratedControls(*this, surface);
    beam::createGeneratedControls(*this, surface);
    coated::createGeneratedControls(*this, surface);
    maps::createGeneratedControls(*this, surface);
    files::createGeneratedControls(*this, surface);
    exporter::createGeneratedControls(*this, surface);
    simulation::createGeneratedControls(*this, surface);
    timedomain::createGeneratedControls(*this, surface);
    particles::createGeneratedControls(*this, surface);
    app::createDialogs(*this, this);
    run::createDialogs(*this, this);
    graph::createDialogs(*this, this);
    materials::createDialogs(*this, this);
    selection::createDialogs(*this, this);
    debye::createDialogs(*this, this);
    colour::createDialogs(*this, this);
    sizes::createDialogs(*this, this);
    rayoptics::createDialogs(*this, this);
    beam::createDialogs(*this, this);
    coated::createDialogs(*this, this);
    maps::createDialogs(*this, this);
    files::createDialogs(*this, this);
    exporter::createDialogs(*this, this);
    simulation::createDialogs(*this, this);
    timedomain::createDialogs(*this, this);
    particles::createDialogs(*this, this);
    app::setupControls(*this);
    run::setupControls(*this);
    graph::setupControls(*this);
    materials::setupControls(*this);
    selection::setupControls(*this);
    debye::setupControls(*this);
    colour::setupControls(*this);
    sizes::setupControls(*this);
    rayoptics::setupControls(*this);
    beam::setupControls(*this);
    coated::setupControls(*this);
    maps::setupControls(*this);
    files::setupControls(*this);
    exporter::setupControls(*this);
    simulation::setupControls(*this);
    timedomain::setupControls(*this);
    particles::setupControls(*this);
    app::layoutMainWindow(*this);
    app::connectControls(*this);
    run::connectControls(*this);
    graph::connectControls(*this);
    materials::connectControls(*this);
    selection::connectControls(*this);
    debye::connectControls(*this);
    colour::connectControls(*this);
    sizes::connectControls(*this);
    rayoptics::connectControls(*this);
    beam::connectControls(*this);
    coated::connectControls(*this);
    maps::connectControls(*this);
    files::connectControls(*this);
    exporter::connectControls(*this);
    simulation::connectControls(*this);
    timedomain::connectControls(*this);
    particles::connectControls(*this);
}

MainWindow::~MainWindow() = default;

platform::Canvas& MainWindow::canvas() { return canvasWidget->canvas(); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    app::Form_Unload(*this);
    event->accept();
}

}  // namespace app
