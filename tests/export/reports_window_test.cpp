// The reports of the real window: the table of the graph on screen reads back equal to the arrays
// the run left, sweeps and maps give one row per point or cell, and the volume and convergence
// reports hold their arrays.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>

#include "../e2e/fixture.h"
#include "export/Export.h"
#include "files/Files.h"
#include "selection/GraphFamily.h"
#include "timedomain/Dialogs.h"

namespace e2e {
namespace {

class Reports : public Session {
protected:
    QTemporaryDir dir;
    QString file(const QString& name) { return dir.filePath(name); }

    // The lines of a written report (the file is Windows-1252 with CR LF line ends).
    static QStringList readLines(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        EXPECT_TRUE(b.endsWith("\r\n"));
        QStringList lines = QString::fromLatin1(b).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }
    // The rows of the table that follows the empty line after the parameters.
    static QList<QStringList> tableRows(const QStringList& lines)
    {
        QList<QStringList> rows;
        const qsizetype blank = lines.indexOf(QString());
        EXPECT_GT(blank, 0);
        for (qsizetype i = blank + 2; i < lines.size(); ++i) rows.push_back(lines[i].split('\t'));
        return rows;
    }
    static double num(const QString& s) { return std::strtod(s.toLatin1().constData(), nullptr); }
    static void expect15(double got, double want) { EXPECT_NEAR(got, want, std::max(std::fabs(want) * 5e-15, 1e-300)); }
    void newPlot()
    {
        w->SetupState = 1;
        w->cmdNewPlot->click();
        ASSERT_TRUE(w->RunCompleted);
    }
};

// The File menu command asks for the name and writes the report of the graph on screen there;
// a cancelled choice writes nothing.
TEST_F(Reports, MenuCommandWritesTheReportUnderTheChosenName)
{
    start();
    newPlot();
    dialogs->fileAnswers.push_back(std::nullopt);
    files::mnuSaveText_Click(*w);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    const QString name = file("menu.txt");
    dialogs->fileAnswers.push_back(name);
    files::mnuSaveText_Click(*w);
    EXPECT_EQ(w->SaveMode, 2);
    const QStringList lines = readLines(name);
    ASSERT_GT(lines.size(), 1801);
    EXPECT_EQ(lines[0], "Orvalis v4.6.21");
    EXPECT_EQ(tableRows(lines).size(), 1801);
}

TEST_F(Reports, FirstPlotTableReadsBackTheRunsArrays)
{
    start();
    newPlot();
    w->SelectedFileName = file("first.txt");
    exporter::Save_Text(*w);
    const QStringList lines = readLines(w->SelectedFileName);
    ASSERT_GT(lines.size(), 5);
    EXPECT_EQ(lines[0], "Orvalis v4.6.21");
    EXPECT_TRUE(lines[1].startsWith("Date & Time: "));
    EXPECT_EQ(lines[2], "Calculation Method: " + w->cboType->currentText());
    EXPECT_EQ(lines[3], "Graph type: " + w->cboGraph->currentText());
    const qsizetype blank = lines.indexOf(QString());
    EXPECT_EQ(lines[blank + 1].split('\t').size(), 8);

    const auto rows = tableRows(lines);
    ASSERT_EQ(rows.size(), 1801);
    for (int i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        ASSERT_EQ(r.size(), 8);
        const std::size_t j = std::size_t(i + 1);
        EXPECT_NEAR(num(r[0]), 0.1 * i, 1e-12);
        expect15(num(r[1]), w->Curve1[j]);
        expect15(num(r[2]), w->Curve2[j]);
        expect15(num(r[3]), w->Curve3[j]);
        expect15(num(r[4]), w->S1Amp[j][0]);
        expect15(num(r[5]), w->S1Amp[j][1]);
        expect15(num(r[6]), w->S2Amp[j][0]);
        expect15(num(r[7]), w->S2Amp[j][1]);
    }
    // |S1|^2 at 0 degrees equals |S2|^2 there: forward scattering has no polarisation.
    expect15(num(rows[0][4]) * num(rows[0][4]) + num(rows[0][5]) * num(rows[0][5]),
             num(rows[0][6]) * num(rows[0][6]) + num(rows[0][7]) * num(rows[0][7]));
}

// With "S1 + S2" ticked the amplitudes follow the main table as a table of their own.
TEST_F(Reports, AmplitudeTableClosesTheReportWhenTicked)
{
    start();
    newPlot();
    w->mnuS1S2->setCheckable(true);
    w->mnuS1S2->setChecked(true);
    w->SelectedFileName = file("amplitudes.txt");
    exporter::Save_Text(*w);
    const QStringList lines = readLines(w->SelectedFileName);
    const qsizetype title = lines.indexOf(QStringLiteral("an2  & bn2"));
    ASSERT_GT(title, 1801);
    EXPECT_EQ(lines[title - 1], QString());
    EXPECT_EQ(lines[title + 1], "Angle\tS1 real\tS1 imaginary\tS2 real\tS2 imaginary");
    ASSERT_EQ(lines.size() - title - 2, 1801);
    for (int i : {0, 900, 1800}) {
        const QStringList r = lines[title + 2 + i].split('\t');
        ASSERT_EQ(r.size(), 5);
        const std::size_t j = std::size_t(i + 1);
        EXPECT_NEAR(num(r[0]), 0.1 * i, 1e-12);
        expect15(num(r[1]), w->S1Amp[j][0]);
        expect15(num(r[4]), w->S2Amp[j][1]);
    }
}

// "Save all?" in the pulse dialog adds the pulse's samples and spectrum: one row per index of the
// transform, at the time step of four samples per carrier period, the envelope even about the
// centre and largest there.
TEST_F(Reports, PulseTableWhenSaveAllIsTicked)
{
    start();
    // The report is of a run of the graph it names.
    impulseGraph("1024", "0.5");
    newPlot();
    auto* d = w->dlogImpulse;
    d->chkSave->setChecked(true);
    w->SelectedFileName = file("pulse.txt");
    exporter::Save_Text(*w);
    const QStringList lines = readLines(w->SelectedFileName);
    const qsizetype title = lines.indexOf(QStringLiteral("Pulse"));
    ASSERT_GT(title, 0);
    const qsizetype head = lines.indexOf(
        QStringLiteral("Index\tTime (fs)\tPulse (real)\tPulse (imaginary)\tSpectrum (real)\tSpectrum (imaginary)"),
        title);
    ASSERT_GT(head, title);
    ASSERT_EQ(lines.size() - head - 1, 1025);
    const double dt = 0.65 / 0.3 / 4;  // fs: a carrier period of 0.65 um at 0.3 um/fs, four samples
    auto row = [&](int j) { return lines[head + 1 + j].split('\t'); };
    EXPECT_NEAR(num(row(512)[1]), 0, 1e-12);
    EXPECT_NEAR(num(row(513)[1]) - num(row(512)[1]), dt, 1e-6);
    const double centre = std::hypot(num(row(512)[2]), num(row(512)[3]));
    EXPECT_GT(centre, 0);
    for (int k : {1, 5, 40}) {
        EXPECT_NEAR(num(row(512 - k)[2]), num(row(512 + k)[2]), 1e-12 * centre) << k;
        EXPECT_LT(std::hypot(num(row(512 + k)[2]), num(row(512 + k)[3])), centre) << k;
    }
    // Unticked, the report ends without it.
    d->chkSave->setChecked(false);
    exporter::Save_Text(*w);
    EXPECT_EQ(readLines(w->SelectedFileName).indexOf(QStringLiteral("Pulse")), -1);
}

TEST_F(Reports, SweepHasOneRowPerPoint)
{
    start();
    choose(w->cboGraph, "Intensity v. wavelength");
    type(w->txtXmin, "400");
    type(w->txtXmax, "700");
    w->mnuXStepLog->setChecked(false);
    if (w->cboStep->isEditable()) w->cboStep->setEditText("10");
    newPlot();
    ASSERT_EQ(w->XLast, 31);
    exporter::ReportText r;
    exporter::Save_Text1(*w, r);
    w->SelectedFileName = file("sweep.txt");
    ASSERT_TRUE(exporter::Save_Text2(*w, r));
    const auto rows = tableRows(readLines(w->SelectedFileName));
    ASSERT_EQ(rows.size(), 31);
    for (int i = 0; i < rows.size(); ++i) EXPECT_NEAR(num(rows[i][0]), 400 + 10 * i, 1e-9);
    for (int i = 0; i < rows.size(); ++i) expect15(num(rows[i][1]), w->Curve1[std::size_t(i + 1)]);
}

TEST_F(Reports, MapHasOneRowPerCell)
{
    start();
    w->GraphType = selection::FamilyMapAngleVsSize;
    const int C = 4, R = 3;  // columns 0..C, rows 0..R-1
    w->MapPerp.redim(R - 1, C);
    w->MapPar.redim(R - 1, C);
    for (int row = 0; row < R; ++row)
        for (int c = 0; c <= C; ++c) w->MapPerp(row, c) = float(10 * row + c), w->MapPar(row, c) = 0.5f;
    w->MapLineWeights = {1, 0, 0};  // a red line: the red grids hold the intensities
    exporter::ReportText r;
    exporter::Save_Text1(*w, r);
    w->SelectedFileName = file("map.txt");
    ASSERT_TRUE(exporter::Save_Text2(*w, r));
    const auto rows = tableRows(readLines(w->SelectedFileName));
    ASSERT_EQ(rows.size(), (C + 1) * R);
    EXPECT_EQ(rows.back()[2], "24");
    EXPECT_EQ(rows.back()[3], "0.5");
}

TEST_F(Reports, VolumeAndConvergenceReportsHoldTheirArrays)
{
    start();
    // The per-element graphs: elements 1 .. VolumeCount - 1.
    w->GraphType = selection::FamilyVolPosition;
    w->VolumeCount = 4;
    w->VolumeXPart = {0, 1.5f, 2.5f, 3.5f};
    w->VolumeD1 = {0, 10, 20, 30};
    w->VolumeD2 = {0, 11, 21, 31};
    w->VolumeTheta = {0, 170, 171, 172};
    w->Curve1 = {0, 1, 2, 3};
    w->Curve2 = {0, 4, 5, 6};
    w->Curve3 = {0, 7, 8, 1.0 / 3.0};
    w->SelectedFileName = file("vol.txt");
    exporter::save_Volume(*w);
    QStringList lines = readLines(w->SelectedFileName);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "Orvalis Volume");
    EXPECT_EQ(lines[2], "1.5\t10\t11\t170\t1\t4\t7");
    expect15(num(lines[4].split('\t')[6]), 1.0 / 3.0);

    // The profile graph: rows 0 .. VolumeRowCount - 1 of the position and Curve1.
    w->GraphType = selection::FamilyVolRadius;
    w->VolumeRowCount = 2;
    exporter::save_Volume(*w);
    lines = readLines(w->SelectedFileName);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3], "1.5\t1");

    w->MieGConv1 = {{1, 2}, {3}};
    w->MieGConv2 = {{4, 5}, {6}};
    w->MieGConv3 = {{7, 8}, {9}};
    w->SelectedFileName = file("conv.txt");
    exporter::Save_MieGConv(*w);
    lines = readLines(w->SelectedFileName);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "MieGaussian Convergence");
    EXPECT_EQ(lines[4], "1\t0\t3\t6\t9");
}

TEST_F(Reports, UnwritableFileSaysSoOnce)
{
    start();
    w->SelectedFileName = file("no/such/folder/x.txt");
    exporter::Save_MieGConv(*w);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_TRUE(dialogs->messages().back().prompt.startsWith("Cannot write "));
}

}  // namespace
}  // namespace e2e
