// Every entry of the graph list, the hidden modes' entries among them, from a window as a user
// gets it: choose the entry, "New plot", save, read the file in a fresh window and save again;
// the two files hold the same bytes. No box is typed first: the defaults each entry writes are
// what is saved.

#include "results_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/Dialogs.h"
#include "app/Widgets.h"
#include "beam/Beam.h"
#include "beam/Dialogs.h"
#include "coated/Dialogs.h"
#include "coated/Window.h"
#include "colour/Colour.h"
#include "colour/Dialogs.h"
#include "debye/Dialogs.h"
#include "sizes/Dialogs.h"

namespace e2e {
namespace {

enum class EntryMode { Standard, Expert, Special };

class EveryEntryFile : public ResultsFileSession {
protected:
    // The hidden mode that adds an entry to the list: the expert keys or the special keys.
    void enter(EntryMode m)
    {
        if (m == EntryMode::Expert)
            for (int code : w->ExpertKeyTable) {
                int k = code, s = 0;
                app::Form_KeyDown(*w, k, s);
            }
        if (m == EntryMode::Special) specialMode();
    }
    QStringList entries()
    {
        QStringList out;
        for (int i = 0; i < w->cboGraph->count(); ++i) out << w->cboGraph->itemText(i);
        return out;
    }
};

TEST_F(EveryEntryFile, EveryGraphEntryReadsBackFromAFreshWindow)
{
    // Each entry with the mode that offers it, as a user reaches it.
    std::vector<std::pair<QString, EntryMode>> all;
    for (EntryMode m : {EntryMode::Standard, EntryMode::Expert, EntryMode::Special}) {
        restart();
        enter(m);
        for (const QString& e : entries())
            if (std::none_of(all.begin(), all.end(), [&](const auto& a) { return a.first == e; }))
                all.emplace_back(e, m);
    }
    ASSERT_GE(all.size(), 60u);
    QStringList notDrawn, roundTripped;
    for (const auto& [entry, mode] : all) {
        SCOPED_TRACE(entry.toStdString());
        restart();
        enter(mode);
        const int i = w->cboGraph->findText(entry);
        ASSERT_GE(i, 0);
        w->cboGraph->setCurrentIndex(i);
        {
            platform::ScopedDialogs run;
            w->SetupState = 1;
            w->cmdNewPlot->click();
            if (w->SetupState != 0 || w->PlotType == 4) {
                // A default that the checks refuse says so with a message; there is nothing to save.
                EXPECT_GE(run->count(platform::ScriptedDialogs::Kind::MsgBox), 1);
                notDrawn << entry;
                continue;
            }
        }
        QString name = entry;
        name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
        const QByteArray bytes = roundTrip(name, [this, mode = mode](app::MainWindow&) { enter(mode); });
        EXPECT_FALSE(bytes.isEmpty());
        // The file names the entry it was saved from.
        EXPECT_TRUE(bytes.contains("\r\n" + entry.toLatin1() + "\r\n"));
        EXPECT_EQ(w->cboGraph->currentText(), entry);
        roundTripped << entry;
    }
    std::printf("[ files ] %d entries read back; not drawn with their defaults: %s\n", int(roundTripped.size()),
                qPrintable(notDrawn.join("; ")));
    // The map types over a size and over a wavelength, whose window hides the fixed-value box, and
    // the graphs whose files hold blocks of their own.
    for (const char* map :
         {"Map: angle v. radius", "Map: angle v. diameter", "Map: angle v. size x", "Map: angle v. wavelength",
          "Map: Q v. radius & wavelength", "Map: C v. radius & wavelength", "Lee diagram: refractive index",
          "Contour 2-angle", "Qext/Qsca/Qabs impulse response"})
        EXPECT_TRUE(roundTripped.contains(map)) << map;
}

// The settings that a file of 4.6.16 has no place for, each from a fresh window: the run, the
// save, the read in a new window and the second save give the same bytes, the graph is drawn
// again as the run drew it, and the setting itself is back.
TEST_F(EveryEntryFile, SettingsBeyondTheOldLayoutReadBack)
{
    using M = app::MainWindow;
    struct Case {
        const char* name;
        const char* entry;
        EntryMode mode;
        std::function<void(M&)> set;
        std::function<void(M&)> check;  // after the read
        const char* version;            // the file's first line
        // The run's own drawing differs from any redraw (see the rows): the values the graph
        // is drawn from are compared instead of the picture.
        bool compareValues = false;
    };
    const Case cases[] = {
        {"absorbing core and coating", "Intensity v. scattering angle", EntryMode::Standard,
         [](M& m) {
             choose(m.cboType, "Coated sphere");
             m.dlogCoatedSphere->txtRIcoreImag->setText("0.01");
             m.dlogCoatedSphere->txtRIshellImag->setText("0.002");
             coated::dlogCoatedSphere_OKButton_Click(m);
         },
         [](M& m) {
             EXPECT_EQ(app::TextOf(m.dlogCoatedSphere->txtRIcoreImag), QString("0.01"));
             EXPECT_EQ(app::TextOf(m.dlogCoatedSphere->txtRIshellImag), QString("0.002"));
         },
         "Orvalis v4.7.00"},
        {"Gaussian beam on a sweep", "Intensity v. radius", EntryMode::Standard,
         [](M& m) {
             // The unit a fresh window has: the graph's own default is not kept in a file.
             m.dlogIntensity->optStheta2->setChecked(true);
             m.dlogGaussianBeam->txtBeamWo->setText("12");
             beam::mnuGaussian_Click(m);
         },
         [](M& m) {
             EXPECT_TRUE(app::IsChecked(m.mnuGaussian));
             EXPECT_EQ(app::TextOf(m.dlogGaussianBeam->txtBeamWo), QString("12"));
         },
         "Orvalis v4.7.00"},
        {"Gaussian beam on a map", "Map: angle v. radius", EntryMode::Standard,
         [](M& m) { beam::mnuGaussian_Click(m); }, [](M& m) { EXPECT_TRUE(app::IsChecked(m.mnuGaussian)); },
         "Orvalis v4.7.00"},
        {"top-hat beam on an impulse response", "Impulse response", EntryMode::Standard,
         [](M& m) {
             choose(m.cboType, "Young mod");
             beam::mnuTopHat_Click(m);
         },
         [](M& m) { EXPECT_TRUE(app::IsChecked(m.mnuTopHat)); }, "Orvalis v4.6.16"},
        {"sun at an elevation", "Intensity v. scattering angle", EntryMode::Expert,
         [](M& m) {
             // More than seven wavelengths: the file holds the colour sums the graph is drawn from.
             choose(m.cboWave, "10");
             m.dlogWernand->txtElevation->setText("30");
             colour::mnuSpectrumWernand2_Click(m);
         },
         [](M& m) {
             EXPECT_TRUE(app::IsChecked(m.mnuSpectrumWernand2));
             EXPECT_EQ(app::TextOf(m.dlogWernand->txtElevation), QString("30"));
         },
         "Orvalis v4.6.16"},
        // The Mobius Lee diagrams take a ray method; the azimuth's scan starts above zero.
        {"Lee diagram over the Mobius azimuth", "Lee diagram: Mobius az", EntryMode::Special,
         [](M& m) {
             choose(m.cboType, "Airy");
             realSphereIndex(m);
             type(m.txtRadius, "10");
             type(m.txtRmax, "100");
             type(m.txtRstep, "30");
         },
         [](M& m) {
             EXPECT_EQ(app::TextOf(m.txtRadius), QString("10"));
             EXPECT_EQ(app::TextOf(m.txtRmax), QString("100"));
             EXPECT_EQ(app::TextOf(m.txtRstep), QString("30"));
             EXPECT_FLOAT_EQ(m.SecondStepA, 30.f);
         },
         // The run's map carries no angle labels, which every redraw of it prints.
         "Orvalis v4.6.16", true},
        {"Lee diagram over the Mobius elevation", "Lee diagram: Mobius h", EntryMode::Special,
         [](M& m) {
             choose(m.cboType, "Airy");
             realSphereIndex(m);
         },
         [](M& m) {
             EXPECT_EQ(app::TextOf(m.txtRmax), QString("40"));
             EXPECT_EQ(app::TextOf(m.txtRstep), QString("5"));
         },
         "Orvalis v4.6.16", true},
        // The graphs of the series' terms and of one order's coefficients.
        // The run's own redraw takes its y range from the first order alone.
        {"convergence of the series", "Convergence", EntryMode::Special, [](M&) {}, [](M&) {}, "Orvalis v4.6.16", true},
        {"Mie coefficient", "Mie An Bn", EntryMode::Expert,
         [](M& m) {
             m.dlogMieAnBn->Text1->setText("3");
             m.dlogMieAnBn->optTE->setChecked(true);
             m.dlogMieAnBn->optTE_Click();
         },
         [](M& m) {
             EXPECT_EQ(app::TextOf(m.dlogMieAnBn->Text1), QString("3"));
             EXPECT_TRUE(app::IsChecked(m.dlogMieAnBn->optTE));
             EXPECT_EQ(m.dlogMieAnBn->optAnBn->text(), QString("Bn"));
         },
         "Orvalis v4.7.00"},
        {"Debye coefficient T21", "Debye R121", EntryMode::Expert,
         [](M& m) { m.dlogMieAnBn->optT21->setChecked(true); },
         [](M& m) { EXPECT_TRUE(app::IsChecked(m.dlogMieAnBn->optT21)); }, "Orvalis v4.7.00"},
        {"Debye analysis over its first terms", "Debye analysis", EntryMode::Expert,
         [](M& m) {
             m.dlogDebyeSeq->cboN2->setEditText("20");
             m.dlogDebyeSeq->chkLabels->setChecked(true);
         },
         [](M& m) {
             EXPECT_EQ(app::TextOf(m.dlogDebyeSeq->cboN2), QString("20"));
             EXPECT_TRUE(app::IsChecked(m.dlogDebyeSeq->chkLabels));
             EXPECT_EQ(m.DebyeAnalysisN2, 20);
         },
         "Orvalis v4.7.00"},
        {"multimodal sizes with no mode shape ticked", "Intensity v. scattering angle", EntryMode::Standard,
         [](M& m) {
             m.optDisp->click();
             choose(m.cboDistrib, "Multimodal");
             // The run takes log-normal modes and linear bins when no option is set.
             auto* d = m.dlogMultiModal;
             for (QRadioButton* b :
                  {d->optDistribNormal, d->optDistribLogNormal, d->optDistribGamma, d->optBinLinear, d->optBinLog}) {
                 b->setAutoExclusive(false);
                 b->setChecked(false);
                 b->setAutoExclusive(true);
             }
         },
         [](M& m) {
             EXPECT_TRUE(app::IsChecked(m.dlogMultiModal->optDistribLogNormal));
             EXPECT_TRUE(app::IsChecked(m.dlogMultiModal->optBinLinear));
         },
         "Orvalis v4.6.16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        enter(c.mode);
        ASSERT_GE(w->cboGraph->findText(c.entry), 0);
        w->cboGraph->setCurrentIndex(w->cboGraph->findText(c.entry));
        {
            platform::ScopedDialogs d;
            c.set(*w);
            newPlot();
            if (d->lastMessage()) ADD_FAILURE() << "the run said " << d->lastMessage()->prompt.toStdString();
        }
        // The values the graph is drawn from: the map's cells, or the curves of the points.
        auto drawnFrom = [](const M& m) {
            std::vector<double> v;
            if (m.GraphType == 20) {
                for (const run::FloatGrid* g : {&m.MapPerp, &m.MapPar})
                    for (int r = 0; r <= m.CalcLast - m.CalcFirst && r < g->rows; ++r)
                        for (int k = 0; k < g->cols; ++k) v.push_back((*g)(r, k));
            } else {
                for (const std::vector<double>* curve : {&m.Curve1, &m.Curve2, &m.Curve3})
                    for (int j = m.XFirst; j <= m.XLast && j < int(curve->size()); ++j) v.push_back((*curve)[j]);
            }
            return v;
        };
        const std::vector<double> values = drawnFrom(*w);
        const QImage picture = graphPicture();
        QString name = c.name;
        name.replace(' ', '_');
        const QByteArray written = roundTrip(name, [this, mode = c.mode](M&) { enter(mode); });
        EXPECT_TRUE(written.startsWith(QByteArray(c.version) + "\r\n")) << written.left(40).toStdString();
        EXPECT_EQ(w->cboGraph->currentText(), QString(c.entry));
        c.check(*w);
        if (c.compareValues) {
            const std::vector<double> read = drawnFrom(*w);
            ASSERT_EQ(read.size(), values.size());
            EXPECT_FALSE(values.empty());
            for (std::size_t i = 0; i < values.size(); ++i)
                ASSERT_NEAR(read[i], values[i], 1e-13 * std::abs(values[i])) << "value " << i;
            continue;
        }
        const QImage again = graphPicture();
        EXPECT_TRUE(samePlot(again, picture)) << "the redraw differs from the run's drawing";
        if (!samePlot(again, picture)) {
            picture.save(outputDir() + "/" + name + "_run.png");
            again.save(outputDir() + "/" + name + "_read.png");
        }
    }
}

// The net of the two-angle contour is drawn on linear axes; the run leaves the angle step the
// user had, so "New plot" and "Overplot" run again without a refusal.
TEST_F(EveryEntryFile, ContourRunsAgainAfterItsRun)
{
    start();
    enter(EntryMode::Special);
    w->cboGraph->setCurrentIndex(w->cboGraph->findText("Contour 2-angle"));
    const QString step = w->cboStep->currentText();
    for (QPushButton* b : {w->cmdNewPlot, w->cmdNewPlot, w->cmdOverPlot}) {
        platform::ScopedDialogs d;
        w->SetupState = 1;
        b->click();
        EXPECT_EQ(w->SetupState, 0) << b->objectName().toStdString();
        EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 0)
            << (d->lastMessage() ? d->lastMessage()->prompt.toStdString() : "");
        EXPECT_EQ(w->cboStep->currentText(), step);
    }
}

}  // namespace
}  // namespace e2e
