/*
 * Builds the dialogs in which a size distribution is described: its display axis, data source,
 * normalisation, gamma form, modes and power-law range. Each constructor creates its widgets,
 * gives them object names, lays them out and sets the starting choices, so a dialog holds usable
 * defaults before it is first shown. createDialogs makes one of each under a common parent and
 * keeps the pointers, so entries persist from one showing to the next. Reading the entries is left
 * to the code that holds those pointers; the one click connected here hides the normalisation
 * dialog.
 */
#include "sizes/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sizes {

dlogDistDisplay::dlogDistDisplay(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogDistDisplay");
    auto* form = new QFormLayout(this);
    // optDisp is hidden below but still shares the dialog as parent with the two axis buttons, so
    // it belongs to their exclusive group: checking it from code would clear the axis choice.
    optDisp = new QRadioButton(this);
    optDisp->setObjectName("optDisp");
    form->addRow(optDisp);
    optLinearX = new QRadioButton(this);
    optLinearX->setObjectName("optLinearX");
    form->addRow(optLinearX);
    optLogX = new QRadioButton(this);
    optLogX->setObjectName("optLogX");
    form->addRow(optLogX);
    setWindowTitle("Distibution display");
    optDisp->hide();
    optLinearX->setText("Linear x-axis");
    optLogX->setText("Logarithmic x-axis");
    optLinearX->setChecked(true);
}

dlogDistFile::dlogDistFile(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogDistFile");
    setWindowTitle("Distribution data");
    auto* form = new QFormLayout(this);
    Label1 = new QLabel("Do you want to read data from a new file or use the data from the file used earlier?", this);
    Label1->setWordWrap(true);
    form->addRow(Label1);
    // The object names follow the usual OK and Cancel pair, but the captions carry the meaning:
    // OKButton stands for reading a new file and CancelButton for keeping the data already read.
    // Cancel is therefore an answer here, not a way to back out.
    OKButton = new QPushButton("New file", this);
    OKButton->setObjectName("OKButton");
    CancelButton = new QPushButton("Existing data", this);
    CancelButton->setObjectName("CancelButton");
    form->addRow(OKButton, CancelButton);
}

dlogDistOption::dlogDistOption(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogDistOption");
    auto* form = new QFormLayout(this);
    chkNormalise = new QCheckBox(this);
    chkNormalise->setObjectName("chkNormalise");
    form->addRow(chkNormalise);
    optActual = new QRadioButton(this);
    optActual->setObjectName("optActual");
    form->addRow(optActual);
    optNormalise = new QRadioButton(this);
    optNormalise->setObjectName("optNormalise");
    form->addRow(optNormalise);
    setWindowTitle("Normalised or actual?");
    optNormalise->setText("Normalised results (for an equivalent single particle)");
    optActual->setText("Results for scattering from the defined number of particles in a scattering volume");
    chkNormalise->setText("Normalise for non-uniform bin widths");
    // The two radio buttons exclude each other through their common parent, so this also leaves
    // optActual unchecked. The bin-width check box is independent and can be combined with either
    // of them.
    optNormalise->setChecked(true);
    chkNormalise->setChecked(true);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    form->addRow(ok);
    // Hiding keeps the dialog and its choices alive, but unlike accept() it sets no result code,
    // so a caller has to read the buttons rather than the dialog's result.
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);
}

dlogGammaDist::dlogGammaDist(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogGammaDist");
    auto* form = new QFormLayout(this);
    Label3 = new QLabel(this);
    Label3->setObjectName("Label3");
    form->addRow(Label3);
    optGamma1 = new QRadioButton(this);
    optGamma1->setObjectName("optGamma1");
    form->addRow(optGamma1);
    optGamma3 = new QRadioButton(this);
    optGamma3->setObjectName("optGamma3");
    form->addRow(optGamma3);
    setWindowTitle("Gamma distributions");
    // The captions are two parametrisations of one family. With b = 0.1 the second reads r^7
    // exp(-10 r/r0), which the first gives, up to a constant factor, for k = 8 and a tenth of that
    // r0.
    optGamma1->setText("(r/r0)^(k-1) exp(-r/r0)");
    optGamma3->setText("r^((1-3b)/b) exp(-r/(r0 b))");
    optGamma1->setChecked(true);
    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    CancelButton = new QPushButton("Cancel", this);
    CancelButton->setObjectName("CancelButton");
    form->addRow(OKButton, CancelButton);
}

