// The material menus of the main window, the index boxes of the light frame and the
// wavelength box's change handler.
#include "materials/Materials.h"

#include "app/Inputs.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <climits>
#include <cmath>
#include <vector>

#include "app/MainWindow.h"
#include "app/Undo.h"
#include "app/Widgets.h"
#include "colour/Colour.h"
#include "materials/Internal.h"
#include "materials/Window.h"
#include "materials/relative_index.h"
#include "materials/text_rules.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "selection/Selection.h"

namespace materials {

using namespace ui;

namespace ui {

// The common last step of a material choice. The item must already be marked, because the
// evaluation goes by the marks. The box is whitened again afterwards to drop a colour set during
// the evaluation.
void refresh(app::MainWindow& w)
{
    txtLambda_change(w);
    app::SetBackColor(w.txtLambda, platform::vbWhite);
}

}  // namespace ui

// The items of which one at a time is meant to be marked for the sphere. ClearMenuRI and
// saveSphereChoice both work from this list, so an item left out would stay checked beside a new
// choice and would not be saved.
std::vector<QAction*> sphereGroup(const app::MainWindow& w)
{
    return {w.mnuRI_IAPWS,  w.mnuRI_Segelstein, w.mnuRI_Ray,   w.mnuRI_KayeLaby, w.mnuRI_Au,
            w.mnuRI_Ag,     w.mnuRI_Cu,         w.mnuRI_TiO2,  w.mnuRI_Air1,     w.mnuRI_Vacuum1,
            w.mnuRI_Fixed1, w.mnuRI_Perm1,      w.mnuRI_User1, w.mnuRI_Formula,  w.mnuRI_File1};
}

// The corresponding list for the medium, used by ClearMenuRI2 and saveMediumChoice in the same
// way.
std::vector<QAction*> mediumGroup(const app::MainWindow& w)
{
    return {w.mnuRI_Vacuum2, w.mnuRI_Air2,  w.mnuRI_IAPWS2, w.mnuRI_Segelstein2,
            w.mnuRI_Fixed2,  w.mnuRI_Perm2, w.mnuRI_User2,  w.mnuRI_File2};
}

// Takes a snapshot of mark, caption, colour and name, but not of the index values. With no item
// marked, c.item keeps its default; were several marked, the last in the list would win.
MaterialChoice saveSphereChoice(const app::MainWindow& w)
{
    MaterialChoice c;
    for (QAction* a : sphereGroup(w))
        if (on(a)) c.item = a;
    c.caption = w.lblSphere->text();
    c.colour = ForeColorOf(w.lblSphere);
    c.name = w.Sphere;
    return c;
}

MaterialChoice saveMediumChoice(const app::MainWindow& w)
{
    MaterialChoice c;
    for (QAction* a : mediumGroup(w))
        if (on(a)) c.item = a;
    c.caption = w.lblRI_Medium->text();
    c.colour = ForeColorOf(w.lblRI_Medium);
    c.name = w.Medium;
    return c;
}

// Clearing comes first because it also turns the label black, so the saved colour has to be set
// after it. The index is not evaluated here; a caller that needs it must do that itself.
void restoreSphereChoice(app::MainWindow& w, const MaterialChoice& c)
{
    ClearMenuRI(w);
    mark(c.item);
    w.lblSphere->setText(c.caption);
    SetForeColor(w.lblSphere, c.colour);
    w.Sphere = c.name;
}

void restoreMediumChoice(app::MainWindow& w, const MaterialChoice& c)
{
    ClearMenuRI2(w);
    mark(c.item);
    w.lblRI_Medium->setText(c.caption);
    SetForeColor(w.lblRI_Medium, c.colour);
    w.Medium = c.name;
}

bool IndexTakesRadius(const app::MainWindow& w) { return on(w.mnuRI_Au) || on(w.mnuRI_Ag) || on(w.mnuRI_Cu); }

// Remembers the material that a Fixed item, or the item given as instead, is about to replace.
// Call it before the replacement is marked, since an already marked replacement makes it return.
// With gold chosen and no instead given, it keeps gold with replacedBy set to mnuRI_Fixed1.
void KeepChoiceBeforeFixed(app::MainWindow& w, bool sphere, QAction* instead)
{
    if (!instead) instead = sphere ? w.mnuRI_Fixed1 : w.mnuRI_Fixed2;
    MaterialChoice& kept = sphere ? w.SphereBeforeFixed : w.MediumBeforeFixed;
    // A choice already kept is not overwritten, so repeated calls still lead back to the first
    // material.
    if (w.LoadingFile != 0 || kept.item || on(instead)) return;
    kept = sphere ? saveSphereChoice(w) : saveMediumChoice(w);
    kept.replacedBy = instead;
}

// Puts kept materials back and returns true if at least one side came back. The kept choices are
// used up in either case, even when nothing is restored. No index is evaluated here.
bool ChoiceBackAfterFixed(app::MainWindow& w)
{
    // Copies are taken because the originals are emptied on the next lines.
    const MaterialChoice sphere = w.SphereBeforeFixed, medium = w.MediumBeforeFixed;
    ForgetChoiceBeforeFixed(w, true);
    ForgetChoiceBeforeFixed(w, false);
    if (w.LoadingFile != 0) return false;
    bool back = false;
    // The kept choice returns only while its replacement is still the marked item. If the user has
    // picked another material meanwhile, that one stays.
    if (sphere.item && on(sphere.replacedBy)) {
        restoreSphereChoice(w, sphere);
        back = true;
    }
    if (medium.item && on(medium.replacedBy)) {
        restoreMediumChoice(w, medium);
        back = true;
    }
    return back;
}

void ForgetChoiceBeforeFixed(app::MainWindow& w, bool sphere)
{
    (sphere ? w.SphereBeforeFixed : w.MediumBeforeFixed) = {};
}

// Shows in the index boxes what the kept material has at this wavelength, while the Fixed item
// stays chosen. It puts the kept choice back for the length of one evaluation and then returns to
// the present one. With gold kept and Fixed marked, a new wavelength of 0.6 puts gold's index at
// 0.6 in the sphere boxes.
void KeptChoiceAtWavelength(app::MainWindow& w, double lambda)
{
    const bool sphere =
        w.SphereBeforeFixed.item && w.SphereBeforeFixed.replacedBy == w.mnuRI_Fixed1 && on(w.mnuRI_Fixed1);
    const bool medium =
        w.MediumBeforeFixed.item && w.MediumBeforeFixed.replacedBy == w.mnuRI_Fixed2 && on(w.mnuRI_Fixed2);
    // Written as !(lambda > 0) so that NaN is turned away together with zero and negative values;
    // isfinite stops infinity.
    if (w.LoadingFile != 0 || (!sphere && !medium) || !(lambda > 0) || !std::isfinite(lambda)) return;
    if (w.CalcType == run::MethodCoatedSphere || w.CalcType == run::MethodInhomogeneous) return;
    const MaterialChoice nowSphere = saveSphereChoice(w), nowMedium = saveMediumChoice(w);
    // The evaluation shows or hides index boxes for the graph it evaluates for; the graph's
    // set-up has already decided which of them it offers.
    const std::initializer_list<QWidget*> boxes = {w.Label8,         w.Label9,  w.Label10,         w.txtRefractReal,
                                                   w.txtRefractImag, w.Label14, w.txtRefractMedium};
    std::vector<bool> shown;
    // isHidden reports the widget's own flag, whereas isVisible would also be false whenever a
    // parent is not on screen.
    for (QWidget* c : boxes) shown.push_back(!c->isHidden());
    if (sphere) restoreSphereChoice(w, w.SphereBeforeFixed);
    if (medium) restoreMediumChoice(w, w.MediumBeforeFixed);
    // As for a graph at the one wavelength: the graph's own codes may tell the evaluation that
    // the index is varied, and it would evaluate none.
    const int graph = w.GraphType, sub = w.GraphSubType;
    w.GraphType = selection::FamilyAngle;
    w.GraphSubType = selection::angle::Intensity;
    // RefRel writes these four members. They are put back only if the material is refused; after a
    // successful evaluation the new values stay and fill the boxes below.
    const double sphereRe = w.SphereRIReal, sphereIm = w.SphereRIImag, mediumRe = w.MediumRI, relIm = w.RefRelImag;
    bool refused = false;
    RefRel(w, lambda, &refused);
    if (refused) {
        w.SphereRIReal = sphereRe;
        w.SphereRIImag = sphereIm;
        w.MediumRI = mediumRe;
        w.RefRelImag = relIm;
    }
    w.GraphType = graph;
    w.GraphSubType = sub;
    // The present choice returns with its caption, colour and name. This happens on a refusal too,
    // before the early return.
    if (sphere) restoreSphereChoice(w, nowSphere);
    if (medium) restoreMediumChoice(w, nowMedium);
    std::size_t i = 0;
    // Goes through the list in the order in which the flags were recorded, so each flag meets its
    // own widget.
    for (QWidget* c : boxes) c->setVisible(shown[i++]);
    // A material refused at this wavelength (said so) leaves the boxes and the index as they were.
    if (refused) return;
    if (sphere) {
        setText(w.txtRefractReal, q(IndexBoxText(w.SphereRIReal)));
        // An index without absorption is written as a plain 0 and does not pass through
        // IndexBoxText.
        setText(w.txtRefractImag, w.SphereRIImag == 0 ? QString("0") : q(IndexBoxText(w.SphereRIImag)));
    }
    if (medium) setText(w.txtRefractMedium, q(IndexBoxText(w.MediumRI)));
}

bool showChoiceDialog(QDialog* d)
{
    // The dialogs are reused for the whole run. Resetting the result keeps an Accepted from an
    // earlier showing from counting for this one.
    d->setResult(QDialog::Rejected);
    platform::dialogs().ShowModal(d);
    return d->result() == QDialog::Accepted;
}

// Unmarks the whole sphere group and takes away the red that marks a typed index. Caption and name
// stay as they were, so the caller has to set them with the new mark.
void ClearMenuRI(app::MainWindow& w)
{
    for (QAction* a : sphereGroup(w))
        if (a) a->setChecked(false);
    SetForeColor(w.lblSphere, platform::vbBlack);
}

void ClearMenuRI2(app::MainWindow& w)
{
    for (QAction* a : mediumGroup(w))
        if (a) a->setChecked(false);
    SetForeColor(w.lblRI_Medium, platform::vbBlack);
}

namespace {

// True for the value 1 alone. The functions that keep and restore choices stand back for any
// nonzero LoadingFile.
bool loading(const app::MainWindow& w) { return w.LoadingFile == 1; }

void chooseSphere(app::MainWindow& w, QAction* item)
{
    ClearMenuRI(w);
    mark(item);
}

void chooseMedium(app::MainWindow& w, QAction* item)
{
    ClearMenuRI2(w);
    mark(item);
}

// Uses the box texts as they stand: the start values give "Air (5C, 101325 Pa)".
QString airSettings(const app::MainWindow& w)
{
    return "Air (" + w.dlogAir->txtAirTemp->text() + "C, " + w.dlogAir->txtAirPressure->text() + " Pa)";
}

// Graphs on which the light frame's index boxes are shown for a Fixed item.
bool showsFixedBoxes(const app::MainWindow& w)
{
    const int g = w.GraphType, s = w.GraphSubType;
    using namespace selection;
    // A subtype is compared only together with its family, since asymmetry and albedo use the
    // sweep codes and scattered power has its own power codes.
    return g == FamilyAngle || g == FamilyWavelength || g == FamilyEfficiencyVsWavelength ||
           ((g == FamilyAsymmetry || g == FamilyAlbedo) && s == sweep::Wavelength) ||
           (g == FamilyScatteredPower && s == power::Wavelength) || g == FamilyMapAngleVsWavelength;
}

}  // namespace

// ---- Sphere group ------------------------------------------------------------------------

void mnuRI_IAPWS_Click(app::MainWindow& w)
{
    // Constructed before the mark and the name change. After the dialog, dismissed() decides
    // whether the handler goes on to write the new caption.
    const app::UndoOnDismiss undo(w);
    chooseSphere(w, w.mnuRI_IAPWS);
    w.Sphere = "Water";
    // While a file loads no dialog opens, so the evaluation is started here. Otherwise the
    // dialog's OK handler has already done it.
    if (loading(w)) refresh(w);
    else platform::dialogs().ShowModal(w.dlogTemp);
    if (undo.dismissed(w.dlogTemp)) return;
    w.Temperature = float(LeadingNumber(s(w.dlogTemp->txtTemp->text())));
    // With 5 in the box and Complex checked, the label reads "Sphere: Water (IAPWS 5C Complex)".
    // It replaces the shorter text written by the OK handler.
    w.lblSphere->setText("Sphere: Water (IAPWS " + q(ShortestTextSingle(w.Temperature)) +
                         (on(w.dlogTemp->chkRI_Complex) ? "C Complex)" : "C Real)"));
}

void mnuRI_Segelstein_Click(app::MainWindow& w)
{
    const app::UndoOnDismiss undo(w);
    chooseSphere(w, w.mnuRI_Segelstein);
    w.Sphere = "Water";
    if (!loading(w)) platform::dialogs().ShowModal(w.dlogSegelstein);
    if (undo.dismissed(w.dlogSegelstein)) return;
    // The OK handler of this dialog writes captions but evaluates nothing, so the evaluation
    // follows here, for a loading file as well.
    refresh(w);
    // Read from dlogTemp, to which the OK handler has copied the choice made in the Segelstein
    // dialog.
    const bool complex = on(w.dlogTemp->chkRI_Complex);
    w.lblSphere->setText(complex ? "Sphere: Water (Segelstein Complex)" : "Sphere: Water (Segelstein)");
    w.mnuRI_Segelstein->setText(complex ? "Segelstein (Complex)" : "Segelstein");
}

void mnuRI_Ray_Click(app::MainWindow& w)
{
    const app::UndoOnDismiss undo(w);
    chooseSphere(w, w.mnuRI_Ray);
    w.Sphere = "Water";
    if (!loading(w)) platform::dialogs().ShowModal(w.dlogRay);
    if (undo.dismissed(w.dlogRay)) return;
    refresh(w);
    // Taken from dlogTemp for the same reason as in the Segelstein handler.
    const bool complex = on(w.dlogTemp->chkRI_Complex);
    w.lblSphere->setText(complex ? "Sphere: Water (Ray Complex)" : "Sphere: Water (Ray)");
    w.mnuRI_Ray->setText(complex ? "Ray (Complex)" : "Ray");
}

namespace {
// For materials without settings: mark, name, evaluate, then caption. No dialog can be dismissed
// here, so no earlier choice needs saving.
void simpleSphere(app::MainWindow& w, QAction* item, const QString& name, const QString& caption)
{
    chooseSphere(w, item);
    w.Sphere = name;
    refresh(w);
    w.lblSphere->setText(caption);
}
}  // namespace

void mnuRI_KayeLaby_Click(app::MainWindow& w)
{
    simpleSphere(w, w.mnuRI_KayeLaby, "Water", "Sphere: Water (Kaye + Laby)");
}
void mnuRI_Au_Click(app::MainWindow& w) { simpleSphere(w, w.mnuRI_Au, "Gold", "Sphere: Gold"); }
void mnuRI_Ag_Click(app::MainWindow& w) { simpleSphere(w, w.mnuRI_Ag, "Silver", "Sphere: Silver"); }
void mnuRI_Cu_Click(app::MainWindow& w) { simpleSphere(w, w.mnuRI_Cu, "Copper", "Sphere: Copper"); }
void mnuRI_TiO2_Click(app::MainWindow& w) { simpleSphere(w, w.mnuRI_TiO2, "TiO2", "Sphere: TiO2"); }
void mnuRI_Vacuum1_Click(app::MainWindow& w) { simpleSphere(w, w.mnuRI_Vacuum1, "Vacuum", "Sphere: Vacuum"); }

void mnuRI_Air1_Click(app::MainWindow& w)
{
    const app::UndoOnDismiss undo(w);
    chooseSphere(w, w.mnuRI_Air1);
    w.Sphere = "Air";
    if (loading(w)) w.Temperature = float(LeadingNumber(s(w.dlogAir->txtAirTemp->text())));
    else platform::dialogs().ShowModal(w.dlogAir);
    if (undo.dismissed(w.dlogAir)) return;
    // The air dialog's OK handler may have evaluated already, but on a file load no OK handler
    // runs, so this call is needed.
    refresh(w);
    w.lblSphere->setText("Sphere: " + airSettings(w));
}

// Marks the item and shows the boxes without evaluating an index. A coated or inhomogeneous sphere
// keeps its caption and name, because a single index does not describe it.
void mnuRI_Fixed1_Click(app::MainWindow& w)
{
    chooseSphere(w, w.mnuRI_Fixed1);
    if (w.CalcType != run::MethodCoatedSphere && w.CalcType != run::MethodInhomogeneous) {
        // On a graph that varies the sphere's index the caption says variable, since the number in
        // the box is not the one used throughout.
        const bool variable = selection::VariesSphere(w.GraphType, w.GraphSubType);
        w.lblSphere->setText(variable ? "Sphere: Variable refractive index" : "Sphere: Fixed refractive index");
        w.Sphere = variable ? "Sphere of variable RI" : "Sphere of fixed RI";
    }
    if (showsFixedBoxes(w)) {
        for (QWidget* c : {static_cast<QWidget*>(w.Label8), static_cast<QWidget*>(w.Label9),
                           static_cast<QWidget*>(w.Label10), static_cast<QWidget*>(w.txtRefractReal),
                           static_cast<QWidget*>(w.txtRefractImag), static_cast<QWidget*>(w.Frame4)})
            show(c, true);
    }
}

void mnuRI_Perm1_Click(app::MainWindow& w)
{
    // Saved before chooseSphere, which clears the mark and the label colour that have to be
    // recorded.
    const MaterialChoice previous = saveSphereChoice(w);
    chooseSphere(w, w.mnuRI_Perm1);
    // Its OK evaluates the model and writes the caption and name; a dialog closed without OK
    // leaves the earlier material chosen.
    if (!showChoiceDialog(w.dlogDielectric)) restoreSphereChoice(w, previous);
}

void mnuRI_User1_Click(app::MainWindow& w)
{
    const MaterialChoice previous = saveSphereChoice(w);
    // The table texts are saved as well, because the Cancel handler overwrites them with the start
    // table, and closing the window would leave half-made entries in place.
    const UserBoxes boxes = saveUserBoxes(w.dlogRI_User1);
    chooseSphere(w, w.mnuRI_User1);
    if (!showChoiceDialog(w.dlogRI_User1)) {
        restoreUserBoxes(w.dlogRI_User1, boxes);
        restoreSphereChoice(w, previous);
        return;
    }
    // Reached after OK only. The OK handler has evaluated the index and written the label; the
    // name in w.Sphere is set here from the same box.
    w.Sphere = w.dlogRI_User1->txtMaterial1->text();
    w.lblSphere->setText("Sphere: " + w.Sphere);
}

void mnuRI_Formula_Click(app::MainWindow& w)
{
    const app::UndoOnDismiss undo(w);
    chooseSphere(w, w.mnuRI_Formula);
    if (!loading(w)) platform::dialogs().ShowModal(w.dlogRI_Formula);
    if (undo.dismissed(w.dlogRI_Formula)) return;
    // The combo box is editable, so this may be a name typed by the user and not one from its
    // list.
    w.Sphere = w.dlogRI_Formula->cboMaterial->currentText();
    w.lblSphere->setText("Sphere: " + w.Sphere);
    refresh(w);
}

void mnuRI_File1_Click(app::MainWindow& w)
{
    const MaterialChoice previous = saveSphereChoice(w);
    // Marked before reading because readRefIndex also refreshes after a successful load, and the
    // evaluation goes by the marked item.
    chooseSphere(w, w.mnuRI_File1);
    if (!readRefIndex(w, Side::Sphere)) {
        // Nothing new was loaded: the earlier material, its name and its caption stay.
        restoreSphereChoice(w, previous);
        return;
    }
    w.lblSphere->setText("Sphere: " + w.Sphere);
}

// ---- Medium group ------------------------------------------------------------------------

void mnuRI_Vacuum2_Click(app::MainWindow& w)
{
    chooseMedium(w, w.mnuRI_Vacuum2);
    w.Medium = "a vacuum";
    refresh(w);
    w.lblRI_Medium->setText("Medium: Vacuum");
}

// Uses the same dialog as the sphere's air, so new settings here also hold for an air sphere. On
// OK the dialog's handler updates the sphere caption too if that item is marked.
void mnuRI_Air2_Click(app::MainWindow& w)
{
    const app::UndoOnDismiss undo(w);
    chooseMedium(w, w.mnuRI_Air2);
    w.Medium = "air";
    if (loading(w)) w.Temperature = float(LeadingNumber(s(w.dlogAir->txtAirTemp->text())));
    else platform::dialogs().ShowModal(w.dlogAir);
    if (undo.dismissed(w.dlogAir)) return;
    refresh(w);
    w.lblRI_Medium->setText("Medium: " + airSettings(w));
}

void mnuRI_IAPWS2_Click(app::MainWindow& w)
{
    const app::UndoOnDismiss undo(w);
    chooseMedium(w, w.mnuRI_IAPWS2);
    w.Medium = "water";
    if (!loading(w)) platform::dialogs().ShowModal(w.dlogTemp2);
    if (undo.dismissed(w.dlogTemp2)) return;
    // On a file load the dialog and its OK handler are passed over, so the evaluation has to be
    // started from here.
    refresh(w);
    w.lblRI_Medium->setText("Medium: Water (IAPWS " + w.dlogTemp2->txtTemp->text() + "C)");
}

void mnuRI_Segelstein2_Click(app::MainWindow& w)
{
    chooseMedium(w, w.mnuRI_Segelstein2);
    w.Medium = "Water";
    refresh(w);
    w.lblRI_Medium->setText("Medium: Water (Segelstein)");
}

// As on the sphere side, nothing is evaluated. The medium has one box, since only a real index can
// be entered for it.
void mnuRI_Fixed2_Click(app::MainWindow& w)
{
    chooseMedium(w, w.mnuRI_Fixed2);
    w.lblRI_Medium->setText("Medium: Fixed refractive index");
    w.Medium = "medium of fixed RI";
    if (showsFixedBoxes(w)) {
        show(w.Label14, true);
        show(w.txtRefractMedium, true);
        show(w.Frame4, true);
    }
}

void mnuRI_Perm2_Click(app::MainWindow& w)
{
    // The choice is saved first, so that closing the dialog without OK brings back the earlier
    // medium with its caption, colour and name.
    const MaterialChoice previous = saveMediumChoice(w);
    chooseMedium(w, w.mnuRI_Perm2);
    if (!showChoiceDialog(w.dlogDielectric2)) restoreMediumChoice(w, previous);
}

void mnuRI_User2_Click(app::MainWindow& w)
{
    const MaterialChoice previous = saveMediumChoice(w);
    // The medium's Cancel handler also resets its table, hence the copy of the texts.
    const UserBoxes boxes = saveUserBoxes(w.dlogRI_User2);
    chooseMedium(w, w.mnuRI_User2);
    if (!showChoiceDialog(w.dlogRI_User2)) {
        restoreUserBoxes(w.dlogRI_User2, boxes);
        restoreMediumChoice(w, previous);
        return;
    }
    w.Medium = w.dlogRI_User2->txtMaterial2->text();
    w.lblRI_Medium->setText("Medium: " + w.Medium);
}

void mnuRI_File2_Click(app::MainWindow& w)
{
    const MaterialChoice previous = saveMediumChoice(w);
    chooseMedium(w, w.mnuRI_File2);
    if (!readRefIndex(w, Side::Medium)) {
        restoreMediumChoice(w, previous);
        return;
    }
    w.lblRI_Medium->setText("Medium: " + w.Medium);
}

// ---- Index boxes -------------------------------------------------------------------------

namespace {
// Typing in a sphere index box turns the choice into a fixed index. The kept material is dropped
// first, so a later wavelength change cannot write its index over the typed one. Caption and red
// colour come last because mnuRI_Fixed1_Click sets its own caption and blackens the label on the
// way.
void sphereTyped(app::MainWindow& w)
{
    ForgetChoiceBeforeFixed(w, true);
    ClearMenuRI(w);
    mnuRI_Fixed1_Click(w);
    w.lblSphere->setText(q(kCaptionSphereTyped));
    SetForeColor(w.lblSphere, platform::vbRed);
    w.RITyped = 1;
    w.SetupState = app::RecalcNeeded;
}
}  // namespace

void txtRefractReal_KeyPress(app::MainWindow& w, int&) { sphereTyped(w); }
void txtRefractImag_KeyPress(app::MainWindow& w, int&) { sphereTyped(w); }

// The same steps for the medium, in the same order for the same reasons. RITyped is left alone.
void txtRefractMedium_KeyPress(app::MainWindow& w, int&)
{
    ForgetChoiceBeforeFixed(w, false);
    ClearMenuRI2(w);
    mnuRI_Fixed2_Click(w);
    w.lblRI_Medium->setText(q(kCaptionMediumTyped));
    SetForeColor(w.lblRI_Medium, platform::vbRed);
    w.SetupState = app::RecalcNeeded;
}

void txtRefractReal_Change(app::MainWindow& w) { selection::InputChangeRule(w, true); }
void txtRefractImag_Change(app::MainWindow& w) { selection::InputChangeRule(w, true); }
void txtRefractMedium_Change(app::MainWindow& w) { selection::InputChangeRule(w, true); }

// ---- The wavelength box ------------------------------------------------------------------

void txtLambda_change(app::MainWindow& w)
{
    app::SetBackColor(w.txtLambda, platform::vbWhite);
    const double count = std::nearbyint(LeadingNumber(s(w.cboWave ? w.cboWave->currentText() : QString())));
    // The limits are applied before the conversion, because converting a double outside the range
    // of int is undefined: 1E12 becomes INT_MAX. Halves were rounded by nearbyint, to the even
    // neighbour in the default mode, so 2.5 counts as 2.
    w.NumWavelengths = count > INT_MAX ? INT_MAX : count < INT_MIN ? INT_MIN : int(count);
    app::ReadWavelength(w);
    // The impulse response dialog shows the same wavelength in a box of its own, so it is kept
    // equal to the main one.
    if (w.GraphType == selection::FamilyImpulseResponse && w.dlogImpulse && w.dlogImpulse->txtWavelength)
        setText(w.dlogImpulse->txtWavelength, w.txtLambda->text());
    // With no wavelength, or with several, there is no single index to show. Count, wavelength and
    // the mirrored box are up to date by now, while the index boxes, colour patch and
    // recalculation state are left alone.
    if (w.Wavelength == 0 || w.NumWavelengths > 1) return;
    w.SetupState = app::RecalcNeeded;
    w.QscaResult = 0;
    if (w.CalcType != run::MethodCoatedSphere && w.CalcType != run::MethodInhomogeneous) {
        // Runs before RefRel, so that the boxes already hold the kept material's index at the new
        // wavelength when the marked Fixed item is evaluated.
        KeptChoiceAtWavelength(w, w.Wavelength);
        bool refused = false;
        w.RelIndexReal = RefRel(w, w.Wavelength, &refused);
        // RefRel returns the real part and leaves the imaginary part in RefRelImag. It is copied
        // at once because the next evaluation overwrites it.
        w.RelIndexImag = w.RefRelImag;
        // A material refused at this wavelength (said so) gives no index: the boxes keep the
        // last one evaluated, as a fresh window shows it, and no zeros a graph would take.
        if (!refused) {
            setText(w.txtRefractReal, q(IndexBoxText(w.SphereRIReal)));
            setText(w.txtRefractImag, q(IndexBoxText(w.SphereRIImag)));
            if (w.SphereRIImag == 0) setText(w.txtRefractImag, "0");
            setText(w.txtRefractMedium, q(IndexBoxText(w.MediumRI)));
        }
    }
    if (w.Label4) {
        app::SetBackColor(w.Label4, platform::vbWhite);
        w.Label4->setText("     ");
        colour::colRGB2(w, w.Wavelength, w.LineRed, w.LineGreen, w.LineBlue);
        // Caps the upper end only: a component of 300 becomes 255.
        auto limit = [](double c) { return c > 255 ? 255.0 : c; };
        app::SetBackColor(w.Label4, platform::RGB(limit(w.LineRed), limit(w.LineGreen), limit(w.LineBlue)));
        // The line colour is shown from 0.38 to 0.7, both ends included. Outside that range the
        // patch turns white with a word instead, so 0.3 reads Ultra-violet and 1.06 reads
        // Infra-red.
        if (w.Wavelength < 0.38) {
            app::SetBackColor(w.Label4, platform::vbWhite);
            w.Label4->setText("Ultra-violet");
        } else if (w.Wavelength > 0.7) {
            app::SetBackColor(w.Label4, platform::vbWhite);
            w.Label4->setText("Infra-red");
        }
    }
    if (w.cmdOverPlot) w.cmdOverPlot->setEnabled(true);
    // Comes last, once the wavelength, the index and the recalculation state are settled. The
    // early return above skips it.
    selection::ResultsBackIfAsRun(w);
}

}  // namespace materials
