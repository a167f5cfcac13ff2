// The input lock around runs and long redraws.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/Widgets.h"
#include "fixture.h"
#include "platform/Colour.h"

namespace {

std::vector<QWidget*> lockedControls(app::MainWindow& w)
{
    return {w.cmdNewPlot,     w.cmdReplot,      w.cmdOverPlot,      w.cboYmin,  w.cboYmax,   w.optXLog,
            w.optXLinear,     w.cboStep,        w.txtXmin,          w.txtXmax,  w.txtRadius, w.txtLambda,
            w.optMono,        w.optDisp,        w.cboDistrib,       w.cboSD,    w.cboN,      w.cboWave,
            w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium, w.txtRmax,  w.txtRstep,  w.cboPol,
            w.cboBright,      w.cboLee,         w.cboGraph,         w.txtAngle, w.cboType,   w.cboRays,
            w.cmdDefault,     w.cmdExit};
}

}  // namespace

TEST_F(AppWindowTest, LockDisablesExactlyTheRunInputs)
{
    w->GraphType = 1;
    w->NumWavelengths = 1;
    w->cmdSimulation->show();
    w->cmdStop->setEnabled(true);
    w->mnuRead->setEnabled(true);
    app::LockON(*w);
    for (QWidget* c : lockedControls(*w)) EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(w->cmdSimulation->isHidden());
    EXPECT_TRUE(w->cmdSimulation->isEnabled());  // hidden, not disabled
    EXPECT_TRUE(w->cmdStop->isEnabled());        // the stop button stays usable
    // Every other input of a run is held too, the menu items and the map boxes among them.
    QWidget* fileMenu = w->mnuRead->associatedObjects().isEmpty()
                            ? nullptr
                            : qobject_cast<QWidget*>(w->mnuRead->associatedObjects().front());
    ASSERT_NE(fileMenu, nullptr);
    EXPECT_FALSE(fileMenu->isEnabled());
    EXPECT_FALSE(w->cboQmin->isEnabled());

    app::LockOFF(*w);
    for (QWidget* c : lockedControls(*w)) {
        if (c == w->cboBright) continue;  // one wavelength and an angle graph: stays off
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    }
    EXPECT_FALSE(w->cboBright->isEnabled());
    EXPECT_TRUE(fileMenu->isEnabled());
    EXPECT_TRUE(w->cboQmin->isEnabled());
    EXPECT_TRUE(w->cmdOverPlot->isVisibleTo(w.get()));
    EXPECT_TRUE(w->cmdNewPlot->isDefault());
    EXPECT_FALSE(w->cmdDefault->isDefault());
    EXPECT_TRUE(w->cmdSimulation->isHidden());  // its callers decide
}

TEST_F(AppWindowTest, LockPairsNest)
{
    app::LockON(*w);  // the run
    app::LockON(*w);  // a redraw inside it
    app::LockOFF(*w);
    EXPECT_FALSE(w->cmdNewPlot->isEnabled());
    EXPECT_FALSE(w->txtRadius->isEnabled());
    app::LockOFF(*w);
    EXPECT_TRUE(w->cmdNewPlot->isEnabled());
    EXPECT_TRUE(w->txtRadius->isEnabled());
    // A release without a lock is harmless and leaves nothing counted.
    app::LockOFF(*w);
    app::LockON(*w);
    EXPECT_FALSE(w->cmdNewPlot->isEnabled());
    app::LockOFF(*w);
    EXPECT_TRUE(w->cmdNewPlot->isEnabled());
}

TEST_F(AppWindowTest, UnlockFollowsTheGraphFamily)
{
    struct Case {
        int graphType, wavelengths, calcType;
        bool waveEnabled, xLinearEnabled, overplotShown, brightEnabled;
        int simulationTop;
    };
    const Case cases[] = {
        {1, 1, 1, true, true, true, false, 1350},   {20, 1, 1, true, true, false, true, 1350},
        {11, 1, 11, false, true, true, false, 970}, {26, 1, 1, false, false, false, true, 1350},
        {1, 30, 1, true, true, false, true, 1350},
    };
    for (const Case& c : cases) {
        w->GraphType = c.graphType;
        w->NumWavelengths = c.wavelengths;
        w->CalcType = c.calcType;
        app::LockON(*w);
        app::LockOFF(*w);
        SCOPED_TRACE("graph family " + std::to_string(c.graphType));
        EXPECT_EQ(w->cboWave->isEnabled(), c.waveEnabled);
        EXPECT_EQ(w->optXLinear->isEnabled(), c.xLinearEnabled);
        EXPECT_TRUE(w->optXLog->isEnabled());
        EXPECT_EQ(w->cmdOverPlot->isVisibleTo(w.get()), c.overplotShown);
        EXPECT_EQ(w->cboBright->isEnabled(), c.brightEnabled);
        EXPECT_NEAR(w->cmdSimulation->y() * 15, c.simulationTop, 15);
    }
    // A Fourier spectrum shown linearly keeps the brightness list off.
    w->GraphType = 20;
    w->mnuFFT->setCheckable(true);
    w->mnuFFT->setChecked(true);
    w->dlogFFT2->optLinear->setChecked(true);
    app::LockON(*w);
    app::LockOFF(*w);
    EXPECT_FALSE(w->cboBright->isEnabled());
}

