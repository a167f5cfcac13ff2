// Escape and a dialog's close box are "leave it as it was": every setting of the dialog, and
// every mark and caption of the main window that its command changed, are as they were before
// the dialog opened. The keys are sent to the shown dialog as the platform sends them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <functional>

#include "fixture.h"
#include "run/Methods.h"

namespace e2e {
namespace {

// What a user reads of a window's settings: box texts, list choices, marks and captions, and
// which controls are shown; for the main window also the marks and captions of its menu items.
QMap<QString, QString> settingsOf(QWidget* root, bool menus)
{
    QMap<QString, QString> s;
    auto key = [](const QObject* o, const char* what) { return o->objectName() + "." + what; };
    for (QWidget* c : root->findChildren<QWidget*>()) {
        if (c->window() != root || c->objectName().isEmpty() || c->objectName().startsWith("qt_")) continue;
        s[key(c, "shown")] = c->isHidden() ? "no" : "yes";
        if (auto* e = qobject_cast<QLineEdit*>(c)) s[key(c, "text")] = e->text();
        else if (auto* l = qobject_cast<QComboBox*>(c)) s[key(c, "text")] = l->currentText();
        else if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->isCheckable())
            s[key(c, "mark")] = b->isChecked() ? "on" : "off";
        else if (auto* t = qobject_cast<QLabel*>(c)) s[key(c, "text")] = t->text();
    }
    if (menus)
        for (QAction* a : root->findChildren<QAction*>()) {
            if (a->objectName().isEmpty()) continue;
            s[key(a, "mark")] = a->isChecked() ? "on" : "off";
            s[key(a, "text")] = a->text();
        }
    return s;
}

std::string differences(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
{
    std::string out;
    for (auto it = before.begin(); it != before.end(); ++it)
        if (after.value(it.key()) != it.value())
            out += it.key().toStdString() + ": \"" + it.value().toStdString() + "\" became \"" +
                   after.value(it.key()).toStdString() + "\"\n";
    return out;
}

// A user's changes on the shown dialog: a digit typed at the end of each box, each check box
// clicked, the next entry of each list, another option chosen.
void changeEverything(QDialog* d)
{
    for (QLineEdit* e : d->findChildren<QLineEdit*>())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && !qobject_cast<QComboBox*>(e->parentWidget())) {
            e->setFocus();
            e->end(false);
            QTest::keyClick(e, Qt::Key_7);
        }
    for (QComboBox* c : d->findChildren<QComboBox*>())
        if (c->isVisible() && c->isEnabled() && c->count() > 1)
            c->setCurrentIndex((c->currentIndex() + 1) % c->count());
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && b->isCheckable() && !b->isChecked()) {
            b->click();
            if (!d->isVisible()) return;
        }
}

enum class Leave { Escape, CloseBox };

void leave(QDialog* d, Leave how)
{
    if (how == Leave::Escape) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && d->isAncestorOf(focus) ? focus : static_cast<QWidget*>(d), Qt::Key_Escape);
    } else {
        // What the window manager does when its close button is pressed.
        ASSERT_TRUE(d->windowHandle());
        d->windowHandle()->close();
    }
}

class DialogEscape : public Session, public ::testing::WithParamInterface<Leave> {
protected:
    void SetUp() override
    {
        Session::SetUp();
        startShown();
    }

    // Runs the command; the dialog it opens is changed everywhere and left by the key or the box.
    void leaveDialogOf(const std::function<void()>& command, QDialog* expected)
    {
        bool opened = false;
        dialogs->onModal = [&](QDialog* d) {
            opened = d == expected;
            d->show();
            const auto before = settingsOf(d, false);
            changeEverything(d);
            if (!d->isVisible()) return;
            leave(d, GetParam());
            EXPECT_FALSE(d->isVisible()) << d->objectName().toStdString() << " stayed open";
            EXPECT_EQ(differences(before, settingsOf(d, false)), "") << d->objectName().toStdString();
        };
        command();
        EXPECT_TRUE(opened) << expected->objectName().toStdString() << " was not shown";
        dialogs->onModal = nullptr;
    }
};

// Each command that marks its choice on the window and then asks for its values: after Escape
// the window reads as before the command.
struct MenuCase {
    const char* name;
    QAction* app::MainWindow::*item;
    QDialog* (*dialog)(app::MainWindow&);
};

