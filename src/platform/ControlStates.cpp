#include "platform/ControlStates.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/ReadingOrder.h"

namespace platform {

namespace {

// The part of a compound control that holds no setting of its own (the box of a list, the
// editor of a spin box): its owner is captured instead.
bool partOfCompound(const QWidget* w)
{
    const QWidget* p = w->parentWidget();
    return p && (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p));
}

bool insideDialog(const QWidget* w, const QWidget* root)
{
    for (const QWidget* p = w; p && p != root; p = p->parentWidget())
        if (qobject_cast<const QDialog*>(p)) return true;
    return false;
}

QVariant valueOf(QWidget* w, QString& editText)
{
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable()) editText = c->currentText();
        return c->currentIndex();
    }
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    const QMetaProperty p = w->metaObject()->userProperty();
    if (p.isValid() && p.isReadable() && p.isWritable()) return p.read(w);
    return QVariant();
}

QStringList entriesOf(const QComboBox* c)
{
    QStringList items;
    items.reserve(c->count());
    for (int i = 0; i < c->count(); ++i) items.push_back(c->itemText(i));
    return items;
}

// The controls that wear a background colour of their own.
bool wearsBackColour(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w);
}

// An option of a group refuses to be cleared by itself: the group lets go for a moment.
void setMark(QAbstractButton* b, bool on)
{
    if (b->isChecked() == on) return;
    b->setChecked(on);
    if (b->isChecked() == on) return;
    QButtonGroup* g = b->group();
    const bool groupExclusive = g && g->exclusive();
    const bool autoExclusive = b->autoExclusive();
    if (groupExclusive) g->setExclusive(false);
    b->setAutoExclusive(false);
    b->setChecked(on);
    b->setAutoExclusive(autoExclusive);
    if (groupExclusive) g->setExclusive(true);
}

}  // namespace

void ControlStates::capture(QWidget* root, const CaptureOptions& options)
{
    widgets_.clear();
    actions_.clear();
    const ControlColours& k = options.colours;
    colours_ = k.backOf && k.setBack && k.foreOf && k.setFore ? k : ControlColours{};
    if (!root) return;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // The windows under the root (dialogs, pop-up parts of lists and menus) hold no setting
        // of their own that a user makes.
        if (((w->isWindow() || qobject_cast<QDialog*>(w)) && !options.wholeWindow) ||
            (options.skipDialogs && insideDialog(w, root)) || partOfCompound(w))
            continue;
        Widget s;
        s.w = w;
        s.hidden = w->isHidden();
        s.disabled = w->testAttribute(Qt::WA_ForceDisabled);
        s.value = valueOf(w, s.editText);
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            s.items = entriesOf(c);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            s.caption = b->text();
            if (auto* p = qobject_cast<QPushButton*>(w)) s.isDefault = p->isDefault();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            s.caption = g->title();
        }
        s.placed = options.wholeWindow;
        if (s.placed) {
            s.geometry = w->geometry();
            s.palette = w->palette();
            s.autoFill = w->autoFillBackground();
            if (w->isWindow()) s.title = w->windowTitle();
        }
        s.coloured = colours_.backOf && wearsBackColour(w);
        if (s.coloured) {
            s.back = colours_.backOf(w);
            if (auto* l = qobject_cast<QLabel*>(w)) s.fore = colours_.foreOf(l);
        }
        widgets_.push_back(std::move(s));
    }
    for (QAction* a : root->findChildren<QAction*>()) {
        // The controls' own actions, separators and plain submenus have no name.
        if (a->objectName().isEmpty() && !options.wholeWindow) continue;
        if (options.skipDialogs) {
            auto* owner = qobject_cast<QWidget*>(a->parent());
            if (owner && insideDialog(owner, root)) continue;
        }
        actions_.push_back({a, a->isChecked(), a->isVisible(), a->isEnabled(), a->text()});
    }
}

