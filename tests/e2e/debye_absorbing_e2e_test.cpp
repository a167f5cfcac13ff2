// The Debye method for a strongly absorbing drop as a user runs it: the term p = 0 of a sphere
// whose |Im(m x)| lies just below 300 draws the external reflection, which for so much
// absorption is the whole Mie result.
#include <QComboBox>
#include <QPushButton>

#include <cmath>

#include "fixture.h"

namespace {

using e2e::Session;

class DebyeAbsorbingSession : public Session {
protected:
    // "Fixed" index 1.5 + 2i in air at 0.65 um, radius 15.466 um (x = 149.5, x Im m = 299).
    void absorbingDrop(const QString& method)
    {
        w->mnuRI_Fixed1->trigger();
        type(w->txtRefractReal, "1.5");
        type(w->txtRefractImag, "2");
        type(w->txtRefractMedium, "1");
        type(w->txtLambda, "0.65");
        type(w->txtRadius, "15.466");
        choose(w->cboType, method);
    }
    void press()
    {
        dialogs->calls.clear();
        w->cmdNewPlot->click();
    }
};

// The terms p >= 1 cross the sphere, which damps them by e^(-2 x Im m) = e^-598: Debye p = 0
// gives the Mie efficiencies (Qext 2.0911, Qback 0.03300) and the Mie curve.
TEST_F(DebyeAbsorbingSession, ExternalReflectionOfAStronglyAbsorbingDropIsTheMieResult)
{
    start();
    absorbingDrop("Mie");
    press();
    ASSERT_TRUE(dialogs->messages().empty()) << dialogs->lastMessage()->prompt.toStdString();
    const double qext = w->QextResult, qback = w->QbackResult;
    const std::vector<double> mie = w->Curve1;
    EXPECT_NEAR(qext, 2.0911, 1e-4);
    EXPECT_NEAR(qback, 0.03300, 1e-5);

    choose(w->cboType, "Debye");
    w->cboRays->setEditText("0");
    press();
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    EXPECT_EQ(w->ErrorFlag, 0);
    EXPECT_NEAR(w->QextResult, qext, 1e-9 * qext);
    EXPECT_NEAR(w->QbackResult, qback, 1e-9 * qback);
    ASSERT_EQ(w->Curve1.size(), mie.size());
    double peak = 0;
    for (int j = w->XFirst; j <= w->XLast; ++j) peak = std::max(peak, std::abs(mie[std::size_t(j)]));
    ASSERT_GT(peak, 0);
    for (int j = w->XFirst; j <= w->XLast; ++j)
        ASSERT_NEAR(w->Curve1[std::size_t(j)], mie[std::size_t(j)], 1e-9 * peak) << j;
    savePicture("debye_p0_absorbing_drop.png");
}

}  // namespace
