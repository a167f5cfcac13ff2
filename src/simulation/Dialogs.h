#pragma once
#include <QDialog>

namespace simulation {

// The dialogs this folder owns (none yet).
struct DialogSet {};

inline void createDialogs(DialogSet&, QWidget*) {}

}  // namespace simulation
