#pragma once
class QAction;
class QComboBox;
class QPushButton;
class QWidget;

namespace platform {
class CanvasWidget;
}

namespace simulation {

class SkyWindow;

// The sky window and its own controls. The window is a separate top-level window, hidden until
// "Simulation" shows it; its developer controls and the polarisation list are declared by the
// folders that read them and placed on the window by setupControls.
struct Controls {
    SkyWindow* Form2 = nullptr;
    platform::CanvasWidget* picSky = nullptr;  // the square sky picture
    QPushButton* cmdSimPlot = nullptr;         // "Plot"
    QPushButton* cmdCircle = nullptr;          // "Circles"
    QPushButton* cmdGrid = nullptr;            // "Grid"
    QComboBox* cboPoint = nullptr;             // centre of the picture
    QComboBox* cboView = nullptr;              // lens projection
    QComboBox* cboScale = nullptr;             // field of view across the picture, degrees
    QComboBox* cboRStep = nullptr;             // circle and grid spacing, degrees
    QAction* mnuOpenPicture = nullptr;
    QAction* mnuRestorePicture = nullptr;
    QAction* mnuSavePicture = nullptr;
    QAction* mnuSimIntroduction = nullptr;  // Help > "Introduction" of the sky window
};

// Creates the (hidden) sky window and its controls.
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace simulation
