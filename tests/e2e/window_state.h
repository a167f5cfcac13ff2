#pragma once
// What a refusal must leave as it was: every box's text, every list's text and entries, and every
// check mark of the main window and its dialogs, one line each in the order the window holds them.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include <algorithm>

#include "app/MainWindow.h"

namespace e2e {

inline QStringList WindowState(app::MainWindow& w)
{
    QStringList s;
    for (const QLineEdit* e : w.findChildren<QLineEdit*>()) s << e->objectName() + " = " + e->text();
    for (const QComboBox* c : w.findChildren<QComboBox*>()) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        s << c->objectName() + " = " + c->currentText() + " of [" + items.join('|') + "]";
    }
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
        s << b->objectName() + (b->isChecked() ? " checked" : " not checked");
    for (const QAction* a : w.findChildren<QAction*>())
        s << a->objectName() + (a->isChecked() ? " ticked" : " not ticked");
    return s;
}

// The lines of two states that differ, "before  ->  after"; empty when they are the same.
inline QStringList ChangedLines(const QStringList& before, const QStringList& after)
{
    QStringList d;
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i) {
        const QString b = i < before.size() ? before[i] : QString(), a = i < after.size() ? after[i] : QString();
        if (a != b) d << b + "  ->  " + a;
    }
    return d;
}

}  // namespace e2e
