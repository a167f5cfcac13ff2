/*
 * Builds the coated-sphere dialog with its controls and hands it over, hidden, through a
 * DialogSet. The constructor creates each control once, gives it an object name equal to its
 * member name, and puts most of them in a grid whose rows 1 to 3 are core, coating and medium.
 * Optional parts are created here as well but start hidden, so later code only has to switch
 * visibility. No signal is connected and no list is filled here; the start values set below
 * therefore run no handler.
 */
#include "coated/Dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace coated {

namespace {

// Returns the same pointer with its concrete type, so creating, naming and storing a control fit
// in one statement. The object name is what a lookup such as QObject::findChild matches, so it
// must stay in step with the member name.
template <class T>
T* named(T* control, const char* name)
{
    control->setObjectName(name);
    return control;
}

}  // namespace

// Each control has the dialog or one of its group boxes as parent, so Qt deletes it with the
// dialog. The member pointers own nothing.
dlogCoatedSphere::dlogCoatedSphere(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogCoatedSphere");
    setWindowTitle("Coated sphere");
    auto* grid = new QGridLayout(this);
    // One label spans columns 1 to 4, and the spaces inside its text spread the headings. They are
    // not tied to the columns below, so changed column widths need a changed text.
    grid->addWidget(
        new QLabel("     Radius (um)       Material                     RI (real)            RI (imag)", this), 0, 1, 1,
        4);
    // The start radii pass OK's check that the core is smaller than the whole: 7.5 against 10. The
    // second box holds the overall radius, not the coating's thickness, which is 2.5 here.
    txtCoreRadius = named(new QLineEdit("7.5", this), "txtCoreRadius");
    txtCoreRadius->setToolTip("Radius of core");
    txtShellRadius = named(new QLineEdit("10", this), "txtShellRadius");
    txtShellRadius->setToolTip("Overall radius of sphere");
    cboRIcore = named(new QComboBox(this), "cboRIcore");
    cboRIshell = named(new QComboBox(this), "cboRIshell");
    cboRImedium = named(new QComboBox(this), "cboRImedium");
    txtRIcore = named(new QLineEdit("1.5", this), "txtRIcore");
    txtRIcoreImag = named(new QLineEdit("0", this), "txtRIcoreImag");
    txtRIshell = named(new QLineEdit("1.3333", this), "txtRIshell");
    txtRIshellImag = named(new QLineEdit("0", this), "txtRIshellImag");
    txtRImedium = named(new QLineEdit("1", this), "txtRImedium");
    // The text "Label4" is replaced by the material handlers before they show a label.
    lblCoreMaterial = named(new QLabel("Label4", this), "lblCoreMaterial");
    lblShellMaterial = named(new QLabel("Label4", this), "lblShellMaterial");
    lblMediumMaterial = named(new QLabel("Label4", this), "lblMediumMaterial");
    const char* rows[] = {"Core", "Coating", "Medium"};
    // Row 0 holds the headings, hence r + 1: "Core" with r = 0 lands in row 1.
    for (int r = 0; r < 3; ++r) grid->addWidget(new QLabel(rows[r], this), r + 1, 0);
    grid->addWidget(txtCoreRadius, 1, 1);
    grid->addWidget(cboRIcore, 1, 2);
    grid->addWidget(txtRIcore, 1, 3);
    grid->addWidget(txtRIcoreImag, 1, 4);
    grid->addWidget(lblCoreMaterial, 1, 5);
    grid->addWidget(txtShellRadius, 2, 1);
    grid->addWidget(cboRIshell, 2, 2);
    grid->addWidget(txtRIshell, 2, 3);
    grid->addWidget(txtRIshellImag, 2, 4);
    grid->addWidget(lblShellMaterial, 2, 5);
    // The medium has neither a radius nor an imaginary index box, so columns 1 and 4 of row 3 stay
    // empty.
    grid->addWidget(cboRImedium, 3, 2);
    grid->addWidget(txtRImedium, 3, 3);
    grid->addWidget(lblMediumMaterial, 3, 5);
    for (QLabel* l : {lblCoreMaterial, lblShellMaterial, lblMediumMaterial}) l->hide();

    chkThinFilm = named(new QCheckBox("Thin film correction for RI?", this), "chkThinFilm");
    // Ticked while hidden: the setting is on from the start, although the user first sees it after
    // choosing a metal.
    chkThinFilm->setChecked(true);
    chkThinFilm->hide();
    grid->addWidget(chkThinFilm, 4, 1, 1, 3);
    chkDebye = named(new QCheckBox("Debye?", this), "chkDebye");
    grid->addWidget(chkDebye, 4, 4);

    // Ray paths.
    Frame2 = named(new QGroupBox("Ray paths", this), "Frame2");
    // The controls below are children of Frame2, so hiding or showing the frame takes them along,
    // while each keeps its own hidden state.
    auto* rp = new QGridLayout(Frame2);
    cboRAB = named(new QComboBox(Frame2), "cboRAB");
    txtDegen = named(new QLineEdit("1", Frame2), "txtDegen");
    // Disabled because the value is derived from the chosen path; the handlers write it, the user
    // only reads it.
    txtDegen->setEnabled(false);
    chkDegeneracy = named(new QCheckBox("Degeneracy?", Frame2), "chkDegeneracy");
    chkDegeneracy->setChecked(true);
    chkDegeneracy->hide();
    chkMult = named(new QCheckBox("Mult?", Frame2), "chkMult");
    cboMin = named(new QComboBox(Frame2), "cboMin");
    cboMax = named(new QComboBox(Frame2), "cboMax");
    // Hidden to match "Mult?", which starts unticked.
    cboMin->hide();
    cboMax->hide();
    optRAB = named(new QRadioButton("N, A, B", Frame2), "optRAB");
    // This option is never clicked by the user; pathBoxClicked checks it when a path box changes.
    optRAB->hide();
    cboR = named(new QComboBox(Frame2), "cboR");
    cboA = named(new QComboBox(Frame2), "cboA");
    cboB = named(new QComboBox(Frame2), "cboB");
    optPQ = named(new QRadioButton("P and Q", Frame2), "optPQ");
    cboP = named(new QComboBox(Frame2), "cboP");
    cboQ = named(new QComboBox(Frame2), "cboQ");
    optPQR = named(new QRadioButton("p q  r", Frame2), "optPQR");
    cboRays = named(new QComboBox(Frame2), "cboRays");
    cboRays->setEditable(true);
    cboRAB->setToolTip("Use this drop-down box to select the ray path");
    rp->addWidget(cboRAB, 0, 0);
    rp->addWidget(txtDegen, 0, 1);
    rp->addWidget(chkDegeneracy, 0, 2);
    rp->addWidget(chkMult, 0, 3);
    rp->addWidget(cboMin, 0, 4);
    rp->addWidget(cboMax, 0, 5);
    rp->addWidget(optRAB, 1, 0);
    rp->addWidget(cboR, 1, 1);
    rp->addWidget(cboA, 1, 2);
    rp->addWidget(cboB, 1, 3);
    rp->addWidget(optPQ, 2, 0);
    rp->addWidget(cboP, 2, 1);
    rp->addWidget(cboQ, 2, 2);
    rp->addWidget(optPQR, 3, 0);
    rp->addWidget(cboRays, 3, 1);
    // The group makes the three options exclusive, so checking one from code also unchecks the
    // other two.
    auto* paths = new QButtonGroup(Frame2);
    for (QRadioButton* b : {optRAB, optPQ, optPQR}) paths->addButton(b);
    optRAB->setChecked(true);
    Frame2->hide();
    grid->addWidget(Frame2, 5, 0, 1, 6);

    // Recursion type (expert mode).
    Frame1 = named(new QGroupBox("Recursion type", this), "Frame1");
    auto* rt = new QHBoxLayout(Frame1);
    optCoatMie = named(new QRadioButton("Upwards", Frame1), "optCoatMie");
    optCoatMie2 = named(new QRadioButton("Downwards", Frame1), "optCoatMie2");
    optAuto = named(new QRadioButton("Automatic", Frame1), "optAuto");
    for (QRadioButton* b : {optCoatMie, optCoatMie2, optAuto}) rt->addWidget(b);
    // Radio buttons with the same parent are exclusive in Qt, so this frame and Frame3 need no
    // button group and do not disturb each other.
    optAuto->setChecked(true);
    Frame1->hide();
    grid->addWidget(Frame1, 6, 0, 1, 6);

    // Variation of radius.
    Frame3 = named(new QGroupBox("Variation of radius", this), "Frame3");
    auto* vr = new QVBoxLayout(Frame3);
    optFixedCore = named(new QRadioButton("Fixed core, variable coating", Frame3), "optFixedCore");
    optFixedRatio = named(new QRadioButton("Fixed ratio of core/coating", Frame3), "optFixedRatio");
    optFixedShell = named(new QRadioButton("Variable core, fixed coating", Frame3), "optFixedShell");
    for (QRadioButton* b : {optFixedCore, optFixedRatio, optFixedShell}) vr->addWidget(b);
    optFixedRatio->setChecked(true);
    Frame3->hide();
    grid->addWidget(Frame3, 7, 0, 1, 6);

    // Frame6 and the five boxes below are in no layout. They can hold text while hidden, but if
    // shown they would sit in the dialog's top left corner over other controls.
    Frame6 = named(new QGroupBox(this), "Frame6");
    Frame6->hide();
    // Boxes other readers of the dialog look up by name.
    txtF9_max = named(new QLineEdit(this), "txtF9_max");
    txtF9_min = named(new QLineEdit(this), "txtF9_min");
    txtF9_step = named(new QLineEdit(this), "txtF9_step");
    txtLambda = named(new QLineEdit(this), "txtLambda");
    txtRefractMedium = named(new QLineEdit(this), "txtRefractMedium");
    for (QLineEdit* e : {txtF9_max, txtF9_min, txtF9_step, txtLambda, txtRefractMedium}) e->hide();

    OKButton = named(new QPushButton("OK", this), "OKButton");
    CancelButton = named(new QPushButton("Cancel", this), "CancelButton");
    OKButton->setDefault(true);
    grid->addWidget(OKButton, 8, 4);
    grid->addWidget(CancelButton, 8, 5);
}

// Call once per DialogSet: a second call overwrites the pointer while the first dialog lives on. A
// non-null parent owns the dialog and deletes it.
void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogCoatedSphere = new coated::dlogCoatedSphere(parent);
    s.dlogCoatedSphere->hide();
}

}  // namespace coated
