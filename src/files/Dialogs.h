#pragma once
#include <QDialog>

namespace files {

// The dialogs this folder owns (none yet).
struct DialogSet {};

inline void createDialogs(DialogSet&, QWidget*) {}

}  // namespace files