// Grid layout: row 0 has the mode check boxes, row 1 the frame of each mode beneath its box, row 2
// the distribution type, calculation and discrete groups, row 3 the OK button. A further mode
// would need a column in the first two rows and an entry in both arrays below.
dlogMultiModal::dlogMultiModal(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogMultiModal");
    setWindowTitle("Multimodal distributions");
    auto* grid = new QGridLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->hide();
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->hide();
    // Made as a child of the dialog, then moved into Frame5 when that frame's form layout takes it
    // as the label of cboN.
    Label13 = new QLabel("N", this);
    Label13->setObjectName("Label13");
    // One row per mode, in the order median radius, standard deviation, relative concentration; m
    // = 1 fills Mode 2 with 0.7, 60 and 0.5.
    const char* defaults[3][3] = {{"0.1", "100", "1"}, {"0.7", "60", "0.5"}, {"3", "30", "0.2"}};
    // Addresses of the member pointers, so that the loop can assign the three separately named
    // members by index.
    QCheckBox** checks[3] = {&chkMode1, &chkMode2, &chkMode3};
    for (int m = 0; m < 3; ++m) {
        const QString n = QString::number(m + 1);
        *checks[m] = new QCheckBox("Mode " + n, this);
        (*checks[m])->setObjectName("chkMode" + n);
        grid->addWidget(*checks[m], 0, m);
        fraMode[m] = new QGroupBox("Mode " + n, this);
        auto* f = new QFormLayout(fraMode[m]);
        // The edit pointer is taken by reference because the lambda stores the new widget in the
        // member array. It only creates and names the edit; addRow places it further down.
        auto box = [&](QLineEdit*& e, const QString& name, const char* text) {
            e = new QLineEdit(text, fraMode[m]);
            e->setObjectName(name);
        };
        box(txtModeR[m], "txtMode" + n + "R", defaults[m][0]);
        box(txtModeSD[m], "txtMode" + n + "SD", defaults[m][1]);
        box(txtModeN[m], "txtMode" + n + "N", defaults[m][2]);
        auto* l1 = new QLabel("Median radius", fraMode[m]);
        // These names count from 0 while the edits and check boxes count from 1: the label beside
        // txtMode1R is Label1_0. Code that finds widgets by name has to allow for the shift.
        l1->setObjectName(QString("Label1_%1").arg(m));
        auto* l2 = new QLabel("Standard deviation", fraMode[m]);
        l2->setObjectName(QString("Label2_%1").arg(m));
        f->addRow(l1, txtModeR[m]);
        f->addRow(l2, txtModeSD[m]);
        f->addRow(new QLabel("Relative concentration", fraMode[m]), txtModeN[m]);
        grid->addWidget(fraMode[m], 1, m);
    }
    chkMode1->setChecked(true);
    // Checked and disabled, so the user cannot switch off the first mode and at least one always
    // remains.
    chkMode1->setEnabled(false);
    chkMode2->setChecked(true);
    // Matches chkMode3, which starts unchecked; its 3, 30 and 0.2 are already in the hidden frame.
    fraMode[2]->hide();

    auto* type = new QGroupBox("Distribution type", this);
    auto* tl = new QVBoxLayout(type);
    // These buttons have the type group as parent and the step buttons below have Frame5, which
    // gives two separate exclusive groups. Under one shared parent, choosing a step type would
    // clear the distribution type.
    optDistribNormal = new QRadioButton("Normal", type);
    optDistribNormal->setObjectName("optDistribNormal");
    optDistribLogNormal = new QRadioButton("Log-Normal", type);
    optDistribLogNormal->setObjectName("optDistribLogNormal");
    optDistribGamma = new QRadioButton("Gamma", type);
    optDistribGamma->setObjectName("optDistribGamma");
    optDistribGamma->setEnabled(false);
    optDistribLogNormal->setChecked(true);
    for (QRadioButton* b : {optDistribNormal, optDistribLogNormal, optDistribGamma}) tl->addWidget(b);
    grid->addWidget(type, 2, 0);

    Frame5 = new QGroupBox("Calculations", this);
    Frame5->setObjectName("Frame5");
    auto* cl = new QFormLayout(Frame5);
    txtMinRadius = new QLineEdit("0.01", Frame5);
    txtMinRadius->setObjectName("txtMinRadius");
    txtMaxRadius = new QLineEdit("10", Frame5);
    txtMaxRadius->setObjectName("txtMaxRadius");
    cboN = new QComboBox(Frame5);
    cboN->setObjectName("cboN");
    // Editable, so a count can be typed; no list items are added in this constructor.
    cboN->setEditable(true);
    optBinLinear = new QRadioButton("Linear steps", Frame5);
    optBinLinear->setObjectName("optBinLinear");
    optBinLog = new QRadioButton("Logarithmic steps", Frame5);
    optBinLog->setObjectName("optBinLog");
    optBinLog->setChecked(true);
    cl->addRow("Minimum radius", txtMinRadius);
    cl->addRow("Maximum radius", txtMaxRadius);
    cl->addRow(Label13, cboN);
    cl->addRow(optBinLinear);
    cl->addRow(optBinLog);
    grid->addWidget(Frame5, 2, 1);

    Frame6 = new QGroupBox("Discrete", this);
    Frame6->setObjectName("Frame6");
    auto* dl = new QFormLayout(Frame6);
    cboN1 = new QComboBox(Frame6);
    cboN1->setObjectName("cboN1");
    dl->addRow(cboN1);
    // The frame keeps its place in the grid but takes no room while hidden.
    Frame6->hide();
    grid->addWidget(Frame6, 2, 2);

    chkDiscrete = new QCheckBox("Continuous", this);
    chkDiscrete->setObjectName("chkDiscrete");
    chkDiscrete->setChecked(true);
    // Hidden yet checked, so code that reads it gets true and the user has no way to change it.
    chkDiscrete->hide();
    grid->addWidget(chkDiscrete, 3, 0);
    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    grid->addWidget(OKButton, 3, 2);
}

