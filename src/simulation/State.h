#pragma once
// The module-level variables of the main window that this folder owns.
#include <QImage>
#include <QString>

namespace simulation {

struct State {
    int Form2Loaded = 0;  // 1 once the sky window's load handler ran
    // The last picture chosen for the sky window, kept by the window itself so that "Restore
    // picture" reloads it whatever file was chosen since; empty before the first.
    QString SkyPictureFile;
    QImage SkyPhoto;  // that picture scaled to the sky picture, shown under the sky
    // How the colour table was laid out when "Simulation" filled it: the angle step, the angle
    // index of row 0 and the rows that hold computed angles; the wavelength count of the run.
    double SkyAngleStep = 0;
    int SkyCalcFirst = 1, SkyFirstRow = 0, SkyLastRow = -1, SkyWavelengths = 0;
    bool SkyStopRequested = false;  // the window was closed during a drawing
    bool SkyDrawing = false;
    // The main window's "Simulation" button and menu item as "Simulation" found them; closing
    // the sky window gives them back.
    bool SimButtonWasShown = false, SimMenuWasEnabled = false;
};

}  // namespace simulation
