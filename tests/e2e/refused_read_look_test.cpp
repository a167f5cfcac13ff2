// A refused read of a file of another graph family puts back what the window's own routines
// changed while its values went in: the places of the controls, their colours, the entries of
// the lists, the captions of buttons and frames, the default button.

#include "results_fixture.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <map>

#include "app/Widgets.h"
#include "beam/Beam.h"
#include "coated/Dialogs.h"
#include "coated/Window.h"
#include "platform/Colour.h"
#include "simulation/Window.h"

namespace e2e {
namespace {

// The colours a control is painted in, as its palette resolves them in each state.
QString paletteOf(const QWidget* q)
{
    QStringList c;
    const QPalette& p = q->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole r : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                      QPalette::Button, QPalette::ButtonText})
            c << p.color(g, r).name();
    return c.join(' ') + (q->autoFillBackground() ? " filled" : "");
}

bool inLayout(const QLayout* l, const QWidget* q)
{
    for (int i = 0; l && i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (item->widget() == q || inLayout(item->layout(), q)) return true;
    }
    return false;
}

// Whether the control's place is Qt's to decide: set by a layout of its parent or by the compound
// control it is part of, or the size of a hidden window, which its layout sets at any moment.
bool placedByQt(const QWidget* q)
{
    const QWidget* p = q->parentWidget();
    if (q->isWindow() && !q->isVisible()) return true;
    if (q->objectName().startsWith("qt_") || !p) return true;
    return qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
           (p->layout() && (p->layout()->menuBar() == q || inLayout(p->layout(), q)));
}

