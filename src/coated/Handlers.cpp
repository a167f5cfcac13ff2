// The coated-sphere dialog: its material handlers, the ray-path choices with their degeneracy,
// and OK's checks.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <utility>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "coated/Coated.h"
#include "coated/Window.h"
#include "materials/Materials.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "selection/Selection.h"

namespace coated {

namespace {

using app::IsChecked;
using app::TextOf;
using app::ValueOf;

// Exact, case-sensitive match; one of these names in either region reveals the thin-film box.
bool metal(const QString& m) { return m == "Copper" || m == "Silver" || m == "Gold"; }

// Core (1) or coating (2) material changed.
void regionChanged(app::MainWindow& w, int region)
{
    // The region number picks one matching set of controls. Any value other than 1 means the
    // coating.
    auto* d = w.dlogCoatedSphere;
    QComboBox* list = region == 1 ? d->cboRIcore : d->cboRIshell;
    QLineEdit* re = region == 1 ? d->txtRIcore : d->txtRIshell;
    QLineEdit* im = region == 1 ? d->txtRIcoreImag : d->txtRIshellImag;
    QLabel* label = region == 1 ? d->lblCoreMaterial : d->lblShellMaterial;
    const QString material = list->currentText();
    QString caption = "Fixed";
    // "Fixed" means the user types the index, so both boxes are shown and no material data is
    // requested.
    if (material == "Fixed") {
        re->show();
        im->show();
    } else {
        double lambda = ValueOf(w.txtLambda), n = 0, k = 0;
        // The flag marks a material read from a file. For that choice alone the caption passed to
        // RIcoat becomes the label text below.
        int flag = material == "Data from file ..." ? 1 : 0;
        materials::RIcoat(w, region, lambda, material, n, k, flag, caption);
    }
    label->setText(material == "Fixed" ? QString("Fixed") : material == "Data from file ..." ? caption : material);
    // One wavelength: the index boxes show the values; several: the material's name.
    const bool oneWavelength = w.txtLambda && !w.txtLambda->isHidden();
    // Boxes and label are never shown together. With "Gold" and txtLambda hidden, both boxes
    // vanish and the label reads "Gold"; with "Fixed" the boxes always stay. isHidden reads the
    // widget's own flag, so a window that is not yet on screen does not count as several
    // wavelengths.
    re->setVisible(oneWavelength || material == "Fixed");
    im->setVisible(oneWavelength || material == "Fixed");
    label->setVisible(!(oneWavelength || material == "Fixed"));
    if (metal(material)) d->chkThinFilm->show();
}

// Accepts digits only, without sign, decimal point or leading zero: "0" and "12" pass, while "",
// "05", "-1" and "1.0" fail.
bool plainNumber(const QString& t)
{
    static const QRegularExpression re("^(0|[1-9][0-9]*)$");
    return re.match(t).hasMatch();
}

// The reset to 1 must come first. Degeneracy leaves the box alone when the path is invalid or its
// result is 1, so the previous path's number would otherwise remain.
void showDegeneracy(app::MainWindow& w)
{
    auto* d = w.dlogCoatedSphere;
    d->txtDegen->show();
    d->txtDegen->setText("1");
    Degeneracy(w);
}

// setChecked emits no clicked signal, so the handlers of the other two options do not run; the
// button group merely unchecks them.
void pathBoxClicked(app::MainWindow& w)
{
    w.dlogCoatedSphere->optRAB->setChecked(true);
    showDegeneracy(w);
}

// The text goes back to 1 as well, so code reading the hidden box does not find the last path's
// number.
void hideDegeneracy(app::MainWindow& w)
{
    auto* d = w.dlogCoatedSphere;
    d->txtDegen->hide();
    d->txtDegen->setText("1");
}

// The named-path option "p q  r": its list instead of the two numbers, no degeneracy.
void namedPathChosen(app::MainWindow& w)
{
    auto* d = w.dlogCoatedSphere;
    d->cboP->hide();
    d->cboQ->hide();
    d->cboRays->show();
    hideDegeneracy(w);
}

}  // namespace

// Regions 1 and 2 are also the numbers passed on to RIcoat; the medium's handler passes 3.
void dlogCoatedSphere_cboRIcore_Click(app::MainWindow& w) { regionChanged(w, 1); }
void dlogCoatedSphere_cboRIshell_Click(app::MainWindow& w) { regionChanged(w, 2); }

void dlogCoatedSphere_cboRImedium_Change(app::MainWindow& w)
{
    auto* d = w.dlogCoatedSphere;
    const QString material = d->cboRImedium->currentText();
    double lambda = ValueOf(w.txtLambda), n = 0, k = 0;
    int flag = 0;
    QString caption;
    // Vacuum has the index 1 by definition, so the box gets it directly, and n and k are not read
    // after the call.
    if (material == "Vacuum") {
        d->txtRImedium->show();
        d->txtRImedium->setText("1");
        d->lblMediumMaterial->setText("Vacuum");
        d->lblMediumMaterial->hide();
        materials::RIcoat(w, 3, lambda, "Vacuum", n, k, flag, caption);
        return;
    }
    // The index already in the box stays as the user's value.
    if (material == "Fixed") {
        d->txtRImedium->show();
        return;
    }
    flag = material == "Data from file ..." ? 1 : 0;
    materials::RIcoat(w, 3, lambda, material, n, k, flag, caption);
    // Below 1, 15 significant digits keep small values that six decimals would round away:
    // 0.00000012 becomes "1.2e-07" rather than "0.000000". From 1 up, 1.3333 becomes "1.333300".
    d->txtRImedium->setText(n < 1 ? QString::number(n, 'g', 15) : QString::number(n, 'f', 6));
    d->txtRImedium->setVisible(caption == "Fixed" || (w.cboWave && w.cboWave->currentText() == "1"));
    d->lblMediumMaterial->setText(material);
    d->lblMediumMaterial->show();
}

// Splits a path at its first two dashes. "4-2-1" has them at 1 and 3 and gives 4, 2 and 1. "4-2"
// lacks the second dash, so only N is filled; A and B become empty, and the degeneracy then stays
// at 1.
void dlogCoatedSphere_cboRAB_Click(app::MainWindow& w)
{
    auto* d = w.dlogCoatedSphere;
    // N before the first dash, A between the two, B after the second; missing parts stay empty.
    const QString t = d->cboRAB->currentText();
    const int d1 = int(t.indexOf('-')), d2 = d1 >= 0 ? int(t.indexOf('-', d1 + 1)) : -1;
    // The round trip through a number writes a whole value without decimals or leading zeros, the
    // form plainNumber accepts.
    auto number = [](const QString& s) { return QString::number(platform::BoxValue(s), 'g', 15); };
    d->cboR->setEditText(d1 >= 0 ? number(t.left(d1)) : QString());
    d->cboA->setEditText(d2 >= 0 ? number(t.mid(d1 + 1, d2 - d1 - 1)) : QString());
    d->cboB->setEditText(d2 >= 0 ? number(t.mid(d2 + 1)) : QString());
    // setEditText does not change the current index, so the three boxes' own handlers stay silent.
    // This one call follows once all three parts are in place.
    pathBoxClicked(w);
}

// Writes the degeneracy of the path in the N, A and B boxes, but only if it is valid and differs
// from 1. In all other cases the box is left untouched, so callers put 1 there first.
void Degeneracy(app::MainWindow& w)
{
    auto* d = w.dlogCoatedSphere;
    const QString tn = d->cboR->currentText(), ta = d->cboA->currentText(), tb = d->cboB->currentText();
    // The text is tested before the conversion because toInt returns 0 for bad input, which could
    // not be told from a real 0 in A or B.
    if (!plainNumber(tn) || !plainNumber(ta) || !plainNumber(tb)) return;
    const int N = tn.toInt(), A = ta.toInt(), B = tb.toInt();
    // The range of N is tested first, so ValidPath and PathDegeneracy only ever see N from 2 to
    // 12.
    if (N < 2 || N > 12 || !ValidPath(N, A, B)) return;
    const long long D = PathDegeneracy(N, A, B);
    if (D != 1) d->txtDegen->setText(QString::number(D));
}

// Returns the first box at fault and its message in text, or nullptr with text empty. The core is
// looked at first, so if both boxes hold no number, only the core is reported.
QWidget* RadiusBoxFault(const app::MainWindow& w, QString& text)
{
    auto* d = w.dlogCoatedSphere;
    // A radius that is no number would be read as 0 or infinity and then be taken for a core
    // larger than the particle: the message says what is wrong with the box itself.
    for (const auto& [box, what] : {std::pair<QWidget*, QString>{d->txtCoreRadius, "The radius of the core"},
                                    {d->txtShellRadius, "The radius of the overall particle"}}) {
        text = app::NumberFault(box, what);
        if (!text.isEmpty()) return box;
    }
    // An overall radius of 0 or below (also "-0") is that box's fault, whatever the core holds.
    if (!(ValueOf(d->txtShellRadius) > 0)) {
        text = QStringLiteral("The radius of the overall particle must be a number above 0");
        return d->txtShellRadius;
    }
    return nullptr;
}

namespace {
// Compares by control name and stops at the first difference. A control without an entry in
// RunSettings is ignored, so with no settings kept the answer is false.
bool dialogDiffersFromRun(const app::MainWindow& w)
{
    const app::ControlSettings now = app::SettingsOf(w.dlogCoatedSphere);
    for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
        const auto kept = w.RunSettings.constFind(it.key());
        if (kept != w.RunSettings.constEnd() && kept.value() != it.value()) return true;
    }
    return false;
}
}  // namespace

