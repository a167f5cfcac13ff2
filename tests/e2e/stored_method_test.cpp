// A method that no list offers comes back from its results file in a window as a user starts
// it: the heiligenschein file reads, its method stands in the method list and its graph is
// drawn. A method of a mode that is off still stops the reading, with its line named.
#include "results_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

#include "particles/Dialogs.h"
#include "run/Codes.h"
#include "selection/Selection.h"

namespace {

class StoredMethod : public e2e::ResultsFileSession {
protected:
    // A heiligenschein run saved to `file`: the method set as a stored text sets it (there is
    // no other way to it), with its distance off the default.
    void saveHeiligenschein(const QString& file)
    {
        start();
        w->LoadingFile = 1;
        selection::SetMethodText(*w, "Heiligenschein");
        w->LoadingFile = 0;
        ASSERT_EQ(w->CalcType, run::MethodHeiligenschein);
        w->dlogHeiligenschein->txtDistance->setText("0.75");
        newPlot();
        platform::ScopedDialogs d;
        save(d, file);
        ASSERT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 0)
            << (d->lastMessage() ? d->lastMessage()->prompt.toStdString() : "");
    }
};

TEST_F(StoredMethod, AHeiligenscheinFileReadsInAFreshWindow)
{
    const QString file = path("heiligenschein.orv");
    saveHeiligenschein(file);
    const std::vector<double> curve = w->Curve1;
    const int first = w->XFirst, last = w->XLast;
    ASSERT_LT(first, last);

    restart();
    ASSERT_LT(w->cboType->findText("Heiligenschein"), 0) << "no list of a fresh window offers it";
    platform::ScopedDialogs d;
    read(d, file);
    EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 0)
        << (d->lastMessage() ? d->lastMessage()->prompt.toStdString() : "");
    EXPECT_EQ(w->cboType->currentText(), "Heiligenschein");
    EXPECT_EQ(w->CalcType, run::MethodHeiligenschein);
    EXPECT_EQ(w->dlogHeiligenschein->txtDistance->text(), "0.75");
    EXPECT_EQ(w->SetupState, 0);
    // The curve comes back as the file wrote it, to its printed digits.
    ASSERT_GE(int(w->Curve1.size()), last + 1);
    double sum = 0;
    for (int j = first; j <= last; ++j) {
        const double a = curve[std::size_t(j)], b = w->Curve1[std::size_t(j)];
        EXPECT_NEAR(b, a, 1e-5 * std::fabs(a) + 1e-300) << j;
        sum += b;
    }
    EXPECT_GT(sum, 0) << "a graph is drawn";

    // Read again into the same window: the method's entry is not doubled.
    read(d, file);
    EXPECT_EQ(w->cboType->findText("Heiligenschein"), w->cboType->findText("Heiligenschein", Qt::MatchExactly));
    int entries = 0;
    for (int i = 0; i < w->cboType->count(); ++i) entries += w->cboType->itemText(i) == "Heiligenschein";
    EXPECT_EQ(entries, 1);
}

TEST_F(StoredMethod, AMethodOfTheSpecialModeStillStopsTheReading)
{
    const QString file = path("heiligenschein.orv");
    saveHeiligenschein(file);
    QByteArray text = e2e::bytesOf(file);
    // "Huygens" is offered only in the special mode, which a fresh window has off.
    const int at = text.indexOf("Heiligenschein");
    ASSERT_GE(at, 0);
    const int line = text.left(at).count('\n') + 1;
    text.replace(at, int(strlen("Heiligenschein")), "Huygens");
    const QString other = path("huygens.orv");
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();

    restart();
    platform::ScopedDialogs d;
    read(d, other);
    ASSERT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), 1);
    EXPECT_TRUE(d->lastMessage()->prompt.contains(QString("line %1").arg(line)))
        << d->lastMessage()->prompt.toStdString();
    EXPECT_TRUE(d->lastMessage()->prompt.contains("unknown method \"Huygens\""))
        << d->lastMessage()->prompt.toStdString();
    EXPECT_EQ(w->cboType->currentText(), "Mie");
}

}  // namespace
