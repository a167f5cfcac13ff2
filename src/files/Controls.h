// The main-window controls this folder owns; created hidden on the drawing surface
// (menu items unplaced) by createControls, then placed and shown by the owner's code.
#pragma once

class QAction;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace files {

struct Controls {
    QAction* mnuCentralBeam = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuGaussian = nullptr;
    QAction* mnuMultBeams = nullptr;
    QAction* mnuOverplot = nullptr;
    QAction* mnuRI_User1 = nullptr;
    QAction* mnuRead = nullptr;
    QAction* mnuS1S2 = nullptr;
    QAction* mnuSave = nullptr;  // also on ImpulsePlotWindow, each its own
    QAction* mnuSaveText = nullptr;
    QLineEdit* txtN1 = nullptr;
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace files
