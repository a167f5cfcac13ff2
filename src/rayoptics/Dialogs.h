// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace rayoptics {

// "Geometrical optics": which ray families are traced and which Gouy-phase correction applies.
// The six ray-type buttons form one group, the three Gouy buttons another; OK and Cancel only
// hide the dialog.
class dlogGO : public QDialog {
    Q_OBJECT
public:
    explicit dlogGO(QWidget* parent = nullptr);
    QRadioButton* optALL = nullptr;
    QRadioButton* optRayA = nullptr;
    QRadioButton* optRayB = nullptr;
    QRadioButton* optRayC = nullptr;
    QRadioButton* optRayD = nullptr;
    QRadioButton* optRaysAB = nullptr;
    QGroupBox* frameGouy = nullptr;
    QRadioButton* optGouyBC = nullptr;
    QRadioButton* optGouyC = nullptr;
    QRadioButton* optGouyNone = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {
    rayoptics::dlogGO* dlogGO = nullptr;
};

void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace rayoptics
