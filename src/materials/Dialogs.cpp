// The material dialogs: their controls, captions and start texts.
#include "materials/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace materials {

namespace {

// The text is set before the pointer is handed out, so no change handler can be connected yet and
// the start text triggers none.
QLineEdit* box(QWidget* parent, const char* name, const QString& text)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setText(text);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and a focused one would
    // then take the Enter key. With this off, Enter goes to the button on which the constructor
    // calls setDefault(true).
    b->setAutoDefault(false);
    return b;
}

// As with box(), the initial state is set before any handler can be connected to it.
QCheckBox* check(QWidget* parent, const char* name, const QString& caption, bool on)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setChecked(on);
    return c;
}

// A fixed-size tool dialog without minimise or maximise buttons.
void frame(QDialog* d, const char* name, const QString& title)
{
    d->setObjectName(name);
    d->setWindowTitle(title);
    // setWindowFlags replaces the whole set of flags, so each wanted hint has to be named.
    // Qt::Dialog keeps the dialog a window of its own although it has a parent.
    d->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

}  // namespace

// The start values are 5 degrees and 101325 Pa, which is one standard atmosphere. Both are kept as
// text and parsed where they are used. A row added without a label spans both columns of the form.
dlogAir::dlogAir(QWidget* parent) : QDialog(parent)
{
    frame(this, "dlogAir", "Air");
    auto* form = new QFormLayout(this);
    txtAirTemp = box(this, "txtAirTemp", "5");
    txtAirPressure = box(this, "txtAirPressure", "101325");
    OKButton = button(this, "OKButton", "OK");
    OKButton->setDefault(true);
    form->addRow("Temperature (C)", txtAirTemp);
    form->addRow("Pressure (Pa)", txtAirPressure);
    form->addRow(OKButton);
}

dlogDielectric::dlogDielectric(QWidget* parent) : QDialog(parent)
{
    frame(this, "dlogDielectric", "Dielectric function for sphere");
    auto* form = new QFormLayout(this);
    form->addRow(new QLabel("Complex dielectric function", this));
    // For a complex index n + ik the dielectric function is its square, with real part n*n - k*k
    // and imaginary part 2nk. The start values therefore correspond to n of about 1.33257 and k of
    // about 1.76E-08.
    txtDFreal = box(this, "txtDFreal", "1.775744");
    txtDFimag = box(this, "txtDFimag", "4.6906E-08");
    OKButton = button(this, "OKButton", "OK");
    OKButton->setDefault(true);
    form->addRow("Real", txtDFreal);
    form->addRow("Imaginary", txtDFimag);
    form->addRow(OKButton);
}

// Takes a real part alone, so the medium is entered without absorption. The start value 1
// corresponds to a refractive index of 1.
dlogDielectric2::dlogDielectric2(QWidget* parent) : QDialog(parent)
{
    frame(this, "dlogDielectric2", "Dielectric function for surrounding medium");
    auto* form = new QFormLayout(this);
    form->addRow(new QLabel("Real part of dielectric function", this));
    txtDFreal2 = box(this, "txtDFreal2", "1");
    OKButton = button(this, "OKButton", "OK");
    OKButton->setDefault(true);
    form->addRow(txtDFreal2);
    form->addRow(OKButton);
}

