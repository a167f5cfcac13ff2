// RefRel on the main window: the checked material items and the dialogs' boxes are read
// into a plain description, evaluated, and what the evaluation gives is written back.
#include "materials/RefRel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QSignalBlocker>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "materials/Materials.h"
#include "materials/Window.h"
#include "materials/relative_index.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

namespace materials {

namespace ui {

void Say(const QString& text, const QString& title) { platform::dialogs().MsgBox(text, platform::vbOKOnly, title); }

void ShowMessages(const std::vector<materials::Message>& messages)
{
    for (const auto& m : messages) Say(q(m.text), q(m.title));
}

void mark(QAction* item)
{
    if (!item) return;
    item->setCheckable(true);
    item->setChecked(true);
}

}  // namespace ui

using namespace ui;

namespace {

SphereIndexModel sphereModel(const app::MainWindow& w)
{
    using S = SphereIndexModel;
    const std::pair<QAction*, S> items[] = {
        {w.mnuRI_Formula, S::Formula}, {w.mnuRI_Ray, S::Ray},        {w.mnuRI_Segelstein, S::Segelstein},
        {w.mnuRI_File1, S::File},      {w.mnuRI_Au, S::Gold},        {w.mnuRI_TiO2, S::TiO2},
        {w.mnuRI_Ag, S::Silver},       {w.mnuRI_Cu, S::Copper},      {w.mnuRI_KayeLaby, S::KayeLaby},
        {w.mnuRI_IAPWS, S::IAPWS},     {w.mnuRI_Air1, S::Air},       {w.mnuRI_Perm1, S::Dielectric},
        {w.mnuRI_User1, S::User},      {w.mnuRI_Vacuum1, S::Vacuum}, {w.mnuRI_Fixed1, S::Fixed}};
    for (const auto& [a, m] : items)
        if (on(a)) return m;
    return S::None;
}

MediumIndexModel mediumModel(const app::MainWindow& w)
{
    using M = MediumIndexModel;
    const std::pair<QAction*, M> items[] = {{w.mnuRI_Air2, M::Air},
                                            {w.mnuRI_Vacuum2, M::Vacuum},
                                            {w.mnuRI_Fixed2, M::Fixed},
                                            {w.mnuRI_File2, M::File},
                                            {w.mnuRI_IAPWS2, M::IAPWS},
                                            {w.mnuRI_User2, M::User},
                                            {w.mnuRI_Segelstein2, M::Segelstein},
                                            {w.mnuRI_Perm2, M::Dielectric}};
    for (const auto& [a, m] : items)
        if (on(a)) return m;
    return M::None;
}

// The texts of the index boxes that RefRel keeps while a KeptIndexTexts lives, box by box.
struct KeptTexts {
    int keepers = 0;
    QPointer<QLineEdit> box[3];
    QString text[3];
    bool kept[3] = {false, false, false};
};

KeptTexts& keptTexts()
{
    static KeptTexts k;
    return k;
}

// The text of an index box as RefRel last made it.
QString indexText(QLineEdit* e)
{
    const KeptTexts& k = keptTexts();
    for (int i = 0; i < 3; ++i)
        if (k.kept[i] && k.box[i] == e) return k.text[i];
    return ui::text(e);
}

// Writes the index box `i` (0 real, 1 imaginary, 2 medium), or keeps its text; a kept text that
// changes runs the box's change handler at once, as the write would.
void setIndexText(app::MainWindow& w, int i, QLineEdit* e, const QString& t, void (*changed)(app::MainWindow&))
{
    KeptTexts& k = keptTexts();
    if (k.keepers <= 0 || !e) return setText(e, t);
    // A box of another window takes what is kept for this one first.
    if (k.kept[i] && k.box[i] != e) WriteKeptIndexTexts();
    if (indexText(e) == t) return;
    k.box[i] = e;
    k.text[i] = t;
    k.kept[i] = true;
    changed(w);
}

// The description of the window that RefRel evaluates, kept from one call to the next: a call
// compares each text with the one the description was made from and converts only the texts that
// changed (a spectral run asks for the index at every wavelength with most boxes as they were).
struct Reading {
    RefRelInput in;
    std::vector<QString> texts;  // the window's texts the description holds, in reading order
    std::size_t next = 0;        // the text being compared