// The order matters. Refusals come first and return with the dialog open, then a Debye conflict is
// resolved, and only then are values copied to other windows and the dialog accepted.
void dlogCoatedSphere_OKButton_Click(app::MainWindow& w)
{
    auto* d = w.dlogCoatedSphere;
    auto& dlg = platform::dialogs();
    if (w.dlogTimePlot) {
        if (w.dlogTimePlot->txtQ) w.dlogTimePlot->txtQ->setVisible(true);
        if (w.dlogTimePlot->txtB) w.dlogTimePlot->txtB->setVisible(true);
    }
    // A refused entry: its box red, one message, nothing copied, the dialog stays open.
    auto refuse = [&](QWidget* box, const QString& text, const QString& title) {
        // This only reports the fault; each caller must return by itself to keep the dialog open.
        app::SetBackColor(box, platform::vbRed);
        dlg.MsgBox(text, platform::vbOKOnly, title);
    };
    QString fault;
    if (QWidget* box = RadiusBoxFault(w, fault)) {
        refuse(box, fault, "Input error");
        return;
    }
    // Equal radii are refused too: 10 against 10 fails, 7.5 against 10 passes. Writing the test as
    // a negated "greater than" also refuses a NaN, for which every comparison is false.
    if (!(ValueOf(d->txtShellRadius) > ValueOf(d->txtCoreRadius))) {
        refuse(d->txtCoreRadius, "The radius of the core must be less than the radius of the overall particle",
               "Input error");
        return;
    }
    // Both radii have passed, so red left by an earlier refused attempt is cleared.
    app::SetBackColor(d->txtCoreRadius, platform::vbWhite);
    app::SetBackColor(d->txtShellRadius, platform::vbWhite);
    // Applies only to the P and Q option with Debye ticked: P 3 with Q 2 is refused. P 0 is
    // exempt, as its handler sets Q to 0 and hides that box, and a refusal would point at
    // something not on screen.
    if (IsChecked(d->chkDebye) && IsChecked(d->optPQ) && ValueOf(d->cboP) != 0 && ValueOf(d->cboQ) > 1) {
        refuse(d->cboQ, "Q must be 0 (every pass reflects off the core) or 1 (every pass crosses it)", "Input error");
        return;
    }
    app::SetBackColor(d->cboQ, platform::vbWhite);
    // Absorption in core or coating does not refuse the entry. Debye is unticked, which also hides
    // the ray paths through its toggled handler, and OK carries on. This has to precede the
    // copying below, which tests the tick again.
    if (IsChecked(d->chkDebye) && (ValueOf(d->txtRIcoreImag) > 0 || ValueOf(d->txtRIshellImag) > 0)) {
        dlg.MsgBox(
            "Debye calculations are available only when the refractive index of the core and the imaginary "
            "part of the refractive index of the shell are both zero.",
            platform::vbOKOnly, "Error");
        d->chkDebye->setChecked(false);
    }
    // Passes the path on to the time plot: N to txtRaysGO, A to txtQ and B to txtB.
    if (IsChecked(d->chkDebye) && IsChecked(d->optRAB) && w.dlogTimePlot) {
        auto* t = w.dlogTimePlot;
        if (t->txtRaysGO) t->txtRaysGO->setText(TextOf(d->cboR));
        if (t->txtQ) t->txtQ->setText(TextOf(d->cboA));
        if (t->txtB) t->txtB->setText(TextOf(d->cboB));
    }
    // The main window takes the overall radius, not the core's.
    if (w.txtRadius) app::SetText(w.txtRadius, d->txtShellRadius->text());
    // Typing into a path box need not change its index and so may run no handler; the degeneracy
    // is therefore worked out again from the texts as they now stand.
    if (IsChecked(d->optRAB)) showDegeneracy(w);
    // The dialog holds the sphere a coated run computes: a setting other than the run's leaves
    // the graph on screen of another sphere.
    if (w.CalcType == run::MethodCoatedSphere && dialogDiffersFromRun(w)) selection::InputChangeRule(w, true);
    d->accept();
}

