#include "app/Widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>

#include <algorithm>
#include <functional>

#include "platform/Colour.h"
#include "platform/Convert.h"

namespace app {

namespace {

// The colour numbers last set on controls, one table per kind (background, caption text), each
// with the cache keys of the palettes the control wore when it was last seen wearing that colour
// (its own, and its line edit's for a list). A control leaves its table when it is destroyed, so
// that a new control at its address starts with none. The tables live as long as the program:
// controls destroyed at exit still leave them. (A dynamic property would hold the number as
// well, but reading one first searches every declared property of the control's classes by
// name, and every run sets dozens of colours.)
struct ColourMark {
    long colour = 0;
    qint64 key = 0, innerKey = 0;
};

class ColourMarks {
public:
    ColourMark* find(const QObject* control)
    {
        const auto it = marks_.find(control);
        return it == marks_.end() ? nullptr : &*it;
    }
    void set(QObject* control, long colour)
    {
        auto it = marks_.find(control);
        if (it == marks_.end()) {
            it = marks_.insert(control, ColourMark{});
            QObject::connect(control, &QObject::destroyed, [this](QObject* gone) { marks_.remove(gone); });
        }
        *it = ColourMark{colour, 0, 0};
    }

private:
    QHash<const QObject*, ColourMark> marks_;
};

ColourMarks& backColours()
{
    static auto* marks = new ColourMarks;
    return *marks;
}

ColourMarks& foreColours()
{
    static auto* marks = new ColourMarks;
    return *marks;
}

// The palette keys of a control: its own and, for a list, its line edit's. A palette's key
// changes whenever the palette is altered, so equal keys mean the colours seen then are still
// worn.
void paletteKeys(const QWidget* control, qint64& key, qint64& innerKey)
{
    key = control->palette().cacheKey();
    innerKey = 0;
    if (auto* cbo = qobject_cast<const QComboBox*>(control); cbo && cbo->lineEdit())
        innerKey = cbo->lineEdit()->palette().cacheKey();
}

void remember(ColourMark& mark, const QWidget* control) { paletteKeys(control, mark.key, mark.innerKey); }

// True when the palettes are those the control wore when `mark` was recorded.
bool unaltered(const ColourMark& mark, const QWidget* control)
{
    qint64 key = 0, innerKey = 0;
    paletteKeys(control, key, innerKey);
    return key == mark.key && innerKey == mark.innerKey;
}

// True when `role` of the palette is set, in every colour group, to `c`.
bool paletteHas(const QPalette& pal, QPalette::ColorRole role, const QColor& c)
{
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        if (!pal.isBrushSet(g, role) || pal.color(g, role) != c) return false;
    return true;
}

}  // namespace

void SetForeColor(QLabel* label, long colour)
{
    if (!label) return;
    const QColor c = platform::toQColor(colour);
    // A colour the caption already wears is not set again (a palette costs a resolution and a
    // repaint).
    if (ColourMark* m = foreColours().find(label); m && m->colour == colour) {
        if (unaltered(*m, label)) return;
        if (paletteHas(label->palette(), QPalette::WindowText, c)) return remember(*m, label);
    }
    foreColours().set(label, colour);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, c);
    label->setPalette(pal);
    // Looked up again: the palette's change events may have set other colours.
    if (ColourMark* m = foreColours().find(label)) remember(*m, label);
}

long ForeColorOf(const QLabel* label)
{
    if (!label) return platform::vbBlack;
    const ColourMark* m = foreColours().find(label);
    return m ? m->colour : long(platform::vbBlack);
}

namespace {

// True when the control's palettes give it `colour` as SetBackColor would.
bool paletteGives(const QWidget* control, const QColor& c)
{
    const QPalette& pal = control->palette();
    if (qobject_cast<const QLineEdit*>(control)) return paletteHas(pal, QPalette::Base, c);
    if (auto* cbo = qobject_cast<const QComboBox*>(control))
        return paletteHas(pal, QPalette::Base, c) && paletteHas(pal, QPalette::Button, c) &&
               (!cbo->lineEdit() || paletteHas(cbo->lineEdit()->palette(), QPalette::Base, c));
    return paletteHas(pal, QPalette::Window, c) && paletteHas(pal, QPalette::Button, c);
}

// True when the control already wears `colour` as SetBackColor would give it: setting a palette
// again costs a palette resolution and a repaint of the control and its children.
bool wearsBackColor(const QWidget* control, long colour, const QColor& c)
{
    ColourMark* m = backColours().find(control);
    if (!m || m->colour != colour) return false;
    const bool filled = qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control) ||
                        control->autoFillBackground();
    if (!filled) return false;
    if (unaltered(*m, control)) return true;
    if (!paletteGives(control, c)) return false;
    remember(*m, control);
    return true;
}

}  // namespace