dlogPowerLaw::dlogPowerLaw(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogPowerLaw");
    auto* form = new QFormLayout(this);
    Label11 = new QLabel("Minimum radius (um)", this);
    Label11->setObjectName("Label11");
    cboRadiusMin = new QComboBox(this);
    cboRadiusMin->setObjectName("cboRadiusMin");
    // Both radius boxes accept typed values and start empty, unlike the rainfall rate, which
    // starts at 25.
    cboRadiusMin->setEditable(true);
    form->addRow(Label11, cboRadiusMin);
    Label19 = new QLabel("Maximum radius (um)", this);
    Label19->setObjectName("Label19");
    cboRadiusMax = new QComboBox(this);
    cboRadiusMax->setObjectName("cboRadiusMax");
    cboRadiusMax->setEditable(true);
    form->addRow(Label19, cboRadiusMax);
    Label3 = new QLabel("Rainfall rate (mm/hr)", this);
    Label3->setObjectName("Label3");
    txtRainfallRate = new QLineEdit("25", this);
    txtRainfallRate->setObjectName("txtRainfallRate");
    form->addRow(Label3, txtRainfallRate);
    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    CancelButton = new QPushButton("Cancel", this);
    CancelButton->setObjectName("CancelButton");
    form->addRow(OKButton, CancelButton);
}

// The parent owns the dialogs and deletes them, so the pointers in the set are valid only as long
// as it lives. Call this once per set: a second call would replace the pointers while the earlier
// dialogs stay alive under the parent.
void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogDistDisplay = new sizes::dlogDistDisplay(parent);
    s.dlogDistDisplay->hide();
    s.dlogDistFile = new sizes::dlogDistFile(parent);
    s.dlogDistFile->hide();
    s.dlogDistOption = new sizes::dlogDistOption(parent);
    s.dlogDistOption->hide();
    s.dlogGammaDist = new sizes::dlogGammaDist(parent);
    s.dlogGammaDist->hide();
    s.dlogMultiModal = new sizes::dlogMultiModal(parent);
    s.dlogMultiModal->hide();
    s.dlogPowerLaw = new sizes::dlogPowerLaw(parent);
    s.dlogPowerLaw->hide();
}

}  // namespace sizes
