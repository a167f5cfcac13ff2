// Every graph type of the standard list and every method of the method list, then "New plot":
// it either draws or refuses with a message; it never crashes, hangs or leaves a silent blank.

#include "fixture.h"

#include <QPushButton>

#include <cstdio>

#include "run/Run.h"

namespace e2e {
namespace {

// The outcome of one New plot: drawn (a completed run) or refused with at least one message.
struct Outcome {
    bool completed = false;
    size_t messages = 0;
};

class EveryChoice : public Session {
protected:
    Outcome press()
    {
        dialogs->calls.clear();
        w->SetupState = 1;
        w->cmdNewPlot->click();
        return {w->SetupState == 0 && w->PlotType != 4, dialogs->messages().size()};
    }
};

TEST_F(EveryChoice, EachGraphTypeDrawsOrRefusesWithAMessage)
{
    start();
    const int n = w->cboGraph->count();
    ASSERT_GE(n, 57);
    QStringList refused;
    for (int i = 0; i < 57; ++i) {
        const QString text = w->cboGraph->itemText(i);
        SCOPED_TRACE(text.toStdString());
        w->cboGraph->setCurrentIndex(i);
        const Outcome o = press();
        EXPECT_TRUE(o.completed || o.messages > 0);
        if (!o.completed) refused << text;
    }
    std::printf("[ refused ] %d of 57 graph types: %s\n", int(refused.size()), qPrintable(refused.join("; ")));
    // Back to the first graph type and one wavelength (the colour graphs set several): the
    // default plot still works afterwards.
    w->cboGraph->setCurrentIndex(0);
    choose(w->cboWave, "1");
    EXPECT_TRUE(press().completed);
}

TEST_F(EveryChoice, EachMethodDrawsOrRefusesWithAMessage)
{
    start();
    QStringList refused;
    for (int i = 0; i < w->cboType->count(); ++i) {
        const QString text = w->cboType->itemText(i);
        SCOPED_TRACE(text.toStdString());
        w->cboType->setCurrentIndex(i);
        const Outcome o = press();
        EXPECT_TRUE(o.completed || o.messages > 0);
        if (!o.completed) refused << text;
    }
    std::printf("[ refused ] methods: %s\n", qPrintable(refused.join("; ")));
    w->cboType->setCurrentIndex(0);
    EXPECT_TRUE(press().completed);
}

}  // namespace
}  // namespace e2e
