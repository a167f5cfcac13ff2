// Bad numbers typed into the real window, or read from a medium's data file: the run is refused
// with exactly one message, the box at fault turns red, and the graph and the results of the
// previous run stay as they were, for "New plot" and for "Overplot" alike.
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <vector>

#include "app/Widgets.h"
#include "fixture.h"
#include "platform/Colour.h"
#include "run/Run.h"

namespace e2e {
namespace {

struct BadEntry {
    const char* what;
    std::function<QWidget*(app::MainWindow&)> box;
    const char* text;
};

QWidget* medium(app::MainWindow& w) { return w.txtRefractMedium; }
QWidget* imag(app::MainWindow& w) { return w.txtRefractImag; }
QWidget* radius(app::MainWindow& w) { return w.txtRadius; }
QWidget* xmin(app::MainWindow& w) { return w.txtXmin; }
QWidget* step(app::MainWindow& w) { return w.cboStep; }

class BadNumbers : public Session {
protected:
    // Types into a text box, or sets the text of an editable list, with the change handlers.
    static void enter(QWidget* box, const QString& t)
    {
        if (auto* e = qobject_cast<QLineEdit*>(box)) type(e, t);
        else app::SetText(box, t);
    }
    // One refused run: no crash, one message, the box red, graph and results untouched.
    void expectRefused(const char* what, QWidget* box, const std::function<void()>& command)
    {
        SCOPED_TRACE(what);
        const std::vector<double> curve1 = w->Curve1, curve3 = w->Curve3;
        const auto s1 = w->S1Amp;
        const double qsca = w->QscaResult;
        const QImage picture = w->canvas().image().copy();
        app::SetBackColor(box, platform::vbWhite);
        dialogs->calls.clear();
        command();
        for (const auto& m : dialogs->messages())
            std::printf("[ message ] %s: %s | %s\n", what, qPrintable(m.title), qPrintable(m.prompt));
        EXPECT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(w->ErrorFlag, 1);
        EXPECT_EQ(app::BackColorOf(box), platform::vbRed) << box->objectName().toStdString();
        EXPECT_EQ(w->Curve1, curve1);
        EXPECT_EQ(w->Curve3, curve3);
        EXPECT_EQ(w->S1Amp, s1);
        EXPECT_EQ(w->QscaResult, qsca);
        EXPECT_TRUE(w->canvas().image() == picture) << "the graph on screen changed";
        EXPECT_EQ(w->SetupState, 1);
        EXPECT_FALSE(app::Locked(*w));
        EXPECT_TRUE(w->cmdStop->isHidden());
    }
};

TEST_F(BadNumbers, EachBadEntryIsRefusedOnceWithItsBoxRedAndTheGraphKept)
{
    const BadEntry cases[] = {
        {"medium index 1e10: a series longer than any array", medium, "1e10"},
        {"medium index 1e5: a series beyond the order limit", medium, "1e5"},
        {"medium index 1e-320: an infinite relative index", medium, "1e-320"},
        {"negative imaginary index", imag, "-5"},
        {"nan as the minimum angle", xmin, "nan"},
        {"inf as the imaginary index", imag, "inf"},
        {"a radius beyond the range of a double", radius, "1e999"},
        {"a radius whose series is too long", radius, "1e6"},
        {"a step that makes the angle grid infinite", step, "1e-310"},
        {"a step that makes the angle grid astronomically large", step, "1e-300"},
        {"a step finer than any angle grid", step, "0.00001"},
        {"a zero step", step, "0"},
    };
    start();
    ASSERT_EQ(w->SetupState, 0);
    for (const BadEntry& c : cases) {
        QWidget* box = c.box(*w);
        const QString good = app::TextOf(box);
        enter(box, c.text);
        expectRefused(c.what, box, [&] { w->cmdNewPlot->click(); });
        enter(box, c.text);  // a refusal may have repaired the entry
        expectRefused(c.what, box, [&] { run::cmdOverPlot_Click(*w); });
        enter(box, good);
    }
    // The boxes hold good entries again: the next run is made, and its boxes are white.
    dialogs->calls.clear();
    w->cmdNewPlot->click();
    EXPECT_TRUE(dialogs->messages().empty());
    EXPECT_EQ(w->SetupState, 0);
    for (const BadEntry& c : cases) EXPECT_EQ(app::BackColorOf(c.box(*w)), platform::vbWhite) << c.what;
}

TEST_F(BadNumbers, AMediumDataFileWithAnIndexOf1e10IsRefusedAtTheRun)
{
    start();
    dialogs->fileAnswers.push_back(QString(ORVALIS_FIXTURES) + "/medium_1e10.rix");
    w->mnuRI_File2->trigger();
    ASSERT_TRUE(w->mnuRI_File2->isChecked());
    ASSERT_DOUBLE_EQ(w->File2Table.n.at(0), 1e10);
    expectRefused("medium from a file", w->txtRefractMedium, [&] { w->cmdNewPlot->click(); });
}

}  // namespace
}  // namespace e2e
