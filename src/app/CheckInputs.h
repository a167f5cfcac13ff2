#pragma once
// Validation of every input before a calculation.
namespace app {

class MainWindow;

// The single validator run before a calculation: clears errorFlag, takes the y-axis limits
// from cboYmin / cboYmax (each unless it reads "Automatic", and not while overplotting), then
// checks every input; at the first failure it turns the control red, shows one message and
// sets errorFlag to 1.
void CheckInputs(MainWindow& w, double xMin, double xMax, double& yMin, double& yMax, int& errorFlag);

}  // namespace app
