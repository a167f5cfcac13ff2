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

// A settings dialog that presses its own button with Enter. Escape and its close box leave its
// settings as they were when it opened (see platform::GuardDialog).
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    // The button Enter presses while the dialog is shown. The main window's own default-button
    // changes reach the dialogs' buttons too, so it is set again each time the dialog opens.
    QPushButton* enterButton = nullptr;
    void showEvent(QShowEvent* event) override;
};

// "Average": the width of the running average.
class dlogAverage : public SettingsDialog {
    Q_OBJECT
public:
    explicit dlogAverage(QWidget* parent = nullptr);
    QLineEdit* txtAverage = nullptr;
    QPushButton* OKButton = nullptr;
};

// A dialog with the incident intensity and the distance of the observer, and OK and Cancel.
class IncidentDialog : public SettingsDialog {
    Q_OBJECT
public:
    using SettingsDialog::SettingsDialog;
    QLabel* Label2 = nullptr;  // caption of the intensity box
    QLineEdit* txtIncidentPD = nullptr;
    QLabel* Label1 = nullptr;  // caption of the distance box
    QLineEdit* txtDistance = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    // The two captions and boxes, the intensity row at `top` twips, the distance row 480 below.
    void addIncidentBoxes(int top);
};

// "Calculation of Watts/sq m ": incident intensity and distance of the observer.
class dlogIncident : public IncidentDialog {
    Q_OBJECT
public:
    explicit dlogIncident(QWidget* parent = nullptr);
};

// The unit of the intensity axis of angle graphs.
class dlogIntensity : public IncidentDialog {
    Q_OBJECT
public:
    explicit dlogIntensity(QWidget* parent = nullptr);
    QRadioButton* optStheta2 = nullptr;
    QRadioButton* optStheta = nullptr;
    QRadioButton* optWatts = nullptr;
    // Not a unit: a hidden option apart from the three units; nothing reads it.
    QRadioButton* optMono = nullptr;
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

// "Two angle calculation": the ranges of the two-angle contour calculation.
class dlogTwoAngle : public SettingsDialog {
    Q_OBJECT
public:
    explicit dlogTwoAngle(QWidget* parent = nullptr);
    QLineEdit* txtAngle1min = nullptr;
    QLineEdit* txtAngle1max = nullptr;
    QLineEdit* txtAngle2min = nullptr;
    QLineEdit* txtAngle2max = nullptr;
    QLineEdit* txtRImin = nullptr;
    QLineEdit* txtRImax = nullptr;
    QLineEdit* txtRIstep = nullptr;
    QLineEdit* txtRmin = nullptr;
    QLineEdit* txtRmax = nullptr;
    QLineEdit* txtRstep = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// "Zoom": the chosen point and the magnification of the Debye-analysis polar plot.
class dlogZoom : public QDialog {
    Q_OBJECT
public:
    explicit dlogZoom(QWidget* parent = nullptr);
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cboX0 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cboY0 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* cboR0 = nullptr;
};

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {
    graph::dlogAverage* dlogAverage = nullptr;
    graph::dlogIncident* dlogIncident = nullptr;
    graph::dlogIntensity* dlogIntensity = nullptr;
    graph::dlogPlotColour* dlogPlotColour = nullptr;
    graph::dlogTwoAngle* dlogTwoAngle = nullptr;
    graph::dlogZoom* dlogZoom = nullptr;
};

void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace graph