// What the window shows of each control beyond its value: place, colours, palette, entries,
// caption, and the title of each window.
std::map<const QWidget*, QString> layoutLookOf(app::MainWindow& w)
{
    std::map<const QWidget*, QString> look;
    for (QWidget* q : w.findChildren<QWidget*>()) {
        const QRect g = q->geometry();
        QString v = q->objectName();
        if (!placedByQt(q)) v += QString(" at %1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
        v += ", palette " + paletteOf(q);
        if (q->isEnabled() != !q->testAttribute(Qt::WA_ForceDisabled)) v += ", greyed by its parent";
        if (q->isWindow()) v += ", title '" + q->windowTitle() + "'";
        if (qobject_cast<QLineEdit*>(q) || qobject_cast<QComboBox*>(q) || qobject_cast<QAbstractButton*>(q) ||
            qobject_cast<QLabel*>(q))
            v += QString(", back %1").arg(app::BackColorOf(q));
        if (auto* l = qobject_cast<QLabel*>(q)) v += QString(", '%1' in %2").arg(l->text()).arg(app::ForeColorOf(l));
        if (auto* c = qobject_cast<QComboBox*>(q)) {
            QStringList entries;
            for (int i = 0; i < c->count(); ++i) entries << c->itemText(i);
            v += ", entries " + entries.join('|');
        }
        if (auto* b = qobject_cast<QAbstractButton*>(q)) v += ", '" + b->text() + "'";
        if (auto* p = qobject_cast<QPushButton*>(q); p && p->isDefault()) v += ", default";
        if (auto* f = qobject_cast<QGroupBox*>(q)) v += ", '" + f->title() + "'";
        look[q] = v;
    }
    return look;
}

class RefusedReadLook : public ResultsFileSession {
protected:
    void SetUp() override
    {
        ResultsFileSession::SetUp();
        start();
    }
    // A map file whose largest x (line 20) the redraw's checks turn down.
    QString refusedMapFile()
    {
        platform::ScopedDialogs d;
        choose(w->cboGraph, "Map: Q v. RI & size x");
        type(w->txtF9_min, "1.1");
        type(w->txtF9_max, "1.5");
        type(w->txtF9_step, "4");
        type(w->txtXmin, "1");
        type(w->txtXmax, "100");
        setStep("10");
        newPlot();
        save(d, path("map.orv"));
        QList<QByteArray> lines = bytesOf(path("map.orv")).split('\n');
        EXPECT_GT(lines.size(), 20);
        lines[19] = "1E+19\r";
        QFile f(path("bad.orv"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join('\n'));
        return path("bad.orv");
    }
    // Every control that changed between the two looks, at most five reported.
    static int changed(const std::map<const QWidget*, QString>& before, const std::map<const QWidget*, QString>& after)
    {
        int shown = 0;
        for (const auto& [control, was] : before) {
            const auto it = after.find(control);
            if (it == after.end() || it->second == was) continue;
            if (++shown <= 5) ADD_FAILURE() << "was " << was.toStdString() << "\nnow " << it->second.toStdString();
        }
        return shown;
    }
    // The pixels of every window on the screen, as they are painted.
    std::map<const QWidget*, QImage> screenOf()
    {
        std::map<const QWidget*, QImage> s;
        s[w.get()] = w->grab().toImage();
        for (QWidget* q : w->findChildren<QWidget*>())
            if (q->isWindow() && q->isVisible()) s[q] = q->grab().toImage();
        return s;
    }
};

TEST_F(RefusedReadLook, AMapFileRefusedOverAnAngleGraphLeavesTheLayout)
{
    const QString bad = refusedMapFile();
    restart();
    platform::ScopedDialogs d;
    newPlot();
    // A run refused for its imaginary index leaves that box red.
    type(w->txtRefractImag, "-5");
    w->cmdNewPlot->click();
    ASSERT_EQ(app::BackColorOf(w->txtRefractImag), platform::vbRed);
    const auto before = layoutLookOf(*w);
    read(d, bad);
    ASSERT_TRUE(d->lastMessage());
    EXPECT_TRUE(d->lastMessage()->prompt.startsWith("Reduce radius or increase wavelength"))
        << d->lastMessage()->prompt.toStdString();
    EXPECT_EQ(changed(before, layoutLookOf(*w)), 0) << "controls changed";
}

// The same from the states in which the window's own routines change the most as a read's
// values go in: a size distribution, a beam, a coated sphere, and the sky window open. The
// palettes, the titles of the windows and the pixels on the screen come back too.
TEST_F(RefusedReadLook, ARefusedReadFromEachWindowStateLeavesPalettesTitlesAndPixels)
{
    const QString bad = refusedMapFile();
    using M = app::MainWindow;
    struct State {
        const char* name;
        std::function<void(M&)> set;
    };
    const State states[] = {
        {"log-normal distribution",
         [](M& m) {
             m.optDisp->click();
             choose(m.cboDistrib, "Log-normal");
         }},
        {"Gaussian beam", [](M& m) { beam::mnuGaussian_Click(m); }},
        {"coated sphere",
         [](M& m) {
             choose(m.cboType, "Coated sphere");
             m.dlogCoatedSphere->txtCoreRadius->setText("6");
             coated::dlogCoatedSphere_OKButton_Click(m);
         }},
        {"sky window open",
         [](M& m) {
             type(m.txtRadius, "100");
             setListText(m.cboWave, "10");
             type(m.txtXmin, "137");
             type(m.txtXmax, "142");
             setListText(m.cboStep, "0.5");
             m.SetupState = 1;
             m.cmdNewPlot->click();
             ASSERT_TRUE(m.cmdSimulation->isEnabled());
             m.cmdSimulation->click();
             ASSERT_TRUE(m.Form2->isVisible());
         }},
    };
    for (const State& st : states) {
        SCOPED_TRACE(st.name);
        restart();
        w->show();
        w->resize(1600, 1160);
        platform::ScopedDialogs d;
        d->onModal = [](QDialog* dlg) {
            if (auto* ok = dlg->findChild<QPushButton*>("OKButton")) ok->click();
            else dlg->accept();
        };
        st.set(*w);
        if (HasFatalFailure()) return;
        newPlot();
        QApplication::processEvents();
        const auto before = layoutLookOf(*w);
        const auto screen = screenOf();
        read(d, bad);
        ASSERT_TRUE(d->lastMessage());
        EXPECT_TRUE(d->lastMessage()->prompt.startsWith("Reduce radius or increase wavelength"))
            << d->lastMessage()->prompt.toStdString();
        QApplication::processEvents();
        EXPECT_EQ(changed(before, layoutLookOf(*w)), 0) << "controls changed";
        const auto now = screenOf();
        for (const auto& [window, picture] : screen) {
            const auto it = now.find(window);
            ASSERT_TRUE(it != now.end()) << window->objectName().toStdString() << " is no longer shown";
            EXPECT_TRUE(it->second == picture) << window->objectName().toStdString() << " looks different";
        }
        EXPECT_EQ(now.size(), screen.size()) << "another window is shown";
    }
}

}  // namespace
}  // namespace e2e
