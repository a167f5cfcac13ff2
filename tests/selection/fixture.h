/*
 * Puts a main window into a known state for one test: lists filled, first graph and first method
 * selected, graph pair 1/1, a recalculation pending and no dialog calls recorded. A test creates
 * the struct, takes the window from win() and drives it through selectGraph() or by writing to its
 * widgets, whose change signals run the selection handlers.
 */
#pragma once
// A main window with the lists the start-up would fill, scripted dialogs and no first plot.
#include "app/MainWindow.h"
#include "platform/Dialogs.h"
#include "selection/Ext.h"
#include "selection/GraphFamily.h"
#include "selection/Selection.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

struct SelectionWindow {
    // Declared before the window, so the scripted dialogs exist before it is built and outlive it;
    // swapping the two members would reverse that.
    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w = std::make_unique<app::MainWindow>();

    static void ensureItems(QComboBox* c, const QStringList& items, bool editable)
    {
        if (editable && !c->isEditable()) c->setEditable(true);
        // Only an empty list is filled, so entries the window added itself stay.
        if (c->count() == 0) c->addItems(items);
    }

    SelectionWindow()
    {
        auto& m = *w;
        // While this is 999 a graph selection leaves the pair alone, so filling the lists cannot
        // change it.
        m.SetupState = 999;
        m.cboGraph->clear();
        m.cboGraph->addItems(selection::StandardGraphTexts());
        m.cboGraph->addItems(selection::SpecialGraphTexts());
        m.cboGraph->addItems(selection::ExpertGraphTexts());
        m.cboType->clear();
        m.cboType->addItems({"Mie", "Debye", "Rayleigh", "Airy", "Diffraction", "Descartes", "Young", "Young mod",
                             "Young + Airy", "Surface wave", "Coated sphere", "Inhomogeneous sphere", "van de Hulst",
                             "Aperture", "Huygens", "Diffraction new", "Resonant waves", "Multiple scattering"});
        ensureItems(m.cboPol, {"Perpendicular", "Parallel", "Both", "Unpolarised", "All 3"}, false);
        ensureItems(m.cboLee, {"Normalised", "Absolute"}, false);
        ensureItems(m.cboDistrib, {"Log-normal", "Normal", "Marshall-Palmer"}, false);
        ensureItems(m.cboWave, {"1", "3", "30"}, true);
        ensureItems(m.cboStep, {"0.1"}, true);
        ensureItems(m.cboYmin, {"Automatic", "0"}, true);
        ensureItems(m.cboYmax, {"Automatic", "1"}, true);
        ensureItems(m.cboRays, {"0", "1", "2", "Multiple"}, true);
        m.cboGraph->setCurrentIndex(0);
        m.cboType->setCurrentIndex(0);
        m.CalcType = 1;
        m.GraphType = 1;
        m.GraphSubType = 1;
        m.SetupState = 1;
        m.txtLambda->setText("0.65");
        m.txtRefractMedium->setText("1");
        // Calls recorded during the set-up must not count in a test.
        dialogs->calls.clear();
    }

    app::MainWindow& win() { return *w; }

    // Selects a graph text as the user would.
    void selectGraph(const QString& text)
    {
        const int i = w->cboGraph->findText(text);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_GE(i, 0) << text.toStdString();
        // Setting the index already current emits no change signal, so the handler is called
        // directly.
        if (w->cboGraph->currentIndex() == i) selection::cboGraph_Click(*w);
        else w->cboGraph->setCurrentIndex(i);
    }
};
