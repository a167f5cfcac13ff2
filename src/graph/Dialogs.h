// Generated once by scripts/gen_controls.py, then kept by hand by this folder's owner.
// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
#pragma once

#include <QDialog>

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

class dlogPlotColour : public QDialog {
    Q_OBJECT
public:
    explicit dlogPlotColour(QWidget* parent = nullptr);
    QPushButton* cmdColour = nullptr;
    QLineEdit* txtIndex = nullptr;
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
