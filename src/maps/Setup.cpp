#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include "app/MainWindow.h"
#include "maps/Dialogs.h"
#include "maps/Maps.h"

namespace maps {

namespace {

// A user's click toggles a checkable item before `triggered`; the handlers set the marks
// themselves, so the click's own toggle is undone first.
void connectMark(app::MainWindow& w, QAction* a, void (*handler)(app::MainWindow&))
{
    if (!a) return;
    a->setCheckable(true);
    QObject::connect(a, &QAction::triggered, &w, [&w, a, handler] {
        a->setChecked(!a->isChecked());
        handler(w);
    });
}

// Notes a map dialog's settings each time it is shown, whoever shows it, for its Cancel.
class ShownNotes : public QObject {
public:
    explicit ShownNotes(app::MainWindow& w) : QObject(&w), w_(w) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (watched == w_.dlogMobius) dlogMobius_Opened(w_);
            else if (watched == w_.dlogFFT2) {
                dlogFFT2_Opened(w_);
                // OK is the default button; the main window's default-button changes reach
                // into its dialogs, so the choice is renewed at every showing.
                w_.dlogFFT2->OKButton->setDefault(true);
            }
        }
        return false;
    }

private:
    app::MainWindow& w_;
};

}  // namespace

// Places, fills and shows this folder's controls on the main window.
void setupControls(app::MainWindow& w)
{
    dlogMobius_Opened(w);
    dlogFFT2_Opened(w);
}

// Connects this folder's controls to their handlers.
void connectControls(app::MainWindow& w)
{
    QObject::connect(w.cboLee, &QComboBox::currentIndexChanged, &w, [&w] { cboLee_Click(w); });
    connectMark(w, w.mnuFalseColours, mnuFalseColours_Click);
    connectMark(w, w.mnuMapNormalise, mnuMapNormalise_Click);
    connectMark(w, w.mnuMobius, mnuMobius_Click);
    QObject::connect(w.txtF9_fixed, &QLineEdit::textChanged, &w, [&w] { txtF9_fixed_Change(w); });
    QObject::connect(w.txtF9_min, &QLineEdit::textChanged, &w, [&w] { txtF9_min_Change(w); });
    QObject::connect(w.txtF9_max, &QLineEdit::textChanged, &w, [&w] { txtF9_max_Change(w); });
    QObject::connect(w.txtF9_step, &QLineEdit::textChanged, &w, [&w] { txtF9_step_Change(w); });
    QObject::connect(w.dlogMobius->OKButton, &QPushButton::clicked, &w, [&w] { dlogMobius_OKButton_Click(w); });
    QObject::connect(w.dlogMobius->CancelButton, &QPushButton::clicked, &w, [&w] { dlogMobius_CancelButton_Click(w); });
    QObject::connect(w.dlogFFT2->OKButton, &QPushButton::clicked, &w, [&w] { dlogFFT2_OKButton_Click(w); });
    QObject::connect(w.dlogFFT2->CancelButton, &QPushButton::clicked, &w, [&w] { dlogFFT2_CancelButton_Click(w); });
    auto* notes = new ShownNotes(w);
    w.dlogMobius->installEventFilter(notes);
    w.dlogFFT2->installEventFilter(notes);
}

}  // namespace maps
