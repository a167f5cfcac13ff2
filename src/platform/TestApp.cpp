/*
 * Creates the QApplication on the first call and returns the existing one afterwards; argc and
 * argv are static because Qt refers to them for the application's whole life.
 */
#include "platform/TestApp.h"

#include <QApplication>

namespace platform {

QApplication& ensureApplication()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    // Must precede the constructor, which reads the variable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "orvalis-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);  // lives until the process ends
    return *app;
}

}  // namespace platform