// Builds a grid of six rows: the material in row 0, the three B and C pairs in rows 1 to 3, the
// wavelength range in row 4 and the buttons in row 5. The start constants belong to the material
// name put in the combo box, so the name and the six numbers have to be changed together.
dlogRI_Formula::dlogRI_Formula(QWidget* parent) : QDialog(parent)
{
    frame(this, "dlogRI_Formula", "Constants for Sellmeier equation");
    auto* grid = new QGridLayout(this);
    cboMaterial = new QComboBox(this);
    cboMaterial->setObjectName("cboMaterial");
    // Must precede setEditText, which has no effect on a combo box that is not editable.
    cboMaterial->setEditable(true);
    // Without NoInsert, pressing Enter in the box would add the typed name to the list. Here the
    // list does not grow by typing.
    cboMaterial->setInsertPolicy(QComboBox::NoInsert);
    cboMaterial->setEditText("Schott BK7");
    grid->addWidget(new QLabel("Material", this), 0, 0);
    grid->addWidget(cboMaterial, 0, 1, 1, 3);
    txtB1 = box(this, "txtB1", "1.03961212E+00");
    txtB2 = box(this, "txtB2", "2.31792344E-01");
    txtB3 = box(this, "txtB3", "1.01046945E+00");
    txtC1 = box(this, "txtC1", "6.00069867E-03");
    txtC2 = box(this, "txtC2", "2.00179144E-02");
    txtC3 = box(this, "txtC3", "1.03560653E+02");
    // Both arrays are in index order, so one loop can place a pair per row: i = 0 puts B1 in
    // column 1 and C1 in column 3 of row 1, below the material row.
    QLineEdit* bs[] = {txtB1, txtB2, txtB3};
    QLineEdit* cs[] = {txtC1, txtC2, txtC3};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QString("B%1").arg(i + 1), this), i + 1, 0);
        grid->addWidget(bs[i], i + 1, 1);
        grid->addWidget(new QLabel(QString("C%1").arg(i + 1), this), i + 1, 2);
        grid->addWidget(cs[i], i + 1, 3);
    }
    Frame1 = new QGroupBox("Wavelength range", this);
    Frame1->setObjectName("Frame1");
    Frame1->setToolTip("Click to enable this feature");
    auto* fl = new QGridLayout(Frame1);
    Label8 = new QLabel("Minimum", Frame1);
    Label8->setObjectName("Label8");
    Label9 = new QLabel("Maximum", Frame1);
    Label9->setObjectName("Label9");
    txtLambdaMin = box(Frame1, "txtLambdaMin", "0");
    txtLambdaMax = box(Frame1, "txtLambdaMax", "0");
    chkIgnore = check(Frame1, "chkIgnore", "Ignore warnings?", false);
    fl->addWidget(Label8, 0, 0);
    fl->addWidget(txtLambdaMin, 0, 1);
    fl->addWidget(Label9, 1, 0);
    fl->addWidget(txtLambdaMax, 1, 1);
    fl->addWidget(chkIgnore, 2, 0, 1, 2);
    // The five controls are disabled one by one and the group box itself is left enabled. A
    // disabled Qt widget receives no mouse clicks, and the tool tip asks the user to click this
    // frame.
    for (QWidget* c :
         {static_cast<QWidget*>(Label8), static_cast<QWidget*>(Label9), static_cast<QWidget*>(txtLambdaMin),
          static_cast<QWidget*>(txtLambdaMax), static_cast<QWidget*>(chkIgnore)})
        c->setEnabled(false);
    grid->addWidget(Frame1, 4, 0, 1, 4);
    cmdSave = button(this, "cmdSave", "Add item");
    cmdSave->setEnabled(false);
    cmdRemove = button(this, "cmdRemove", "Remove item");
    cmdRestore = button(this, "cmdRestore", "Restore");
    OKButton = button(this, "OKButton", "OK");
    OKButton->setDefault(true);
    // Created without a parent; addLayout below hands it over to the grid, which then owns it.
    auto* row = new QHBoxLayout;
    row->addWidget(cmdSave);
    row->addWidget(cmdRemove);
    row->addWidget(cmdRestore);
    row->addWidget(OKButton);
    grid->addLayout(row, 5, 0, 1, 4);
}

