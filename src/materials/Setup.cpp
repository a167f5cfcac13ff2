// The material menus and the light frame's index boxes: placing and connecting them.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

#include "app/MainWindow.h"
#include "app/Menus.h"
#include "materials/Internal.h"
#include "materials/Materials.h"
#include "materials/Window.h"

namespace materials {

namespace {

// Runs `onKey` for each character key typed into a box, before the box takes it.
class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, std::function<void()> onKey) : QObject(parent), onKey_(std::move(onKey)) {}
    // Returns the base class's result, which is false, so the key still reaches the box: onKey can
    // observe a key but not swallow it.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Keys such as the arrows and Shift carry no text. Character 8 is Backspace, which is
            // not printable but does change the text, so it is let through by name. Typing "5" or
            // Backspace runs onKey; Enter, whose text is a carriage return, does not.
            if (!k->text().isEmpty() && (k->text()[0].isPrint() || k->text()[0] == QChar(8))) onKey_();
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> onKey_;
};

// Runs `onClick` when the user clicks the widget itself.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> onClick) : QObject(parent), onClick_(std::move(onClick)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* widget = qobject_cast<QWidget*>(o);
            // The cast gives null for an object that is no widget, and a disabled widget does not
            // count as clicked. The press is passed on in every case.
            if (widget && widget->isEnabled()) onClick_();
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> onClick_;
};

void place(app::MainWindow& w, const QString& path, QAction* a, const QString& caption)
{
    if (!a) return;
    app::addToMenu(w, path, a, caption);
    // An action must be checkable before setChecked has any effect on it, so an item has to be
    // placed before it can be marked.
    a->setCheckable(true);
}

}  // namespace

void setupControls(app::MainWindow& w)
{
    const QString sphere = "&Advanced/Refractive index/Sphere";
    const QString water = sphere + "/Water";
    const QString medium = "&Advanced/Refractive index/Surrounding medium";
    place(w, water, w.mnuRI_IAPWS, "IAPWS 5C");
    place(w, water, w.mnuRI_Segelstein, "Segelstein");
    place(w, water, w.mnuRI_Ray, "Ray");
    place(w, water, w.mnuRI_KayeLaby, "Kaye + Laby");
    place(w, sphere, w.mnuRI_Au, "Gold");
    place(w, sphere, w.mnuRI_Ag, "Silver");
    place(w, sphere, w.mnuRI_Cu, "Copper");
    place(w, sphere, w.mnuRI_TiO2, "TiO2");
    place(w, sphere, w.mnuRI_Air1, "Air");
    place(w, sphere, w.mnuRI_Vacuum1, "Vacuum");
    place(w, sphere, w.mnuRI_Fixed1, "Fixed");
    place(w, sphere, w.mnuRI_Perm1, "Dielectric function");
    place(w, sphere, w.mnuRI_User1, "User defined");
    place(w, sphere, w.mnuRI_Formula, "Sellmeier equation");
    place(w, sphere, w.mnuRI_File1, "Data from file ...");
    place(w, medium, w.mnuRI_Vacuum2, "Vacuum");
    place(w, medium, w.mnuRI_Air2, "Air");
    place(w, medium + "/Water", w.mnuRI_IAPWS2, "IAPWS");
    place(w, medium + "/Water", w.mnuRI_Segelstein2, "Segelstein");
    place(w, medium, w.mnuRI_Fixed2, "Fixed");
    place(w, medium, w.mnuRI_Perm2, "Dielectric function");
    place(w, medium, w.mnuRI_User2, "User defined");
    place(w, medium, w.mnuRI_File2, "Data from file ...");
    // These two marks match the names State starts with, " Water" and "a vacuum ". setChecked
    // emits toggled but not triggered, so no material handler runs and no dialog opens at
    // start-up.
    w.mnuRI_IAPWS->setChecked(true);
    w.mnuRI_Vacuum2->setChecked(true);
}

