/*
 * Builds a fresh main window for each test, sets its controls and state directly, then lets the
 * graph's own menu handlers work out the layout. A test draws through frame() or the graph
 * functions and reads the result back from the canvas with px() and count(). Positions are in
 * twips, 15 to a pixel.
 */
#pragma once
// A main window prepared for drawing tests: lists filled as start-up fills them, a 1920 x 1080
// pixel screen, a large canvas, graph size "Large", one wavelength, an angle graph.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

#include "app/MainWindow.h"
#include "graph/Graph.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

class GraphWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<app::MainWindow>();
        const QStringList limits = {"Automatic", "1000000", "100000", "10000", "1000",   "100",     "10",
                                    "1",         "0.1",     "0.01",   "0.001", "0.0001", "0.00001", "0.000001"};
        w->cboYmax->clear();
        w->cboYmin->clear();
        w->cboYmax->addItems(limits);
        w->cboYmin->addItems(limits);
        w->cboPol->clear();
        w->cboPol->addItems({"Perpendicular", "Parallel", "Both", "Unpolarised", "All 3"});
        w->cboPol->setCurrentIndex(2);
        w->cboStep->clear();
        w->cboStep->addItems({"10", "5", "2", "1", "0.5", "0.2", "0.1", "0.05", "0.02", "0.01"});
        w->cboStep->setCurrentText("0.1");
        w->txtXmin->setText("0");
        w->txtXmax->setText("180");
        // Set before mnuLarge_Click below, which sizes the graph from the screen: 1920 pixels are
        // 28800 twips, and "Large" puts GraphRight at 18720, 65 % of that.
        w->ScreenWidthPx = 1920;
        w->ScreenHeightPx = 1080;
        w->canvas().Resize(28800, 16200);
        w->SetupState = app::RecalcNeeded;  // size handlers then draw nothing
        w->GraphType = selection::FamilyAngle;
        w->GraphSubType = selection::angle::Intensity;
        w->NumWavelengths = 1;
        w->PlotType = run::PlotNew;
        w->OverlayPass = 0;
        graph::mnuLarge_Click(*w);
        graph::mnuDefault_Click(*w);
        graph::mnuLogoPositionTL_Click(*w);
        w->mnuMajorGridX->setChecked(true);
        w->mnuMajorGridY->setChecked(true);
        w->mnuMinorGridX->setChecked(false);
        w->mnuMinorGridY->setChecked(false);
        w->mnuDrawWidth1->setChecked(true);
        w->mnuTrueColour->setChecked(true);
        w->mnuPlaneWave->setChecked(true);
        w->optLinear->setChecked(true);
        w->optXLinear->setChecked(true);
        w->Wavelength = 0.65;
    }

    platform::Canvas& c() { return w->canvas(); }
    long px(double x, double y) { return c().Point(x, y); }
    // Pixels in a twips rectangle whose colour is `colour` (or, with -1, darker than mid-grey).
    int count(double x1, double y1, double x2, double y2, long colour = -1)
    {
        int n = 0;
        // Steps one pixel at a time with both ends included, so a square 30 twips wide gives 3 x 3
        // = 9 samples.
        for (double y = y1; y <= y2; y += 15) {
            for (double x = x1; x <= x2; x += 15) {
                const long p = px(x, y);
                if (p < 0) continue;
                // The dark test sums the three channels, so pure red or blue (255) counts as dark
                // while the pale grid colour (128 + 255 + 255 = 638) does not.
                if (colour >= 0 ? p == colour : platform::RedOf(p) + platform::GreenOf(p) + platform::BlueOf(p) < 300)
                    ++n;
            }
        }
        return n;
    }
    // The limits go into the window's own fields, where a test can read what drawing made of them:
    // a start of 0.05 on a 0 to 180 axis leaves XMin at 0.
    void frame(double x1, double x2, double y1, double y2)
    {
        w->XMin = x1;
        w->XMax = x2;
        w->YAxisMin = y1;
        w->YAxisMax = y2;
        graph::DrawGraphFrame(*w, w->GraphLeft, w->GraphRight, w->GraphTop, w->GraphBottom, w->XMin, w->XMax,
                              w->YAxisMin, w->YAxisMax);
    }

    // Declared before w, so it exists before SetUp creates the window and is destroyed after it.
    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
};
