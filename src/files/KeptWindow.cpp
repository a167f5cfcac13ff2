/*
 * Copies the main window's state so that a refused read can be undone, and stands in for the
 * program's dialogs while that read runs. ReadResultsFrom builds a KeptWindow before it changes
 * the window, then a ReadMessages that filters and counts message boxes. If the count is above
 * zero or the error flag is set after the redraw, it calls restore().
 */
#include "files/KeptWindow.h"

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "platform/Canvas.h"

namespace files {

// One State member per namespace in ORVALIS_WINDOW_FOLDERS, so a namespace added to that list is
// kept and restored with no change here.
struct KeptWindow::Folders {
#define ORVALIS_KEPT_STATE(ns) ns::State ns##State;
    ORVALIS_WINDOW_FOLDERS(ORVALIS_KEPT_STATE)
#undef ORVALIS_KEPT_STATE
};

KeptWindow::KeptWindow(app::MainWindow& w) : w_(w), folders_(std::make_unique<Folders>())
{
// The cast picks out the one State base of the window, so only that part is copied.
#define ORVALIS_KEEP_STATE(ns) folders_->ns##State = static_cast<const ns::State&>(w);
    ORVALIS_WINDOW_FOLDERS(ORVALIS_KEEP_STATE)
#undef ORVALIS_KEEP_STATE
    platform::CaptureOptions options;
    options.wholeWindow = true;
    options.colours = {&app::BackColorOf, &app::SetBackColor, &app::ForeColorOf, &app::SetForeColor};
    controls_.capture(&w, options);
    caption_ = w.windowTitle();
    const platform::Canvas& k = w.canvas();
    picture_ = k.image();
    // Values go in by position and must follow the member order of Pen.
    pen_ = {k.CurrentX,  k.CurrentY,  k.ForeColor, k.BackColor, k.FillColor, k.FillStyle,
            k.DrawWidth, k.DrawStyle, k.DrawMode,  k.FontName,  k.FontSize,  k.FontBold};
}

// Defined here because unique_ptr needs the complete Folders to delete it.
KeptWindow::~KeptWindow() = default;

void KeptWindow::restore()
{
#define ORVALIS_PUT_STATE(ns) static_cast<ns::State&>(w_) = folders_->ns##State;
    ORVALIS_WINDOW_FOLDERS(ORVALIS_PUT_STATE)
#undef ORVALIS_PUT_STATE
    controls_.restore();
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

// Puts back the dialogs found at construction, so nested instances must end in reverse order.
ReadMessages::~ReadMessages() { platform::setDialogs(previous_); }

int ReadMessages::MsgBox(const QString& prompt, int buttons, const QString& title)
{
    // A message that only informs is not shown while the boxes are being set, nor once the read
    // has been refused.
    if ((settingBoxes || shown > 0) && (buttons & 7) == platform::vbOKOnly) return platform::vbOK;
    // Only boxes really shown count. A yes/no question (4 & 7 = 4) gets here even while
    // settingBoxes is true, and so makes ReadResultsFrom restore the window.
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

// A box the user asked for while the read goes on is none of the read's messages.
void ReadMessages::MsgBoxNoWait(const QString& prompt, int buttons, const QString& title)
{
    previous_->MsgBoxNoWait(prompt, buttons, title);
}

void ReadMessages::ShowNoWait(QDialog* d) { previous_->ShowNoWait(d); }

}  // namespace files
