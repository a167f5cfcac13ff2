// Generated once by scripts/gen_controls.py, then kept by hand by this folder's owner.
// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
#pragma once

#include <QDialog>

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace graph {

class dlogAverage : public QDialog {
    Q_OBJECT
public:
    explicit dlogAverage(QWidget* parent = nullptr);
    QComboBox* cboStep = nullptr;
    QLabel* lblAverage = nullptr;
    QLabel* lblDebyeRays = nullptr;
    QLineEdit* txtAverage = nullptr;
};

class dlogIntensity : public QDialog {
    Q_OBJECT
public:
    explicit dlogIntensity(QWidget* parent = nullptr);
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QRadioButton* optMono = nullptr;
    QRadioButton* optStheta = nullptr;
    QRadioButton* optStheta2 = nullptr;
    QRadioButton* optWatts = nullptr;
    QLineEdit* txtXmax = nullptr;
    QLineEdit* txtXmin = nullptr;
};

// "Select plot line colour": 49 colour buttons on a 7 x 7 grid; txtIndex holds the index of the
// button chosen last (the dialog's result).
class dlogPlotColour : public QDialog {
    Q_OBJECT
public:
    explicit dlogPlotColour(QWidget* parent = nullptr);
    std::vector<QPushButton*> cmdColour;  // index 0..48
    QLineEdit* txtIndex = nullptr;
    QPushButton* OKButton = nullptr;
    bool loaded = false;  // the first showing selects button 17
    // Records the clicked button's index, draws it flat and makes "OK" the default.
    void cmdColour_Click(int index);
    void Form_Load();
};

class dlogTwoAngle : public QDialog {
    Q_OBJECT
public:
    explicit dlogTwoAngle(QWidget* parent = nullptr);
};

class dlogZoom : public QDialog {
    Q_OBJECT
public:
    explicit dlogZoom(QWidget* parent = nullptr);
    QGroupBox* Frame8 = nullptr;
    QComboBox* cboR0 = nullptr;
    QComboBox* cboX0 = nullptr;
    QComboBox* cboY0 = nullptr;
    QRadioButton* optXLinear = nullptr;
};

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {
    graph::dlogAverage* dlogAverage = nullptr;
    graph::dlogIntensity* dlogIntensity = nullptr;
    graph::dlogPlotColour* dlogPlotColour = nullptr;
    graph::dlogTwoAngle* dlogTwoAngle = nullptr;
    graph::dlogZoom* dlogZoom = nullptr;
};

void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace graph
