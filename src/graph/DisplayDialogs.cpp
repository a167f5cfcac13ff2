// The handlers of the display-option dialogs. The dialogs only store values; their OK handlers
// check what they hold, update the captions of the main window that show the current choice,
// and close. A rejected entry leaves its box red and the dialog open.
#include "graph/DisplayDialogs.h"
#include "graph/Graph.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "graph/Dialogs.h"
#include "graph/Internal.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"

namespace graph {

using namespace detail;

namespace {

const QString kInputError = QStringLiteral("Input error");

// Sign rules of getval.
constexpr int AnySign = 0;
constexpr int Positive = 100;
constexpr int NotNegative = 101;

void rejectBox(QLineEdit* box, const QString& message)
{
    app::SetBackColor(box, platform::vbRed);
    platform::dialogs().MsgBox(message, platform::vbOKOnly, kInputError);
}

// Reads the number in `box` with getval's sign rule; a text that is not wholly a number
// ("5x", "abc", empty) is refused as well, since the readers would silently take its leading
// part or zero. False after the message, with the box red.
bool readNumber(app::MainWindow& w, QLineEdit* box, int rule, double& value)
{
    if (!box) return false;
    double v = 0;  // 0 on entry: no plane-wave sign rule
    int flag = rule;
    app::getval(w, box, v, flag);
    if (flag != 0) return false;
    const QString fault = app::NumberFault(box, app::EntryName(box));
    if (!fault.isEmpty()) {
        rejectBox(box, fault);
        return false;
    }
    value = v;
    return true;
}

// Incident intensity greater than 0, then a distance other than 0; the caption of the main window
// then shows the intensity.
bool acceptIncident(app::MainWindow& w, IncidentDialog* d)
{
    double i0 = 0, r = 0;
    if (!readNumber(w, d->txtIncidentPD, Positive, i0)) return false;
    if (!readNumber(w, d->txtDistance, AnySign, r)) return false;
    if (r == 0) {
        rejectBox(d->txtDistance, app::EntryName(d->txtDistance) + " must not be 0");
        return false;
    }
    if (w.lblWatts)
        w.lblWatts->setText(QStringLiteral("Incident intensity = ") + platform::PlainNumber(i0) +
                            QStringLiteral(" Watts/sq m"));
    // One incident intensity and one distance for every graph: the other dialog's boxes take what
    // this one accepted, so that each graph, its labels, its file and its report read the same
    // values whichever dialog asked. The power's dialog hides the distance and gives none.
    IncidentDialog* other = d == w.dlogIncident ? static_cast<IncidentDialog*>(w.dlogIntensity)
                                                : static_cast<IncidentDialog*>(w.dlogIncident);
    if (other && other != d) {
        other->txtIncidentPD->setText(d->txtIncidentPD->text());
        if (d->txtDistance->isEnabled()) other->txtDistance->setText(d->txtDistance->text());
    }
    return true;
}

// Cancel: both boxes back to 1, then the dialog's OK rule.
void cancelIncident(app::MainWindow& w, IncidentDialog* d, void (*ok)(app::MainWindow&))
{
    if (!d) return;
    d->txtIncidentPD->setText(QStringLiteral("1"));
    d->txtDistance->setText(QStringLiteral("1"));
    ok(w);
}

}  // namespace

// ---- averaging width -------------------------------------------------------------------------

void dlogAverage_txtAverage_Change(app::MainWindow& w)
{
    if (w.dlogAverage && w.dlogAverage->OKButton) w.dlogAverage->OKButton->setDefault(true);
}

void dlogAverage_OKButton_Click(app::MainWindow& w)
{
    auto* d = w.dlogAverage;
    if (!d) return;
    // The running average needs a width of at least 0.
    double width = 0;
    if (!readNumber(w, d->txtAverage, NotNegative, width)) return;
    const QString t = d->txtAverage->text();
    if (w.mnuAverage) w.mnuAverage->setText(QStringLiteral("Average over ") + t + QStringLiteral(" units"));
    if (w.lblAverage) {
        w.lblAverage->setText(QStringLiteral("Average ON:  ") + t);
        app::SetForeColor(w.lblAverage, platform::vbRed);
    }
    d->hide();
}

// ---- incident intensity ----------------------------------------------------------------------

void dlogIncident_OKButton_Click(app::MainWindow& w)
{
    auto* d = w.dlogIncident;
    if (!d || !acceptIncident(w, d)) return;
    d->hide();
}

void dlogIncident_CancelButton_Click(app::MainWindow& w)
{
    cancelIncident(w, w.dlogIncident, dlogIncident_OKButton_Click);
}

// ---- intensity unit --------------------------------------------------------------------------

void dlogIntensity_OKButton_Click(app::MainWindow& w)
{
    auto* d = w.dlogIntensity;
    if (!d) return;
    if (IsChecked(d->optWatts)) {
        if (!acceptIncident(w, d)) return;
        if (w.lblDistance)
            w.lblDistance->setText(QStringLiteral("Distance = ") + platform::PlainNumber(app::ValueOf(d->txtDistance)) +
                                   QStringLiteral(" m"));
    }
    d->hide();
}

void dlogIntensity_CancelButton_Click(app::MainWindow& w)
{
    cancelIncident(w, w.dlogIntensity, dlogIntensity_OKButton_Click);
}

// ---- two-angle ranges -------------------------------------------------------------------------

void dlogTwoAngle_OKButton_Click(app::MainWindow& w)
{
    auto* d = w.dlogTwoAngle;
    if (!d) return;
    // The contour calculation steps from each minimum to its maximum: every box must hold a
    // number, the steps must be positive and no minimum may lie above its maximum.
    struct Range {
        QLineEdit* min;
        QLineEdit* max;
        QLineEdit* step;
    };
    const Range ranges[] = {{d->txtAngle1min, d->txtAngle1max, nullptr},
                            {d->txtAngle2min, d->txtAngle2max, nullptr},
                            {d->txtRImin, d->txtRImax, d->txtRIstep},
                            {d->txtRmin, d->txtRmax, d->txtRstep}};
    for (const Range& r : ranges) {
        double lo = 0, hi = 0, step = 0;
        if (!readNumber(w, r.min, AnySign, lo)) return;
        if (!readNumber(w, r.max, AnySign, hi)) return;
        if (r.step && !readNumber(w, r.step, Positive, step)) return;
        if (lo > hi) {
            app::SetBackColor(r.max, platform::vbRed);
            rejectBox(r.min, QStringLiteral("    The minimum is larger than the maximum.    "));
            return;
        }
    }
    d->hide();
}

void dlogTwoAngle_CancelButton_Click(app::MainWindow& w)
{
    if (w.dlogTwoAngle) w.dlogTwoAngle->hide();
}

// ---- wiring -------------------------------------------------------------------------------------

void connectDisplayDialogs(app::MainWindow& w)
{
    using Handler = void (*)(app::MainWindow&);
    auto button = [&w](QPushButton* b, Handler handler) {
        if (b) QObject::connect(b, &QPushButton::clicked, &w, [&w, handler] { handler(w); });
    };
    if (auto* d = w.dlogAverage) {
        button(d->OKButton, dlogAverage_OKButton_Click);
        QObject::connect(d->txtAverage, &QLineEdit::textChanged, &w, [&w] { dlogAverage_txtAverage_Change(w); });
    }
    auto okCancel = [&](auto* d, Handler ok, Handler cancel) {
        if (!d) return;
        button(d->OKButton, ok);
        button(d->CancelButton, cancel);
    };
    okCancel(w.dlogIncident, dlogIncident_OKButton_Click, dlogIncident_CancelButton_Click);
    okCancel(w.dlogIntensity, dlogIntensity_OKButton_Click, dlogIntensity_CancelButton_Click);
    okCancel(w.dlogTwoAngle, dlogTwoAngle_OKButton_Click, dlogTwoAngle_CancelButton_Click);
}

}  // namespace graph
