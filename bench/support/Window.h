// What the benchmarks that drive the real window share: one application object and the way a
// list's text is set as a user would choose it.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include <memory>

#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/Canvas.h"

namespace bench {

inline QApplication& application()
{
    static int argc = 1;
    static char name[] = "orvalis_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

inline void setCombo(QComboBox* c, const QString& t)
{
    if (!c) return;
    if (c->isEditable()) return c->setEditText(t);
    int i = c->findText(t);
    if (i < 0) {
        c->addItem(t);
        i = c->findText(t);
    }
    c->setCurrentIndex(i);
}

// Types a text into a box the way a user does: the box's change handlers run.
inline void type(QLineEdit* e, const QString& t)
{
    e->setFocus();
    e->selectAll();
    e->insert(t);
}

// Chooses a graph of the graph list by its text, as a click on the entry does.
inline void chooseGraph(app::MainWindow& w, const QString& text)
{
    w.cboGraph->setCurrentIndex(w.cboGraph->findText(text));
}

// The real window after a real start-up on a 1600 x 1200 display, the default graph drawn.
inline std::unique_ptr<app::MainWindow> startedWindow()
{
    application();
    auto& env = app::startupEnvironment();
    env.displaySize = QSize(1600, 1200);
    env.decimalSymbol = QChar('.');
    env.programFolder = QString::fromUtf8(ORVALIS_BENCH_DATA);
    auto w = std::make_unique<app::MainWindow>();
    w->resize(1600, 1160);
    w->canvas().Resize(1600 * platform::TwipsPerPixel, 1141 * platform::TwipsPerPixel);
    app::Form_Load(*w);
    return w;
}

}  // namespace bench
