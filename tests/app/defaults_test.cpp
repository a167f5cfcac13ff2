// "Restore defaults" and the program commands.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "fixture.h"
#include "materials/Materials.h"
#include "platform/Canvas.h"
#include "run/Run.h"

// Drives the main window through its own command handlers and checks the resulting fields, files
// and dialogs. The restore tests load the form first, note its start-up state, move the inputs
// away from it and only then restore, so a command that did nothing would fail. Modal dialogs and
// messages are recorded in the fixture's dialogs object, whose call list is read afterwards.
TEST_F(AppWindowTest, RestoreDefaultsReturnsTheInputsToTheirStartupValues)
{
    app::Form_Load(*w);
    // Graph, method and range are noted here because restoring must leave them alone.
    const int graphType = w->GraphType;
    const QString method = w->cboType->currentText();
    const QString xmax = w->txtXmax->text();
    // The entries differ from the defaults expected below, such as 0.5 against 0.65 and 400
    // against 380.
    w->txtLambda->setText("0.5");
    w->txtRadius->setText("3");
    w->cboPol->setCurrentIndex(0);
    w->cboWave->setEditText("7");
    w->dlogSpectrumBand->txtSpectrumMin->setText("400");
    w->dlogTemp->txtTemp->setText("20");
    // Drops the calls made during loading, so the count below covers the restore alone.
    dialogs->calls.clear();

    app::cmdDefault_Click(*w);
    EXPECT_EQ(w->txtLambda->text(), "0.65");
    EXPECT_EQ(w->txtRadius->text(), "10");
    EXPECT_EQ(w->cboPol->currentText(), "Both");
    EXPECT_EQ(w->cboWave->currentText(), "1");
    EXPECT_EQ(w->dlogSpectrumBand->txtSpectrumMin->text(), "380");
    EXPECT_EQ(w->dlogSpectrumBand->txtSpectrumMax->text(), "700");
    EXPECT_EQ(w->dlogTemp->txtTemp->text(), "5");
    EXPECT_TRUE(w->mnuRadius->isChecked());
    EXPECT_TRUE(w->mnuSpectrumLee->isChecked());
    // The band and water dialogs are shown even when nothing changed.
    int modal = 0;
    // Each comparison adds 1 or 0. The test asks for at least two modal dialogs, so further ones
    // do not break it.
    for (const auto& c : dialogs->calls) modal += c.kind == platform::ScriptedDialogs::Kind::Modal;
    EXPECT_GE(modal, 2);
    // Graph, method and range are kept.
    EXPECT_EQ(w->GraphType, graphType);
    EXPECT_EQ(w->cboType->currentText(), method);
    EXPECT_EQ(w->txtXmax->text(), xmax);
}

TEST_F(AppWindowTest, SettingsFileWithAnEmptyFlagHasFourLines)
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    // The settings file is opened by a relative name, so the test works inside a temporary folder
    // and returns to the old one at the end.
    QDir::setCurrent(dir.path());
    app::iniFileUpdate(*w);
    QFile f("Orvalis.ini");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is read without text conversion, so the carriage returns count. The fourth line is
    // the empty flag, which leaves two line ends after the notice.
    EXPECT_EQ(f.readAll(), QByteArray("Orvalis configuration\r\n4000\r\nMachine-generated file: please do NOT "
                                      "edit this file\r\n\r\n"));
    QDir::setCurrent(old);
}

TEST_F(AppWindowTest, AboutBoxAndMenuBar)
{
    app::mnuAbout_Click(*w);
    // Stops the test here if there is no message, since the next lines index the first one.
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].title, QString("Orvalis v") + app::ProgramVersion);
    EXPECT_EQ(dialogs->messages()[0].prompt.count(QChar(13)), 3);
    EXPECT_TRUE(app::helpFilePath().endsWith("/Orvalis.html"));
    EXPECT_TRUE(QFile::exists(QString(ORVALIS_DATA) + "/Orvalis.html"));
    EXPECT_EQ(w->mnuHelp1->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(w->mnuExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    EXPECT_EQ(w->mnuRead->text(), "Read previous results");
}

// Restore defaults reaches the real material handlers: the sphere goes back to IAPWS water at
// 5 degrees and the medium to vacuum, and the next New plot draws the start-up graph again.
TEST_F(AppWindowTest, RestoreDefaultsBringsBackTheStartupMaterialsAndGraph)
{
    app::Form_Load(*w);
    // A deep copy, so later drawing on the canvas cannot change the reference picture.
    const QImage startup = w->canvas().image().copy();
    const QString caption = w->windowTitle();

    w->dlogTemp->txtTemp->setText("30");
    materials::mnuRI_Formula_Click(*w);  // a Sellmeier glass sphere
    materials::mnuRI_IAPWS2_Click(*w);   // in water
    run::cmdNewPlot_Click(*w);
    // Shows that the new materials really changed the plot; without this the final comparison
    // could pass with nothing restored.
    ASSERT_NE(w->canvas().image(), startup);
    ASSERT_NE(w->Medium, "a vacuum");

    app::cmdDefault_Click(*w);
    // The picture is compared only after a new plot, since the restore is checked through what it
    // makes the next plot draw.
    run::cmdNewPlot_Click(*w);
    EXPECT_TRUE(w->mnuRI_IAPWS->isChecked());
    EXPECT_FALSE(w->mnuRI_Formula->isChecked());
    EXPECT_TRUE(w->mnuRI_Vacuum2->isChecked());
    EXPECT_FALSE(w->mnuRI_IAPWS2->isChecked());
    EXPECT_EQ(w->Sphere.trimmed(), "Water");
    EXPECT_EQ(w->Medium.trimmed(), "a vacuum");
    EXPECT_FLOAT_EQ(w->Temperature, 5.0f);
    EXPECT_EQ(w->lblRI_Medium->text(), "Medium: Vacuum");
    // IAPWS water at 5 C and 0.65 um (the start-up values)
    EXPECT_EQ(w->txtRefractReal->text(), "1.33257");
    EXPECT_EQ(w->txtRefractImag->text(), "1.67E-08");
    EXPECT_EQ(w->windowTitle(), caption);
    // Compares the whole picture, so a single differing pixel fails the test.
    EXPECT_TRUE(w->canvas().image() == startup);
}
