// What the benchmarks that drive the real window share: one application object and the way a
// list's text is set as a user would choose it.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QString>

namespace bench {

inline QApplication& application()
{
    static int argc = 1;
    static char name[] = "orvalis_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

inline void setCombo(QComboBox* c, const QString& t)
{
    if (!c) return;
    if (c->isEditable()) return c->setEditText(t);
    int i = c->findText(t);
    if (i < 0) {
        c->addItem(t);
        i = c->findText(t);
    }
    c->setCurrentIndex(i);
}

}  // namespace bench
