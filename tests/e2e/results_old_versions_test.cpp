// Results files of the versions before 4.6.16: the fixtures follow the layout of those versions
// (curves in place of amplitudes, a size item for every family, no display flags for the size
// sweeps) and read into the state their layout describes. Older layouts are refused with one
// message.

#include "results_fixture.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/Widgets.h"
#include "selection/GraphFamily.h"

namespace e2e {
namespace {

class OldVersions : public ResultsFileSession {
protected:
    void SetUp() override
    {
        ResultsFileSession::SetUp();
        start();
    }
    static QString fixture(const char* name) { return QString(ORVALIS_FIXTURES) + "/" + name; }
    // Reads a fixture; true when it was read without a message.
    bool readFixture(const char* name)
    {
        platform::ScopedDialogs d;
        const bool ok = files::ReadResultsFrom(*w, fixture(name));
        EXPECT_EQ(d->count(platform::ScriptedDialogs::Kind::MsgBox), ok ? 0 : 1)
            << (d->lastMessage() ? d->lastMessage()->prompt.toStdString() : "");
        last = d->lastMessage() ? d->lastMessage()->prompt : QString();
        return ok;
    }
    QString last;
};

// An angle graph of 4.6.15: three curves an angle, which fill both curve sets.
TEST_F(OldVersions, AngleGraphOf4615HoldsItsCurves)
{
    ASSERT_TRUE(readFixture("v4615_angle.orv"));
    EXPECT_EQ(files::FileVersion(), 4615);
    EXPECT_EQ(w->cboGraph->currentText(), "Intensity v. scattering angle");
    EXPECT_EQ(w->CalcFirst, 1);
    EXPECT_EQ(w->CalcLast, 3);
    const double curves[3][3] = {{100, 50, 75}, {80, 40, 60}, {10, 20, 15}};
    for (int j = 1; j <= 3; ++j) {
        const std::size_t k = std::size_t(j);
        EXPECT_EQ(w->Curve1[k], curves[j - 1][0]);
        EXPECT_EQ(w->Curve2[k], curves[j - 1][1]);
        EXPECT_EQ(w->Curve3[k], curves[j - 1][2]);
        EXPECT_EQ(w->Curve4[k], curves[j - 1][0]);
        EXPECT_EQ(w->Curve5[k], curves[j - 1][1]);
        EXPECT_EQ(w->Curve6[k], curves[j - 1][2]);
    }
    EXPECT_EQ(w->txtRadius->text(), "10");
    EXPECT_EQ(w->txtXmax->text(), "2");
    EXPECT_EQ(w->SetupState, 0);
}

// A sweep over the radius of 4.6.15: no display flags, three curves a point in both sets.
TEST_F(OldVersions, SizeSweepOf4615HasNoDisplayFlags)
{
    ASSERT_TRUE(readFixture("v4615_sweep.orv"));
    EXPECT_EQ(w->cboGraph->currentText(), "Intensity v. radius");
    EXPECT_EQ(w->XFirst, 1);
    EXPECT_EQ(w->XLast, 11);
    EXPECT_EQ(w->txtAngle->text(), "178");
    for (int j = 1; j <= 11; ++j) {
        const std::size_t k = std::size_t(j);
        EXPECT_EQ(w->Curve1[k], 3.0 + j);
        EXPECT_EQ(w->Curve2[k], 3.0 - j);
        EXPECT_EQ(w->Curve4[k], 3.0 + j);
        EXPECT_EQ(w->Curve6[k], 3.0);
    }
}

// A map over the radius of 4.6.15 holds a size keyword and the radius where newer files hold the
// angle box; its grid follows as before.
TEST_F(OldVersions, MapOf4615HoldsTheSizeItem)
{
    ASSERT_TRUE(readFixture("v4615_map.orv"));
    EXPECT_EQ(w->cboGraph->currentText(), "Map: angle v. radius");
    EXPECT_EQ(w->txtRadius->text(), "10");
    EXPECT_EQ(w->txtF9_min->text(), "10");
    EXPECT_EQ(w->txtF9_max->text(), "11");
    ASSERT_EQ(w->MapPerp.cols, 2);
    EXPECT_FLOAT_EQ(w->MapPerp(0, 0), 334.7779f);
    EXPECT_FLOAT_EQ(w->MapPar(2, 0), 8.93659f);
    EXPECT_FLOAT_EQ(w->MapPerp(0, 1), 916.8161f);
    EXPECT_FLOAT_EQ(w->MapColumnInfo(1, 3), 481.778076171875f);
}

// The layouts before 4.4.00 lack the model blocks of today: one message, nothing read.
TEST_F(OldVersions, LayoutsBefore4400AreRefusedWithOneMessage)
{
    const QString before = w->cboGraph->currentText();
    EXPECT_FALSE(readFixture("v4302_angle.orv"));
    EXPECT_TRUE(last.contains("versions before 4.4.00")) << last.toStdString();
    EXPECT_EQ(w->cboGraph->currentText(), before);
}

}  // namespace
}  // namespace e2e
