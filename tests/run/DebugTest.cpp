/*
 * Runs a new plot from the fixture's inputs, then prints every dialog raised and every red widget;
 * it asserts nothing.
 */
#include "Fixture.h"
#include "run/Run.h"
#include "run/Widgets.h"
#include <QWidget>
#include <iostream>
namespace {
using runtest::WindowTest;
TEST_F(WindowTest, DebugRed) {
    run::cmdNewPlot_Click(w());
    for (auto& c : dialogs->calls) std::cout << "MSG " << c.title.toStdString() << ": " << c.prompt.toStdString() << "\n";
    for (QWidget* x : w().findChildren<QWidget*>()) {
        // Red is the low byte here, so 0x0000FF is not blue.
        if (run::backColour(x) == 0x0000FF) std::cout << "RED " << x->objectName().toStdString() << "\n";
    }
}
}
