// Results files through the real window: save, read back in a fresh window, save again; the
// two files are the same bytes and the drawing is the same picture. Broken files change nothing.

#include "results_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <random>

#include "app/Widgets.h"
#include "beam/Beam.h"
#include "beam/Dialogs.h"
#include "coated/Dialogs.h"
#include "coated/Window.h"
#include "colour/Colour.h"
#include "colour/Dialogs.h"
#include "debye/Debye.h"
#include "debye/Dialogs.h"

#include "files/Files.h"
#include "graph/Graph.h"
#include "maps/Dialogs.h"
#include "maps/Maps.h"
#include "materials/Dialogs.h"
#include "materials/Materials.h"
#include "particles/Dialogs.h"
#include "platform/Convert.h"
#include "sizes/Dialogs.h"

namespace e2e {
namespace {

TEST_F(ResultsFileSession, WriteReadWriteIsByteIdenticalAndRedrawsTheSamePicture)
{
    struct Case {
        const char* name;
        bool s1s2;
        bool disperse;
    };
    const Case cases[] = {{"one", false, false}, {"s1s2", true, false}, {"distribution", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        if (c.s1s2) w->mnuS1S2->setChecked(true);
        if (c.disperse) w->optDisp->click();
        newPlot();
        const QImage first = graphPicture();
        const QString title = w->windowTitle();
        const QByteArray written = roundTrip(c.name, [&](app::MainWindow& win) {
            if (c.s1s2) win.mnuS1S2->setChecked(true);
        });
        // The results read are named in the caption as their run named them.
        EXPECT_EQ(w->windowTitle().toStdString(), title.toStdString());
        EXPECT_EQ(written.contains("\r\n\r\nReal and imaginary values of S1 and S2\r\n"), c.s1s2);
        EXPECT_TRUE(w->canvas().image() == first) << "the redraw differs from the run's drawing";
    }
}

// Angle graphs over several wavelengths keep their spectrum: each spectrum entry comes back
// marked, a black body with its temperature, and the file reads back to the same bytes.
TEST_F(ResultsFileSession, SeveralWavelengthsKeepTheirSpectrum)
{
    struct Case {
        const char* waves;
        const char* key;  // the spectrum line of the file
        QAction* app::MainWindow::*entry;
    };
    const Case cases[] = {
        {"3", "Sun (Lee)", &app::MainWindow::mnuSpectrumLee},
        {"3", "Flat", &app::MainWindow::mnuSpectrumFlat},
        {"3", "Black body\r\n5000", &app::MainWindow::mnuSpectrumBlackBody},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        restart();
        platform::ScopedDialogs d;
        w->cboStep->setEditText("1");
        choose(w->cboWave, c.waves);
        if (c.entry == &app::MainWindow::mnuSpectrumBlackBody) {
            w->dlogBlackBody->txtBlackBody->setText("5000");
            colour::mnuSpectrumBlackBody_Click(*w);
            colour::dlogBlackBody_OKButton_Click(*w);
        } else {
            ((*w).*c.entry)->trigger();
        }
        ASSERT_TRUE(app::IsChecked((*w).*c.entry));
        newPlot();
        if (d->lastMessage()) ADD_FAILURE() << d->lastMessage()->prompt.toStdString();
        const QByteArray written = roundTrip("spectrum");
        EXPECT_TRUE(written.contains(QByteArray("\r\n") + c.key + "\r\n")) << written.left(600).toStdString();
        EXPECT_TRUE(app::IsChecked((*w).*c.entry));
        EXPECT_EQ(w->NumWavelengths, QString(c.waves).toInt());
        if (c.entry == &app::MainWindow::mnuSpectrumBlackBody)
            EXPECT_EQ(w->lblSpectrum->text(), QString("Black body 5000K"));
    }
}

// The sweeps of efficiencies, asymmetry and albedo against size and wavelength, with a single size
// and with a distribution, with linear and logarithmic steps.
TEST_F(ResultsFileSession, SweepsRoundTripAndRedrawTheSamePicture)
{
    struct Case {
        const char* graph;
        bool disperse;
        bool logSteps;
        // Absorbing spheres draw the scattering curve in a shade the window keeps from the
        // polarisation list of earlier drawings, which files do not hold: there only the numbers
        // are compared.
        bool samePicture = true;
    };
    const Case cases[] = {
        {"Qext/Qsca/Qabs v. radius", false, false}, {"Cext/Csca/Cabs v. size x", false, true, false},
        {"Qback v. diameter", false, false},        {"Qext/Qsca/Qabs v. wavelength", false, false},
        {"Asymmetry g v. radius", true, false},     {"Albedo v. wavelength", false, false},
        {"Qext/Qsca/Qabs v. radius", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graph);
        restart();
        choose(w->cboGraph, c.graph);
        if (c.disperse) w->optDisp->click();
        w->mnuXStepLog->setChecked(c.logSteps);
        if (QString(c.graph).endsWith("wavelength")) {
            // Within the band of the default sphere's index table.
            type(w->txtXmin, "400");
            type(w->txtXmax, "700");
        }
        if (!c.logSteps) {
            const double lo = app::ValueOf(w->txtXmin), hi = app::ValueOf(w->txtXmax);
            w->cboStep->setEditText(QString::number((hi - lo) / 200));
        }
        newPlot();
        const std::vector<double> shown = c.disperse ? w->Curve4 : w->Curve1;
        const int first = w->XFirst, last = w->XLast;
        ASSERT_GT(last, first);
        const QImage picture = graphPicture();
        const double ratio = w->StepRatio;
        const QByteArray written = roundTrip("sweep");
        EXPECT_DOUBLE_EQ(w->StepRatio, ratio);
        EXPECT_TRUE(written.contains(c.logSteps ? "\r\nxLog\r\n" : "\r\nxLin\r\n")) << written.left(600).toStdString();
        EXPECT_EQ(app::TextOf(w->cboGraph), QString(c.graph));
        EXPECT_EQ(w->XFirst, first);
        EXPECT_EQ(w->XLast, last);
        const std::vector<double>& back = c.disperse ? w->Curve4 : w->Curve1;
        // Doubles are written with 15 significant digits.
        for (int j = first; j <= last; ++j) ASSERT_NEAR(back[j], shown[j], 1e-14 * std::abs(shown[j])) << j;
        // The axes and curves; the legend's second line takes a colour the window keeps from
        // earlier drawings, which no file holds.
        const QRect plot(platform::Canvas::toPixel(w->GraphLeft) - 60, platform::Canvas::toPixel(w->GraphTop),
                         platform::Canvas::toPixel(w->GraphRight - w->GraphLeft) + 120,
                         platform::Canvas::toPixel(w->GraphBottom - w->GraphTop) + 60);
        if (c.samePicture) {
            EXPECT_TRUE(samePlot(graphPicture().copy(plot), picture.copy(plot)))
                << "the redraw differs from the run's drawing";
        }
    }
}

// The intensity sweeps at a fixed angle keep the amplitudes of each point; read back, their
// curves follow the run's own rule and the graph is drawn again as the run drew it.
TEST_F(ResultsFileSession, IntensitySweepsRoundTripFromTheirAmplitudes)
{
    struct Case {
        const char* graph;
        bool disperse = false;
        bool logSteps = false;
        bool ampPhase = false;  // the second panel of phases
        bool polar = false;
        // The unit of the intensity dialog: Watts/sq.m. unless |S| or |S|^2 is chosen.
        int unit = 0;  // 1: |S|, 2: |S|^2
    };
    const Case cases[] = {
        {"Intensity v. wavelength"},
        {"Intensity v. wavelength", false, true, false, false, 2},
        {"Intensity v. wavelength", true},
        {"Scattering matrix: wavelength"},
        {"Intensity v. radius"},
        {"Intensity v. radius", false, false, true, false, 1},
        {"Intensity v. size parameter x", false, true, false, false, 2},
        {"Intensity v. diameter", true},
        {"Intensity v. refractive index", false, false, false, true},
        {"Scattered power v. radius"},
        {"Scattered power v. wavelength"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.graph) + (c.disperse ? " distribution" : "") + (c.ampPhase ? " phases" : "") +
                     " unit " + std::to_string(c.unit));
        restart();
        choose(w->cboGraph, c.graph);
        if (c.disperse) w->optDisp->click();
        w->mnuXStepLog->setChecked(c.logSteps);
        if (c.unit == 1) w->dlogIntensity->optStheta->setChecked(true);
        if (c.unit == 2) w->dlogIntensity->optStheta2->setChecked(true);
        if (QString(c.graph).endsWith("wavelength")) {
            type(w->txtXmin, "400");
            type(w->txtXmax, "700");
        }
        if (c.logSteps) {
            w->cboStep->setEditText("100");
        } else {
            const double lo = app::ValueOf(w->txtXmin), hi = app::ValueOf(w->txtXmax);
            w->cboStep->setEditText(QString::number((hi - lo) / 100));
        }
        newPlot();
        // The display marks act on the graph on screen.
        if (c.ampPhase) graph::mnuAmpPhase_Click(*w);
        if (c.polar) graph::mnuPolarPlot_Click(*w);
        ASSERT_EQ(app::IsChecked(w->mnuAmpPhase), c.ampPhase);
        ASSERT_EQ(app::IsChecked(w->mnuPolarPlot), c.polar);
        const bool power = QString(c.graph).startsWith("Scattered power");
        const bool second = c.disperse || power;
        const std::vector<double> shown1 = second ? w->Curve4 : w->Curve1;
        const std::vector<double> shown3 = second ? w->Curve6 : w->Curve3;
        const numerics::AmplitudeArray s1 = w->SweepS1;
        const int first = w->XFirst, last = w->XLast;
        ASSERT_GT(last, first);
        const QImage picture = graphPicture();
        // The file holds no intensity unit: the reader shows the amplitudes in the unit chosen on
        // screen, here the run's.
        QRadioButton* unit = c.unit == 1   ? w->dlogIntensity->optStheta
                             : c.unit == 2 ? w->dlogIntensity->optStheta2
                                           : w->dlogIntensity->optWatts;
        const QString unitName = unit->objectName();
        ASSERT_TRUE(power || unit->isChecked());
        const QByteArray written = roundTrip("intensity", [&](app::MainWindow& m) {
            if (!power) m.dlogIntensity->findChild<QRadioButton*>(unitName)->setChecked(true);
        });
        EXPECT_EQ(written.contains("\r\nAmp + Phase\r\n"), c.ampPhase);
        EXPECT_EQ(written.contains("\r\nPolar plot\r\n"), c.polar);
        EXPECT_EQ(app::IsChecked(w->mnuAmpPhase), c.ampPhase);
        EXPECT_EQ(app::IsChecked(w->mnuPolarPlot), c.polar);
        EXPECT_EQ(w->XFirst, first);
        EXPECT_EQ(w->XLast, last);
        const std::vector<double>& back1 = second ? w->Curve4 : w->Curve1;
        const std::vector<double>& back3 = second ? w->Curve6 : w->Curve3;
        // Doubles are written with 15 significant digits; a squared modulus doubles their error.
        for (int j = first; j <= last; ++j) {
            ASSERT_NEAR(back1[j], shown1[j], 2e-14 * std::abs(shown1[j])) << j;
            ASSERT_NEAR(back3[j], shown3[j], 2e-14 * std::abs(shown3[j])) << j;
            if (!second) {
                ASSERT_NEAR(w->SweepS1[j][0], s1[j][0], 1e-14 * std::abs(s1[j][0])) << j;
                ASSERT_NEAR(w->SweepS1[j][1], s1[j][1], 1e-14 * std::abs(s1[j][1])) << j;
            }
        }
        EXPECT_TRUE(samePlot(graphPicture(), picture)) << "the redraw differs from the run's drawing";
    }
}

// A file saved without the display marks says so; settings a sweep's file cannot hold are refused
// before anything is written.
TEST_F(ResultsFileSession, IntensitySweepFlagsAndUnsavableSettings)
{
    start();
    platform::ScopedDialogs d;
    choose(w->cboGraph, "Intensity v. radius");
    newPlot();
    save(d, path("blank.orv"));
    EXPECT_TRUE(bytesOf(path("blank.orv")).contains("\r\nBlank 1\r\nBlank 2\r\n"));

    struct Refused {
        const char* graph;
        std::function<void(app::MainWindow&)> set;
    };
    const Refused refused[] = {
        // The matrix has no second panel, and over a size distribution no amplitudes.
        {"Scattering matrix: wavelength", [](app::MainWindow& m) { m.mnuIntPol->setChecked(true); }},
        {"Scattering matrix: wavelength", [](app::MainWindow& m) { m.optDisp->click(); }},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.graph);
        restart();
        platform::ScopedDialogs d2;
        choose(w->cboGraph, r.graph);
        r.set(*w);
        w->SelectedFileName = path("refused.orv");
        EXPECT_FALSE(files::Save_Data(*w));
        EXPECT_EQ(d2->count(platform::ScriptedDialogs::Kind::MsgBox), 1);
        EXPECT_FALSE(QFile::exists(path("refused.orv")));
    }
}

// The Debye series keeps its terms: one order, the orders 0 to p of a negative term, the orders
// ticked in "Multiple ray paths" or its stepped range.
TEST_F(ResultsFileSession, DebyeTermsRoundTrip)
{
    struct Case {
        const char* rays;
        std::vector<int> ticked;  // for "Multiple" without a step
        const char* step[3];      // Pmin, Pstep, Pmax for "Multiple" with a step
        const char* block;        // the lines after the method's line
        std::vector<int> selected;
    };
    const Case cases[] = {
        {"2", {}, {}, "Debye\r\n2\r\n", {2}},
        {"-3", {}, {}, "Debye\r\n-3\r\n", {0, 1, 2, 3}},
        {"Multiple", {0, 2, 5}, {}, "Debye\r\nMultiple\r\n 3 \r\n 0 \r\n 2 \r\n 5 \r\n", {0, 2, 5}},
        {"Multiple", {}, {"1", "2", "7"}, "Debye\r\nMultiple\r\nStep\r\n1\r\n2\r\n7\r\n", {1, 3, 5, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        restart();
        platform::ScopedDialogs d;
        choose(w->cboType, "Debye");
        auto* p = w->dlogP;
        for (QCheckBox* b : p->chkp) b->setChecked(false);
        for (int q : c.ticked) p->chkp[std::size_t(q)]->setChecked(true);
        if (c.step[0]) {
            p->chkMultStep->setChecked(true);
            p->txtPmin->setText(c.step[0]);
            p->txtPstep->setText(c.step[1]);
            p->txtPmax->setText(c.step[2]);
        }
        w->cboRays->setEditText(c.rays);
        debye::cborays_Click(*w);
        newPlot();
        const QImage picture = graphPicture();
        const QByteArray written = roundTrip("debye");
        EXPECT_TRUE(written.contains(c.block)) << written.left(300).toStdString();
        EXPECT_EQ(app::TextOf(w->cboRays), QString(c.rays));
        std::vector<int> selected;
        for (int q = 0; q < int(w->RaySelected.size()); ++q)
            if (w->RaySelected[std::size_t(q)] == 1) selected.push_back(q);
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(w->RayCount, int(c.selected.size()));
        EXPECT_TRUE(graphPicture() == picture) << "the redraw differs from the run's drawing";
    }
}

// The Mobius shift's block: its mark, the sun's position and the radius boxes come back.
TEST_F(ResultsFileSession, MobiusShiftRoundTrip)
{
    start();
    {
        platform::ScopedDialogs d;
        maps::mnuMobius_Click(*w);
    }
    ASSERT_TRUE(app::IsChecked(w->mnuMobius));
    w->dlogMobius->txtSunElevation->setText("30");
    w->dlogMobius->txtAzimuth->setText("45");
    w->txtRmax->setText("20");
    w->txtRstep->setText("0.5");
    newPlot();
    const QImage picture = graphPicture();
    const QByteArray written = roundTrip("mobius");
    EXPECT_TRUE(written.contains("\r\nMobius\r\n30\r\n45\r\n10\r\n20\r\n0.5\r\n")) << written.left(300).toStdString();
    EXPECT_TRUE(app::IsChecked(w->mnuMobius));
    EXPECT_EQ(app::TextOf(w->dlogMobius->txtAzimuth), QString("45"));
    EXPECT_EQ(app::TextOf(w->txtRstep), QString("0.5"));
    EXPECT_TRUE(graphPicture() == picture) << "the redraw differs from the run's drawing";
}

// The Gaussian beam's block: the dialog's texts, its two modifiers and the lock box come back,
// the beam's position is worked out from them, and the angle graph redraws the same.
TEST_F(ResultsFileSession, GaussianBeamRoundTrip)
{
    struct Case {
        const char* method;
        const char* x0;
        bool lock;
        const char* phi;
        bool multiple, central;
        const char* block;
    };
    const Case cases[] = {
        {"Mie", "2", true, "45", false, true,
         "\r\nGaussian beam\r\n2\r\n-40\r\n0\r\n20\r\n45\r\nSingle beam\r\nCentral beam\r\nLock\r\n"},
        {"Debye", "-3", false, "90", true, false,
         "\r\nGaussian beam\r\n-3\r\n-40\r\n0\r\n20\r\n90\r\nMultiple beams\r\nNo central beam\r\nNot Lock\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        restart();
        platform::ScopedDialogs d;
        type(w->txtRadius, "3");
        w->cboStep->setEditText("2");
        choose(w->cboType, c.method);
        if (QString(c.method) == "Debye") {
            w->cboRays->setEditText("2");
            debye::cborays_Click(*w);
        }
        beam::mnuGaussian_Click(*w);
        auto* b = w->dlogGaussianBeam;
        b->txtBeamXF->setText(c.x0);
        if (c.lock) {
            b->chkLock->setChecked(true);
            beam::dlogGaussianBeam_chkLock_Click(*w);
            b->txtPhi->setText(c.phi);
        }
        beam::mnuGaussian_Click(*w);
        if (c.multiple) beam::mnuMultBeams_Click(*w);
        if (c.central) beam::mnuCentralBeam_Click(*w);
        newPlot();
        const QImage picture = graphPicture();
        const QByteArray written = roundTrip("beam");
        EXPECT_TRUE(written.contains(c.block)) << written.left(400).toStdString();
        EXPECT_TRUE(app::IsChecked(w->mnuGaussian));
        EXPECT_FALSE(app::IsChecked(w->mnuPlaneWave));
        EXPECT_EQ(app::IsChecked(w->mnuMultBeams), c.multiple);
        EXPECT_EQ(app::IsChecked(w->mnuCentralBeam), c.central);
        EXPECT_EQ(app::IsChecked(w->dlogGaussianBeam->chkLock), c.lock);
        EXPECT_EQ(app::TextOf(w->dlogGaussianBeam->txtPhi), QString(c.phi));
        const double x0 = platform::Val(c.x0), y0 = -40;
        EXPECT_EQ(w->x0, x0);
        EXPECT_EQ(w->y0, y0);
        EXPECT_EQ(w->w0, 20);
        EXPECT_NEAR(w->BeamPhi, platform::Val(c.phi) * std::acos(-1.0) / 180, 1e-13);
        EXPECT_NEAR(w->Rho0, std::hypot(x0, y0), 1e-12);
        const double azimuth = std::atan2(y0, x0) + 2 * std::acos(-1.0);  // y0 < 0: below the x axis
        EXPECT_NEAR(w->BeamAzimuth, azimuth, 1e-12);
        EXPECT_NEAR(w->BeamAzimuthDeg, azimuth * 180 / std::acos(-1.0), 1e-10);
        // A run of two beams leaves the mirrored beam's position in the beam variables, which
        // the caption above the graph prints; the file keeps the dialog's, so for that case only
        // the graph below the caption (which ends at 3380 twips) is compared.
        const QImage again = graphPicture();
        const int below = c.multiple ? int(3380 / platform::TwipsPerPixel) + 1 : 0;
        EXPECT_TRUE(again.copy(0, below, again.width(), again.height() - below) ==
                    picture.copy(0, below, picture.width(), picture.height() - below))
            << "the redraw differs from the run's drawing";
    }
}

TEST_F(ResultsFileSession, ChangedRadiusComesBackAndTheCanvasMatchesPixelForPixel)
{
    start();
    platform::ScopedDialogs d;
    newPlot();
    const QImage first = graphPicture();
    savePicture("results_file_before.png");
    save(d, path("run"));  // the default extension is added
    ASSERT_FALSE(bytesOf(path("run.orv")).isEmpty());
    type(w->txtRadius, "25");
    newPlot();
    read(d, path("run.orv"));
    savePicture("results_file_after.png");
    EXPECT_EQ(app::TextOf(w->txtRadius), QString("10"));
    EXPECT_TRUE(w->canvas().image() == first);
}

TEST_F(ResultsFileSession, CancelledSaveWritesNothingAndKeepsTheName)
{
    start();
    platform::ScopedDialogs d;
    w->SelectedFileName = "kept.orv";
    d->fileAnswers.push_back(std::nullopt);
    w->mnuSave->trigger();
    EXPECT_EQ(w->DialogCancelled, 1);
    EXPECT_EQ(w->SelectedFileName, QString("kept.orv"));
    ASSERT_NE(d->lastMessage(), nullptr);
    EXPECT_EQ(d->lastMessage()->prompt, QString("No file was selected"));
    EXPECT_EQ(d->lastMessage()->title, QString("Select a file name for saving data"));
    EXPECT_FALSE(QFile::exists("kept.orv"));
}

// Every broken form of a good file gives one message and leaves the window as it was: the file
// the window writes afterwards is the same as before.
TEST_F(ResultsFileSession, BrokenFilesGiveOneMessageAndChangeNothing)
{
    start();
    platform::ScopedDialogs d;
    type(w->txtRadius, "3");
    w->cboStep->setEditText("2");  // a short table keeps ten thousand readings quick
    newPlot();
    save(d, path("good.orv"));
    const QByteArray good = bytesOf(path("good.orv"));
    ASSERT_FALSE(good.isEmpty());
    type(w->txtRadius, "7");
    w->optDisp->click();
    newPlot();
    save(d, path("before.orv"));
    const QByteArray before = bytesOf(path("before.orv"));

    EXPECT_GT(brokenFilesRefused(d, good, before, 10000), 1000);
}

// The same over the blocks of the other files: the display marks and amplitudes of an intensity
// sweep, the terms of the Debye series with the Mobius shift.
TEST_F(ResultsFileSession, BrokenSweepAndDebyeFilesGiveOneMessageAndChangeNothing)
{
    struct Fixture {
        const char* name;
        std::function<void(app::MainWindow&)> good, before;
    };
    const Fixture fixtures[] = {
        {"sweep",
         [](app::MainWindow& m) {
             choose(m.cboGraph, "Intensity v. radius");
             m.cboStep->setEditText("0.04");
         },
         [](app::MainWindow& m) { type(m.txtAngle, "170"); }},
        {"debye",
         [](app::MainWindow& m) {
             maps::mnuMobius_Click(m);
             choose(m.cboType, "Debye");
             for (QCheckBox* b : m.dlogP->chkp) b->setChecked(false);
             m.dlogP->chkp[0]->setChecked(true);
             m.dlogP->chkp[2]->setChecked(true);
             m.cboRays->setEditText("Multiple");
             debye::cborays_Click(m);
             type(m.txtRadius, "3");
             m.cboStep->setEditText("2");
         },
         [](app::MainWindow& m) {
             m.dlogP->chkp[5]->setChecked(true);
             debye::cborays_Click(m);
             type(m.txtRadius, "7");
         }},
        {"beam",
         [](app::MainWindow& m) {
             type(m.txtRadius, "3");
             m.cboStep->setEditText("2");
             beam::mnuGaussian_Click(m);
             beam::mnuCentralBeam_Click(m);
         },
         [](app::MainWindow& m) {
             m.dlogGaussianBeam->txtBeamWo->setText("15");
             beam::mnuGaussian_Click(m);
         }},
    };
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.name);
        restart();
        platform::ScopedDialogs d;
        f.good(*w);
        newPlot();
        save(d, path("good.orv"));
        const QByteArray good = bytesOf(path("good.orv"));
        ASSERT_FALSE(good.isEmpty());
        f.before(*w);
        newPlot();
        save(d, path("before.orv"));
        const QByteArray before = bytesOf(path("before.orv"));
        ASSERT_NE(before, good);
        EXPECT_GT(brokenFilesRefused(d, good, before, 3000), 300);
    }
}

TEST_F(ResultsFileSession, VersionLines)
{
    start();
    platform::ScopedDialogs d;
    newPlot();
    save(d, path("v.orv"));
    const QByteArray good = bytesOf(path("v.orv"));
    const QByteArray body = good.mid(good.indexOf('\n') + 1);
    struct Row {
        QByteArray first;
        int version;       // FileVersion after a good read, -1 for a refusal
        const char* text;  // start of the message, "" for none
        const char* title;
    };
    const Row rows[] = {
        {"Orvalis v4.6.16", 4616, "", ""},
        {"Orvalis v4.6.21", 4621, "", ""},
        {"Orvalis v9.9", -1, "This file has been generated by a newer version of Orvalis", "Please update Orvalis"},
        {"orvalis v4.6.16", -1, "The selected file is not a valid Orvalis file", "Orvalis"},
        {"", -1, "The selected file is not a valid Orvalis file", "Orvalis"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.first.toStdString());
        QFile f(path("x.orv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(r.first + "\r\n" + body);
        f.close();
        const int n = d->count(platform::ScriptedDialogs::Kind::MsgBox);
        const bool ok = files::ReadResultsFrom(*w, path("x.orv"));
        EXPECT_EQ(ok, r.version > 0);
        if (ok) {
            EXPECT_EQ(files::FileVersion(), r.version);
            EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), n);
        } else {
            ASSERT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), n + 1);
            EXPECT_TRUE(d->lastMessage()->prompt.startsWith(r.text)) << d->lastMessage()->prompt.toStdString();
            EXPECT_EQ(d->lastMessage()->title, QString(r.title));
        }
    }
}

