#pragma once
// The sky window: a top-level window of its own with the square picture, its controls and
// menus. What it does lives in the handlers of Simulation.h.
#include <QMainWindow>

#include <functional>

class QMenu;

namespace simulation {

class SkyWindow : public QMainWindow {
public:
    explicit SkyWindow(QWidget* parent = nullptr);
    QWidget* panel = nullptr;  // holds the picture and the controls
    QMenu* mnuFile = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuHelp = nullptr;
    std::function<void()> onClose;  // runs when the window is closed

protected:
    void closeEvent(QCloseEvent* e) override;
};

// Side of the square sky picture in pixels.
constexpr int kSkyPictureSize = 600;
// The left edge of the controls beside the sky picture.
constexpr int kSkyColumn = kSkyPictureSize + 12;

}  // namespace simulation
