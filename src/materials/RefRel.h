#pragma once
#include <vector>

// The relative refractive index of sphere and medium at a vacuum wavelength, read from the
// material menus of the main window.
namespace app {
class MainWindow;
}

namespace materials {

// Computes the sphere and medium indices at lambda (micrometres), keeps them in SphereRIReal,
// SphereRIImag and MediumRI, writes them into txtRefractReal, txtRefractImag and
// txtRefractMedium (six decimals), leaves Im m in RefRelImag and returns Re m.
// `refused`, where given, says whether the materials gave no index above 0 at `lambda` (said so).
double RefRel(app::MainWindow& w, double lambda, bool* refused = nullptr);
// The relative index m = re + i im and the medium's index at each wavelength as RefRel would
// form them, with nothing written, shown or changed; `formed` false where RefRel would form none
// or leaves the index to the graph.
struct IndexAtWavelength {
    bool formed = false;
    double re = 0, im = 0, medium = 0;
};
std::vector<IndexAtWavelength> RelativeIndicesAt(const app::MainWindow& w, const std::vector<double>& lambdas);
// Shows and hides the index boxes and their captions as RefRel does at `lambda`, and changes
// nothing else: a window set from a file ends with the boxes a run at its wavelengths shows.
void ShowIndexBoxesOfRun(app::MainWindow& w, double lambda);

// A column run asks for the index at every column, and the window shows the index boxes only
// when it paints. While a KeptIndexTexts lives, RefRel keeps the texts it would write into
// txtRefractReal, txtRefractImag and txtRefractMedium (and reads them back as those boxes'
// texts) instead of writing them, the change handler of a box whose text changes running at
// once as the write would run it; WriteKeptIndexTexts writes what is kept into the boxes
// (without their handlers again), as the keeper's end does. A message RefRel shows writes them
// first.
class KeptIndexTexts {
public:
    KeptIndexTexts();
    ~KeptIndexTexts();
    KeptIndexTexts(const KeptIndexTexts&) = delete;
    KeptIndexTexts& operator=(const KeptIndexTexts&) = delete;
};
void WriteKeptIndexTexts();

}  // namespace materials