void SetBackColor(QWidget* control, long colour)
{
    if (!control) return;
    const QColor c = platform::toQColor(colour);
    if (wearsBackColor(control, colour, c)) return;
    backColours().set(control, colour);
    QPalette pal = control->palette();
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)) {
        pal.setColor(QPalette::Base, c);
        if (auto* cbo = qobject_cast<QComboBox*>(control)) {
            pal.setColor(QPalette::Button, c);
            if (cbo->lineEdit()) {
                QPalette ep = cbo->lineEdit()->palette();
                ep.setColor(QPalette::Base, c);
                cbo->lineEdit()->setPalette(ep);
            }
        }
    } else {
        pal.setColor(QPalette::Window, c);
        pal.setColor(QPalette::Button, c);
        control->setAutoFillBackground(true);
    }
    control->setPalette(pal);
    // Looked up again: the palette's change events may have set other colours.
    if (ColourMark* m = backColours().find(control)) remember(*m, control);
}

long BackColorOf(const QWidget* control)
{
    if (!control) return platform::vbWhite;
    const ColourMark* m = backColours().find(control);
    return m ? m->colour : long(platform::vbWhite);
}

void AddItems(QComboBox* list, const QStringList& entries)
{
    if (!list) return;
    const bool blocked = list->blockSignals(true);
    const QString text = list->currentText();
    const int index = list->currentIndex();
    list->addItems(entries);
    // The open list is as wide as its widest entry, however narrow the box is placed, so that
    // no entry is cut short.
    if (QAbstractItemView* view = list->view()) {
        const int widest =
            view->sizeHintForColumn(0) + view->verticalScrollBar()->sizeHint().width() + 2 * view->frameWidth() + 8;
        view->setMinimumWidth(std::max(view->minimumWidth(), widest));
    }
    if (list->isEditable()) {
        list->setCurrentIndex(index);
        list->setEditText(text);
    } else {
        // Qt selects the first entry of an empty fixed list; a list filled by code has none.
        list->setCurrentIndex(index);
    }
    list->blockSignals(blocked);
}

void SelectIndex(QComboBox* list, int index)
{
    if (!list) return;
    if (list->currentIndex() == index) {
        // Choosing the entry already chosen still raises the list's handlers.
        list->blockSignals(true);
        list->setCurrentIndex(-1);
        list->blockSignals(false);
    }
    list->setCurrentIndex(index);
    if (list->isEditable() && index >= 0 && list->currentText() != list->itemText(index))
        list->setEditText(list->itemText(index));
}

void SelectText(QComboBox* list, const QString& text)
{
    const int i = list->findText(text);
    if (i >= 0) SelectIndex(list, i);
    else SetText(list, text);
}

namespace {
ControlReads* gControlReads = nullptr;
void noteRead(const QObject* control)
{
    if (gControlReads && control) gControlReads->add(control);
}
}  // namespace

ControlReads::ControlReads() : previous_(gControlReads) { gControlReads = this; }
ControlReads::~ControlReads() { gControlReads = previous_; }
ControlReads* ControlReads::current() { return gControlReads; }
void ControlReads::add(const QObject* control) { read_.push_back(control); }

std::vector<const QObject*> ControlReads::controls() const
{
    std::vector<const QObject*> once;
    QSet<const QObject*> seen;
    for (const QObject* c : read_)
        if (!seen.contains(c)) {
            seen.insert(c);
            once.push_back(c);
        }
    return once;
}

namespace {
// The setting of a control that holds one; false for any other object. Captions only show what
// the settings make of them, and are not kept.
bool settingHeld(const QObject* control, QString& setting)
{
    if (auto* e = qobject_cast<const QLineEdit*>(control)) setting = e->text();
    else if (auto* c = qobject_cast<const QComboBox*>(control)) setting = c->currentText();
    else if (auto* b = qobject_cast<const QAbstractButton*>(control))
        setting = (b->isChecked() ? QStringLiteral("1 ") : QStringLiteral("0 ")) + b->text();
    else if (auto* a = qobject_cast<const QAction*>(control))
        setting = (a->isChecked() ? QStringLiteral("1 ") : QStringLiteral("0 ")) + a->text();
    else return false;
    return true;
}
}  // namespace

