/*
 * Gives each test a freshly loaded main window and tears it down afterwards. SetUp fills the
 * shared startup environment before the window is built and loaded, and TearDown destroys the
 * window before resetting that environment, so one test's settings do not reach the next. A test
 * scripts its answers through dialogs, acts on w, then reads the recorded prompts and counts the
 * checked menu items.
 */
#pragma once
// A started main window with scripted dialogs, for the material menus and dialogs.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <functional>
#include <memory>

#include "app/App.h"
#include "app/MainWindow.h"
#include "materials/Materials.h"
#include "platform/Dialogs.h"

class MaterialsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& env = app::startupEnvironment();
        env.displaySize = QSize(1600, 1200);
        env.decimalSymbol = QChar('.');
        env.programFolder = programFolder();
        w = std::make_unique<app::MainWindow>();
        app::Form_Load(*w);
        // Drops the calls recorded while loading, so that a test sees only its own.
        dialogs->calls.clear();
    }
    void TearDown() override
    {
        w.reset();
        app::startupEnvironment() = {};
    }
    virtual QString programFolder() const { return QString(ORVALIS_DATA); }

    // While a dialog is shown modally, `answer` runs (it presses the dialog's buttons).
    void onModal(std::function<void(QDialog*)> answer) { dialogs->onModal = std::move(answer); }
    QStringList messages()
    {
        QStringList t;
        for (const auto& m : dialogs.get().messages()) t << m.prompt;
        return t;
    }
    // Adds each isChecked() as 0 or 1; a result of 1 shows that the other items were cleared.
    int checkedSphereItems() const
    {
        int n = 0;
        for (QAction* a : {w->mnuRI_IAPWS, w->mnuRI_Segelstein, w->mnuRI_Ray, w->mnuRI_KayeLaby, w->mnuRI_Au,
                           w->mnuRI_Ag, w->mnuRI_Cu, w->mnuRI_TiO2, w->mnuRI_Air1, w->mnuRI_Vacuum1, w->mnuRI_Fixed1,
                           w->mnuRI_Perm1, w->mnuRI_User1, w->mnuRI_Formula, w->mnuRI_File1})
            n += a->isChecked();
        return n;
    }
    int checkedMediumItems() const
    {
        int n = 0;
        for (QAction* a : {w->mnuRI_Vacuum2, w->mnuRI_Air2, w->mnuRI_IAPWS2, w->mnuRI_Segelstein2, w->mnuRI_Fixed2,
                           w->mnuRI_Perm2, w->mnuRI_User2, w->mnuRI_File2})
            n += a->isChecked();
        return n;
    }

    // Declared before w, so it exists before the window is built and is destroyed after it.
    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
};
