// The inhomogeneous sphere as a user meets it: the method list opens its dialog, "New plot"
// draws the angle graph, settings a run cannot take are refused before it, and Stop ends a
// long run.
#include <cmath>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/Widgets.h"
#include "fixture.h"
#include "numerics/Constants.h"
#include "platform/Colour.h"
#include "run/Run.h"
#include "stop_probe.h"

namespace {

class Inhomogeneous : public e2e::Session {
protected:
    // Chooses the method; the scripted dialog is closed with its OK.
    void chooseMethod()
    {
        dialogs->onModal = [](QDialog* d) {
            if (auto* inhom = qobject_cast<particles::dlogInhomSphere*>(d)) inhom->OKButton->click();
            else d->hide();
        };
        choose(w->cboType, "Inhomogeneous sphere");
        dialogs->onModal = nullptr;
    }
};

TEST_F(Inhomogeneous, NewPlotDrawsTheAngleGraphOfTheDefaultProfile)
{
    start();
    chooseMethod();
    EXPECT_EQ(w->InhomLayers, 128);
    const auto before = dialogs->messages().size();
    w->cmdNewPlot->click();
    for (std::size_t i = before; i < dialogs->messages().size(); ++i)
        ADD_FAILURE() << qPrintable(dialogs->messages()[i].prompt);
    EXPECT_TRUE(w->RunCompleted);
    EXPECT_EQ(w->windowTitle(), "Coated sphere: linear transition");
    EXPECT_EQ(w->lblDebyeRays->text(), "Inhomogeneous (128 layers)");
    // a = 10 um, lambda = 0.65 um: the values of an independent multilayer calculation.
    EXPECT_NEAR(w->QscaResult / 2.0422211, 1, 1e-6);
    EXPECT_NEAR(w->GResult / 0.81039854, 1, 1e-6);
    // The forward intensity is |S1(0)|^2 with Re S1(0) = Qext x^2 / 4 (real index: Qext = Qsca).
    const double x = 10 * numerics::kTwoPi / 0.65;
    EXPECT_GE(w->Curve1[1], std::pow(2.0422211 * x * x / 4, 2) * (1 - 1e-6));
    EXPECT_GT(w->Curve1[w->XLast], 0);
    savePicture("inhomogeneous_default.png");
    w->dlogInhomSphere->canvas().SavePicture(outputDir() + "/inhomogeneous_dialog.png");
}

TEST_F(Inhomogeneous, SettingsARunCannotTakeAreRefusedBeforeIt)
{
    start();
    chooseMethod();
    w->cmdNewPlot->click();
    ASSERT_TRUE(w->RunCompleted);
    const auto curve = w->Curve1;
    const QImage picture = w->canvas().image();
    auto* d = w->dlogInhomSphere;

    struct Case {
        const char* name;
        std::function<void()> set, undo;
        QWidget* box;
    };
    const Case cases[] = {
        {"F = 0",
         [&] {
             d->OptModLuneburg->setChecked(true);
             d->txtF->setText("0");
         },
         [&] {
             d->txtF->setText("1");
             d->optLinear->setChecked(true);
         },
         d->txtF},
        {"100 layers", [&] { d->cboLayers->setEditText("100"); }, [&] { d->cboLayers->setCurrentIndex(6); },
         d->cboLayers},
        {"radius 0", [&] { type(w->txtRadius, "0"); }, [&] { type(w->txtRadius, "10"); }, w->txtRadius},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        const double qsca = w->QscaResult;  // an edit of a main-window box clears it by itself
        const auto before = dialogs->messages().size();
        w->cmdNewPlot->click();
        EXPECT_EQ(dialogs->messages().size(), before + 1);
        if (dialogs->messages().size() > before)
            std::printf("[ message ] %s: %s\n", c.name, qPrintable(dialogs->messages().back().prompt));
        EXPECT_EQ(app::BackColorOf(c.box), platform::vbRed);
        EXPECT_EQ(w->Curve1, curve);
        EXPECT_EQ(w->QscaResult, qsca);
        EXPECT_TRUE(w->canvas().image() == picture);
        c.undo();
    }
    EXPECT_EQ(w->InhomLayers, 128);
}

TEST_F(Inhomogeneous, StopEndsARunOf8192LayersAtItsNextOrder)
{
    start();
    chooseMethod();
    w->dlogInhomSphere->cboLayers->setCurrentIndex(12);  // "8192", as the list sets it
    type(w->txtRadius, "100");
    // Stop once the series is under way. The orders computed are read from the progress figure
    // the series reports as it starts each order (its share of the series length): Stop moves the
    // shared order counter to its end, but writes neither the figure nor the length.
    const auto ordersComputed = [&] { return int(std::lround(double(w->ProgressPercent) * w->NMx / 100)); };
    int orderAtStop = 0, orderSeen = 0;
    e2e::StopProbe probe(
        *w, [&] { return w->RunInProgress && w->NMx > 0 && ordersComputed() >= 20; },
        [&] { return double(orderSeen = std::max(orderSeen, ordersComputed())); });
    probe.press = [&] {
        orderAtStop = ordersComputed();
        w->cmdStop->click();  // answered Yes by the script
    };
    const double qsca = w->QscaResult;
    run::cmdNewPlot_Click(*w);
    probe.end();
    ASSERT_TRUE(probe.stopped) << "the run let no events through";
    EXPECT_EQ(w->InhomLayers, 8192);
    EXPECT_GE(orderAtStop, 20);
    EXPECT_LT(orderAtStop + 2, w->NMx) << "the series is too short to show a stop";
    EXPECT_LE(orderSeen, orderAtStop + 2);
    EXPECT_LE(probe.yieldsAfterStop, 3);
    EXPECT_EQ(w->QscaResult, qsca) << "a stopped series left its efficiencies";
    EXPECT_FALSE(w->RunCompleted);
    EXPECT_TRUE(w->cmdStop->isHidden());
    EXPECT_TRUE(w->cmdNewPlot->isEnabled());
}

}  // namespace
