/*
 * Creates no widgets: Controls is empty and so is the function.
 */
#include "coated/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace coated {

void createGeneratedControls(Controls& c, QWidget* parent) {}

}  // namespace coated
