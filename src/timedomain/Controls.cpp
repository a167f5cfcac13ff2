/*
 * Satisfies the declaration with an empty body: the pointers in Controls keep their values.
 */
#include "timedomain/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace timedomain {

void createGeneratedControls(Controls&, QWidget*) {}

}  // namespace timedomain