// Must run once per window: a second call would connect everything again and each handler would
// run twice. The signal connections use the window as context and end with it. The dialogs are
// dereferenced without a test and must exist by now, while the menu items and most single controls
// may be null.
void connectControls(app::MainWindow& w)
{
    app::MainWindow* pw = &w;
    auto click = [pw](QAction* a, void (*handler)(app::MainWindow&)) {
        // A material the user chooses from the menu is the user's: nothing a graph made
        // "Fixed" before is put back over it.
        if (!a) return;
        // The side is settled here, when connecting, and not at the click. An action that
        // sphereGroup does not list is taken as a medium item, so a new sphere material must be
        // added to that group as well, or choosing it would forget the medium's kept choice.
        const auto sphereItems = sphereGroup(*pw);
        const bool sphere = std::find(sphereItems.begin(), sphereItems.end(), a) != sphereItems.end();
        // triggered comes from the user's choice and not from setChecked, so code that only moves
        // the check mark leaves the kept choice alone.
        QObject::connect(a, &QAction::triggered, pw, [pw, handler, sphere] {
            // Done before the handler and whatever its outcome, so a choice then cancelled in a
            // dialog has given up the kept material too.
            ForgetChoiceBeforeFixed(*pw, sphere);
            handler(*pw);
        });
    };
    click(w.mnuRI_IAPWS, mnuRI_IAPWS_Click);
    click(w.mnuRI_Segelstein, mnuRI_Segelstein_Click);
    click(w.mnuRI_Ray, mnuRI_Ray_Click);
    click(w.mnuRI_KayeLaby, mnuRI_KayeLaby_Click);
    click(w.mnuRI_Au, mnuRI_Au_Click);
    click(w.mnuRI_Ag, mnuRI_Ag_Click);
    click(w.mnuRI_Cu, mnuRI_Cu_Click);
    click(w.mnuRI_TiO2, mnuRI_TiO2_Click);
    click(w.mnuRI_Air1, mnuRI_Air1_Click);
    click(w.mnuRI_Vacuum1, mnuRI_Vacuum1_Click);
    click(w.mnuRI_Fixed1, mnuRI_Fixed1_Click);
    click(w.mnuRI_Perm1, mnuRI_Perm1_Click);
    click(w.mnuRI_User1, mnuRI_User1_Click);
    click(w.mnuRI_Formula, mnuRI_Formula_Click);
    click(w.mnuRI_File1, mnuRI_File1_Click);
    click(w.mnuRI_Vacuum2, mnuRI_Vacuum2_Click);
    click(w.mnuRI_Air2, mnuRI_Air2_Click);
    click(w.mnuRI_IAPWS2, mnuRI_IAPWS2_Click);
    click(w.mnuRI_Segelstein2, mnuRI_Segelstein2_Click);
    click(w.mnuRI_Fixed2, mnuRI_Fixed2_Click);
    click(w.mnuRI_Perm2, mnuRI_Perm2_Click);
    click(w.mnuRI_User2, mnuRI_User2_Click);
    click(w.mnuRI_File2, mnuRI_File2_Click);

    // textChanged also fires when the program sets a different text, so an index written into a
    // box by code runs the same handler as typing unless the box's signals are blocked. Setting an
    // equal text runs nothing.
    auto changed = [pw](QLineEdit* e, void (*handler)(app::MainWindow&)) {
        if (e) QObject::connect(e, &QLineEdit::textChanged, pw, [pw, handler] { handler(*pw); });
    };
    changed(w.txtLambda, txtLambda_change);
    changed(w.txtRefractReal, txtRefractReal_Change);
    changed(w.txtRefractImag, txtRefractImag_Change);
    changed(w.txtRefractMedium, txtRefractMedium_Change);
    // The filter sees the key press before the box does, so for a typed character the KeyPress
    // handler runs first and the Change handler after it. Text set by the program runs only the
    // latter, which is how typing can be told apart.
    auto typed = [pw](QLineEdit* e, void (*handler)(app::MainWindow&, int&)) {
        if (e)
            e->installEventFilter(new KeyFilter(e, [pw, handler] {
                // The handler's signature wants a key by reference; it gets 0 for every key, and
                // whatever it writes there is dropped.
                int key = 0;
                handler(*pw, key);
            }));
    };
    typed(w.txtRefractReal, txtRefractReal_KeyPress);
    typed(w.txtRefractImag, txtRefractImag_KeyPress);
    typed(w.txtRefractMedium, txtRefractMedium_KeyPress);

    // ---- dialogs
    auto button = [pw](QPushButton* b, void (*handler)(app::MainWindow&)) {
        if (b) QObject::connect(b, &QPushButton::clicked, pw, [pw, handler] { handler(*pw); });
    };
    // toggled fires for a state changed by code as well as by a click, but not when the state
    // stays the same.
    auto box = [pw](QCheckBox* c, void (*handler)(app::MainWindow&)) {
        if (c) QObject::connect(c, &QCheckBox::toggled, pw, [pw, handler] { handler(*pw); });
    };
    changed(w.dlogTemp->txtTemp, dlogTemp_txtTemp_Change);
    box(w.dlogTemp->chkRI_Complex, dlogTemp_chkRI_Complex_Click);
    button(w.dlogTemp->OKButton, dlogTemp_OKButton_Click);
    changed(w.dlogTemp2->txtTemp, dlogTemp2_txtTemp_Change);
    button(w.dlogTemp2->OKButton, dlogTemp2_OKButton_Click);
    changed(w.dlogAir->txtAirTemp, dlogAir_txtAirTemp_Change);
    button(w.dlogAir->OKButton, dlogAir_OKButton_Click);
    button(w.dlogRI_User1->OKButton, dlogRI_User1_OKButton_Click);
    button(w.dlogRI_User1->CancelButton, dlogRI_User1_CancelButton_Click);
    button(w.dlogRI_User2->OKButton, dlogRI_User2_OKButton_Click);
    button(w.dlogRI_User2->cmdCancel, dlogRI_User2_cmdCancel_Click);
    box(w.dlogSegelstein->chkRI_Complex, dlogSegelstein_chkRI_Complex_Click);
    button(w.dlogSegelstein->OKButton, dlogSegelstein_OKButton_Click);
    box(w.dlogRay->chkRI_Complex, dlogRay_chkRI_Complex_Click);
    button(w.dlogRay->OKButton, dlogRay_OKButton_Click);
    button(w.dlogDielectric->OKButton, dlogDielectric_OKButton_Click);
    button(w.dlogDielectric2->OKButton, dlogDielectric2_OKButton_Click);

    auto* f = w.dlogRI_Formula;
    // lineEdit() is null unless the combo box is editable. textEdited reports only the user's
    // typing, so the name that saving puts back with setEditText does not enable the Save button
    // again.
    if (f->cboMaterial->lineEdit())
        QObject::connect(f->cboMaterial->lineEdit(), &QLineEdit::textEdited, pw,
                         [pw] { dlogRI_Formula_cboMaterial_Change(*pw); });
    // The index is -1 when the box becomes empty or loses its selection, and there is then no
    // record to load. A selection made by code fires this too, which is why the dialog's own list
    // changes block signals.
    QObject::connect(f->cboMaterial, &QComboBox::currentIndexChanged, pw, [pw](int index) {
        if (index >= 0) dlogRI_Formula_cboMaterial_Click(*pw);
    });
    button(f->cmdSave, dlogRI_Formula_cmdSave_Click);
    button(f->cmdRemove, dlogRI_Formula_cmdRemove_Click);
    button(f->cmdRestore, dlogRI_Formula_cmdRestore_Click);
    button(f->OKButton, dlogRI_Formula_OKButton_Click);
    // A QGroupBox emits clicked only when it is checkable, so the press is caught by a filter,
    // owned by the frame it watches.
    f->Frame1->installEventFilter(new ClickFilter(f->Frame1, [pw] { dlogRI_Formula_Frame1_Click(*pw); }));
}

}  // namespace materials
