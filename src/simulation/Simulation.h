#pragma once
// The sky window's handlers: the colours of a spectral run shown as the sky around the
// anti-solar point or the sun through a camera lens, with circles, a grid and a photograph.
#include <QString>

#include "simulation/Sky.h"

namespace app {
class MainWindow;
}

namespace simulation {

// Fills the window's lists and defaults once; every handler of the window runs it first.
void Form2_Load(app::MainWindow& w);
// The main window's lock, the busy pointer and the window's drawing controls disabled (enabled).
void Form2_LockON(app::MainWindow& w);
void Form2_LockOFF(app::MainWindow& w);

// "Simulation": the colour table of the last run stored for the window, then the window shown.
void cmdSimulation_Click(app::MainWindow& w);
void mnuWindowSimulation_Click(app::MainWindow& w);

// The lens, centre and field of view chosen in the window.
SkyView CurrentView(const app::MainWindow& w);
// "Plot": the sky drawn row by row; false when refused or stopped before the last row.
bool SimPlot2(app::MainWindow& w);
void cmdSimPlot_Click(app::MainWindow& w);
// Circles every cboRStep degrees around the centre, and the grid of the same spacing.
void cmdCircle_Click(app::MainWindow& w);
void cmdGrid_Click(app::MainWindow& w);

void mnuOpenPicture_Click(app::MainWindow& w);
void mnuRestorePicture_Click(app::MainWindow& w);
void mnuSavePicture_Click(app::MainWindow& w);
void mnuSimIntroduction_Click(app::MainWindow& w);

// The sky of each column of the last Lee diagram in turn.
void SimLee(app::MainWindow& w);
void cmdSimLee_Click(app::MainWindow& w);

// Closing the window stops a drawing and gives the main window its "Simulation" back.
void Form2_Closed(app::MainWindow& w);

}  // namespace simulation
