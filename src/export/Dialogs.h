#pragma once
#include <QDialog>

namespace exporter {

// The dialogs this folder owns (none yet).
struct DialogSet {};

inline void createDialogs(DialogSet&, QWidget*) {}

}  // namespace exporter
