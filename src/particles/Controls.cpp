#include "particles/Controls.h"

#include <QComboBox>

namespace particles {

void createGeneratedControls(Controls& c, QWidget* parent) {}

}  // namespace particles
