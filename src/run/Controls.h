// The main-window controls this folder owns; created hidden on the drawing surface
// (menu items unplaced) by createControls, then placed and shown by the owner's code.
#pragma once

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace run {

struct Controls {
    QPushButton* cmdNewPlot = nullptr;
    QPushButton* cmdOverPlot = nullptr;
    QPushButton* cmdStop = nullptr;
    QAction* mnuBatchFile = nullptr;
    QAction* mnuConstantVolume = nullptr;
    QAction* mnuGODebye = nullptr;
    QAction* mnuHidden = nullptr;
    QAction* mnuIntPol = nullptr;
    QAction* mnuMieDebye = nullptr;
    QAction* mnuSpectrumFile = nullptr;
    QAction* mnuSpectrumFlat = nullptr;
    QLineEdit* txtF9_max = nullptr;      // also on dlogCoatedSphere, each its own
    QLineEdit* txtF9_min = nullptr;      // also on dlogCoatedSphere, each its own
    QLineEdit* txtF9_step = nullptr;     // also on dlogCoatedSphere, each its own
    QLineEdit* txtIncidentPD = nullptr;  // also on IncidentDialog, each its own
    QLineEdit* txtProgress = nullptr;
    QLineEdit* txtRmax = nullptr;   // also on dlogTwoAngle, each its own
    QLineEdit* txtRstep = nullptr;  // also on dlogTwoAngle, each its own
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace run
