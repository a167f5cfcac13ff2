/*
 * Builds a fresh main window for each test and feeds it a fixed screen size, decimal symbol and
 * data folder through the shared startup environment. That environment must be filled before the
 * window is constructed and loaded, and it is reset once the window is gone.
 */
#pragma once
// The main window as a user starts it, with scripted dialogs, for the dialog and outline tests.
#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <ostream>

#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"

// gtest finds PrintTo by argument-dependent lookup, so it has to sit in the namespace that holds
// QString.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

class ParticlesWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& env = app::startupEnvironment();
        env.displaySize = QSize(1600, 1200);
        env.decimalSymbol = QChar('.');
        env.programFolder = QString(ORVALIS_DATA);
        w = std::make_unique<app::MainWindow>();
        w->resize(1600, 1160);
        w->canvas().Resize(1600 * platform::TwipsPerPixel, 1141 * platform::TwipsPerPixel);
        app::Form_Load(*w);
    }
    void TearDown() override
    {
        w.reset();
        app::startupEnvironment() = {};
    }
    // Declared before w, so it exists before the window and outlives it.
    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
};
