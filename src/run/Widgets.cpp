#include "run/Widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "app/Widgets.h"
#include "platform/Colour.h"
#include "platform/Convert.h"

namespace run {

// The colours go through the window's own setter, so that the checks, the drivers and the
// unlocking all read and write one colour per control.
long backColour(const QWidget* w) { return app::BackColorOf(w); }
void setBackColour(QWidget* w, long colour) { app::SetBackColor(w, colour); }

bool checked(const QAction* a) { return a && a->isChecked(); }
bool checked(const QAbstractButton* b) { return b && b->isChecked(); }

QString textOf(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    return QString();
}

double valueOf(const QWidget* w) { return platform::Val(textOf(w)); }

}  // namespace run
