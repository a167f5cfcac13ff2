// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
#pragma once

#include <QDialog>

class QRadioButton;

namespace rayoptics {

class dlogGO : public QDialog {
    Q_OBJECT
public:
    explicit dlogGO(QWidget* parent = nullptr);
    QRadioButton* optGouyBC = nullptr;
    QRadioButton* optGouyC = nullptr;
    QRadioButton* optGouyNone = nullptr;
};

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {
    rayoptics::dlogGO* dlogGO = nullptr;
};

void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace rayoptics
