#pragma once
// Helpers shared by the window side of the refractive-index code.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include "app/Widgets.h"

#include <string>
#include <vector>

#include "materials/index_models.h"

namespace app {
class MainWindow;
}

namespace materials::ui {

inline std::string s(const QString& q) { return q.toStdString(); }
inline QString q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
inline bool on(const QAction* a) { return a && a->isChecked(); }
inline bool on(const QCheckBox* c) { return c && c->isChecked(); }
inline QString text(const QLineEdit* e) { return e ? e->text() : QString(); }
// Writes a text (raising the box's change handler when it changes, as typing would).
inline void setText(QLineEdit* e, const QString& t)
{
    if (e && e->text() != t) app::SetText(e, t);
}
inline void setCaption(QLabel* l, const QString& t)
{
    if (l) l->setText(t);
}
inline void setCaption(QAction* a, const QString& t)
{
    if (a) a->setText(t);
}
inline void show(QWidget* c, bool v)
{
    if (c) c->setVisible(v);
}

// Text colour of a caption (colour number); black when none was set.
using app::ForeColorOf;
using app::SetForeColor;

// Shows the messages in order (modal, OK).
void ShowMessages(const std::vector<Message>& messages);
// A message box with an OK button and the given title ("" for none).
void Say(const QString& text, const QString& title = QString());

// Checks `item`, after the caller reset its group.
void mark(QAction* item);

// The refresh of a material choice: txtLambda_change, then a white wavelength box.
void refresh(app::MainWindow& w);

}  // namespace materials::ui