TEST_F(AppWindowTest, UnlockClearsOnlyTheValidationMarksItOwns)
{
    const long red = platform::vbRed;
    for (QWidget* c : std::vector<QWidget*>{w->txtXmin, w->txtXmax, w->txtAngle, w->txtRadius, w->cboRays, w->cboQmin,
                                            w->txtF9_max, w->cboSD, w->txtLambda, w->txtRefractReal, w->cboYmax})
        app::SetBackColor(c, red);
    app::LockON(*w);
    app::LockOFF(*w);
    for (QWidget* c : std::vector<QWidget*>{w->txtXmin, w->txtXmax, w->txtAngle, w->txtRadius, w->cboRays, w->cboQmin,
                                            w->txtF9_max, w->cboSD})
        EXPECT_EQ(app::BackColorOf(c), platform::vbWhite) << c->objectName().toStdString();
    for (QWidget* c : std::vector<QWidget*>{w->txtLambda, w->txtRefractReal, w->cboYmax})
        EXPECT_EQ(app::BackColorOf(c), red) << c->objectName().toStdString();
    EXPECT_EQ(app::BackColorOf(w->optMono), platform::ButtonFace());
}

// Moving the main window's default button leaves the default of the dialogs it owns alone: Enter
// in such a dialog still means its OK.
TEST_F(AppWindowTest, DefaultButtonMovesWithinItsOwnWindowOnly)
{
    ASSERT_TRUE(w->dlogMieAnBn->OKButton->isDefault());
    app::SetDefaultButton(w->cmdReplot);
    EXPECT_TRUE(w->cmdReplot->isDefault());
    EXPECT_FALSE(w->cmdNewPlot->isDefault());
    app::SetDefaultButton(w->cmdNewPlot);
    EXPECT_TRUE(w->cmdNewPlot->isDefault());
    EXPECT_FALSE(w->cmdReplot->isDefault());
    EXPECT_TRUE(w->dlogMieAnBn->OKButton->isDefault());
}

// A colour set again is skipped only when the control still wears it: a palette changed
// behind the colour's back is set again.
TEST_F(AppWindowTest, BackColourSetAgainAfterThePaletteChanged)
{
    const long red = platform::RGB(255, 0, 0);
    for (QWidget* c : std::initializer_list<QWidget*>{w->txtRadius, w->cboStep, w->optDisp}) {
        const QPalette::ColorRole role = c == w->optDisp ? QPalette::Window : QPalette::Base;
        app::SetBackColor(c, red);
        EXPECT_EQ(c->palette().color(role), QColor(255, 0, 0)) << c->objectName().toStdString();
        QPalette other = c->palette();
        other.setColor(role, Qt::green);
        c->setPalette(other);
        app::SetBackColor(c, red);
        EXPECT_EQ(c->palette().color(role), QColor(255, 0, 0)) << c->objectName().toStdString();
        EXPECT_EQ(app::BackColorOf(c), red);
        app::SetBackColor(c, platform::vbWhite);
        EXPECT_EQ(c->palette().color(role), QColor(255, 255, 255)) << c->objectName().toStdString();
    }
    if (QLineEdit* e = w->cboStep->lineEdit()) {
        app::SetBackColor(w->cboStep, red);
        QPalette other = e->palette();
        other.setColor(QPalette::Base, Qt::green);
        e->setPalette(other);
        app::SetBackColor(w->cboStep, red);
        EXPECT_EQ(e->palette().color(QPalette::Base), QColor(255, 0, 0));
    }
    // A caption's text colour likewise, and a palette the parent hands down.
    QLabel* caption = w->findChild<QLabel*>();
    ASSERT_NE(caption, nullptr);
    app::SetForeColor(caption, red);
    QPalette other = caption->palette();
    other.setColor(QPalette::WindowText, Qt::green);
    caption->setPalette(other);
    app::SetForeColor(caption, red);
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QWidget parent;
    auto* box = new QLineEdit(&parent);
    app::SetBackColor(box, red);
    QPalette handed = parent.palette();
    handed.setColor(QPalette::Base, Qt::green);
    parent.setPalette(handed);
    app::SetBackColor(box, red);
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 0, 0));
}

// A control that is gone takes its colour with it: a new control, even one at the same
// address, has none set.
TEST_F(AppWindowTest, NewControlStartsWithoutColours)
{
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(w.get());
        EXPECT_EQ(app::BackColorOf(box), platform::vbWhite);
        app::SetBackColor(box, platform::vbRed);
        EXPECT_EQ(app::BackColorOf(box), platform::vbRed);
        delete box;
        auto* label = new QLabel(w.get());
        EXPECT_EQ(app::ForeColorOf(label), platform::vbBlack);
        app::SetForeColor(label, platform::vbRed);
        delete label;
    }
}
