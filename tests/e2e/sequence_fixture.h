#pragma once
// The shown window run one graph after another and compared with a fresh window: what the window
// offers (every control shown and its text), the picture of a run, and the quantities the run
// computed with.

#include "fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "app/Widgets.h"
#include "materials/Materials.h"
#include "materials/RefRel.h"
#include "materials/text_rules.h"
#include "platform/Convert.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

namespace e2e {

// The state of the window a user sees and works with: per control whether it is shown and
// offered, the text of lists and boxes shown, the marks of options and menu items.
using WindowState = std::map<std::string, std::string>;

struct SequenceRun {
    QImage picture;
    WindowState offered;  // as the graph's set-up left the window, before "New plot"
    WindowState controls;
    bool drawn = false;
    QStringList messages;
};

// The quantities a run computed with, as the run left them: the sphere and the medium, the
// wavelength and the size, the method, and the angles and sizes it stepped.
using Quantities = std::map<std::string, double>;

inline Quantities quantitiesOf(const app::MainWindow& w)
{
    return {{"CalcType", w.CalcType},
            {"SphereRIReal", w.SphereRIReal},
            {"SphereRIImag", w.SphereRIImag},
            {"MediumRI", w.MediumRI},
            {"RelIndexReal", w.RelIndexReal},
            {"RelIndexImag", w.RelIndexImag},
            {"Wavelength", w.Wavelength},
            {"NumWavelengths", w.NumWavelengths},
            {"MeanRadius", w.MeanRadius},
            {"SizeParam", w.SizeParam},
            {"XMin", w.XMin},
            {"XMax", w.XMax},
            {"XStep", w.XStep},
            {"CalcXMin", w.CalcXMin},
            {"CalcXMax", w.CalcXMax},
            {"PointsPer90", w.PointsPer90},
            {"NumColumns", w.NumColumns},
            {"ScanMin", w.ScanMin},
            {"ScanMax", w.ScanMax},
            {"MapAngleMin", w.MapAngleMin},
            {"MapAngleMax", w.MapAngleMax},
            {"StepRatio", w.StepRatio}};
}

// The sphere, the medium and the method are compared for every run; the ranges where the run
// set them (a line graph leaves the map's ranges as they were).
inline const std::set<std::string> kAlwaysCompared = {"CalcType",     "SphereRIReal", "SphereRIImag", "MediumRI",
                                                      "RelIndexReal", "RelIndexImag", "Wavelength",   "NumWavelengths",
                                                      "MeanRadius",   "SizeParam"};
// An index as its box shows it (the box rule): a "Fixed" index is the box's text.
inline const std::set<std::string> kIndexQuantities = {"SphereRIReal", "SphereRIImag", "MediumRI", "RelIndexReal",
                                                       "RelIndexImag"};

// The index a run computed with against what the window says it is, after the run: the index
// boxes, shown, while the user has a group "Fixed"; else the material chosen, evaluated at the
// last wavelength and the radius the run computed with. A group the graph varies (its set-up's
// caption says "Variable") is left out; a group the graph's set-up made "Fixed" is the material
// the user had chosen, at the wavelength shown.
inline std::string indexAgainstWindow(app::MainWindow& w, const QString& sphereCaption, const QString& mediumCaption)
{
    if (w.CalcType == run::MethodCoatedSphere || w.CalcType == run::MethodInhomogeneous) return "";
    std::string out;
    const auto compare = [&out](const char* what, double ran, const QString& says) {
        if (QString::fromStdString(materials::IndexBoxText(ran)) != says && !(ran == 0 && platform::Val(says) == 0))
            out += "\n    " + std::string(what) + ": " + materials::IndexBoxText(ran) + ", the window says " +
                   says.toStdString();
    };
    const auto text = [](double v) { return QString::fromStdString(materials::IndexBoxText(v)); };
    bool sphereVaried = sphereCaption.contains("Variable"), mediumVaried = mediumCaption.contains("Variable");
    // A set-up that chose another item than "Fixed" in place of the user's (the vacuum of the
    // graphs over the sphere's index) runs with that item, as its caption says.
    if (w.SphereBeforeFixed.item && !w.mnuRI_Fixed1->isChecked()) sphereVaried = true;
    // A graph over the sphere's index steps it whatever material names the sphere: the graph over
    // the real part takes only the imaginary part from the material, through the box it shows.
    const bool realOnly = w.GraphType == selection::FamilyRefractiveIndex;
    if (selection::VariesSphere(w.GraphType, w.GraphSubType) && !realOnly) sphereVaried = true;
    if (w.MediumBeforeFixed.item && !w.mnuRI_Fixed2->isChecked()) mediumVaried = true;
    const bool sphereBySetup = w.SphereBeforeFixed.item != nullptr, mediumBySetup = w.MediumBeforeFixed.item != nullptr;
    const bool sphereBoxes = !sphereVaried && !sphereBySetup && w.mnuRI_Fixed1->isChecked();
    const bool mediumBoxes = !mediumVaried && !mediumBySetup && w.mnuRI_Fixed2->isChecked();
    const double re = w.SphereRIReal, im = w.SphereRIImag, medium = w.MediumRI;
    for (QLineEdit* box : {sphereBoxes ? w.txtRefractReal : nullptr, sphereBoxes ? w.txtRefractImag : nullptr,
                           mediumBoxes ? w.txtRefractMedium : nullptr})
        if (box && !box->isVisible()) out += "\n    " + box->objectName().toStdString() + " is hidden";
    if (sphereBoxes) {
        compare("sphere, real part", re, w.txtRefractReal->text());
        compare("sphere, imaginary part", im, w.txtRefractImag->text());
    }
    if (mediumBoxes) compare("medium", medium, w.txtRefractMedium->text());
    // The materials chosen: those the set-up fixed are put back as the next set-up does.
    materials::ChoiceBackAfterFixed(w);
    materials::RefRel(w, w.Wavelength);
    if (!sphereVaried && !sphereBoxes) {
        if (!realOnly) compare("sphere, real part", re, text(w.SphereRIReal));
        compare("sphere, imaginary part", im, text(w.SphereRIImag));
    }
    if (!mediumVaried && !mediumBoxes) compare("medium", medium, text(w.MediumRI));
    return out;
}

class SequenceSession : public Session {
protected:
    WindowState offered;