QString SettingOf(const QObject* control)
{
    QString setting;
    settingHeld(control, setting);
    return setting;
}

ControlSettings SettingsOf(const QWidget* root)
{
    ControlSettings s;
    if (!root) return s;
    const QList<QObject*> all = root->findChildren<QObject*>();
    s.reserve(all.size());
    QString setting;
    for (const QObject* c : all)
        if (settingHeld(c, setting)) s.insert(c, setting);
    return s;
}

QString TextOf(const QWidget* control)
{
    noteRead(control);
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->text();
    return {};
}

bool IsChecked(const QAction* item)
{
    noteRead(item);
    return item && item->isChecked();
}
bool IsChecked(const QAbstractButton* button)
{
    noteRead(button);
    return button && button->isChecked();
}
bool IsShown(const QAction* item) { return item && item->isVisible(); }
double ValueOf(const QWidget* control) { return platform::BoxValue(TextOf(control)); }

namespace {

// A number the program writes is read from its first digit: a box too narrow for the whole
// text shows how it starts rather than how it ends. A box being typed in keeps its cursor.
void showTextStart(QLineEdit* e)
{
    if (e && !e->hasFocus()) e->setCursorPosition(0);
}

}  // namespace

void SetText(QWidget* control, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        e->setText(text);
        showTextStart(e);
    } else if (auto* c = qobject_cast<QComboBox*>(control)) {
        if (c->isEditable()) {
            c->setEditText(text);
            if (!c->hasFocus()) showTextStart(c->lineEdit());
        } else {
            const int i = c->findText(text, Qt::MatchExactly);
            if (i >= 0) c->setCurrentIndex(i);
        }
    } else if (auto* l = qobject_cast<QLabel*>(control)) {
        l->setText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        b->setText(text);
    }
}

namespace {

// Every push button of `parent`'s window: the window's own widgets only, not those of the
// dialogs it owns, whose buttons are theirs.
void forOwnButtons(const QWidget* parent, const std::function<void(QPushButton*)>& f)
{
    for (QObject* child : parent->children()) {
        if (!child->isWidgetType()) continue;
        auto* widget = static_cast<QWidget*>(child);
        if (widget->isWindow()) continue;
        if (auto* b = qobject_cast<QPushButton*>(widget)) f(b);
        forOwnButtons(widget, f);
    }
}

}  // namespace

void SetDefaultButton(QPushButton* button)
{
    if (!button) return;
    if (QWidget* top = button->window())
        forOwnButtons(top, [button](QPushButton* b) {
            if (b != button && b->isDefault()) b->setDefault(false);
        });
    button->setDefault(true);
}

bool PressDefaultButton(QWidget* window)
{
    if (!window) return false;
    auto pressable = [](const QPushButton* b) { return b && b->isVisible() && b->isEnabled(); };
    // A button with the focus takes Enter itself, as it would on a dialog.
    auto* focused = qobject_cast<QPushButton*>(window->focusWidget());
    QPushButton* target = pressable(focused) && focused->window() == window ? focused : nullptr;
    if (!target)
        forOwnButtons(window, [&](QPushButton* b) {
            if (!target && b->isDefault() && pressable(b)) target = b;
        });
    if (!target) return false;
    target->click();
    return true;
}

QComboBox* dialogList(QDialog* dialog, const QString& name)
{
    if (!dialog) return nullptr;
    if (auto* c = dialog->findChild<QComboBox*>(name)) return c;
    auto* c = new QComboBox(dialog);
    c->setObjectName(name);
    c->setEditable(true);
    c->hide();
    return c;
}

QLabel* dialogLabel(QDialog* dialog, const QString& name)
{
    if (!dialog) return nullptr;
    if (auto* l = dialog->findChild<QLabel*>(name)) return l;
    auto* l = new QLabel(dialog);
    l->setObjectName(name);
    l->hide();
    return l;
}

QPushButton* dialogButton(QDialog* dialog, const QString& name)
{
    if (!dialog) return nullptr;
    if (auto* b = dialog->findChild<QPushButton*>(name)) return b;
    auto* b = new QPushButton(dialog);
    b->setObjectName(name);
    b->hide();
    return b;
}

QWidget* dialogControl(QDialog* dialog, const QString& name)
{
    return dialog ? dialog->findChild<QWidget*>(name) : nullptr;
}

}  // namespace app
