// Every kind of file the program writes, other than the results files, written twice through
// the real window: the two writes are byte for byte the same. A kind the program reads again
// (the Sellmeier list) is read back in between and written from what was read; a kind it only
// writes is written twice from one state, and writing it changes nothing on screen or in the
// window's variables.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>

#include "app/App.h"
#include "export/Export.h"
#include "files/Files.h"
#include "fixture.h"
#include "graph/Graph.h"
#include "graph/ImpulseWindow.h"
#include "graph/Mouse.h"
#include "materials/Materials.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"
#include "simulation/Simulation.h"
#include "timedomain/Dialogs.h"

namespace e2e {
namespace {

class FileKinds;

struct FileKind {
    const char* name;
    const char* extension;  // the one the save dialog adds
    // Brings the window to the state that is written.
    std::function<void(FileKinds&)> prepare;
    // Writes the file to `path`; false when the program did not write it.
    std::function<bool(FileKinds&, const QString& path)> write;
    // Reads the file where the program reads it (empty for a kind the program only writes).
    std::function<void(FileKinds&, const QString& path)> readBack = {};
    // The second write, where it is not the first one again.
    std::function<bool(FileKinds&, const QString& path)> writeAgain = {};
    // What an independent look at the file must find.
    std::function<void(const QByteArray&)> check = {};
    // A write that changes the window by design (a run writing its report, a batch setting the
    // boxes, a restore filling the dialog): the state it leaves must then be the same after each
    // write instead of the same as before.
    bool changesWindow = false;
};

class FileKinds : public Session, public ::testing::WithParamInterface<FileKind> {
public:
    using Session::choose;
    using Session::dialogs;
    using Session::start;
    using Session::type;
    using Session::w;
    QTemporaryDir dir;
    QString oldCurrent;

    void SetUp() override
    {
        Session::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The program folder is a copy: the Sellmeier list is written there.
        const QString program = dir.filePath("program");
        QDir().mkpath(program);
        for (const QString& f : QDir(QString(ORVALIS_DATA)).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(QString(ORVALIS_DATA) + "/" + f, program + "/" + f));
        app::startupEnvironment().programFolder = program;
        // The settings file lands in the current folder.
        oldCurrent = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    void TearDown() override
    {
        QDir::setCurrent(oldCurrent);
        Session::TearDown();
    }

    QString file(const QString& name) const { return dir.filePath(name); }
    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }
    static bool copy(const QString& from, const QString& to)
    {
        QFile::remove(to);
        return QFile::copy(from, to);
    }
    void newPlot()
    {
        w->SetupState = 1;
        w->cmdNewPlot->click();
        for (const auto& m : dialogs->messages())
            ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
        ASSERT_TRUE(w->RunCompleted);
    }

