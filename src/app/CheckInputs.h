#pragma once
// Validation of every input before a calculation or a data-dependent redraw.
namespace app {

class MainWindow;

// The single validator run before a calculation. Sets errorFlag to 0, then runs its checks in
// their fixed order; at the first failure it turns the offending control red, shows one message
// (OK only), sets errorFlag to 1 and returns, so the caller calculates nothing. A few checks
// repair the input themselves (point light source, linear scale, imaginary index "0"); the
// control stays red then too. A text naming an infinity or "not a number" is refused like any
// number a calculation cannot take.
// Unless an overplot is going, xMin / xMax receive the values of txtXmin / txtXmax and yMin /
// yMax those of cboYmin / cboYmax (each unless it reads "Automatic"), also when a later check
// fails. After a failure PrevGraphType is set to GraphType.
void CheckInputs(MainWindow& w, double& xMin, double& xMax, double& yMin, double& yMax, int& errorFlag);

// The number of wavelengths the text of cboWave stands for, from the current controls: a number
// rounded half to even (0 when the text is no number), "RGB" 3, "High", "Med." and "Low" from the
// radius of the sphere (6000 / r limited to 30..1000, 3000 / r to 10..300, 1000 / r to 7..100).
int WavelengthCount(MainWindow& w);

// Narrows a wavelength range (nm) into the bands that the refractive-index models checked in the
// menus hold a wavelength axis to, so that a graph's default range is one its run accepts. Left
// as it is when those bands share no wavelength.
void NarrowToModelBands(MainWindow& w, double& loNm, double& hiNm);

}  // namespace app
