#pragma once
#include <QDialog>

namespace export {

// The dialogs this folder owns (none yet).
struct DialogSet {
};

inline void createDialogs(DialogSet&, QWidget*) {}

}  // namespace export
