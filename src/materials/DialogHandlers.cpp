// The handlers of the material dialogs: water, air, user-defined tables, the "Complex" choices
// of the water tables, and the dielectric functions.
#include "materials/Materials.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "materials/Window.h"
#include "materials/relative_index.h"
#include "materials/text_rules.h"
#include "platform/Colour.h"

namespace materials {

using namespace ui;

namespace {

// The density box follows the temperature box; a temperature outside 0 to 100 turns the box
// red (and OK is refused until it is valid again).
void temperatureChanged(QLineEdit* temp, QLineEdit* density)
{
    const double T = LeadingNumber(s(temp->text()));
    // White comes first so that a corrected temperature clears the red left by an earlier refused
    // one.
    app::SetBackColor(temp, platform::vbWhite);
    if (const auto m = WaterTemperatureError(T)) {
        app::SetBackColor(temp, platform::vbRed);
        Say(q(m->text), q(m->title));
        // On a refused temperature the density box keeps the value of the last accepted one.
        return;
    }
    // The model takes the density in single precision: the box shows the digits it uses.
    density->setText(q(ShortestTextSingle(static_cast<float>(KellDensity(T)))));
}

// False (the dialog stays open, the focus in the box) while the temperature is refused.
bool temperatureAccepted(QLineEdit* temp)
{
    // The background colour is the only record of a refused temperature, written by
    // temperatureChanged. Recolouring the box elsewhere would change whether OK is accepted.
    if (app::BackColorOf(temp) == platform::vbRed) {
        temp->setFocus();
        return false;
    }
    return true;
}

QString iapwsSetting(QLineEdit* temp) { return "IAPWS " + q(ShortestText(LeadingNumber(s(temp->text())))) + "C"; }

// Evaluates the index again through txtLambda_change after a water setting has changed.
void refreshWhite(app::MainWindow& w)
{
    app::SetBackColor(w.txtLambda, platform::vbWhite);
    txtLambda_change(w);
    // White once more, so that a colour put on the box during the evaluation does not remain.
    app::SetBackColor(w.txtLambda, platform::vbWhite);
}

// done() sets the result that showChoiceDialog reads and hides the dialog, but it does not leave
// the calling handler: the statements after it still run.
void accept(QDialog* d) { d->done(QDialog::Accepted); }

}  // namespace

// ---- Water --------------------------------------------------------------------------------

void dlogTemp_txtTemp_Change(app::MainWindow& w) { temperatureChanged(w.dlogTemp->txtTemp, w.dlogTemp->txtDensity); }
void dlogTemp2_txtTemp_Change(app::MainWindow& w) { temperatureChanged(w.dlogTemp2->txtTemp, w.dlogTemp2->txtDensity); }

// Keeps the Segelstein box in step with this one at each click. The other direction is copied when
// the Segelstein dialog is left with OK.
void dlogTemp_chkRI_Complex_Click(app::MainWindow& w)
{
    w.dlogSegelstein->chkRI_Complex->setChecked(w.dlogTemp->chkRI_Complex->isChecked());
}

// A refused temperature ends the handler before anything changes. After that the Complex choice is
// passed on, the captions are written and the index is evaluated, in that order. When the dialog
// was opened by mnuRI_IAPWS_Click, that function writes the sphere label again afterwards, with
// Complex or Real added.
void dlogTemp_OKButton_Click(app::MainWindow& w)
{
    auto* d = w.dlogTemp;
    if (!temperatureAccepted(d->txtTemp)) return;
    accept(d);
    QString C = iapwsSetting(d->txtTemp);
    if (d->chkRI_Complex->isChecked()) {
        C += " Complex";
        w.dlogSegelstein->chkRI_Complex->setChecked(true);
    } else {
        w.dlogSegelstein->chkRI_Complex->setChecked(false);
        setText(w.txtRefractImag, "0");
    }
    // The texts change only while this item is the marked one, so OK cannot put a water caption on
    // another material.
    if (on(w.mnuRI_IAPWS)) {
        w.lblSphere->setText("Sphere: Water (" + C + ")");
        w.mnuRI_IAPWS->setText(C);
    }
    refreshWhite(w);
}

// The medium's counterpart: it has no Complex choice, so neither the caption nor the other
// dialogs' check boxes are involved.
void dlogTemp2_OKButton_Click(app::MainWindow& w)
{
    auto* d = w.dlogTemp2;
    if (!temperatureAccepted(d->txtTemp)) return;
    accept(d);
    const QString C = iapwsSetting(d->txtTemp);
    if (on(w.mnuRI_IAPWS2)) {
        w.lblRI_Medium->setText("Medium: Water (" + C + ")");
        w.mnuRI_IAPWS2->setText("Water " + C);
    }
    refreshWhite(w);
}

// ---- Air ------------------------------------------------------------------------------------

void dlogAir_txtAirTemp_Change(app::MainWindow& w) { txtLambda_change(w); }

// One air dialog serves both sphere and medium, and both Air items can be marked at once, so each
// side is tested on its own. The menu items keep this short text, while the menu handlers replace
// the label by one that also gives the pressure.
void dlogAir_OKButton_Click(app::MainWindow& w)
{
    accept(w.dlogAir);
    const QString C = "Air " + w.dlogAir->txtAirTemp->text() + "C";
    if (on(w.mnuRI_Air1)) {
        w.lblSphere->setText("Sphere: " + C);
        w.mnuRI_Air1->setText(C);
    }
    if (on(w.mnuRI_Air2)) {
        w.lblRI_Medium->setText("Medium: " + C);
        w.mnuRI_Air2->setText(C);
    }
    txtLambda_change(w);
}

// ---- User-defined tables ------------------------------------------------------------------

namespace {
// A template because the two table dialogs share member names but no base class that holds them.
// The material box is passed in since its name differs between the dialogs.
template <class D>
void resetUserTable(D* d, QLineEdit* material)
{
    material->setText("Glass");
    d->txtRI_lambda1_1->setText("0.43584");
    d->txtRI_lambda1_2->setText("0.47998");
    d->txtRI_lambda1_3->setText("0.58756");
    d->txtRI_lambda1_4->setText("0.70652");
    d->txtRI_1_1->setText("1.5301");
    d->txtRI_1_2->setText("1.5258");
    d->txtRI_1_3->setText("1.5192");
    d->txtRI_1_4->setText("1.515");
}
}  // namespace

void dlogRI_User1_OKButton_Click(app::MainWindow& w)
{
    accept(w.dlogRI_User1);
    txtLambda_change(w);
    app::SetBackColor(w.txtLambda, platform::vbWhite);
    w.lblSphere->setText("Sphere: " + w.dlogRI_User1->txtMaterial1->text());
}

// Writes the start table, then rejects. When the dialog was opened by mnuRI_User1_Click, that
// function sees the rejection and puts back the texts saved before opening, so the earlier entries
// win over this reset.
void dlogRI_User1_CancelButton_Click(app::MainWindow& w)
{
    resetUserTable(w.dlogRI_User1, w.dlogRI_User1->txtMaterial1);
    w.dlogRI_User1->done(QDialog::Rejected);
}

void dlogRI_User2_OKButton_Click(app::MainWindow& w)
{
    accept(w.dlogRI_User2);
    txtLambda_change(w);
    app::SetBackColor(w.txtLambda, platform::vbWhite);
    w.lblRI_Medium->setText("Medium: " + w.dlogRI_User2->txtMaterial2->text());
}

void dlogRI_User2_cmdCancel_Click(app::MainWindow& w)
{
    resetUserTable(w.dlogRI_User2, w.dlogRI_User2->txtMaterial2);
    w.dlogRI_User2->done(QDialog::Rejected);
}

// ---- Segelstein and Ray ---------------------------------------------------------------------

void dlogSegelstein_chkRI_Complex_Click(app::MainWindow& w) { w.dlogSegelstein->OKButton->setDefault(true); }
void dlogRay_chkRI_Complex_Click(app::MainWindow& w) { w.dlogRay->OKButton->setDefault(true); }

// The choice is copied to dlogTemp because mnuRI_Segelstein_Click and mnuRI_Ray_Click read the
// Complex setting from there, not from their own dialogs.
void dlogSegelstein_OKButton_Click(app::MainWindow& w)
{
    const bool complex = w.dlogSegelstein->chkRI_Complex->isChecked();
    w.dlogTemp->chkRI_Complex->setChecked(complex);
    if (complex) {
        if (on(w.mnuRI_Segelstein)) w.lblSphere->setText("Sphere: Water (Segelstein Complex)");
        if (on(w.mnuRI_Segelstein2)) w.lblRI_Medium->setText("Medium: Water (Segelstein Complex)");
    } else {
        if (on(w.mnuRI_Segelstein)) {
            w.lblSphere->setText("Sphere: Water (Segelstein)");
            w.mnuRI_Segelstein->setText("Segelstein");
        }
        if (on(w.mnuRI_Segelstein2)) {
            w.lblRI_Medium->setText("Medium: Water (Segelstein)");
            w.mnuRI_Segelstein2->setText("Segelstein");
        }
    }
    accept(w.dlogSegelstein);
}

void dlogRay_OKButton_Click(app::MainWindow& w)
{
    const bool complex = w.dlogRay->chkRI_Complex->isChecked();
    w.dlogTemp->chkRI_Complex->setChecked(complex);
    w.lblSphere->setText(complex ? "Sphere: Water (Ray Complex)" : "Sphere: Water (Ray)");
    accept(w.dlogRay);
}

// ---- Dielectric functions -------------------------------------------------------------------

void dlogDielectric_OKButton_Click(app::MainWindow& w)
{
    accept(w.dlogDielectric);
    if (on(w.mnuRI_Perm1)) {
        // Named before the evaluation, so that no caption names the earlier material even
        // where the evaluation is skipped.
        w.Sphere = kSphereDielectricName;
        w.lblSphere->setText("Sphere: Fixed dielectric function");
    }
    // RefRel is called here for what it leaves on the window, such as SphereRIReal and
    // SphereRIImag, so its return value is not used. It runs whether or not the item is marked.
    RefRel(w, LeadingNumber(s(w.txtLambda->text())));
}

void dlogDielectric2_OKButton_Click(app::MainWindow& w)
{
    accept(w.dlogDielectric2);
    if (on(w.mnuRI_Perm2)) {
        // Name and caption precede the evaluation for the same reason as on the sphere side.
        w.Medium = kMediumDielectricName;
        w.lblRI_Medium->setText("Medium: Fixed dielectric function");
    }
    RefRel(w, LeadingNumber(s(w.txtLambda->text())));
}

}  // namespace materials
