#pragma once
#include <QDialog>

namespace simulation {

// The dialogs this folder owns (none: the sky window is a window of its own, see Controls.h).
struct DialogSet {};

inline void createDialogs(DialogSet&, QWidget*) {}

}  // namespace simulation
