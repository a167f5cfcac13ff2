#pragma once
// A main window with scripted dialogs and a chosen display, decimal symbol and program folder.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/Dialogs.h"

class AppWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& env = app::startupEnvironment();
        env.displaySize = QSize(1600, 1200);
        env.decimalSymbol = QChar('.');
        env.programFolder = QString(ORVALIS_DATA);
        w = std::make_unique<app::MainWindow>();
    }
    void TearDown() override
    {
        w.reset();
        app::startupEnvironment() = {};
    }
    // Titles of the message boxes shown so far.
    QStringList titles()
    {
        QStringList t;
        for (const auto& m : dialogs->messages()) t << m.title;
        return t;
    }
    static QStringList entries(const QComboBox* c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }

    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
};

// The same window with a temporary folder for the data files a test writes.
class DataFileTest : public AppWindowTest {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};