    // A second window beside the fixture's, started the same way.
    void freshWindow()
    {
        w.reset();
        SetUp();
        start();
    }

    void press()
    {
        dialogs->calls.clear();
        w->cmdNewPlot->click();
    }

    // The smallest case of a graph that still draws: few points, columns and steps. The boxes
    // are typed as a user types them, after the graph's set-up wrote its defaults.
    void smallestCase()
    {
        const int f = w->GraphType, sub = w->GraphSubType;
        const double lo = app::ValueOf(w->txtXmin), hi = app::ValueOf(w->txtXmax);
        const bool sweep = f >= 10 && f <= 18;
        if (sweep) {
            double top = hi;
            if ((f == 14 && sub == 1) || (f >= 16 && f <= 18 && sub == 1)) top = std::min(hi, 3.0);
            if (top != hi) type(w->txtXmax, QString::number(top));
            if (w->mnuXStepLog->isChecked()) setStep("6");
            else setStep(QString::number((top - app::ValueOf(w->txtXmin)) / 6));
        }
        if (f == 1 && sub == 8) smallColourTrack();
        if (f == 19) type(w->txtXmin, QString::number(std::max(lo, hi - 10)));
        if (f >= 22 && f <= 28 && app::ValueOf(w->txtF9_step) > 6) type(w->txtF9_step, "6");
        if (f == 28 && sub != 3 && !w->mnuXStepLog->isChecked() && app::ValueOf(w->cboStep) > 6) setStep("6");
        if ((f == 24 || f == 22) && (hi - lo) / app::ValueOf(w->cboStep) > 100) setStep("0.5");
    }

