// A refused read of a file of another graph family puts back what the window's own routines
// changed while its values went in: the places of the controls, their colours, the entries of
// the lists, the captions of buttons and frames, the default button.

#include "results_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>

#include "app/Widgets.h"
#include "platform/Colour.h"

namespace e2e {
namespace {

// What the window shows of each control beyond its value: place, colours, entries, caption.
std::map<const QWidget*, QString> layoutLookOf(app::MainWindow& w)
{
    std::map<const QWidget*, QString> look;
    for (QWidget* q : w.findChildren<QWidget*>()) {
        const QRect g = q->geometry();
        QString v =
            QString("%1 at %2,%3 %4x%5").arg(q->objectName()).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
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
};

TEST_F(RefusedReadLook, AMapFileRefusedOverAnAngleGraphLeavesTheLayout)
{
    // A map file whose largest x (line 20) the redraw's checks turn down.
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
    }
    QList<QByteArray> lines = bytesOf(path("map.orv")).split('\n');
    ASSERT_GT(lines.size(), 20);
    lines[19] = "1E+19\r";
    QFile f(path("bad.orv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lines.join('\n'));
    f.close();

    restart();
    platform::ScopedDialogs d;
    newPlot();
    // A run refused for its imaginary index leaves that box red.
    type(w->txtRefractImag, "-5");
    w->cmdNewPlot->click();
    ASSERT_EQ(app::BackColorOf(w->txtRefractImag), platform::vbRed);
    const auto before = layoutLookOf(*w);
    read(d, path("bad.orv"));
    ASSERT_TRUE(d->lastMessage());
    EXPECT_TRUE(d->lastMessage()->prompt.startsWith("Reduce radius or increase wavelength"))
        << d->lastMessage()->prompt.toStdString();
    const auto after = layoutLookOf(*w);
    int shown = 0;
    for (const auto& [control, was] : before) {
        const auto it = after.find(control);
        if (it == after.end() || it->second == was) continue;
        if (++shown <= 5) ADD_FAILURE() << "was " << was.toStdString() << "\nnow " << it->second.toStdString();
    }
    EXPECT_EQ(shown, 0) << "controls changed";
}

}  // namespace
}  // namespace e2e