TEST_F(ResultsFileSession, OverplotRefusesAnotherXRangeAndComparesByValue)
{
    start();
    platform::ScopedDialogs d;
    newPlot();
    save(d, path("o.orv"));
    const QString xmax = app::TextOf(w->txtXmax);
    type(w->txtXmax, xmax + ".0");  // the same value in another form
    d->fileAnswers.push_back(path("o.orv"));
    const int n = d->count(platform::ScriptedDialogs::Kind::MsgBox);
    w->mnuOverplot->trigger();
    EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), n);
    type(w->txtXmax, "90");
    d->fileAnswers.push_back(path("o.orv"));
    w->mnuOverplot->trigger();
    ASSERT_NE(d->lastMessage(), nullptr);
    EXPECT_EQ(d->lastMessage()->prompt, QString("Incompatible x-values"));
    EXPECT_EQ(d->lastMessage()->title, QString("Overplot from file"));
    EXPECT_EQ(w->OverplotFlag, 0);
    EXPECT_EQ(app::TextOf(w->txtXmax), QString("90"));
}

// A stored sweep goes over the same sweep on screen; over a graph of another family its x values
// mean another quantity and it is refused.
TEST_F(ResultsFileSession, OverplotOfASweepNeedsTheSameFamily)
{
    start();
    platform::ScopedDialogs d;
    choose(w->cboGraph, "Albedo v. radius");
    newPlot();
    save(d, path("albedo.orv"));
    // The graph redrawn without its curve, then the file's laid over it: the curve is drawn again,
    // and the window's arrays stay those of its own graph.
    std::fill(w->Curve1.begin(), w->Curve1.end(), 0.0);
    const QImage without = graphPicture();
    const int n = d->count(platform::ScriptedDialogs::Kind::MsgBox);
    d->fileAnswers.push_back(path("albedo.orv"));
    w->mnuOverplot->trigger();
    EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), n);
    EXPECT_FALSE(w->canvas().image() == without) << "the file's curve was not drawn";
    for (int j = w->XFirst; j <= w->XLast; ++j) ASSERT_EQ(w->Curve1[j], 0.0) << j;

    // An angle graph over the same numbers as the sweep's radii.
    const QString xmin = app::TextOf(w->txtXmin), xmax = app::TextOf(w->txtXmax);
    choose(w->cboGraph, "Intensity v. scattering angle");
    type(w->txtXmin, xmin);
    type(w->txtXmax, xmax);
    newPlot();
    ASSERT_EQ(app::TextOf(w->txtXmax), xmax);
    d->fileAnswers.push_back(path("albedo.orv"));
    w->mnuOverplot->trigger();
    ASSERT_NE(d->lastMessage(), nullptr);
    EXPECT_EQ(d->lastMessage()->prompt, QString("Incompatible x-values"));
    EXPECT_EQ(app::TextOf(w->cboGraph), QString("Intensity v. scattering angle"));
}

