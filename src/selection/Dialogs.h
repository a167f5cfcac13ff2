// The dialogs this folder owns, with their controls as named members. Each dialog keeps
// its values for as long as the program runs; the behaviour lives in the owner's code.
// (The incident-intensity dialog the graph set-up shows belongs to the line-graph folder.)
#pragma once

class QWidget;

namespace selection {

// One instance of each dialog for the whole run, created hidden with the main window.
struct DialogSet {};

void createDialogs(DialogSet& s, QWidget* parent);

}  // namespace selection
