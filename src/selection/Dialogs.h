// Generated once by scripts/gen_controls.py, then kept by hand by this folder's owner.
// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace selection {

class dlogIncident : public QDialog {
    Q_OBJECT
public:
    explicit dlogIncident(QWidget* parent = nullptr);
    QLabel* lblDistance = nullptr;
    QLabel* lblWatts = nullptr;
    QLineEdit* txtDistance = nullptr;
    QLineEdit* txtIncidentPD = nullptr;
    QLabel* Label1 = nullptr;  // caption of the distance box
};

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {
    selection::dlogIncident* dlogIncident = nullptr;
};

void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace selection