    // What a user sees and what the next run starts from: the pictures, every control, and the
    // results the run left.
    QByteArray state() const
    {
        QCryptographicHash h(QCryptographicHash::Sha1);
        auto picture = [&](const QImage& img) {
            h.addData(QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
        };
        // The run prints its own duration in red under the graph's right end: a second run
        // takes another time, which is no change of state.
        QImage graph = w->canvas().image().copy();
        {
            using platform::Canvas;
            const int x0 = Canvas::toPixel(0.92 * w->GraphWidth), y0 = Canvas::toPixel(w->GraphHeight + 600);
            QPainter p(&graph);
            p.fillRect(QRect(QPoint(x0, y0),
                             QPoint(Canvas::toPixel(w->GraphWidth + 500), Canvas::toPixel(w->GraphHeight + 750))),
                       Qt::black);
        }
        picture(graph);
        if (w->picSky) picture(w->picSky->canvas().image());
        QByteArray t;
        for (const QLineEdit* e : w->findChildren<QLineEdit*>())
            t += e->objectName().toUtf8() + '=' + e->text().toUtf8() + ';';
        for (const QComboBox* c : w->findChildren<QComboBox*>())
            t += c->objectName().toUtf8() + '=' + c->currentText().toUtf8() + QByteArray::number(c->count()) + ';';
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
            t += b->objectName().toUtf8() + (b->isChecked() ? '1' : '0') + (b->isEnabled() ? '1' : '0');
        for (const QAction* a : w->findChildren<QAction*>()) t += (a->isChecked() ? '1' : '0');
        t += QByteArray::number(w->SetupState) + ',' + QByteArray::number(w->GraphType) + ',' +
             QByteArray::number(w->GraphSubType) + ',' + QByteArray::number(w->PlotType) + ',' +
             QByteArray::number(w->CalcType) + ',' + QByteArray::number(w->NumWavelengths) + ',' +
             QByteArray::number(w->LoadingFile) + ',' + QByteArray::number(w->LockDepth);
        for (const auto* v : {&w->Curve1, &w->Curve2, &w->Curve3})
            h.addData(QByteArrayView(reinterpret_cast<const char*>(v->data()), qsizetype(v->size() * sizeof(double))));
        h.addData(t);
        return h.result();
    }
};

// A text report holds the moment it was written; the rest must not depend on it.
QByteArray withoutClock(QByteArray b)
{
    QList<QByteArray> lines = b.split('\n');
    lines.removeIf([](const QByteArray& l) { return l.startsWith("Date & Time: "); });
    return lines.join('\n');
}

void isReport(const QByteArray& b)
{
    EXPECT_TRUE(b.startsWith("Orvalis v4.6.21\r\n"));
    EXPECT_TRUE(b.endsWith("\r\n"));
    EXPECT_EQ(b.count("Date & Time: "), 1);
}

bool saveText(FileKinds& f, const QString& path)
{
    f.dialogs->fileAnswers.push_back(path);
    files::mnuSaveText_Click(*f.w);
    return QFile::exists(path);
}

void sizeSweep(FileKinds& f)
{
    f.start();
    FileKinds::choose(f.w->cboGraph, "Intensity v. radius");
    FileKinds::type(f.w->txtXmin, "1");
    FileKinds::type(f.w->txtXmax, "3");
    f.w->cboStep->setCurrentText("0.1");
    f.newPlot();
}

void angleMap(FileKinds& f)
{
    f.start();
    FileKinds::choose(f.w->cboGraph, "Map: angle v. radius");
    FileKinds::type(f.w->txtF9_min, "10");
    FileKinds::type(f.w->txtF9_max, "20");
    FileKinds::type(f.w->txtF9_step, "2");
    FileKinds::type(f.w->txtXmin, "130");
    FileKinds::type(f.w->txtXmax, "140");
    f.w->cboStep->setCurrentText("0.5");
    f.newPlot();
}

void threeWavelengths(FileKinds& f)
{
    f.start();
    FileKinds::type(f.w->cboWave->lineEdit(), "3");
    FileKinds::type(f.w->txtXmin, "130");
    FileKinds::type(f.w->txtXmax, "145");
    f.newPlot();
    ASSERT_EQ(f.w->NumWavelengths, 3);
}

void impulseWindow(FileKinds& f)
{
    f.start();
    FileKinds::choose(f.w->cboGraph, "Impulse response");
    timedomain::dlogImpulse* d = f.w->dlogImpulse;
    d->txtWavelength->setText("0.65");
    FileKinds::choose(d->cboFFT, "256");
    d->OKButton->click();
    FileKinds::type(f.w->txtRefractMedium, "1");
    FileKinds::type(f.w->txtRadius, "5");
    FileKinds::type(f.w->txtXmin, "88");
    FileKinds::type(f.w->txtXmax, "92");
    FileKinds::type(f.w->txtF9_step, "100");
    if (f.w->cboStep->isEditable()) f.w->cboStep->setEditText("1");
    f.w->cmdNewPlot->click();
    ASSERT_EQ(f.w->ImpulseReady, 1);
    float x = float(f.w->GraphLeft + 500), y = float(f.w->GraphTop + (f.w->GraphBottom - f.w->GraphTop) / 2);
    graph::Form_MouseDown(*f.w, 1, 0, x, y);
    ASSERT_EQ(graph::ImpulsePlot(*f.w)->state.ReadoutReady, 1);
}

void skyPicture(FileKinds& f)
{
    f.start();
    FileKinds::type(f.w->txtRadius, "50");
    FileKinds::type(f.w->cboWave->lineEdit(), "3");
    FileKinds::type(f.w->txtXmin, "130");
    FileKinds::type(f.w->txtXmax, "145");
    f.w->cboStep->setCurrentText("0.5");
    f.newPlot();
    ASSERT_TRUE(f.w->cmdSimulation->isEnabled());
    f.w->cmdSimulation->click();
    ASSERT_TRUE(simulation::SimPlot2(*f.w));
}

const char* const kBatch =
    "Orvalis 4200 batch file\r\nMie\r\nRadius, 2\r\nWavelength, 0.5\r\nrun\r\n"
    "Loop1, Radius, 1, 2, 1\r\nrun\r\nStop\r\n";

void batchScript(FileKinds& f)
{
    f.start();
    QFile in(f.file("in.min"));
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write(kBatch);
}

// The material typed into the Sellmeier dialog: a borosilicate crown glass.
void sellmeierMaterial(FileKinds& f)
{
    f.start();
    auto* d = f.w->dlogRI_Formula;
    const char* const numbers[] = {"1.03961212",   "0.231792344", "1.01046945", "0.00600069867",
                                   "0.0200179144", "103.560653",  "0.3",        "2.5"};
    QLineEdit* boxes[] = {d->txtB1, d->txtB2, d->txtB3, d->txtC1, d->txtC2, d->txtC3, d->txtLambdaMin, d->txtLambdaMax};
    for (int i = 0; i < 8; ++i) boxes[i]->setText(numbers[i]);
}

bool addSellmeier(FileKinds& f, const QString& path)
{
    auto* d = f.w->dlogRI_Formula;
    d->cboMaterial->setEditText("Test crown");
    materials::dlogRI_Formula_cmdSave_Click(*f.w);
    return FileKinds::copy(app::programFolder() + "/Dispersion.rxi", path);
}

// Choosing the material fills the dialog's boxes from the list file.
void readSellmeier(FileKinds& f, const QString&)
{
    auto* d = f.w->dlogRI_Formula;
    for (QLineEdit* b : {d->txtB1, d->txtB2, d->txtB3, d->txtC1, d->txtC2, d->txtC3, d->txtLambdaMin, d->txtLambdaMax})
        b->setText("9");
    const int i = d->cboMaterial->findText("Test crown");
    ASSERT_GE(i, 0);
    d->cboMaterial->setCurrentIndex(i);
    materials::dlogRI_Formula_cboMaterial_Click(*f.w);
    EXPECT_EQ(d->txtB2->text(), "0.231792344");
    EXPECT_EQ(d->txtC3->text(), "103.560653");
}

// The material read back is added under a second name and removed again: removing reads the
// whole list and writes it without that entry.
bool addAndRemoveSellmeier(FileKinds& f, const QString& path)
{
    auto* d = f.w->dlogRI_Formula;
    d->cboMaterial->setEditText("Scratch");
    materials::dlogRI_Formula_cmdSave_Click(*f.w);
    const int i = d->cboMaterial->findText("Scratch");
    if (i < 0) return false;
    d->cboMaterial->setCurrentIndex(i);
    materials::dlogRI_Formula_cmdRemove_Click(*f.w);
    if (d->cboMaterial->findText("Scratch") >= 0) return false;
    return FileKinds::copy(app::programFolder() + "/Dispersion.rxi", path);
}

bool saveSettings(FileKinds& f, const QString& path)
{
    app::iniFileUpdate(*f.w);
    return FileKinds::copy("Orvalis.ini", path);
}

const FileKind kKinds[] = {
    {"TextReportOfTheAngleGraph", ".txt", [](FileKinds& f) { f.start(), f.newPlot(); }, saveText, {}, {}, isReport},
    {"TextReportOfASizeSweep",
     ".txt",
     sizeSweep,
     saveText,
     {},
     {},
     [](const QByteArray& b) {
         isReport(b);
         // 1 to 3 um in steps of 0.1: 21 rows after the column heads.
         EXPECT_TRUE(b.contains("\r\n3\t")) << b.right(200).toStdString();
     }},
    {"TextReportOfAnAngleMap", ".txt", angleMap, saveText, {}, {}, isReport},
    {"TextReportOfThreeWavelengths", ".txt", threeWavelengths, saveText, {}, {}, isReport},
    {"ImpulsePlotReport",
     ".txt",
     impulseWindow,
     [](FileKinds& f, const QString& path) {
         f.dialogs->fileAnswers.push_back(path);
         exporter::Save_ImpulsePlot1(*f.w);
         return QFile::exists(path);
     },
     {},
     {},
     [](const QByteArray& b) {
         EXPECT_TRUE(b.startsWith("Orvalis Impulse response\r\n"));
         EXPECT_TRUE(b.contains("\r\nN-point FFT: 256\r\n"));
     }},
    // The line of scatterers writes its report as it runs, from the curves of the angle graph
    // before it: the second run starts from what the first left.
    {"VolumeReport",
     ".txt",
     [](FileKinds& f) {
         f.start();
         f.newPlot();
         f.w->GraphType = selection::FamilyVolPosition;
     },
     [](FileKinds& f, const QString& path) {
         f.dialogs->fileAnswers.push_back(path);
         run::Overplot(*f.w);
         return QFile::exists(path);
     },
     {},
     {},
     [](const QByteArray& b) { EXPECT_TRUE(b.startsWith("Orvalis Volume\r\n")); },
     true},
    {"BatchOutput",
     ".mut",
     batchScript,
     [](FileKinds& f, const QString& path) {
         f.dialogs->fileAnswers = {f.file("in.min"), path};
         files::mnuBatchFile_Click(*f.w);
         return QFile::exists(path);
     },
     {},
     {},
     [](const QByteArray& b) {
         // One report per calculation: the single run and the two of the loop.
         EXPECT_EQ(b.count("Orvalis v4.6.21\r\n"), 3);
         EXPECT_EQ(b.count("Date & Time: "), 3);
     },
     true},
    {"SkyPicture",
     ".bmp",
     skyPicture,
     [](FileKinds& f, const QString& path) {
         f.dialogs->fileAnswers.push_back(path);
         simulation::mnuSavePicture_Click(*f.w);
         return QFile::exists(path);
     },
     {},
     {},
     [](const QByteArray& b) {
         ASSERT_GT(b.size(), 54);
         EXPECT_TRUE(b.startsWith("BM"));
         // The file's own length field (bytes 2 to 5, little-endian) is its length.
         const auto u = [&](int i) { return quint32(quint8(b[i])); };
         EXPECT_EQ(u(2) | u(3) << 8 | u(4) << 16 | u(5) << 24, quint32(b.size()));
     }},
    {"SellmeierList", ".rxi", sellmeierMaterial, addSellmeier, readSellmeier, addAndRemoveSellmeier,
     [](const QByteArray& b) {
         EXPECT_TRUE(b.startsWith("Orvalis: Coefficients for Sellmeier equation\r\n"));
         EXPECT_TRUE(b.contains("\r\nTest crown\r\n 1.03961212 \r\n"));
     }},
    // "Restore" reads the installed copy and writes it as the list: what it writes is that copy.
    {"SellmeierListRestored",
     ".rxi",
     [](FileKinds& f) { f.start(); },
     [](FileKinds& f, const QString& path) {
         materials::dlogRI_Formula_cmdRestore_Click(*f.w);
         return FileKinds::copy(app::programFolder() + "/Dispersion.rxi", path);
     },
     {},
     {},
     [](const QByteArray& b) {
         EXPECT_EQ(b.toStdString(), FileKinds::bytes(QString(ORVALIS_DATA) + "/DispersionBackup.rxi").toStdString());
     },
     true},
    {"SettingsFile",
     ".ini",
     [](FileKinds& f) { f.start(); },
     saveSettings,
     {},
     {},
     [](const QByteArray& b) {
         // The calibration flag is empty: four lines, the fourth empty.
         EXPECT_EQ(b, QByteArray("Orvalis configuration\r\n4000\r\nMachine-generated file: please do NOT edit this "
                                 "file\r\n\r\n"));
     }},
};

TEST_P(FileKinds, TwoWritesAreTheSame)
{
    const FileKind& k = GetParam();
    k.prepare(*this);
    if (HasFatalFailure()) return;
    dialogs->calls.clear();
    const QString first = file(QString("first") + k.extension), second = file(QString("second") + k.extension);
    const QByteArray before = state();
    ASSERT_TRUE(k.write(*this, first));
    const QByteArray afterFirst = state();
    if (k.readBack) {
        k.readBack(*this, first);
    } else if (!k.changesWindow) {
        EXPECT_EQ(afterFirst, before) << "writing the file changed the window";
    }
    ASSERT_TRUE((k.writeAgain ? k.writeAgain : k.write)(*this, second));
    if (k.changesWindow) {
        EXPECT_EQ(state(), afterFirst) << "the second run left another state";
    }
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    const QByteArray a = bytes(first), b = bytes(second);
    ASSERT_FALSE(a.isEmpty());
    EXPECT_EQ(withoutClock(a).toStdString(), withoutClock(b).toStdString());
    if (k.check) k.check(a);
}

void PrintTo(const FileKind& k, std::ostream* os) { *os << k.name; }

INSTANTIATE_TEST_SUITE_P(Kinds, FileKinds, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<FileKind>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace e2e