    void text(std::string& field, const QString& t)
    {
        if (next < texts.size() && texts[next] == t) {
            ++next;
            return;
        }
        if (next < texts.size()) texts[next] = t;
        else texts.push_back(t);
        ++next;
        field = s(t);
    }
    void text(std::string& field, const QLineEdit* e) { text(field, ui::text(e)); }
    template <class D>
    void userTable(UserTableSettings& u, const D* d, const QLineEdit* material)
    {
        text(u.txtMaterial, material);
        const QLineEdit* l[] = {d->txtRI_lambda1_1, d->txtRI_lambda1_2, d->txtRI_lambda1_3, d->txtRI_lambda1_4};
        const QLineEdit* n[] = {d->txtRI_1_1, d->txtRI_1_2, d->txtRI_1_3, d->txtRI_1_4};
        for (int j = 0; j < 4; ++j) {
            text(u.txtRI_lambda[std::size_t(j)], l[j]);
            text(u.txtRI[std::size_t(j)], n[j]);
        }
    }
};

// The window as RefRel reads it, into r.in.
void readInput(const app::MainWindow& w, Reading& r)
{
    RefRelInput& in = r.in;
    r.next = 0;
    in.GraphType = w.GraphType;
    in.GraphSubType = w.GraphSubType;
    in.CalcType = w.CalcType;
    in.NumWavelengths = w.NumWavelengths;
    in.mediumVaried = selection::VariesMedium(w.GraphType, w.GraphSubType);
    in.sphere = sphereModel(w);
    in.medium = mediumModel(w);
    r.text(in.lblSphere, w.lblSphere ? w.lblSphere->text() : QString());
    r.text(in.lblRI_Medium, w.lblRI_Medium ? w.lblRI_Medium->text() : QString());
    r.text(in.mnuRI_Ray, w.mnuRI_Ray ? w.mnuRI_Ray->text() : QString());
    r.text(in.Sphere, w.Sphere);
    r.text(in.txtRefractReal, indexText(w.txtRefractReal));
    r.text(in.txtRefractImag, indexText(w.txtRefractImag));
    r.text(in.txtRefractMedium, indexText(w.txtRefractMedium));

    const auto* f = w.dlogRI_Formula;
    SellmeierSettings& sf = in.dlogRI_Formula;
    r.text(sf.txtB1, f->txtB1);
    r.text(sf.txtB2, f->txtB2);
    r.text(sf.txtB3, f->txtB3);
    r.text(sf.txtC1, f->txtC1);
    r.text(sf.txtC2, f->txtC2);
    r.text(sf.txtC3, f->txtC3);
    r.text(sf.txtLambdaMin, f->txtLambdaMin);
    r.text(sf.txtLambdaMax, f->txtLambdaMax);
    sf.chkIgnore = on(f->chkIgnore);

    r.text(in.dlogTemp.txtTemp, w.dlogTemp->txtTemp);
    r.text(in.dlogTemp.txtDensity, w.dlogTemp->txtDensity);
    in.dlogTemp.chkRI_Complex = on(w.dlogTemp->chkRI_Complex);
    r.text(in.dlogTemp2.txtTemp, w.dlogTemp2->txtTemp);
    r.text(in.dlogTemp2.txtDensity, w.dlogTemp2->txtDensity);
    r.text(in.dlogAir.txtAirTemp, w.dlogAir->txtAirTemp);
    r.text(in.dlogAir.txtAirPressure, w.dlogAir->txtAirPressure);
    r.text(in.dlogDielectric_txtDFreal, w.dlogDielectric->txtDFreal);
    r.text(in.dlogDielectric_txtDFimag, w.dlogDielectric->txtDFimag);
    r.text(in.dlogDielectric2_txtDFreal2, w.dlogDielectric2->txtDFreal2);
    r.userTable(in.dlogRI_User1, w.dlogRI_User1, w.dlogRI_User1->txtMaterial1);
    r.userTable(in.dlogRI_User2, w.dlogRI_User2, w.dlogRI_User2->txtMaterial2);
    in.dlogRay_chkRI_Complex = on(w.dlogRay->chkRI_Complex);
    in.dlogSegelstein_chkRI_Complex = on(w.dlogSegelstein->chkRI_Complex);
    in.mnuInterpolate = on(w.mnuInterpolate);
    in.MeanRadius = w.MeanRadius;
    in.File1 = &w.FileTable;
    in.File2 = &w.File2Table;
}

// The index boxes and their captions the evaluation shows or hides.
void showIndexBoxes(app::MainWindow& w, const RefRelResult& r)
{
    if (r.Label8) show(w.Label8, *r.Label8);
    if (r.Label9) show(w.Label9, *r.Label9);
    if (r.Label10) show(w.Label10, *r.Label10);
    if (r.txtRefractRealVisible) show(w.txtRefractReal, *r.txtRefractRealVisible);
    if (r.txtRefractImagVisible) show(w.txtRefractImag, *r.txtRefractImagVisible);
    if (r.mediumBoxVisible) {
        show(w.Label14, *r.mediumBoxVisible);
        show(w.txtRefractMedium, *r.mediumBoxVisible);
    }
}

void writeBack(app::MainWindow& w, const RefRelResult& r)
{
    if (r.SphereRIReal) w.SphereRIReal = *r.SphereRIReal;
    if (r.SphereRIImag) w.SphereRIImag = *r.SphereRIImag;
    if (r.MediumRI) w.MediumRI = *r.MediumRI;
    if (r.MediumRIImag) w.MediumRIImag = *r.MediumRIImag;
    if (r.RefRelImag) w.RefRelImag = *r.RefRelImag;
    if (r.lblSphere) setCaption(w.lblSphere, q(*r.lblSphere));
    if (r.lblRI_Medium) setCaption(w.lblRI_Medium, q(*r.lblRI_Medium));
    if (r.mnuRI_Air1) setCaption(w.mnuRI_Air1, q(*r.mnuRI_Air1));
    if (r.mnuRI_Air2) setCaption(w.mnuRI_Air2, q(*r.mnuRI_Air2));
    if (r.mnuRI_IAPWS2) setCaption(w.mnuRI_IAPWS2, q(*r.mnuRI_IAPWS2));
    if (r.Sphere) w.Sphere = q(*r.Sphere);
    if (r.Medium) w.Medium = q(*r.Medium);
    if (r.Temperature) w.Temperature = *r.Temperature;
    if (r.RelTemp) w.RelTemp = *r.RelTemp;
    if (r.RelDensity) w.RelDensity = *r.RelDensity;
    if (r.User1Lambda) w.User1Lambda = *r.User1Lambda;
    if (r.User1RI) w.User1RI = *r.User1RI;
    if (r.User2Lambda) w.User2Lambda = *r.User2Lambda;
    if (r.User2RI) w.User2RI = *r.User2RI;
    showIndexBoxes(w, r);
    if (r.txtLambdaRed) app::SetBackColor(w.txtLambda, platform::vbRed);
    if (r.txtRefractReal) setIndexText(w, 0, w.txtRefractReal, q(*r.txtRefractReal), txtRefractReal_Change);
    if (r.txtRefractImag) setIndexText(w, 1, w.txtRefractImag, q(*r.txtRefractImag), txtRefractImag_Change);
    if (r.txtRefractMedium) setIndexText(w, 2, w.txtRefractMedium, q(*r.txtRefractMedium), txtRefractMedium_Change);
    if (r.completed) {
        SetForeColor(w.lblSphere, platform::vbBlack);
        SetForeColor(w.lblRI_Medium, platform::vbBlack);
        w.RITyped = 0;
    }
}

}  // namespace

double RefRel(app::MainWindow& w, double lambda, bool* refused)
{
    // Kept across windows too: every call compares every text it reads and sets the rest.
    static Reading reading;
    readInput(w, reading);
    const RefRelResult r = RefRelCore(reading.in, lambda);
    // A material outside its table gives a message and no index above 0.
    if (refused) *refused = r.status == RefRelStatus::Failed || (r.ok() && !(r.value > 0));
    if (r.status == RefRelStatus::Skipped) return 0.0;
    writeBack(w, r);
    if (!r.messages.empty()) WriteKeptIndexTexts();
    ShowMessages(r.messages);
    // No index: a run in progress stops here instead of going on with m = 0 or with the
    // previous wavelength's index.
    if (r.status == RefRelStatus::Failed && w.RunInProgress) w.PlotType = run::PlotStop;
    return r.ok() ? r.value : 0.0;
}

std::vector<IndexAtWavelength> RelativeIndicesAt(const app::MainWindow& w, const std::vector<double>& lambdas)
{
    Reading reading;
    readInput(w, reading);
    std::vector<IndexAtWavelength> out;
    out.reserve(lambdas.size());
    for (const double lambda : lambdas) {
        const RefRelResult r = RefRelCore(reading.in, lambda);
        IndexAtWavelength m;
        if (r.ok()) m = {true, r.value, r.RefRelImag.value_or(0.0), r.MediumRI.value_or(0.0)};
        out.push_back(m);
    }
    return out;
}

void ShowIndexBoxesOfRun(app::MainWindow& w, double lambda)
{
    Reading reading;
    readInput(w, reading);
    const RefRelResult r = RefRelCore(reading.in, lambda);
    if (r.status != RefRelStatus::Skipped) showIndexBoxes(w, r);
}

KeptIndexTexts::KeptIndexTexts() { ++keptTexts().keepers; }

KeptIndexTexts::~KeptIndexTexts()
{
    KeptTexts& k = keptTexts();
    if (--k.keepers == 0) WriteKeptIndexTexts();
}

void WriteKeptIndexTexts()
{
    KeptTexts& k = keptTexts();
    for (int i = 0; i < 3; ++i) {
        if (!k.kept[i]) continue;
        k.kept[i] = false;
        QLineEdit* e = k.box[i];
        if (!e || e->text() == k.text[i]) continue;
        // The change handler ran when the text was kept.
        const QSignalBlocker quiet(e);
        app::SetText(e, k.text[i]);
    }
}

}  // namespace materials
