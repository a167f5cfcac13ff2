#pragma once
// Readers that put what they read into the window: one started main window serves every input,
// offscreen and with scripted dialogs, so each input is read as a user's file would be.
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Check.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/TestApp.h"

namespace fuzz {

inline app::MainWindow& window()
{
    static app::MainWindow* w = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        platform::ensureApplication();
        auto& env = app::startupEnvironment();
        env.displaySize = QSize(1600, 1200);
        env.decimalSymbol = QChar('.');
        env.programFolder = QString(ORVALIS_DATA);
        auto* mw = new app::MainWindow();  // lives as long as the fuzzer
        mw->resize(1600, 1160);
        mw->canvas().Resize(1600 * platform::TwipsPerPixel, 1141 * platform::TwipsPerPixel);
        platform::ScopedDialogs quiet;
        app::Form_Load(*mw);
        return mw;
    }();
    return *w;
}

// The input as a file of the given name in a folder of its own.
inline QString writeInput(const uint8_t* data, size_t size, const QString& name)
{
    static QTemporaryDir folder(fuzzFolderTemplate());
    const QString path = folder.filePath(name);
    QFile f(path);
    FUZZ_REQUIRE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

}  // namespace fuzz
