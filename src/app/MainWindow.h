#pragma once
// Every window subsystem: its controls, its dialogs and its state all meet in the main window.
// The program's code addresses all of them by flat names (w.txtLambda, w.PlotType),
// and each declaration lives in the folder that owns it.

#include <QMainWindow>

#include "app/Folders.h"

namespace platform {
class Canvas;
class CanvasWidget;
}  // namespace platform

namespace app {
class MainWindow;
}

#define ORVALIS_DECLARE_SETUP(ns)           \
    namespace ns {                          \
    void setupControls(app::MainWindow&);   \
    void connectControls(app::MainWindow&); \
    }
ORVALIS_WINDOW_FOLDERS(ORVALIS_DECLARE_SETUP)
#undef ORVALIS_DECLARE_SETUP

namespace app {

#define ORVALIS_FOLDER_BASES(ns) , public ns::Controls, public ns::DialogSet, public ns::State
class MainWindow : public QMainWindow ORVALIS_WINDOW_FOLDERS(ORVALIS_FOLDER_BASES)
#undef ORVALIS_FOLDER_BASES
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The drawing surface: the central widget, on which the controls sit at twips positions.
    platform::CanvasWidget* canvasWidget = nullptr;
    platform::Canvas& canvas();

protected:
    // Closing the window closes the program's open files first (Form_Unload).
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace app
