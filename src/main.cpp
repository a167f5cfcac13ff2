#include <QApplication>

#include "app/App.h"
#include "app/MainWindow.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName("Orvalis");
    app::MainWindow window;
    window.show();
    // The load handler runs once the window exists; a refused number format ends the program.
    app::Form_Load(window);
    if (window.EndRequested) return 0;
    return application.exec();
}
