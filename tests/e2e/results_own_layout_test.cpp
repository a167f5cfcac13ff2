// Files of our own layout ("Orvalis v4.7.00"): every broken form of one gives one message and
// leaves the window as it was, and its blocks are not taken for those of a 4.6.16 file.

#include "results_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

#include "app/Dialogs.h"
#include "app/Widgets.h"
#include "beam/Beam.h"
#include "beam/Dialogs.h"
#include "coated/Dialogs.h"
#include "coated/Window.h"
#include "debye/Dialogs.h"
#include "graph/Dialogs.h"
#include "materials/Materials.h"
#include "timedomain/Dialogs.h"

namespace e2e {
namespace {

// Drives the main window through six kinds of plot and checks that damaged result files leave it
// untouched. Each row plots and saves a good file, then changes a setting, plots again and saves
// the window's state as the reference. Broken forms of the good file are read into that same
// window, followed by its lines under an older version line. A last save must match the reference
// byte for byte, so the steps of a row depend on their order.
class OwnLayoutFile : public ResultsFileSession {
protected:
    void expertMode()
    {
        // The codes go in table order straight to the window's key handler, each with a shift
        // state of 0, so no key events or focus are needed.
        for (int code : w->ExpertKeyTable) {
            int k = code, s = 0;
            app::Form_KeyDown(*w, k, s);
        }
    }
};

TEST_F(OwnLayoutFile, BrokenFilesGiveOneMessageAndChangeNothing)
{
    using M = app::MainWindow;
    struct Fixture {
        const char* name;
        bool expert;
        // Both run in the same window, good first; before changes only what must differ, and all
        // else carries over from good.
        std::function<void(M&)> good, before;
        // Rows that leave this out get false. Where it is true, specialMode() has to run before
        // good, which chooses the graph.
        bool special = false;  // the graph is offered in the special mode
    };
    const Fixture fixtures[] = {
        {"absorbing coating", false,
         [](M& m) {
             m.cboStep->setEditText("2");
             choose(m.cboType, "Coated sphere");
             m.dlogCoatedSphere->txtRIshellImag->setText("0.01");
             coated::dlogCoatedSphere_OKButton_Click(m);
         },
         [](M& m) {
             m.dlogCoatedSphere->txtRIshellImag->setText("0.02");
             coated::dlogCoatedSphere_OKButton_Click(m);
         }},
        {"beam on a sweep", false,
         [](M& m) {
             choose(m.cboGraph, "Intensity v. radius");
             m.cboStep->setEditText("0.04");
             beam::mnuGaussian_Click(m);
         },
         [](M& m) { m.dlogGaussianBeam->txtBeamWo->setText("15"); }},
        {"size sweep per volume", false,
         [](M& m) {
             choose(m.cboGraph, "Intensity v. radius");
             m.cboStep->setEditText("0.04");
             m.mnuConstantVolume->setChecked(true);
         },
         [](M& m) { m.dlogIntensity->optStheta->setChecked(true); }},
        {"Mie coefficient", true,
         [](M& m) {
             choose(m.cboGraph, "Mie An Bn");
             m.cboStep->setEditText("0.0001");
         },
         [](M& m) { m.dlogMieAnBn->Text1->setText("7"); }},
        {"Debye analysis", true,
         [](M& m) {
             choose(m.cboGraph, "Debye analysis");
             m.dlogDebyeSeq->cboN2->setEditText("12");
         },
         [](M& m) { m.dlogDebyeSeq->cboN2->setEditText("9"); }},
        {"efficiency impulse response", false,
         [](M& m) {
             choose(m.cboGraph, "Qext/Qsca/Qabs impulse response");
             m.dlogImpulse->txtWavelength->setText("0.65");
             choose(m.dlogImpulse->cboFFT, "256");
             m.dlogImpulse->OKButton->click();
             materials::mnuRI_Fixed1_Click(m);
             materials::mnuRI_Vacuum2_Click(m);
             type(m.txtRefractMedium, "1");
             type(m.txtRadius, "0.2");
             type(m.txtRefractImag, "0.01");
         },
         [](M& m) {
             choose(m.dlogImpulse->cboFFT, "512");
             m.dlogImpulse->OKButton->click();
         },
         true},
    };
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.name);
        restart();
        if (f.expert) expertMode();
        if (f.special) specialMode();
        // Lives to the end of the row, so its message count keeps growing over all the reads.
        platform::ScopedDialogs d;
        f.good(*w);
        newPlot();
        save(d, path("good.orv"));
        const QByteArray good = bytesOf(path("good.orv"));
        ASSERT_TRUE(good.startsWith("Orvalis v4.7.00\r\n")) << good.left(40).toStdString();
        f.before(*w);
        newPlot();
        save(d, path("before.orv"));
        const QByteArray before = bytesOf(path("before.orv"));
        // With equal files the last comparison could not tell a window that took the good file
        // from one that kept its state.
        ASSERT_NE(before, good);
        EXPECT_GT(brokenFilesRefused(d, good, before, 1500), 100);
        // The same lines under the version line of 4.6.16 are not a file of that layout.
        QFile old(path("old.orv"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Only the first line is swapped: its '\n' is at index 16, so the copy starts at byte 17.
        old.write("Orvalis v4.6.16\r\n" + good.mid(good.indexOf('\n') + 1));
        // Closing flushes the buffered bytes before the file is read by its path.
        old.close();
        // Earlier refusals are already counted, so the check is for exactly one more.
        const int messages = d->count(platform::ScriptedDialogs::Kind::MsgBox);
        EXPECT_FALSE(files::ReadResultsFrom(*w, path("old.orv")));
        EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), messages + 1);
        // There is no new plot before this save, so a value left behind by a refused read would
        // show in the bytes.
        w->SelectedFileName = path("after.orv");
        ASSERT_TRUE(files::Save_Data(*w));
        EXPECT_EQ(bytesOf(path("after.orv")), before);
    }
}

}  // namespace
}  // namespace e2e
