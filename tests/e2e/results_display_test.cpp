// What a graph shows beside its numbers comes back from its file: the unit of the intensities,
// the second panel of a sweep, the intensities per volume of a size sweep, and the size
// distribution or the Mobius shift of a coated or inhomogeneous sphere. Each file is read in a
// window as it starts, so nothing set before the read can stand in for what the file holds.

#include "results_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <functional>

#include "app/Widgets.h"
#include "coated/Dialogs.h"
#include "coated/Window.h"
#include "colour/Colour.h"
#include "colour/Dialogs.h"
#include "graph/Dialogs.h"
#include "graph/Graph.h"
#include "maps/Maps.h"
#include "numerics/Constants.h"
#include "particles/Dialogs.h"

namespace e2e {
namespace {

using M = app::MainWindow;

class DisplayFile : public ResultsFileSession {
protected:
    static void expertMode(M& m)
    {
        for (int code : m.ExpertKeyTable) {
            int k = code, shift = 0;
            app::Form_KeyDown(m, k, shift);
        }
    }
    // An intensity sweep of 101 points over its default range (400 to 700 nm against wavelength).
    void sweep(const char* graph)
    {
        choose(w->cboGraph, graph);
        if (QString(graph).endsWith("wavelength")) {
            type(w->txtXmin, "400");
            type(w->txtXmax, "700");
        }
        const double lo = app::ValueOf(w->txtXmin), hi = app::ValueOf(w->txtXmax);
        w->cboStep->setEditText(QString::number((hi - lo) / 100));
    }
};

TEST_F(DisplayFile, SweepPanelsUnitsAndVolumeComeBackAndRedrawTheSamePicture)
{
    struct Case {
        const char* name;
        const char* graph;
        std::function<void(M&)> before;  // before the run
        std::function<void(M&)> after;   // on the graph on screen
        const char* lines;               // what the file holds after the flags
    };
    const Case cases[] = {
        {"polarisation v. wavelength",
         "Intensity v. wavelength",
         {},
         [](M& m) { graph::mnuIntPol_Click(m); },
         "\r\nIntensity + Polarisation\r\nWatts/sq.m.\r\n1\r\n1\r\n"},
        {"phase v. wavelength",
         "Intensity v. wavelength",
         {},
         [](M& m) { graph::mnuAmpPhase_Click(m); },
         "\r\nIntensity + Phase\r\nWatts/sq.m.\r\n1\r\n1\r\n"},
        {"polarisation v. radius",
         "Intensity v. radius",
         {},
         [](M& m) { graph::mnuIntPol_Click(m); },
         "\r\nBlank 1\r\nBlank 2\r\nIntensity + Polarisation\r\nWatts/sq.m.\r\n1\r\n1\r\nPer sphere\r\n"},
        {"modulus v. index",
         "Intensity v. refractive index",
         [](M& m) { m.dlogIntensity->optStheta->setChecked(true); },
         {},
         "\r\nBlank 2\r\nIntensity\r\n|S|\r\n"},
        {"watts v. wavelength",
         "Intensity v. wavelength",
         [](M& m) {
             m.dlogIntensity->optWatts->setChecked(true);
             m.dlogIntensity->txtIncidentPD->setText("2.5");
             m.dlogIntensity->txtDistance->setText("3");
             graph::dlogIntensity_OKButton_Click(m);
         },
         {},
         "\r\nIntensity\r\nWatts/sq.m.\r\n2.5\r\n3\r\n"},
        {"per volume v. radius",
         "Intensity v. radius",
         [](M& m) { m.mnuConstantVolume->setChecked(true); },
         {},
         "\r\nIntensity\r\nWatts/sq.m.\r\n1\r\n1\r\nConstant volume\r\n"},
        {"per volume v. diameter",
         "Intensity v. diameter",
         [](M& m) { m.mnuConstantVolume->setChecked(true); },
         {},
         "\r\nIntensity\r\nWatts/sq.m.\r\n1\r\n1\r\nConstant volume\r\n"},
        {"per volume v. size x",
         "Intensity v. size parameter x",
         [](M& m) { m.mnuConstantVolume->setChecked(true); },
         {},
         "\r\nIntensity\r\n|S|^2\r\nConstant volume\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        sweep(c.graph);
        if (c.before) c.before(*w);
        newPlot();
        if (c.after) c.after(*w);
        const bool intPol = app::IsChecked(w->mnuIntPol), ampPhase = app::IsChecked(w->mnuAmpPhase);
        const std::vector<double> curve1 = w->Curve1, curve3 = w->Curve3, curve4 = w->Curve4;
        const int first = w->XFirst, last = w->XLast;
        const QImage picture = graphPicture();
        const QByteArray written = roundTrip("display");
        EXPECT_TRUE(written.startsWith("Orvalis v4.7.00\r\n"));
        EXPECT_TRUE(written.contains(c.lines)) << written.left(900).toStdString();
        EXPECT_EQ(app::IsChecked(w->mnuIntPol), intPol);
        EXPECT_EQ(app::IsChecked(w->mnuAmpPhase), ampPhase);
        for (int j = first; j <= last; ++j) {
            ASSERT_NEAR(w->Curve1[j], curve1[j], 2e-14 * std::abs(curve1[j])) << j;
            ASSERT_NEAR(w->Curve3[j], curve3[j], 2e-14 * std::abs(curve3[j])) << j;
            if (intPol || ampPhase) ASSERT_NEAR(w->Curve4[j], curve4[j], 1e-9 * (1 + std::abs(curve4[j]))) << j;
        }
        EXPECT_TRUE(samePlot(graphPicture(), picture)) << "the redraw differs from the run's drawing";
    }
}

// The weighting per volume is 1e-6 / V of each point's sphere: at a radius of r micrometres the
// intensity per volume is the intensity of one sphere times 1e-6 / (4/3 pi (r 1e-6)^3).
TEST_F(DisplayFile, IntensitiesPerVolumeAreThoseOfOneSphereOverItsVolume)
{
    start();
    sweep("Intensity v. radius");
    newPlot();
    const std::vector<double> one = w->Curve3;
    const int first = w->XFirst, last = w->XLast;
    restart();
    sweep("Intensity v. radius");
    w->mnuConstantVolume->setChecked(true);
    newPlot();
    roundTrip("volume");
    const double lo = app::ValueOf(w->txtXmin), step = app::ValueOf(w->cboStep);
    for (int j = first; j <= last; ++j) {
        const double r = 1e-6 * (lo + (j - 1) * step);
        const double expected = one[j] * 1e-6 / (4.0 / 3.0 * numerics::kPi * r * r * r);
        ASSERT_NEAR(w->Curve3[j], expected, 1e-12 * std::abs(expected)) << j;
    }
}

// The unit of the angle graph of intensities, and the incident intensity and distance of the
// graph of watts (those of the incident-light dialog).
TEST_F(DisplayFile, AngleGraphUnitComesBack)
{
    struct Case {
        const char* name;
        std::function<void(M&)> set;
        const char* lines;
    };
    const Case cases[] = {
        {"modulus", [](M& m) { m.dlogIntensity->optStheta->setChecked(true); }, "\r\n|S|\r\n"},
        {"watts",
         [](M& m) {
             choose(m.cboGraph, "Watts/sq. m. v. scattering angle");
             m.dlogIncident->txtIncidentPD->setText("4");
             m.dlogIncident->txtDistance->setText("0.5");
             graph::dlogIncident_OKButton_Click(m);
         },
         "\r\nWatts/sq.m.\r\n4\r\n0.5\r\n"},
        {"cross-section",  // an entry of the special mode
         [](M& m) {
             choose(m.cboGraph, "Differential cross-section v. angle");
             m.dlogIncident->txtIncidentPD->setText("3");
             m.dlogIncident->txtDistance->setText("2");
             graph::dlogIncident_OKButton_Click(m);
         },
         "\r\nWatts/sq.m.\r\n3\r\n2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        const bool special = QString(c.name) == "cross-section";
        if (special) specialMode();
        c.set(*w);
        newPlot();
        const QImage picture = graphPicture();
        const QByteArray written = roundTrip("unit", [&](M&) {
            if (special) specialMode();
        });
        EXPECT_TRUE(written.startsWith("Orvalis v4.7.00\r\n"));
        EXPECT_TRUE(written.contains(c.lines)) << written.left(900).toStdString();
        EXPECT_TRUE(graphPicture() == picture) << "the redraw differs from the run's drawing";
    }
    // The unit of the start-up window keeps the file one of 4.6.16.
    restart();
    newPlot();
    EXPECT_TRUE(roundTrip("default unit").startsWith("Orvalis v4.6.16\r\n"));
}

// The coated and inhomogeneous spheres keep a size distribution and the Mobius shift; the Mobius
// shift of an angle graph comes back with the Lee diagrams' radius boxes as empty as a window
// starts with them.
TEST_F(DisplayFile, CoatedAndInhomogeneousSpheresKeepDistributionAndMobius)
{
    struct Case {
        const char* name;
        std::function<void(M&)> set;
        const char* lines;
    };
    const Case cases[] = {
        {"coated over a distribution",
         [](M& m) {
             m.cboStep->setEditText("1");
             choose(m.cboType, "Coated sphere");
             coated::dlogCoatedSphere_OKButton_Click(m);
             m.optDisp->click();
         },
         "\r\nDisperse\r\n"},
        {"inhomogeneous with the Mobius shift",
         [](M& m) {
             m.cboStep->setEditText("1");
             choose(m.cboType, "Inhomogeneous sphere");
             m.dlogInhomSphere->OKButton->click();
             maps::mnuMobius_Click(m);
         },
         "\r\nMobius\r\n"},
        {"Mie with the Mobius shift", [](M& m) { maps::mnuMobius_Click(m); },
         "\r\nMobius\r\n30\r\n0\r\n10\r\n\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        c.set(*w);
        newPlot();
        const bool disperse = app::IsChecked(w->optDisp), mobius = app::IsChecked(w->mnuMobius);
        const QImage picture = graphPicture();
        const QByteArray written = roundTrip("model");
        EXPECT_EQ(written.startsWith("Orvalis v4.7.00\r\n"), app::TextOf(w->cboType) != "Mie");
        EXPECT_TRUE(written.contains(c.lines)) << written.left(900).toStdString();
        EXPECT_EQ(app::IsChecked(w->optDisp), disperse);
        EXPECT_EQ(app::IsChecked(w->mnuMobius), mobius);
        EXPECT_TRUE(samePlot(graphPicture(), picture)) << "the redraw differs from the run's drawing";
    }
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// A coated sphere whose core is read from a data file: our own layout holds the file's table, so
// the file reads back without the data file and without asking for it.
TEST_F(DisplayFile, CoatedSphereKeepsItsDataFileMaterial)
{
    start();
    QFile rix(path("core.rix"));
    ASSERT_TRUE(rix.open(QIODevice::WriteOnly));
    QByteArray text = "Orvalis 300\r\n";
    for (int i = 2; i <= 12; ++i) text += "comment\r\n";
    text += "Doped glass\r\nnm\r\nComplex\r\n3\r\n400, 1.52, 0.001\r\n600, 1.51, 0.002\r\n800, 1.5, 0.003\r\n";
    rix.write(text);
    rix.close();
    platform::ScopedDialogs d;
    w->cboStep->setEditText("1");
    choose(w->cboType, "Coated sphere");
    auto* dlg = w->dlogCoatedSphere;
    d->fileAnswers.push_back(path("core.rix"));
    choose(dlg->cboRIcore, "Data from file ...");
    ASSERT_EQ(dlg->lblCoreMaterial->text(), QString("Doped glass"));
    coated::dlogCoatedSphere_OKButton_Click(*w);
    newPlot();
    for (const auto& m : d->messages()) ADD_FAILURE() << m.prompt.toStdString();
    const QString core = app::TextOf(dlg->txtRIcore);
    const QImage picture = graphPicture();
    QFile::remove(path("core.rix"));  // the results file alone brings the material back
    const QByteArray written = roundTrip("data file core");
    EXPECT_TRUE(written.startsWith("Orvalis v4.7.00\r\n"));
    EXPECT_TRUE(written.contains("\r\nDoped glass\r\n 3 \r\n")) << written.left(900).toStdString();
    dlg = w->dlogCoatedSphere;
    EXPECT_EQ(app::TextOf(dlg->cboRIcore), QString("Data from file ..."));
    EXPECT_EQ(dlg->lblCoreMaterial->text(), QString("Doped glass"));
    EXPECT_EQ(w->CoreFileRows, 3);
    // At 650 nm the index lies on the straight line between the rows of 600 and 800 nm.
    EXPECT_EQ(app::TextOf(dlg->txtRIcore), core);
    EXPECT_NEAR(app::ValueOf(dlg->txtRIcore), 1.51 + 0.25 * (1.5 - 1.51), 1e-4);
    EXPECT_TRUE(graphPicture() == picture) << "the redraw differs from the run's drawing";
}

// A run over two to seven wavelengths draws each wavelength in its own colour, that of the
// wavelength's place in the band: read back, the same colours and the same picture.
TEST_F(DisplayFile, SeveralWavelengthsKeepTheirColours)
{
    struct Case {
        const char* name;
        const char* waves;
        const char* bandMin;
        const char* bandMax;
        bool eye;  // the eye's sensitivity shapes the colours
    };
    const Case cases[] = {
        {"five in the default band", "5", nullptr, nullptr, false},
        {"four in a narrow band", "4", "450", "600", false},
        {"seven with the eye's sensitivity", "7", nullptr, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        platform::ScopedDialogs d;
        w->cboStep->setEditText("1");
        w->cboWave->setEditText(c.waves);  // typed, as the list offers 3 and 7 only
        if (c.bandMin) {
            w->dlogSpectrumBand->txtSpectrumMin->setText(c.bandMin);
            w->dlogSpectrumBand->txtSpectrumMax->setText(c.bandMax);
            colour::dlogSpectrumBand_OKButton_Click(*w);
        }
        if (c.eye) {
            expertMode(*w);  // the item is offered there
            w->mnuEyeSensitivity->trigger();
            ASSERT_TRUE(app::IsChecked(w->mnuEyeSensitivity));
        }
        newPlot();
        for (const auto& m : d->messages()) ADD_FAILURE() << m.prompt.toStdString();
        const int n = w->NumWavelengths;
        ASSERT_EQ(n, QString(c.waves).toInt());
        std::vector<float> colours(w->WavelengthRGB.begin() + 1, w->WavelengthRGB.begin() + 1 + n);
        const QImage picture = graphPicture();
        const QByteArray written = roundTrip("colours", [&](M& m) {
            if (c.eye) expertMode(m);
        });
        EXPECT_EQ(written.startsWith("Orvalis v4.7.00\r\n"), c.eye);
        EXPECT_EQ(app::IsChecked(w->mnuEyeSensitivity), c.eye);
        EXPECT_EQ(std::vector<float>(w->WavelengthRGB.begin() + 1, w->WavelengthRGB.begin() + 1 + n), colours);
        EXPECT_TRUE(graphPicture() == picture) << "the redraw differs from the run's drawing";
    }
}

}  // namespace
}  // namespace e2e
