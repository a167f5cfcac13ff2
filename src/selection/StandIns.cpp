// Stand-ins for routines of subsystems that are not built yet: the smallest body that does what
// the graph and method set-up rely on. Each is replaced by its owner's routine.
#include "selection/Ext.h"
#include "selection/Selection.h"

#include "app/MainWindow.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace selection {

// TODO(subsystem 8): the flat spectrum.
void mnuSpectrumFlat_Click(app::MainWindow& w) { w.mnuSpectrumFlat->setChecked(true); }

}  // namespace selection
