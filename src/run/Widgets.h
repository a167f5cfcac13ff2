#pragma once
// Small helpers over the widgets the run code reads and colours.
#include <QString>

class QWidget;
class QAction;
class QLineEdit;
class QComboBox;
class QAbstractButton;

namespace run {

// Background colour of a text box, list or option button (colour number), as the validation
// and the drivers set it.
long backColour(const QWidget* w);
void setBackColour(QWidget* w, long colour);

bool checked(const QAction* a);
bool checked(const QAbstractButton* b);
QString textOf(const QWidget* w);  // text of a line edit or combo box; "" for null
double valueOf(const QWidget* w);  // the leading number of that text

}  // namespace run
