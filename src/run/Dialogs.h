#pragma once
#include <QDialog>

namespace run {

// The dialogs this folder owns (none yet).
struct DialogSet {};

inline void createDialogs(DialogSet&, QWidget*) {}

}  // namespace run
