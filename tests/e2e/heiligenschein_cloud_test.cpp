// The sphere before a mirror and the cloud as a user meets them: the method set as a results
// file sets it draws for both kinds of surface, Stop ends a long diffuse run, and in the special
// mode a cloud graph follows a Mie angle graph.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cmath>

#include "app/Widgets.h"
#include "fixture.h"
#include "numerics/Constants.h"
#include "platform/Colour.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "selection/Selection.h"
#include "stop_probe.h"

namespace {

class Heiligenschein : public e2e::Session {
protected:
    // As the results-file reader sets a method no list offers: the text, with no dialog.
    void setMethod()
    {
        w->LoadingFile = 1;
        w->cboType->addItem("Heiligenschein");
        w->cboType->setCurrentText("Heiligenschein");
        selection::cboType_Click(*w);
        w->LoadingFile = 0;
        ASSERT_EQ(w->CalcType, run::MethodHeiligenschein);
    }
    void newPlot()
    {
        const auto before = dialogs->messages().size();
        w->cmdNewPlot->click();
        for (std::size_t i = before; i < dialogs->messages().size(); ++i)
            ADD_FAILURE() << qPrintable(dialogs->messages()[i].prompt);
    }
    double sumCurve(const std::vector<double>& c) const
    {
        double s = 0;
        for (int j = w->XFirst; j <= w->XLast && j < int(c.size()); ++j) s += c[std::size_t(j)];
        return s;
    }
};

TEST_F(Heiligenschein, DrawsForTheSpecularAndTheSemiIsotropicSurface)
{
    start();
    setMethod();
    w->dlogHeiligenschein->optSpecular->setChecked(true);
    newPlot();
    EXPECT_TRUE(w->RunCompleted);
    EXPECT_GT(sumCurve(w->Curve1), 0);
    savePicture("heiligenschein_specular.png");

    w->dlogHeiligenschein->optIsotropic->setChecked(true);
    w->dlogHeiligenschein->txtN->setText("400");
    newPlot();
    EXPECT_TRUE(w->RunCompleted);
    EXPECT_GT(sumCurve(w->Curve1), 0);
    savePicture("heiligenschein_isotropic.png");
}

TEST_F(Heiligenschein, RefusedSettingsLeaveThePreviousResults)
{
    start();
    setMethod();
    w->dlogHeiligenschein->txtN->setText("400");
    newPlot();
    const std::vector<double> before = w->Curve1;
    const struct {
        QLineEdit* box;
        const char* text;
    } cases[] = {{w->dlogHeiligenschein->txtDistance, "-0.5"},
                 {w->dlogHeiligenschein->txtSlope, "0"},
                 {w->dlogHeiligenschein->txtN, "abc"}};
    for (const auto& c : cases) {
        const QString kept = c.box->text();
        c.box->setText(c.text);
        const auto n = dialogs->messages().size();
        w->cmdNewPlot->click();
        EXPECT_EQ(dialogs->messages().size(), n + 1) << c.text;
        EXPECT_EQ(app::BackColorOf(c.box), platform::vbRed) << c.text;
        EXPECT_EQ(w->Curve1, before) << c.text;
        c.box->setText(kept);
    }
}

// 200000 rays, one yield each: Stop at the first yield leaves all but a few undone.
TEST_F(Heiligenschein, StopEndsALongDiffuseRunAtItsNextRay)
{
    start();
    setMethod();
    w->dlogHeiligenschein->txtN->setText("200000");
    w->cboStep->setCurrentText("0.1");
    e2e::StopProbe probe(*w, [&] { return w->RunInProgress; });
    probe.press = [&] { w->cmdStop->click(); };  // answered Yes by the script
    run::cmdNewPlot_Click(*w);
    probe.end();
    ASSERT_TRUE(probe.stopped) << "the run let no events through";
    EXPECT_LE(probe.yieldsAfterStop, 3);
    EXPECT_FALSE(w->RunCompleted);
    EXPECT_EQ(w->LockDepth, 0);
}

void pressCloud(app::MainWindow& w, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, qtKey, mods);
    QCoreApplication::sendEvent(w.canvasWidget, &down);
    QKeyEvent up(QEvent::KeyRelease, qtKey, mods);
    QCoreApplication::sendEvent(w.canvasWidget, &up);
}

TEST_F(Heiligenschein, CloudGraphFollowsAMieAngleGraph)
{
    start();
    pressCloud(*w, Qt::Key_S, Qt::ShiftModifier);
    pressCloud(*w, Qt::Key_P, Qt::ShiftModifier);
    ASSERT_GE(w->cboType->findText("Multiple scattering"), 0);
    w->txtXmin->setText("0");
    w->txtXmax->setText("180");
    w->cboStep->setCurrentText("1");
    newPlot();
    ASSERT_TRUE(w->RunCompleted);
    const std::vector<double> mie = w->Curve3;
    const double Qext = w->QextResult, r = w->MeanRadius, lambda = w->Wavelength;

    dialogs->onModal = [](QDialog* d) {
        if (auto* m = qobject_cast<particles::dlogMultiple*>(d)) m->cmdCalc->click();
        else d->hide();
    };
    choose(w->cboType, "Multiple scattering");
    dialogs->onModal = nullptr;
    ASSERT_EQ(w->CalcType, run::MethodMultipleScattering);
    newPlot();
    ASSERT_EQ(w->MultipleCurve3.size(), 32u);
    EXPECT_EQ(w->XMin, 150);
    EXPECT_EQ(w->XMax, 180);
    EXPECT_EQ(app::ValueOf(w->txtXmin), 0) << "the user's range stays in the boxes";
    // Single scattering: 1e-10 |S|^2 / (k^2 Cext), k per metre and Cext in square metres.
    const double k = numerics::kTwoPi / (lambda * 1e-6);
    const double Cext = Qext * numerics::kPi * std::pow(r * 1e-6, 2);
    for (int j : {1, 21, 31}) {
        const double theta = 150 + (j - 1);
        const double want = 1e-10 * mie[std::size_t(theta + 1)] / (k * k * Cext);
        EXPECT_NEAR(w->MultipleCurve3[std::size_t(j)] / want, 1, 1e-9) << theta;
    }
    savePicture("cloud_single.png");
}

}  // namespace
