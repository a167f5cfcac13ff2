#pragma once
// The codes of the calculation method (CalcType) and of the plot mode (PlotType) by name. The
// variables stay numbers, because the results file and the batch files store them as numbers;
// code compares them with these names only.

namespace run {

// CalcType: the method, from the exact text of the method list (0: a text that matches none).
enum CalcMethod : int {
    MethodUnknown = 0,
    MethodMie = 1,
    MethodDebye = 2,
    MethodRayleigh = 3,
    MethodDiffraction = 4,  // "Diffraction", "Diffraction new" and "Resonant waves" (DiffractionMode)
    MethodAiry = 5,
    MethodDescartes = 6,
    MethodYoung = 7,
    MethodYoungMod = 8,
    MethodHuygens = 9,
    MethodAperture = 10,
    MethodSurfaceWave = 11,
    MethodVanDeHulst = 12,
    MethodCoatedSphere = 13,
    MethodYoungAiry = 14,
    MethodBurgeroid = 15,
    MethodHeiligenschein = 16,
    MethodInhomogeneous = 17,
    MethodMultipleScattering = 18,
};

// PlotType: what the drawing code is doing.
enum PlotMode : int {
    PlotNothing = 0,  // nothing plotted yet
    PlotNew = 1,      // a new plot
    PlotOver = 2,     // an overplot (also from a results file)
    PlotReplot = 3,   // a replot in progress (also the chromaticity-diagram zoom)
    PlotStop = 4,     // stop requested: every calculation loop returns when it sees this
};

}  // namespace run