void ControlStates::restore() const
{
    // Marks first (a group's chosen option clears the others), then the cleared marks, then the rest.
    for (int pass = 0; pass < 2; ++pass)
        for (const Widget& s : widgets_) {
            auto* b = qobject_cast<QAbstractButton*>(s.w.data());
            if (!b || !b->isCheckable() || !s.value.isValid() || s.value.toBool() != (pass == 0)) continue;
            const QSignalBlocker quiet(b);
            setMark(b, s.value.toBool());
        }
    for (const Widget& s : widgets_) {
        QWidget* w = s.w.data();
        if (!w) continue;
        const QSignalBlocker quiet(w);
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            // The list's own edit box raises the list's change handlers: it is kept quiet too.
            const QSignalBlocker quietEditor(c->lineEdit());
            // The entries before the choice, which is an index into them.
            if (entriesOf(c) != s.items) {
                c->clear();
                c->addItems(s.items);
            }
            if (s.value.toInt() < c->count()) c->setCurrentIndex(s.value.toInt());
            if (c->isEditable() && c->currentText() != s.editText) c->setEditText(s.editText);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text() != s.value.toString()) l->setText(s.value.toString());
            if (s.coloured && colours_.foreOf(l) != s.fore) colours_.setFore(l, s.fore);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text() != s.caption) b->setText(s.caption);
            if (auto* p = qobject_cast<QPushButton*>(w); p && p->isDefault() != s.isDefault) p->setDefault(s.isDefault);
        } else {
            if (auto* g = qobject_cast<QGroupBox*>(w); g && g->title() != s.caption) g->setTitle(s.caption);
            if (s.value.isValid()) {
                const QMetaProperty p = w->metaObject()->userProperty();
                if (p.read(w) != s.value) p.write(w, s.value);
            }
        }
        if (s.coloured && colours_.backOf(w) != s.back) colours_.setBack(w, s.back);
        if (s.placed) {
            // After the colour number, whose setting changes the palette: the palette as it was,
            // with the roles the control had of its own (the rest it takes from its parent).
            if (w->palette() != s.palette || w->palette().resolveMask() != s.palette.resolveMask())
                w->setPalette(s.palette);
            if (w->autoFillBackground() != s.autoFill) w->setAutoFillBackground(s.autoFill);
            if (w->geometry() != s.geometry) w->setGeometry(s.geometry);
            if (w->isWindow() && w->windowTitle() != s.title) w->setWindowTitle(s.title);
        }
        if (w->testAttribute(Qt::WA_ForceDisabled) != s.disabled) w->setEnabled(!s.disabled);
        if (w->isHidden() != s.hidden) w->setVisible(!s.hidden);
    }
    for (const Action& s : actions_) {
        QAction* a = s.a.data();
        if (!a) continue;
        const QSignalBlocker quiet(a);
        if (a->isCheckable() && a->isChecked() != s.checked) a->setChecked(s.checked);
        if (a->isVisible() != s.visible) a->setVisible(s.visible);
        if (a->isEnabled() != s.enabled) a->setEnabled(s.enabled);
        if (a->text() != s.text) a->setText(s.text);
    }
}

void ControlStates::setCapturedMark(const QAction* item, bool mark)
{
    for (Action& s : actions_)
        if (s.a.data() == item) s.checked = mark;
}

namespace {

constexpr char kDismissed[] = "orvalisDismissed";
constexpr char kShownAt[] = "orvalisShownAt";
constexpr char kGuarded[] = "orvalisGuarded";
long long gShowings = 0;

// Escape and the close button put the dialog back as it opened; the dialog's own reject (often
// its Cancel or OK rule) never runs for them.
class DialogGuard : public QObject {
public:
    DialogGuard(QDialog* d, const ControlColours& colours) : QObject(d), dialog_(d) { options_.colours = colours; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != dialog_) return false;
        switch (e->type()) {
            case QEvent::Show:
                dialog_->setProperty(kDismissed, false);
                dialog_->setProperty(kShownAt, ++gShowings);
                opened_.capture(dialog_, options_);
                break;
            case QEvent::KeyPress: {
                auto* k = static_cast<QKeyEvent*>(e);
                if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier && dialog_->isVisible()) {
                    dismiss();
                    return true;
                }
                break;
            }
            case QEvent::Close:
                if (dialog_->isVisible()) {
                    dismiss();
                    e->accept();
                    return true;
                }
                break;
            default: break;
        }
        return false;
    }

private:
    void dismiss()
    {
        opened_.restore();
        dialog_->setProperty(kDismissed, true);
        dialog_->setResult(QDialog::Rejected);
        dialog_->hide();
    }

    QDialog* dialog_;
    CaptureOptions options_;
    ControlStates opened_;
};

}  // namespace

void GuardDialog(QDialog* dialog, const ControlColours& colours)
{
    if (!dialog || dialog->property(kGuarded).toBool()) return;
    dialog->setProperty(kGuarded, true);
    dialog->installEventFilter(new DialogGuard(dialog, colours));
    UseReadingOrder(dialog);
}

long long DialogShowings() { return gShowings; }

bool Dismissed(const QDialog* dialog, long long since)
{
    return dialog && dialog->property(kShownAt).toLongLong() > since && dialog->property(kDismissed).toBool();
}

}  // namespace platform
