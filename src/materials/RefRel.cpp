// RefRel on the main window: the checked material items and the dialogs' boxes are read
// into a plain description, evaluated, and what the evaluation gives is written back.
#include "materials/RefRel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "materials/Window.h"
#include "materials/relative_index.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"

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

template <class D>
UserTableSettings userTable(const D* d, const QLineEdit* material)
{
    UserTableSettings u;
    u.txtMaterial = s(text(material));
    const QLineEdit* l[] = {d->txtRI_lambda1_1, d->txtRI_lambda1_2, d->txtRI_lambda1_3, d->txtRI_lambda1_4};
    const QLineEdit* n[] = {d->txtRI_1_1, d->txtRI_1_2, d->txtRI_1_3, d->txtRI_1_4};
    for (int j = 0; j < 4; ++j) {
        u.txtRI_lambda[j] = s(text(l[j]));
        u.txtRI[j] = s(text(n[j]));
    }
    return u;
}

RefRelInput readInput(const app::MainWindow& w)
{
    RefRelInput in;
    in.GraphType = w.GraphType;
    in.GraphSubType = w.GraphSubType;
    in.CalcType = w.CalcType;
    in.NumWavelengths = w.NumWavelengths;
    in.sphere = sphereModel(w);
    in.medium = mediumModel(w);
    in.lblSphere = s(w.lblSphere ? w.lblSphere->text() : QString());
    in.lblRI_Medium = s(w.lblRI_Medium ? w.lblRI_Medium->text() : QString());
    in.mnuRI_Ray = s(w.mnuRI_Ray ? w.mnuRI_Ray->text() : QString());
    in.Sphere = s(w.Sphere);
    in.txtRefractReal = s(text(w.txtRefractReal));
    in.txtRefractImag = s(text(w.txtRefractImag));
    in.txtRefractMedium = s(text(w.txtRefractMedium));

    const auto* f = w.dlogRI_Formula;
    in.dlogRI_Formula.txtB1 = s(text(f->txtB1));
    in.dlogRI_Formula.txtB2 = s(text(f->txtB2));
    in.dlogRI_Formula.txtB3 = s(text(f->txtB3));
    in.dlogRI_Formula.txtC1 = s(text(f->txtC1));
    in.dlogRI_Formula.txtC2 = s(text(f->txtC2));
    in.dlogRI_Formula.txtC3 = s(text(f->txtC3));
    in.dlogRI_Formula.txtLambdaMin = s(text(f->txtLambdaMin));
    in.dlogRI_Formula.txtLambdaMax = s(text(f->txtLambdaMax));
    in.dlogRI_Formula.chkIgnore = on(f->chkIgnore);

    in.dlogTemp.txtTemp = s(text(w.dlogTemp->txtTemp));
    in.dlogTemp.txtDensity = s(text(w.dlogTemp->txtDensity));
    in.dlogTemp.chkRI_Complex = on(w.dlogTemp->chkRI_Complex);
    in.dlogTemp2.txtTemp = s(text(w.dlogTemp2->txtTemp));
    in.dlogTemp2.txtDensity = s(text(w.dlogTemp2->txtDensity));
    in.dlogAir.txtAirTemp = s(text(w.dlogAir->txtAirTemp));
    in.dlogAir.txtAirPressure = s(text(w.dlogAir->txtAirPressure));
    in.dlogDielectric_txtDFreal = s(text(w.dlogDielectric->txtDFreal));
    in.dlogDielectric_txtDFimag = s(text(w.dlogDielectric->txtDFimag));
    in.dlogDielectric2_txtDFreal2 = s(text(w.dlogDielectric2->txtDFreal2));
    in.dlogRI_User1 = userTable(w.dlogRI_User1, w.dlogRI_User1->txtMaterial1);
    in.dlogRI_User2 = userTable(w.dlogRI_User2, w.dlogRI_User2->txtMaterial2);
    in.dlogRay_chkRI_Complex = on(w.dlogRay->chkRI_Complex);
    in.dlogSegelstein_chkRI_Complex = on(w.dlogSegelstein->chkRI_Complex);
    in.mnuInterpolate = on(w.mnuInterpolate);
    in.MeanRadius = w.MeanRadius;
    in.File1 = &w.FileTable;
    in.File2 = &w.File2Table;
    return in;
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
    if (r.Label8) show(w.Label8, *r.Label8);
    if (r.Label9) show(w.Label9, *r.Label9);
    if (r.Label10) show(w.Label10, *r.Label10);
    if (r.txtRefractRealVisible) show(w.txtRefractReal, *r.txtRefractRealVisible);
    if (r.txtRefractImagVisible) show(w.txtRefractImag, *r.txtRefractImagVisible);
    if (r.mediumBoxVisible) {
        show(w.Label14, *r.mediumBoxVisible);
        show(w.txtRefractMedium, *r.mediumBoxVisible);
    }
    if (r.txtLambdaRed) app::SetBackColor(w.txtLambda, platform::vbRed);
    if (r.txtRefractReal) setText(w.txtRefractReal, q(*r.txtRefractReal));
    if (r.txtRefractImag) setText(w.txtRefractImag, q(*r.txtRefractImag));
    if (r.txtRefractMedium) setText(w.txtRefractMedium, q(*r.txtRefractMedium));
    if (r.completed) {
        SetForeColor(w.lblSphere, platform::vbBlack);
        SetForeColor(w.lblRI_Medium, platform::vbBlack);
        w.RITyped = 0;
    }
}

}  // namespace

double RefRel(app::MainWindow& w, double lambda)
{
    const RefRelResult r = RefRelCore(readInput(w), lambda);
    if (r.status == RefRelStatus::Skipped) return 0.0;
    writeBack(w, r);
    ShowMessages(r.messages);
    // No index: a run in progress stops here instead of going on with m = 0 or with the
    // previous wavelength's index.
    if (r.status == RefRelStatus::Failed && w.RunInProgress) w.PlotType = run::PlotStop;
    return r.ok() ? r.value : 0.0;
}

}  // namespace materials