    void runGraph(const QString& graph)
    {
        if (graph == "Impulse response") {
            impulseGraph("256", "10");
        } else {
            choose(w->cboGraph, graph);
        }
        smallestCase();
        offered = windowState();
        press();
    }

    // Shown at the size of the fixture's display: without a window manager the offscreen
    // screen would take the maximised window down to its own small size.
    void shownWindow()
    {
        w.reset();
        SetUp();
        startShown();
        QApplication::processEvents();
        w->setWindowState(Qt::WindowNoState);
        w->resize(1600, 1160);
        QApplication::processEvents();
    }

    WindowState windowState() const
    {
        WindowState s;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c->window() != w.get() || c->objectName().isEmpty() || c->objectName().startsWith("qt_")) continue;
            // A frame of no size shows nothing, whatever its mark.
            const bool shown = c->isVisibleTo(w.get()) && !c->geometry().isEmpty();
            std::string v = shown ? "shown" : "hidden";
            // Whether a hidden control is enabled is not seen.
            const auto enabled = [&](QWidget* x) { return !shown ? "" : x->isEnabled() ? " enabled" : " disabled"; };
            if (auto* list = qobject_cast<QComboBox*>(c)) {
                if (list->objectName() == "cboGraph") continue;
                v += enabled(list);
                if (shown) v += " \"" + list->currentText().toStdString() + "\"";
            } else if (auto* box = qobject_cast<QLineEdit*>(c)) {
                v += enabled(box);
                if (shown) v += " \"" + box->text().toStdString() + "\"";
            } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
                if (!qobject_cast<QPushButton*>(c)) v += b->isChecked() ? " marked" : " unmarked";
                v += enabled(b);
            } else if (auto* l = qobject_cast<QLabel*>(c)) {
                // A caption without a text shows nothing, whether it is shown or not.
                if (l->text().isEmpty()) continue;
                if (shown) v += " \"" + l->text().toStdString() + "\"";
            } else if (!qobject_cast<QGroupBox*>(c)) {
                continue;
            }
            s[c->objectName().toStdString()] = v;
        }
        // Of the menus, the marks of the line colours: they decide how a graph is coloured.
        for (QAction* a : {w->mnuTrueColour, w->mnuFalseColours}) {
            std::string v = a->isVisible() ? "shown" : "hidden";
            if (a->isCheckable()) v += a->isChecked() ? " marked" : " unmarked";
            if (a->isVisible()) v += " \"" + a->text().toStdString() + "\"";
            s[a->objectName().toStdString()] = v;
        }
        s["(window title)"] = w->windowTitle().toStdString();
        return s;
    }

    SequenceRun record()
    {
        SequenceRun r;
        r.picture = w->canvas().image().copy();
        // The seconds the run took, printed under the graph, are the one thing that may differ.
        QPainter blank(&r.picture);
        const auto px = [](double twips) { return platform::Canvas::toPixel(twips); };
        blank.fillRect(QRect(QPoint(px(0.9 * w->GraphWidth), px(w->GraphHeight + 550)),
                             QPoint(px(w->GraphWidth + 600), px(w->GraphHeight + 900))),
                       Qt::white);
        blank.end();
        r.offered = offered;
        r.controls = windowState();
        r.drawn = w->SetupState == 0 && w->PlotType != 4;
        for (const auto& m : dialogs->messages()) r.messages << m.prompt;
        return r;
    }

    static int differentPixels(const QImage& a, const QImage& b, QRect* where = nullptr)
    {
        if (a.size() != b.size()) return a.width() * a.height();
        int n = 0;
        QRect box;
        for (int y = 0; y < a.height(); ++y) {
            const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                if ((pa[x] | 0xFF000000u) != (pb[x] | 0xFF000000u)) {
                    ++n;
                    box |= QRect(x, y, 1, 1);
                }
        }
        if (where) *where = box;
        return n;
    }
};

}  // namespace e2e