namespace {

// Lays out the part common to both table dialogs and installs the grid as the dialog's layout. D
// needs the eight members named here, and the first and fourth index texts are parameters because
// the two dialogs start with different ones. Rows 0 to 5 are taken, so callers go on at row 6.
template <class D>
void userTable(D* d, const QString& first, const QString& fourth)
{
    auto* grid = new QGridLayout(d);
    grid->addWidget(new QLabel("Enter refractive index of medium at 4 different wavelengths", d), 0, 0, 1, 2);
    grid->addWidget(new QLabel("Wavelength (um)", d), 1, 0);
    grid->addWidget(new QLabel("Refractive index", d), 1, 1);
    d->txtRI_lambda1_1 = box(d, "txtRI_lambda1_1", "0.43584");
    d->txtRI_lambda1_2 = box(d, "txtRI_lambda1_2", "0.47998");
    d->txtRI_lambda1_3 = box(d, "txtRI_lambda1_3", "0.58756");
    d->txtRI_lambda1_4 = box(d, "txtRI_lambda1_4", "0.70652");
    d->txtRI_1_1 = box(d, "txtRI_1_1", first);
    d->txtRI_1_2 = box(d, "txtRI_1_2", "1.5258");
    d->txtRI_1_3 = box(d, "txtRI_1_3", "1.5192");
    d->txtRI_1_4 = box(d, "txtRI_1_4", fourth);
    QLineEdit* l[] = {d->txtRI_lambda1_1, d->txtRI_lambda1_2, d->txtRI_lambda1_3, d->txtRI_lambda1_4};
    QLineEdit* n[] = {d->txtRI_1_1, d->txtRI_1_2, d->txtRI_1_3, d->txtRI_1_4};
    // Rows 0 and 1 hold the instruction and the headings, so the first pair (0.43584) lands in row
    // 2 and the fourth (0.70652) in row 5.
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(l[i], i + 2, 0);
        grid->addWidget(n[i], i + 2, 1);
    }
}

}  // namespace

dlogRI_User1::dlogRI_User1(QWidget* parent) : QDialog(parent)
{
    frame(this, "dlogRI_User1", "User-defined sphere");
    userTable(this, "1.5301", "1.5150");
    // The cast relies on userTable having run first: before that call layout() returns null, and a
    // different layout type there would make the cast invalid.
    auto* grid = static_cast<QGridLayout*>(layout());
    txtMaterial1 = box(this, "txtMaterial1", "Glass");
    txtMaterial1->setToolTip("Insert name of medium");
    grid->addWidget(txtMaterial1, 6, 0, 1, 2);
    OKButton = button(this, "OKButton", "OK");
    OKButton->setDefault(true);
    CancelButton = button(this, "CancelButton", "Cancel");
    grid->addWidget(OKButton, 7, 0);
    grid->addWidget(CancelButton, 7, 1);
}

// The table boxes have the same member names as in dlogRI_User1, which the templates over both
// dialogs need. The material box and the cancel button are named differently.
dlogRI_User2::dlogRI_User2(QWidget* parent) : QDialog(parent)
{
    frame(this, "dlogRI_User2", "User-defined medium");
    userTable(this, " 1.5301", "1.5140");
    auto* grid = static_cast<QGridLayout*>(layout());
    txtMaterial2 = box(this, "txtMaterial2", "Glass");
    txtMaterial2->setToolTip("Insert name of medium");
    grid->addWidget(txtMaterial2, 6, 0, 1, 2);
    OKButton = button(this, "OKButton", "OK");
    OKButton->setDefault(true);
    cmdCancel = button(this, "cmdCancel", "Cancel");
    grid->addWidget(OKButton, 7, 0);
    grid->addWidget(cmdCancel, 7, 1);
}

// On OK the state of the check box is copied to dlogTemp, where the menu handler reads it.
dlogRay::dlogRay(QWidget* parent) : QDialog(parent)
{
    frame(this, "dlogRay", "Water: Refractive index");
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel("Ray's data will be used to calculate the refractive index of water", this));
    chkRI_Complex = check(this, "chkRI_Complex", "Complex values of refractive index?", false);
    OKButton = button(this, "OKButton", "OK");
    OKButton->setDefault(true);
    v->addWidget(chkRI_Complex);
    v->addWidget(OKButton);
}

