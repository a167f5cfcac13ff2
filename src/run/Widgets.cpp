#include "run/Widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "platform/Colour.h"
#include "platform/Convert.h"

namespace run {

long backColour(const QWidget* w)
{
    if (!w) return platform::RGB(255, 255, 255);
    const QPalette::ColorRole role = qobject_cast<const QAbstractButton*>(w) ? QPalette::Window : QPalette::Base;
    return platform::fromQColor(w->palette().color(role));
}

void setBackColour(QWidget* w, long colour)
{
    if (!w) return;
    QPalette p = w->palette();
    const QColor c = platform::toQColor(colour);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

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