const MenuCase kMenuCases[] = {
    {"GaussianBeam", &app::MainWindow::mnuGaussian, [](app::MainWindow& w) -> QDialog* { return w.dlogGaussianBeam; }},
    {"TopHatBeam", &app::MainWindow::mnuTopHat, [](app::MainWindow& w) -> QDialog* { return w.dlogGaussianBeam; }},
    {"Average", &app::MainWindow::mnuAverage, [](app::MainWindow& w) -> QDialog* { return w.dlogAverage; }},
    {"WaterIAPWS", &app::MainWindow::mnuRI_IAPWS, [](app::MainWindow& w) -> QDialog* { return w.dlogTemp; }},
    {"AirSphere", &app::MainWindow::mnuRI_Air1, [](app::MainWindow& w) -> QDialog* { return w.dlogAir; }},
    {"FormulaSphere", &app::MainWindow::mnuRI_Formula, [](app::MainWindow& w) -> QDialog* { return w.dlogRI_Formula; }},
    {"AirMedium", &app::MainWindow::mnuRI_Air2, [](app::MainWindow& w) -> QDialog* { return w.dlogAir; }},
    {"WaterMedium", &app::MainWindow::mnuRI_IAPWS2, [](app::MainWindow& w) -> QDialog* { return w.dlogTemp2; }},
    {"BlackBody", &app::MainWindow::mnuSpectrumBlackBody,
     [](app::MainWindow& w) -> QDialog* { return w.dlogBlackBody; }},
    {"SunElevation", &app::MainWindow::mnuSpectrumWernand2,
     [](app::MainWindow& w) -> QDialog* { return w.dlogWernand; }},
    {"SpectrumBand", &app::MainWindow::mnuSpectrumBand,
     [](app::MainWindow& w) -> QDialog* { return w.dlogSpectrumBand; }},
};

TEST_P(DialogEscape, MenuCommandsLeaveTheWindowAsItWas)
{
    for (const MenuCase& c : kMenuCases) {
        SCOPED_TRACE(c.name);
        QAction* item = (*w).*(c.item);
        ASSERT_TRUE(item);
        const auto window = settingsOf(w.get(), true);
        const int state = w->SetupState;
        leaveDialogOf([&] { item->trigger(); }, c.dialog(*w));
        EXPECT_EQ(differences(window, settingsOf(w.get(), true)), "");
        EXPECT_EQ(w->SetupState, state);
    }
    // The plane wave still holds, as the Information frame says.
    EXPECT_TRUE(w->mnuPlaneWave->isChecked());
    EXPECT_FALSE(w->mnuGaussian->isChecked());
    EXPECT_EQ(w->lblDebyeRays->text(), "Mie (plane wave)");
    EXPECT_FALSE(w->mnuAverage->isChecked());
}

// Every dialog of the window, shown and changed everywhere, then left.
TEST_P(DialogEscape, EveryDialogKeepsItsSettings)
{
    int seen = 0;
    for (QDialog* d : w->findChildren<QDialog*>()) {
        if (d->parentWidget() != w.get()) continue;
        SCOPED_TRACE(d->objectName().toStdString());
        d->show();
        ASSERT_TRUE(d->isVisible());
        const auto before = settingsOf(d, false);
        changeEverything(d);
        if (!d->isVisible()) continue;  // a choice that closes its dialog at once
        ++seen;
        leave(d, GetParam());
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(differences(before, settingsOf(d, false)), "");
    }
    EXPECT_GT(seen, 30);
}

// The coated sphere chosen from the method list and its dialog left: the method is the one the
// list showed before, and "New plot" computes that method on the radius the window shows.
TEST_P(DialogEscape, LeavingTheCoatedSphereDialogChoosesTheMethodBeforeAgain)
{
    for (const char* before : {"Mie", "Debye"}) {
        SCOPED_TRACE(before);
        choose(w->cboType, before);
        type(w->txtRadius, "5");
        bool opened = false;
        dialogs->onModal = [&](QDialog* d) {
            opened = d == w->dlogCoatedSphere;
            d->show();
            leave(d, GetParam());
        };
        choose(w->cboType, "Coated sphere");
        dialogs->onModal = nullptr;
        EXPECT_TRUE(opened);
        EXPECT_EQ(w->cboType->currentText(), QString(before));
        EXPECT_FALSE(w->dlogCoatedSphere->isVisible());
        dialogs->calls.clear();
        w->cmdNewPlot->click();
        EXPECT_EQ(w->SetupState, 0);
        EXPECT_EQ(run::methodName(w->CalcType), QString(before));
        EXPECT_EQ(w->MeanRadius, 5);
        EXPECT_EQ(w->txtRadius->text(), "5");
    }
    // "Cancel" is leaving it too.
    dialogs->onModal = [this](QDialog* d) {
        d->show();
        w->dlogCoatedSphere->CancelButton->click();
    };
    choose(w->cboType, "Coated sphere");
    EXPECT_EQ(w->cboType->currentText(), QString("Debye"));
    // OK keeps the coated sphere.
    dialogs->onModal = [this](QDialog* d) {
        d->show();
        w->dlogCoatedSphere->OKButton->click();
    };
    choose(w->cboType, "Coated sphere");
    dialogs->onModal = nullptr;
    EXPECT_EQ(w->cboType->currentText(), QString("Coated sphere"));
    EXPECT_FALSE(w->dlogCoatedSphere->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Leaving, DialogEscape, ::testing::Values(Leave::Escape, Leave::CloseBox),
                         [](const ::testing::TestParamInfo<Leave>& i) {
                             return std::string(i.param == Leave::Escape ? "Escape" : "CloseBox");
                         });

}  // namespace
}  // namespace e2e