// Connects the dialog's controls to their handlers.
void connectDialog(app::MainWindow& w)
{
    // Call once for a dialog: a second call would connect each handler again and run it twice per
    // signal.
    auto* d = w.dlogCoatedSphere;
    // The lambda drops the signal's arguments and calls the handler with the window. The sender is
    // also the context object, so a connection ends with its control; w is held by reference and
    // must outlive them.
    auto on = [&w](auto* sender, auto signal, void (*handler)(app::MainWindow&)) {
        QObject::connect(sender, signal, sender, [&w, handler] { handler(w); });
    };
    using Combo = void (QComboBox::*)(int);
    // The typed pointer selects the signal carrying the index, which matters where Qt also
    // overloads it with a text.
    const Combo changed = &QComboBox::currentIndexChanged;
    on(d->cboRIcore, changed, &dlogCoatedSphere_cboRIcore_Click);
    on(d->cboRIshell, changed, &dlogCoatedSphere_cboRIshell_Click);
    on(d->cboRImedium, changed, &dlogCoatedSphere_cboRImedium_Change);
    on(d->cboRAB, changed, &dlogCoatedSphere_cboRAB_Click);
    for (QComboBox* c : {d->cboR, d->cboA, d->cboB}) on(c, changed, &pathBoxClicked);
    // Keeps the range in order: choosing 5 as minimum with a maximum of 3 raises the maximum to 5.
    // The unary plus turns the lambda into the plain function pointer that the helper takes.
    on(
        d->cboMin, changed, +[](app::MainWindow& w) {
            auto* d = w.dlogCoatedSphere;
            if (ValueOf(d->cboMax) < ValueOf(d->cboMin)) d->cboMax->setEditText(d->cboMin->currentText());
        });
    on(
        d->cboP, changed, +[](app::MainWindow& w) {
            auto* d = w.dlogCoatedSphere;
            const bool zero = d->cboP->currentText() == "0";
            // Q is set before it is hidden, so the unseen box holds 0 rather than an earlier
            // choice.
            if (zero) d->cboQ->setEditText("0");
            d->cboQ->setVisible(!zero);
            hideDegeneracy(w);
        });
    on(
        d->chkDebye, &QCheckBox::toggled,
        +[](app::MainWindow& w) { w.dlogCoatedSphere->Frame2->setVisible(w.dlogCoatedSphere->chkDebye->isChecked()); });
    on(
        d->chkMult, &QCheckBox::toggled, +[](app::MainWindow& w) {
            auto* d = w.dlogCoatedSphere;
            const bool mult = d->chkMult->isChecked();
            // One path or a range: ticking swaps the path list and its degeneracy for the minimum
            // and maximum boxes, and unticking swaps them back.
            d->cboMin->setVisible(mult);
            d->cboMax->setVisible(mult);
            d->txtDegen->setVisible(!mult);
            d->cboRAB->setVisible(!mult);
        });
    on(
        d->chkThinFilm, &QCheckBox::toggled, +[](app::MainWindow& w) {
            auto* d = w.dlogCoatedSphere;
            // Requests the material data again for core and coating, since the correction has
            // changed. "Fixed" is skipped because its index is typed, and the medium is not
            // involved.
            for (int region : {1, 2}) {
                const QString m = region == 1 ? d->cboRIcore->currentText() : d->cboRIshell->currentText();
                if (m == "Fixed") continue;
                double lambda = ValueOf(w.txtLambda), n = 0, k = 0;
                int flag = 0;
                QString caption;
                materials::RIcoat(w, region, lambda, m, n, k, flag, caption);
            }
        });
    on(
        d->optPQ, &QRadioButton::clicked, +[](app::MainWindow& w) {
            auto* d = w.dlogCoatedSphere;
            d->cboP->show();
            d->cboQ->show();
            d->cboRays->hide();
            hideDegeneracy(w);
        });
    on(d->optPQR, &QRadioButton::clicked, &namedPathChosen);
    // A named path picked from its list chooses the named-path option, as a click on it does.
    on(
        d->cboRays, changed, +[](app::MainWindow& w) {
            // setChecked emits no clicked signal, so the option's handler is called directly to
            // switch the boxes.
            w.dlogCoatedSphere->optPQR->setChecked(true);
            namedPathChosen(w);
        });
    on(d->OKButton, &QPushButton::clicked, &dlogCoatedSphere_OKButton_Click);
    // Closes without OK's checks and copies nothing to the other windows.
    on(
        d->CancelButton, &QPushButton::clicked, +[](app::MainWindow& w) { w.dlogCoatedSphere->reject(); });
}

}  // namespace coated
