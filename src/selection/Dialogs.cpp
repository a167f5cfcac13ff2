/*
 * Supplies a createDialogs that does nothing and ignores both arguments.
 */
#include "selection/Dialogs.h"

namespace selection {

void createDialogs(DialogSet&, QWidget*) {}

}  // namespace selection