// Every method of the list keeps its text and its ray orders, and the angle graph comes back as
// the run drew it; the ray methods keep the terms of "Multiple ray paths" as the Debye series does.
TEST_F(ResultsFileSession, EveryMethodRoundTripsAndRedrawsTheSamePicture)
{
    struct Case {
        const char* method;
        const char* rays;  // nullptr: as the method sets it
        std::vector<int> ticked;
        const char* block;  // the lines from the method's line on
    };
    const Case cases[] = {
        {"Airy", nullptr, {}, "\r\nAiry\r\n2\r\n"},
        {"Airy", "Multiple", {2, 3}, "\r\nAiry\r\nMultiple\r\n 2 \r\n 2 \r\n 3 \r\n"},
        {"Descartes", "3", {}, "\r\nDescartes\r\n3\r\n"},
        {"Young", nullptr, {}, "\r\nYoung\r\n"},
        {"Young mod", "-2", {}, "\r\nYoung mod\r\n-2\r\n"},
        {"Young + Airy", nullptr, {}, "\r\nYoung + Airy\r\n"},
        {"Surface wave", "1", {}, "\r\nSurface wave\r\n1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        restart();
        platform::ScopedDialogs d;
        w->cboStep->setEditText("1");
        realSphereIndex(*w);
        choose(w->cboType, c.method);
        if (c.rays) {
            for (QCheckBox* b : w->dlogP->chkp) b->setChecked(false);
            for (int q : c.ticked) w->dlogP->chkp[std::size_t(q)]->setChecked(true);
            w->cboRays->setEditText(c.rays);
            debye::cborays_Click(*w);
        }
        const int method = w->CalcType;
        const QString rays = app::TextOf(w->cboRays);
        newPlot();
        if (d->lastMessage()) ADD_FAILURE() << d->lastMessage()->prompt.toStdString();
        const QImage picture = graphPicture();
        const QByteArray written = roundTrip("method");
        EXPECT_TRUE(written.contains(c.block)) << written.left(300).toStdString();
        EXPECT_EQ(app::TextOf(w->cboType), QString(c.method));
        EXPECT_EQ(w->CalcType, method);
        EXPECT_EQ(app::TextOf(w->cboRays), rays);
        if (!c.ticked.empty()) {
            std::vector<int> selected;
            for (int q = 0; q < int(w->RaySelected.size()); ++q)
                if (w->RaySelected[std::size_t(q)] == 1) selected.push_back(q);
            EXPECT_EQ(selected, c.ticked);
        }
        // The ray methods leave the run's time in red under the axis caption, which a redraw of
        // stored results has no reason to print: the graph and its captions are compared.
        const int h = platform::Canvas::toPixel(w->GraphBottom) + 40;
        EXPECT_TRUE(graphPicture().copy(0, 0, picture.width(), h) == picture.copy(0, 0, picture.width(), h))
            << "the redraw differs from the run's drawing";
    }
}

// The coated sphere's block: the radii, indices and materials of the dialog, its ray path, and
// the three captions taken whole though they hold commas.
TEST_F(ResultsFileSession, CoatedSphereRoundTrip)
{
    struct Case {
        const char* name;
        bool debye;
        const char* core;  // core material
    };
    const Case cases[] = {{"fixed", false, "Fixed"}, {"debye", true, "Fixed"}, {"glass core", false, "Glass"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        platform::ScopedDialogs d;
        w->cboStep->setEditText("1");
        choose(w->cboType, "Coated sphere");
        auto* dlg = w->dlogCoatedSphere;
        dlg->txtCoreRadius->setText("6");
        choose(dlg->cboRIcore, c.core);
        const QString path = dlg->cboRAB->itemText(5);  // another path than the default
        if (c.debye) {
            dlg->chkDebye->setChecked(true);
            choose(dlg->cboRAB, path);
        }
        coated::dlogCoatedSphere_OKButton_Click(*w);
        newPlot();
        const QImage picture = graphPicture();
        const QString core = app::TextOf(dlg->txtRIcore), caption = w->lblSphere->text();
        const QByteArray written = roundTrip("coated");
        dlg = w->dlogCoatedSphere;
        const QByteArray block = "\r\nCoated sphere\r\n" + app::TextOf(w->cboRays).toLatin1() + "\r\n6\r\n" +
                                 core.toLatin1() + "\r\n10\r\n" + app::TextOf(dlg->txtRIshell).toLatin1() + "\r\n" +
                                 c.core + "\r\nFixed\r\n" + app::TextOf(dlg->txtRImedium).toLatin1() +
                                 "\r\nVacuum\r\n" + (c.debye ? "Debye\r\n" + path.toLatin1() + "\r\n" : QByteArray());
        EXPECT_TRUE(written.contains(block)) << written.left(400).toStdString();
        // No distribution or material block: the wavelength count follows the captions.
        EXPECT_TRUE(written.contains("\r\n\"" + caption.toLatin1() + "\"\r\n") == caption.contains(','))
            << caption.toStdString();
        EXPECT_EQ(w->CalcType, 13);
        EXPECT_EQ(app::TextOf(dlg->txtCoreRadius), QString("6"));
        EXPECT_EQ(app::TextOf(dlg->cboRIcore), QString(c.core));
        EXPECT_EQ(app::TextOf(dlg->txtRIcore), core);
        EXPECT_EQ(app::IsChecked(dlg->chkDebye), c.debye);
        if (c.debye) EXPECT_EQ(app::TextOf(dlg->cboRAB), path);
        EXPECT_EQ(w->lblSphere->text(), caption);
        EXPECT_TRUE(graphPicture() == picture) << "the redraw differs from the run's drawing";
        // Without absorption the file keeps the layout of 4.6.16.
        EXPECT_TRUE(written.startsWith("Orvalis v4.6.16\r\n"));
    }
}

// The inhomogeneous sphere keeps its layers, its profile and every value of the profile.
TEST_F(ResultsFileSession, InhomogeneousSphereRoundTripForEveryProfile)
{
    using D = particles::dlogInhomSphere;
    struct Case {
        const char* keyword;
        QRadioButton* D::*option;
        std::vector<std::pair<QLineEdit * D::*, const char*>> values;
    };
    const Case cases[] = {
        {"Cosine", &D::optCosine, {{&D::txtN1, "1.5"}, {&D::txtN2, "1.33"}, {&D::txtR1, "0.4"}, {&D::txtR2, "0.6"}}},
        {"Linear", &D::optLinear, {{&D::txtN1, "1.45"}, {&D::txtN2, "1.33"}, {&D::txtR1, "0.3"}, {&D::txtR2, "0.7"}}},
        {"3Layer",
         &D::opt3Layer,
         {{&D::txt3N1, "1.6"},
          {&D::txt3N2, "1.5"},
          {&D::txt3N3, "1.4"},
          {&D::txt3N4, "1.33"},
          {&D::txt3R1, "0.2"},
          {&D::txt3R2, "0.4"},
          {&D::txt3R3, "0.6"},
          {&D::txt3R4, "0.8"}}},
        {"Exponential",
         &D::optExponential,
         {{&D::txtJ, "1.33"}, {&D::txtK, "0.1"}, {&D::txtL, "2"}, {&D::txtnMax, "1.5"}}},
        {"Luneburg", &D::optLuneburg, {{&D::txtLB, "1"}, {&D::txtLC, "1"}}},
        {"ModLuneburg", &D::OptModLuneburg, {{&D::txtF, "1.2"}}},
        {"Polynomial",
         &D::optPolynomial,
         {{&D::txtJ1, "1.5"}, {&D::txtK1, "0"}, {&D::txtL1, "-0.1"}, {&D::txtM1, "0"}}},
        {"Sinusoidal",
         &D::optSinusoidal,
         {{&D::txtJ2, "1.4"}, {&D::txtK2, "0.05"}, {&D::txtL2, "2"}, {&D::txtM2, "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        restart();
        platform::ScopedDialogs d;
        d->onModal = [](QDialog* dlg) {
            if (auto* inhom = qobject_cast<D*>(dlg)) inhom->OKButton->click();
            else dlg->hide();
        };
        type(w->txtRadius, "2");
        w->cboStep->setEditText("2");
        auto* dlg = w->dlogInhomSphere;
        dlg->cboLayers->setCurrentText("16");
        (dlg->*c.option)->setChecked(true);
        QByteArray block = "\r\nInhomogeneous sphere\r\n";
        block += QByteArray(app::TextOf(w->cboRays).toLatin1()) + "\r\n16\r\n" + c.keyword + "\r\n";
        for (const auto& [box, text] : c.values) {
            (dlg->*box)->setText(text);
            block += QByteArray(text) + "\r\n";
        }
        choose(w->cboType, "Inhomogeneous sphere");
        ASSERT_EQ(w->InhomLayers, 16);
        newPlot();
        const QImage picture = graphPicture();
        const QByteArray written = roundTrip("inhom");
        EXPECT_TRUE(written.contains(block)) << written.left(400).toStdString();
        EXPECT_EQ(w->CalcType, 17);
        EXPECT_EQ(w->InhomLayers, 16);
        EXPECT_TRUE((w->dlogInhomSphere->*c.option)->isChecked());
        for (const auto& [box, text] : c.values) EXPECT_EQ(app::TextOf(w->dlogInhomSphere->*box), QString(text));
        EXPECT_TRUE(graphPicture() == picture) << "the redraw differs from the run's drawing";
    }
}

// The materials with dialogs of their own: the user-defined tables of the header (a name with a
// comma comes back whole), and the sphere and medium keywords with their values.
TEST_F(ResultsFileSession, MaterialsRoundTripAndRedrawTheSamePicture)
{
    using M = app::MainWindow;
    struct Case {
        const char* name;
        std::function<void(M&)> choose;
        QByteArray lines;  // lines the file must hold
        QAction* M::*mark;
    };
    const Case cases[] = {
        {"user sphere",
         [](M& m) {
             m.dlogRI_User1->txtMaterial1->setText("Glass, cold");
             m.dlogRI_User1->txtRI_1_2->setText("1.52");
             materials::mnuRI_User1_Click(m);
         },
         "\r\nUser1\r\n\"Glass, cold\"\r\n .43584        1.5301 \r\n", &M::mnuRI_User1},
        {"user medium",
         [](M& m) {
             m.dlogRI_User2->txtMaterial2->setText("Oil");
             materials::mnuRI_User2_Click(m);
         },
         "\r\nDefined1\r\nUser2\r\nOil\r\n", &M::mnuRI_User2},
        {"Ray",
         [](M& m) {
             m.dlogRay->chkRI_Complex->setChecked(true);
             materials::mnuRI_Ray_Click(m);
         },
         "\r\nRay\r\n1\r\n", &M::mnuRI_Ray},
        {"TiO2", [](M& m) { materials::mnuRI_TiO2_Click(m); }, "\r\nTiO2\r\n", &M::mnuRI_TiO2},
        {"dielectric sphere",
         [](M& m) {
             m.dlogDielectric->txtDFreal->setText("2.25");
             m.dlogDielectric->txtDFimag->setText("0.1");
             materials::mnuRI_Perm1_Click(m);
         },
         "\r\nDielectric1\r\n2.25\r\n0.1\r\n", &M::mnuRI_Perm1},
        {"air sphere",
         [](M& m) {
             m.dlogAir->txtAirTemp->setText("20");
             materials::mnuRI_Air1_Click(m);
         },
         "\r\nAir1\r\n20\r\n", &M::mnuRI_Air1},
        {"air medium",
         [](M& m) {
             m.dlogAir->txtAirTemp->setText("30");
             materials::mnuRI_Air2_Click(m);
         },
         "\r\nAir2\r\n30\r\n", &M::mnuRI_Air2},
        {"water medium",
         [](M& m) {
             type(m.dlogTemp2->txtTemp, "25");
             materials::mnuRI_IAPWS2_Click(m);
         },
         "\r\nWater2 IAPWS\r\n25\r\n", &M::mnuRI_IAPWS2},
        {"dielectric medium",
         [](M& m) {
             m.dlogDielectric2->txtDFreal2->setText("1.77");
             materials::mnuRI_Perm2_Click(m);
         },
         "\r\nDielectric2\r\n1.77\r\n", &M::mnuRI_Perm2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        platform::ScopedDialogs d;
        d->onModal = [](QDialog* dlg) {
            if (auto* ok = dlg->findChild<QPushButton*>("OKButton")) ok->click();
            else dlg->accept();
        };
        w->cboStep->setEditText("1");
        c.choose(*w);
        ASSERT_TRUE(app::IsChecked(w.get()->*c.mark));
        const QString sphere = w->Sphere, medium = w->Medium;
        newPlot();
        const QImage picture = graphPicture();
        const QByteArray written = roundTrip("material");
        EXPECT_TRUE(written.contains(c.lines)) << written.left(400).toStdString();
        EXPECT_TRUE(app::IsChecked(w.get()->*c.mark));
        EXPECT_EQ(w->Sphere, sphere);
        EXPECT_EQ(w->Medium, medium);
        EXPECT_TRUE(graphPicture() == picture) << "the redraw differs from the run's drawing";
    }
}

// Read back, a real IAPWS sphere shows "C Real" and an imaginary part of 0; a small imaginary part
// shows three significant digits, one of 0.2 or more keeps its text.
TEST_F(ResultsFileSession, ReadIndexTextsTakeTheirShownForm)
{
    start();
    platform::ScopedDialogs d;
    type(w->dlogTemp->txtTemp, "5");
    w->dlogTemp->chkRI_Complex->setChecked(false);
    materials::mnuRI_IAPWS_Click(*w);
    w->cboStep->setEditText("2");
    newPlot();
    roundTrip("iapws");
    EXPECT_EQ(w->mnuRI_IAPWS->text(), QString("IAPWS 5C Real"));
    EXPECT_EQ(app::TextOf(w->txtRefractImag), QString("0"));

    const std::pair<const char*, const char*> imaginary[] = {
        {"0.0001", "1.00E-04"}, {"0.25", "0.25"}, {"0.00", "0"}, {"0.012346", "0.012346"}};
    for (const auto& [typed, shown] : imaginary) {
        SCOPED_TRACE(typed);
        restart();
        platform::ScopedDialogs d2;
        materials::mnuRI_Fixed1_Click(*w);
        w->cboStep->setEditText("2");
        type(w->txtRefractImag, typed);
        newPlot();
        save(d2, path("imag.orv"));
        restart();
        platform::ScopedDialogs d3;
        read(d3, path("imag.orv"));
        EXPECT_EQ(d3->count(platform::ScriptedDialogs::Kind::MsgBox), 0);
        EXPECT_EQ(app::TextOf(w->txtRefractImag), QString(shown));
    }
}

// Broken forms of the model, material and distribution blocks: the coated sphere with its ray
// path, the inhomogeneous sphere of three layers, a user-defined sphere in air, a dielectric
// sphere in IAPWS water, a multimodal and a rain-drop distribution.
TEST_F(ResultsFileSession, BrokenModelAndMaterialFilesGiveOneMessageAndChangeNothing)
{
    struct Fixture {
        const char* name;
        std::function<void(app::MainWindow&)> good, before;
    };
    const Fixture fixtures[] = {
        {"coated",
         [](app::MainWindow& m) {
             m.cboStep->setEditText("2");
             choose(m.cboType, "Coated sphere");
             m.dlogCoatedSphere->txtCoreRadius->setText("6");
             m.dlogCoatedSphere->chkDebye->setChecked(true);
             coated::dlogCoatedSphere_OKButton_Click(m);
         },
         [](app::MainWindow& m) { m.dlogCoatedSphere->txtCoreRadius->setText("5"); }},
        {"inhomogeneous",
         [](app::MainWindow& m) {
             type(m.txtRadius, "2");
             m.cboStep->setEditText("2");
             m.dlogInhomSphere->cboLayers->setCurrentText("8");
             m.dlogInhomSphere->opt3Layer->setChecked(true);
             choose(m.cboType, "Inhomogeneous sphere");
         },
         [](app::MainWindow& m) { m.dlogInhomSphere->txt3N1->setText("1.55"); }},
        {"user material",
         [](app::MainWindow& m) {
             m.cboStep->setEditText("2");
             m.dlogRI_User1->txtMaterial1->setText("Glass, cold");
             materials::mnuRI_User1_Click(m);
             materials::mnuRI_Air2_Click(m);
         },
         [](app::MainWindow& m) { m.dlogRI_User1->txtRI_1_2->setText("1.6"); }},
        {"dielectric in water",
         [](app::MainWindow& m) {
             m.cboStep->setEditText("2");
             m.dlogDielectric->txtDFreal->setText("2.25");
             materials::mnuRI_Perm1_Click(m);
             materials::mnuRI_IAPWS2_Click(m);
         },
         [](app::MainWindow& m) {
             m.dlogDielectric->txtDFreal->setText("2.4");
             materials::mnuRI_Perm1_Click(m);
         }},
        {"multimodal",
         [](app::MainWindow& m) {
             m.cboStep->setEditText("2");
             m.optDisp->click();
             choose(m.cboDistrib, "Multimodal");
             auto* d = m.dlogMultiModal;
             d->optDistribNormal->click();
             if (!d->chkMode2->isChecked()) d->chkMode2->click();
         },
         [](app::MainWindow& m) { m.dlogMultiModal->txtModeR[0]->setText("4"); }},
        {"top hat",
         [](app::MainWindow& m) {
             m.cboStep->setEditText("2");
             type(m.txtRefractImag, "0");
             choose(m.cboType, "Young mod");
             beam::mnuTopHat_Click(m);
         },
         [](app::MainWindow& m) {
             m.dlogGaussianBeam->txtBeamWo->setText("12");
             beam::mnuTopHat_Click(m);
         }},
        {"rain",
         [](app::MainWindow& m) {
             m.cboStep->setEditText("2");
             m.optDisp->click();
             choose(m.cboDistrib, "Marshall-Palmer");
         },
         [](app::MainWindow& m) { m.dlogPowerLaw->txtRainfallRate->setText("7"); }},
    };
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.name);
        restart();
        platform::ScopedDialogs d;
        d->onModal = [](QDialog* dlg) {
            if (auto* ok = dlg->findChild<QPushButton*>("OKButton")) ok->click();
            else dlg->accept();
        };
        f.good(*w);
        newPlot();
        save(d, path("good.orv"));
        const QByteArray good = bytesOf(path("good.orv"));
        ASSERT_FALSE(good.isEmpty());
        f.before(*w);
        newPlot();
        save(d, path("before.orv"));
        const QByteArray before = bytesOf(path("before.orv"));
        ASSERT_NE(before, good);
        EXPECT_GT(brokenFilesRefused(d, good, before, 3000), 300);
    }
}

// The distributions with dialogs of their own keep the dialog's values: the rainfall and the
// radius range of the rain-drop distributions, and the shape, bins and modes of a multimodal one.
TEST_F(ResultsFileSession, DistributionsWithDialogsRoundTrip)
{
    using M = app::MainWindow;
    struct Case {
        const char* name;
        std::function<void(M&)> set;
        std::function<QByteArray(M&)> lines;  // the block as it must stand after the name
    };
    const Case cases[] = {
        {"Marshall-Palmer",
         [](M& m) {
             m.dlogPowerLaw->txtRainfallRate->setText("2.5");
             m.dlogPowerLaw->cboRadiusMin->setEditText("100");
             m.dlogPowerLaw->cboRadiusMax->setEditText("800");
         },
         [](M& m) {
             return ("\r\nMarshall-Palmer\r\n" + app::TextOf(m.cboSD) + "\r\n" + app::TextOf(m.cboN) +
                     "\r\n2.5\r\n100\r\n800\r\n")
                 .toLatin1();
         }},
        {"Power law",
         [](M& m) {
             m.dlogPowerLaw->cboRadiusMin->setEditText("5");
             m.dlogPowerLaw->cboRadiusMax->setEditText("50");
         },
         [](M& m) {
             return ("\r\nPower law\r\n" + app::TextOf(m.cboSD) + "\r\n" + app::TextOf(m.cboN) + "\r\n5\r\n50\r\n")
                 .toLatin1();
         }},
        {"Multimodal",
         [](M& m) {
             auto* d = m.dlogMultiModal;
             d->optDistribLogNormal->click();
             d->optBinLinear->click();
             d->txtMinRadius->setText("1");
             d->txtMaxRadius->setText("20");
             d->txtModeR[0]->setText("5");
             d->txtModeSD[0]->setText("20");
             d->txtModeN[0]->setText("1");
             if (!d->chkMode2->isChecked()) d->chkMode2->click();
             d->txtModeR[1]->setText("12");
             d->txtModeSD[1]->setText("10");
             d->txtModeN[1]->setText("0.5");
             if (d->chkMode3->isChecked()) d->chkMode3->click();
         },
         [](M& m) {
             return ("\r\nMultimodal\r\nLog-normal\r\n1\r\n20\r\n" + app::TextOf(m.cboN) +
                     "\r\nBinlinear\r\n5\r\n20\r\n1\r\nMode 2\r\n12\r\n10\r\n0.5\r\nNo Mode 3\r\n")
                 .toLatin1();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        platform::ScopedDialogs d;
        w->cboStep->setEditText("2");
        w->optDisp->click();
        choose(w->cboDistrib, c.name);
        c.set(*w);
        newPlot();
        const QImage picture = graphPicture();
        const QByteArray lines = c.lines(*w);
        const QByteArray written = roundTrip("distribution");
        EXPECT_TRUE(written.contains(lines)) << written.left(400).toStdString();
        EXPECT_TRUE(app::IsChecked(w->optDisp));
        EXPECT_EQ(app::TextOf(w->cboDistrib), QString(c.name));
        EXPECT_TRUE(c.lines(*w) == lines) << "the dialog's values did not come back";
        EXPECT_TRUE(graphPicture() == picture) << "the redraw differs from the run's drawing";
    }
}

// The top-hat beam of the modified Young method has the Gaussian beam's block under its own
// keyword; read back, the top hat is selected again and the graph is the same.
TEST_F(ResultsFileSession, TopHatBeamRoundTrip)
{
    start();
    platform::ScopedDialogs d;
    w->cboStep->setEditText("1");
    type(w->txtRefractImag, "0");
    choose(w->cboType, "Young mod");
    w->dlogGaussianBeam->txtBeamWo->setText("15");
    beam::mnuTopHat_Click(*w);
    ASSERT_TRUE(app::IsChecked(w->mnuTopHat));
    newPlot();
    if (d->lastMessage()) ADD_FAILURE() << d->lastMessage()->prompt.toStdString();
    const QImage picture = graphPicture();
    const QByteArray written = roundTrip("tophat");
    EXPECT_TRUE(written.contains("\r\nTop hat\r\n0\r\n-40\r\n0\r\n15\r\n90\r\nSingle beam\r\nNo central beam\r\n"))
        << written.left(400).toStdString();
    EXPECT_TRUE(app::IsChecked(w->mnuTopHat));
    EXPECT_FALSE(app::IsChecked(w->mnuGaussian));
    EXPECT_EQ(app::TextOf(w->dlogGaussianBeam->txtBeamWo), QString("15"));
    const int h = platform::Canvas::toPixel(w->GraphBottom) + 40;  // the run's time stays below
    EXPECT_TRUE(graphPicture().copy(0, 0, picture.width(), h) == picture.copy(0, 0, picture.width(), h))
        << "the redraw differs from the run's drawing";
}

}  // namespace
}  // namespace e2e