dlogSegelstein::dlogSegelstein(QWidget* parent) : QDialog(parent)
{
    frame(this, "dlogSegelstein", "Water: refractive index");
    auto* v = new QVBoxLayout(this);
    // This label explains the dialog's data source. It is separate from the main window's label of
    // the same name, which shows the chosen material.
    lblSphere = new QLabel("Segelstein's data will be used to calculate the refractive index of water", this);
    lblSphere->setObjectName("lblSphere");
    chkRI_Complex = check(this, "chkRI_Complex", "Complex values of refractive index?", false);
    OKButton = button(this, "OKButton", "OK");
    OKButton->setDefault(true);
    v->addWidget(lblSphere);
    v->addWidget(chkRI_Complex);
    v->addWidget(OKButton);
}

dlogTemp::dlogTemp(QWidget* parent) : QDialog(parent)
{
    frame(this, "dlogTemp", "Water properties");
    auto* form = new QFormLayout(this);
    txtTemp = box(this, "txtTemp", "5");
    // Matches the start temperature of 5. The box is rewritten by temperatureChanged, which runs
    // on a change of the temperature and not at construction.
    txtDensity = box(this, "txtDensity", "0.9999638");
    chkRI_Complex = check(this, "chkRI_Complex", "Complex values of refractive index?", true);
    txtRefractImag = box(this, "txtRefractImag", QString());
    // The box belongs to the dialog but is in no layout row. Without the explicit hide it would
    // appear at the dialog's top left corner when the dialog is shown.
    txtRefractImag->hide();
    OKButton = button(this, "OKButton", "OK");
    OKButton->setDefault(true);
    form->addRow("Temperature (deg C)", txtTemp);
    form->addRow("Density (kg/m3)", txtDensity);
    form->addRow(chkRI_Complex);
    form->addRow(OKButton);
}

// Has a temperature and density pair of its own, so sphere and medium water can be at different
// temperatures.
dlogTemp2::dlogTemp2(QWidget* parent) : QDialog(parent)
{
    frame(this, "dlogTemp2", "Water (medium)");
    auto* form = new QFormLayout(this);
    lblRI_Medium = new QLabel(this);
    lblRI_Medium->setObjectName("lblRI_Medium");
    // In no layout row either, and hidden for the same reason as the extra box in dlogTemp.
    lblRI_Medium->hide();
    txtTemp = box(this, "txtTemp", "5");
    txtDensity = box(this, "txtDensity", "0.9999638");
    OKButton = button(this, "OKButton", "OK");
    OKButton->setDefault(true);
    form->addRow("Temperature (deg C)", txtTemp);
    form->addRow("Density (kg/m3)", txtDensity);
    form->addRow(OKButton);
}

// Call it once per DialogSet. The parent owns the dialogs, and a second call would replace the
// pointers while the earlier dialogs, with the values typed into them, live on under the parent.
void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogAir = new materials::dlogAir(parent);
    s.dlogAir->hide();
    s.dlogDielectric = new materials::dlogDielectric(parent);
    s.dlogDielectric->hide();
    s.dlogDielectric2 = new materials::dlogDielectric2(parent);
    s.dlogDielectric2->hide();
    s.dlogRI_Formula = new materials::dlogRI_Formula(parent);
    s.dlogRI_Formula->hide();
    s.dlogRI_User1 = new materials::dlogRI_User1(parent);
    s.dlogRI_User1->hide();
    s.dlogRI_User2 = new materials::dlogRI_User2(parent);
    s.dlogRI_User2->hide();
    s.dlogRay = new materials::dlogRay(parent);
    s.dlogRay->hide();
    s.dlogSegelstein = new materials::dlogSegelstein(parent);
    s.dlogSegelstein->hide();
    s.dlogTemp = new materials::dlogTemp(parent);
    s.dlogTemp->hide();
    s.dlogTemp2 = new materials::dlogTemp2(parent);
    s.dlogTemp2->hide();
}

}  // namespace materials
