#include "files/KeptWindow.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "platform/Canvas.h"

namespace files {

struct KeptWindow::Folders {
#define ORVALIS_KEPT_STATE(ns) ns::State ns##State;
    ORVALIS_WINDOW_FOLDERS(ORVALIS_KEPT_STATE)
#undef ORVALIS_KEPT_STATE
};

namespace {

QStringList itemsOf(const QComboBox* c)
{
    QStringList items;
    items.reserve(c->count());
    for (int i = 0; i < c->count(); ++i) items.push_back(c->itemText(i));
    return items;
}

bool colouredInput(const QWidget* c)
{
    return qobject_cast<const QLineEdit*>(c) || qobject_cast<const QComboBox*>(c) ||
           qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QLabel*>(c);
}

}  // namespace

KeptWindow::KeptWindow(app::MainWindow& w) : w_(w), folders_(std::make_unique<Folders>())
{
#define ORVALIS_KEEP_STATE(ns) folders_->ns##State = static_cast<const ns::State&>(w);
    ORVALIS_WINDOW_FOLDERS(ORVALIS_KEEP_STATE)
#undef ORVALIS_KEEP_STATE
    const QList<QWidget*> widgets = w.findChildren<QWidget*>();
    controls_.reserve(std::size_t(widgets.size()));
    for (QWidget* q : widgets) {
        Control c;
        c.widget = q;
        c.hidden = q->isHidden();
        c.enabled = q->isEnabled();
        c.geometry = q->geometry();
        if (colouredInput(q)) c.back = app::BackColorOf(q);
        if (auto* e = qobject_cast<QLineEdit*>(q)) {
            c.text = e->text();
        } else if (auto* l = qobject_cast<QComboBox*>(q)) {
            c.items = itemsOf(l);
            c.index = l->currentIndex();
            c.text = l->currentText();
        } else if (auto* b = qobject_cast<QAbstractButton*>(q)) {
            c.text = b->text();
            c.checked = b->isChecked();
            if (auto* p = qobject_cast<QPushButton*>(q)) c.isDefault = p->isDefault();
        } else if (auto* t = qobject_cast<QLabel*>(q)) {
            c.text = t->text();
            c.fore = app::ForeColorOf(t);
        } else if (auto* g = qobject_cast<QGroupBox*>(q)) {
            c.text = g->title();
            c.checked = g->isChecked();
        } else if (auto* s = qobject_cast<QAbstractSlider*>(q)) {
            c.value = s->value();
        } else if (auto* n = qobject_cast<QSpinBox*>(q)) {
            c.value = n->value();
        }
        controls_.push_back(std::move(c));
    }
    for (QAction* a : w.findChildren<QAction*>())
        items_.push_back({a, a->isChecked(), a->isEnabled(), a->isVisible(), a->text()});
    caption_ = w.windowTitle();
    const platform::Canvas& k = w.canvas();
    picture_ = k.image();
    pen_ = {k.CurrentX,  k.CurrentY,  k.ForeColor, k.BackColor, k.FillColor, k.FillStyle,
            k.DrawWidth, k.DrawStyle, k.DrawMode,  k.FontName,  k.FontSize,  k.FontBold};
}

KeptWindow::~KeptWindow() = default;

void KeptWindow::restore()
{
#define ORVALIS_PUT_STATE(ns) static_cast<ns::State&>(w_) = folders_->ns##State;
    ORVALIS_WINDOW_FOLDERS(ORVALIS_PUT_STATE)
#undef ORVALIS_PUT_STATE
    for (const Control& c : controls_) {
        QWidget* q = c.widget;
        if (!q) continue;
        const QSignalBlocker quiet(q);
        if (auto* e = qobject_cast<QLineEdit*>(q)) {
            if (e->text() != c.text) e->setText(c.text);
        } else if (auto* l = qobject_cast<QComboBox*>(q)) {
            // The list's own edit box raises the list's change handlers: it is kept quiet too.
            const QSignalBlocker edit(l->lineEdit());
            if (itemsOf(l) != c.items) {
                l->clear();
                l->addItems(c.items);
            }
            if (l->currentIndex() != c.index) l->setCurrentIndex(c.index);
            if (l->isEditable() && l->currentText() != c.text) l->setEditText(c.text);
        } else if (auto* b = qobject_cast<QAbstractButton*>(q)) {
            if (b->text() != c.text) b->setText(c.text);
            if (b->isCheckable() && b->isChecked() != c.checked) b->setChecked(c.checked);
            if (auto* p = qobject_cast<QPushButton*>(q); p && p->isDefault() != c.isDefault) p->setDefault(c.isDefault);
        } else if (auto* t = qobject_cast<QLabel*>(q)) {
            if (t->text() != c.text) t->setText(c.text);
            if (app::ForeColorOf(t) != c.fore) app::SetForeColor(t, c.fore);
        } else if (auto* g = qobject_cast<QGroupBox*>(q)) {
            if (g->title() != c.text) g->setTitle(c.text);
            if (g->isCheckable() && g->isChecked() != c.checked) g->setChecked(c.checked);
        } else if (auto* s = qobject_cast<QAbstractSlider*>(q)) {
            if (s->value() != c.value) s->setValue(c.value);
        } else if (auto* n = qobject_cast<QSpinBox*>(q)) {
            if (n->value() != c.value) n->setValue(c.value);
        }
        if (colouredInput(q) && app::BackColorOf(q) != c.back) app::SetBackColor(q, c.back);
        if (q->geometry() != c.geometry) q->setGeometry(c.geometry);
        if (q->isEnabled() != c.enabled) q->setEnabled(c.enabled);
        if (q->isHidden() != c.hidden) q->setHidden(c.hidden);
    }
    for (const Item& i : items_) {
        QAction* a = i.action;
        if (!a) continue;
        const QSignalBlocker quiet(a);
        if (a->isChecked() != i.checked) a->setChecked(i.checked);
        if (a->isEnabled() != i.enabled) a->setEnabled(i.enabled);
        if (a->isVisible() != i.visible) a->setVisible(i.visible);
        if (a->text() != i.text) a->setText(i.text);
    }
    if (w_.windowTitle() != caption_) w_.setWindowTitle(caption_);
    platform::Canvas& k = w_.canvas();
    k.image() = picture_;
    k.CurrentX = pen_.x;
    k.CurrentY = pen_.y;
    k.ForeColor = pen_.fore;
    k.BackColor = pen_.back;
    k.FillColor = pen_.fill;
    k.FillStyle = pen_.fillStyle;
    k.DrawWidth = pen_.width;
    k.DrawStyle = pen_.style;
    k.DrawMode = pen_.mode;
    k.FontName = pen_.font;
    k.FontSize = pen_.size;
    k.FontBold = pen_.bold;
    if (w_.canvasWidget) w_.canvasWidget->update();
}

ReadMessages::ReadMessages() : previous_(&platform::dialogs()) { platform::setDialogs(this); }

ReadMessages::~ReadMessages() { platform::setDialogs(previous_); }

int ReadMessages::MsgBox(const QString& prompt, int buttons, const QString& title)
{
    // A message that only informs is not shown while the boxes are being set, nor once the read
    // has been refused.
    if ((settingBoxes || shown > 0) && (buttons & 7) == platform::vbOKOnly) return platform::vbOK;
    ++shown;
    return previous_->MsgBox(prompt, buttons, title);
}

QString ReadMessages::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return previous_->InputBox(prompt, title, defaultText);
}

std::optional<QString> ReadMessages::GetOpenFileName(const platform::FileDialogOptions& o)
{
    return previous_->GetOpenFileName(o);
}

std::optional<QString> ReadMessages::GetSaveFileName(const platform::FileDialogOptions& o)
{
    return previous_->GetSaveFileName(o);
}

void ReadMessages::ShowModal(QDialog* d) { previous_->ShowModal(d); }

void ReadMessages::ShowModeless(QDialog* d) { previous_->ShowModeless(d); }

}  // namespace files
