#pragma once
// The module-level variables of the main window that this folder owns.
#include <QString>

#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QObject;

#include "selection/GraphFamily.h"

namespace selection {

struct State {
    // The graph choice as a pair of codes (family, sub-type), derived from the graph list's
    // text; see GraphFamily.h. Start-up starts from the intensity against scattering angle.
    int GraphType = FamilyAngle;
    int GraphSubType = angle::Intensity;
    // The pair of the graph the boxes were last set up for, as the closing steps of the graph
    // set-up recorded it (the driver, Replot and the input checks record the pair they ran).
    int PrevGraphType = 0;
    int PrevGraphSubType = 0;
    // Number of layers of the inhomogeneous sphere, copied from the dialog's layer list
    // when that method is chosen (the list starts at "128").
    int InhomLayers = 128;
    // The intensity unit of the unit dialog the user had before a graph that draws in
    // "Watts/sq.m." chose that unit for itself: 0 none kept, 1 |S|^2, 2 |S|.
    int IntensityUnitKept = 0;
    // The texts lists had before a graph wrote its own into them (the method of a graph that
    // runs one method only, the polarisation of one that draws all three): the set-up of the
    // next graph puts them back.
    std::vector<std::pair<QComboBox*, QString>> ListsKept;
    // The spectrum marked before the map over wavelengths marked "Flat" for itself, and the
    // caption it had: the set-up of the next graph puts them back (null: none kept).
    QAction* SpectrumKept = nullptr;
    QAction* SpectrumOwn = nullptr;  // the one the graph marked
    QString SpectrumCaptionKept;
    // True while a graph chosen from the list is being set up: the set-up's own writes into the
    // lists redraw nothing (what it redraws of the results on show, it redraws itself).
    bool GraphSettingUp = false;
    // The controls the method and material captions were last made from (DebyeLabel).
    std::vector<const QObject*> CaptionSources;
};

}  // namespace selection
