/*
 * Drives run::TypeCalc on the window fixture, which turns the text of the method box into
 * CalcType. Three diffraction texts share code 4 and differ only in DiffractionMode, 0 to 2; the
 * other methods must leave that field alone. Texts that match no entry exactly give MethodUnknown,
 * one error message and a red box.
 */
#include <QComboBox>

#include "Fixture.h"
#include "app/Widgets.h"
#include "platform/Colour.h"
#include "run/Run.h"

namespace {

using runtest::WindowTest;

struct CodeCase {
    const char* text;
    int code;
    int variant;  // -1: the variant must stay as it was
};

class TypeCalcTest : public WindowTest {};

TEST_F(TypeCalcTest, ExactTextsGiveTheirCodes)
{
    const CodeCase cases[] = {
        {"Mie", 1, -1},
        {"Debye", 2, -1},
        {"Rayleigh", 3, -1},
        {"Diffraction", 4, 0},
        {"Diffraction new", 4, 1},
        {"Resonant waves", 4, 2},
        {"Airy", 5, -1},
        {"Descartes", 6, -1},
        {"Young", 7, -1},
        {"Young mod", 8, -1},
        {"Huygens", 9, -1},
        {"Aperture", 10, -1},
        {"Surface wave", 11, -1},
        {"van de Hulst", 12, -1},
        {"Coated sphere", 13, -1},
        {"Young + Airy", 14, -1},
        {"Burgeroid", 15, -1},
        {"Heiligenschein", 16, -1},
        {"Inhomogeneous sphere", 17, -1},
        {"Multiple scattering", 18, -1},
    };
    for (const CodeCase& c : cases) {
        // 7 lies outside the variants 0 to 2, so a method that wrote the field by mistake would
        // show.
        w().DiffractionMode = 7;
        runtest::setCombo(w().cboType, c.text);
        run::TypeCalc(w());
        EXPECT_EQ(w().CalcType, c.code) << c.text;
        EXPECT_EQ(w().DiffractionMode, c.variant < 0 ? 7 : c.variant) << c.text;
    }
    // The calls are not cleared inside the loop, so a message from any row would still be here.
    EXPECT_TRUE(dialogs->messages().empty());
}

TEST_F(TypeCalcTest, UnknownTextIsRefusedOnceAndTheRedGoesWithTheNextValidText)
{
    for (const char* bad : {"mie", " Mie", "Mie ", ""}) {
        // Cleared for each text, so that a size of 1 below means one message per refusal.
        dialogs->calls.clear();
        runtest::setCombo(w().cboType, bad);
        run::TypeCalc(w());
        EXPECT_EQ(w().CalcType, run::MethodUnknown) << '"' << bad << '"';
        EXPECT_EQ(app::BackColorOf(w().cboType), platform::RGB(255, 0, 0));
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->lastMessage()->prompt, "Unknown calculation method");
        EXPECT_EQ(dialogs->lastMessage()->title, "Error");
    }
    // Sets the variant to 1 first, so the check after "Mie" can tell a kept value from a reset
    // one.
    runtest::setCombo(w().cboType, "Diffraction new");
    run::TypeCalc(w());
    runtest::setCombo(w().cboType, "Mie");
    run::TypeCalc(w());
    EXPECT_EQ(w().CalcType, run::MethodMie);
    EXPECT_EQ(w().DiffractionMode, 1);  // kept from the last diffraction text
    EXPECT_EQ(app::BackColorOf(w().cboType), platform::RGB(255, 255, 255));
}

}  // namespace
