// Input validation before a run: the default inputs pass, each group refuses its faulty input
// with its message and red control, and only the first fault is reported.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "app/App.h"
#include "app/CheckInputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "fixture.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"

// Drives app::CheckInputs on a loaded main window with scripted dialogs and checks the flag,
// messages, titles, red controls and limits it leaves behind. The fixture brings the window to a
// state that passes; a test then spoils one or more inputs, clears the recorded dialog calls,
// validates and compares. Most of the coverage sits in one table whose entries are run twice, once
// refused and once corrected, so both sides of a rule are seen. PrintTo stands in QString's own
// namespace, because GoogleTest finds it by argument-dependent lookup and can then show strings in
// failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// Fixture that turns the base window into one whose inputs pass validation, plus helpers to spoil
// single inputs. The helpers read w at the moment they are called, so they also work after reset()
// has run the set-up again.
class CheckInputsTest : public AppWindowTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below use its w and dialogs. Form_Load
        // precedes windowDefaults(), which fills only boxes that are still empty and so must see
        // what loading has put there.
        AppWindowTest::SetUp();
        app::Form_Load(*w);
        windowDefaults();
        // Comes last, so that a message shown during start-up is not counted as one from the
        // validation under test.
        dialogs->calls.clear();
    }
    // Design values of boxes that the window folders give their controls; filled here only where
    // a folder has not set its box yet, so the start-up state is the complete one.
    void windowDefaults()
    {
        // Writes the text only into an empty box; a value that start-up has already set is kept.
        auto fill = [](QLineEdit* e, const char* t) {
            if (e->text().isEmpty()) e->setText(t);
        };
        fill(w->txtXmin, "0");
        fill(w->txtXmax, "180");
        fill(w->txtAngle, "90");
        fill(w->txtRstep, "100");
        fill(w->txtRefractReal, "1.333");
        fill(w->txtRefractImag, "0");
        fill(w->txtF9_fixed, "1.333");
        fill(w->txtF9_min, "10");
        fill(w->txtF9_max, "100");
        fill(w->txtF9_step, "5");
        fill(w->dlogSpectrumBand->txtSpectrumMin, "380");
        fill(w->dlogSpectrumBand->txtSpectrumMax, "700");
        // The two radii are set without asking for an empty box, since cases for the coated sphere
        // build on exactly these numbers: core 5 is less than shell 6, which passes.
        w->dlogCoatedSphere->txtCoreRadius->setText("5");
        w->dlogCoatedSphere->txtShellRadius->setText("6");
        // Water is ticked only when no model of the list is, so that a choice made at start-up is
        // not joined by a second one.
        if (!anySphereModel()) check(w->mnuRI_IAPWS, true);
        // Lee's spectrum covers 380 to 700 nm, which fits the band limits filled in above; cases
        // with ten wavelengths rely on this pair.
        check(w->mnuSpectrumLee, true);
    }
    // Decides whether start-up has already chosen one of the listed models for the sphere's index;
    // windowDefaults() asks it before ticking a model itself.
    bool anySphereModel() const
    {
        for (QAction* a : {w->mnuRI_IAPWS, w->mnuRI_Segelstein, w->mnuRI_KayeLaby, w->mnuRI_Ray, w->mnuRI_Au,
                           w->mnuRI_Ag, w->mnuRI_Cu, w->mnuRI_TiO2, w->mnuRI_File1, w->mnuRI_Formula})
            if (a->isChecked()) return true;
        return false;
    }
    // Sets a menu item's tick from code. setChecked does not emit triggered, so a handler
    // connected to that signal does not run and the test has to set related items itself, for
    // example untick the plane wave before ticking another beam.
    static void check(QAction* a, bool on)
    {
        // Only a checkable action can be checked, so this has to precede setChecked.
        a->setCheckable(true);
        a->setChecked(on);
    }
    // Only this sphere model checked.
    void sphereModel(QAction* a)
    {
        // Each model is cleared explicitly, the fixed index included, so the result does not
        // depend on the items being an exclusive group.
        for (QAction* m : {w->mnuRI_IAPWS, w->mnuRI_Segelstein, w->mnuRI_KayeLaby, w->mnuRI_Ray, w->mnuRI_Au,
                           w->mnuRI_Ag, w->mnuRI_Cu, w->mnuRI_TiO2, w->mnuRI_File1, w->mnuRI_Formula, w->mnuRI_Fixed1})
            check(m, false);
        // A null argument leaves all the listed models unticked.
        if (a) check(a, true);
    }
    // Writes the two graph fields directly and leaves the graph box and the axis boxes as they
    // are. A case that needs other x limits than the start-up 0 to 180 therefore sets them itself.
    void graph(int type, int sub)
    {
        w->GraphType = type;
        w->GraphSubType = sub;
    }
    // Compares the control's background with the red that marks a refused input.
    static bool red(const QWidget* c) { return app::BackColorOf(c) == platform::vbRed; }
    QStringList prompts()
    {
        // Collects the prompts in the order shown; the tests print them when an expectation fails,
        // which tells at once which check spoke up.
        QStringList l;
        for (const auto& m : dialogs->messages()) l << m.prompt;
        return l;
    }
    // Names of the red controls of the main window.
    QString redBoxes() const
    {
        // Gives "name=text" for each red child, found at any depth below the window. It serves
        // only the failure output of the corrected run, where a leftover red box points to the
        // input still refused.
        QStringList l;
        for (QWidget* c : w->findChildren<QWidget*>())
            if (red(c)) l << c->objectName() + "=" + app::TextOf(c);
        return " red: " + l.join(", ");
    }
    // As "New plot" calls it: temporaries holding the values of the two range boxes.
    int run()
    {
        // The limits are local copies, so whatever the validation writes back to them is lost on
        // return. A test that is about the limits calls CheckInputs itself.
        double xMin = platform::Val(w->txtXmin->text()), xMax = platform::Val(w->txtXmax->text());
        double yMin = w->YAxisMin, yMax = w->YAxisMax;
        // Starts at -1, which is neither passed (0) nor refused (1), so a validation that never
        // sets the flag cannot look like either result.
        int flag = -1;
        app::CheckInputs(*w, xMin, xMax, yMin, yMax, flag);
        return flag;
    }
    // Repeats the fixture's tear-down and set-up inside one test, so that each table entry starts
    // from the start-up state and not from what the entry before it left.
    void reset()
    {
        TearDown();
        SetUp();
    }
};

using app::SetText;

// Messages are compared character by character: the line break in them is a lone carriage return,
// without a line feed.
const QString CR = QString(QChar(13));
// This is the micro sign U+00B5. The Greek letter mu, U+03BC, looks the same but would make the
// comparison fail.
const QString Mu = QString(QChar(0x00B5));

// One refused input: how to make it, what the validation then says and marks, and the
// correction that lets the same inputs pass.
struct Case {
    // Label that SCOPED_TRACE adds to a failure; it is the only way to tell which entry of the
    // table failed.
    const char* name;
    // Stored as a function because it has to act after reset(), not while the table is being
    // built.
    std::function<void()> make;
    QString message;
    QString title;
    // Also a function: the control pointers must be read from the window in use at that time, and
    // pointers taken while building the table would belong to the state before reset().
    std::function<std::vector<QWidget*>()> redAfter;  // red after the validation
    // Has to leave inputs that pass every check, not just the one refused. It is empty where the
    // validation has already replaced the bad value itself.
    std::function<void()> correct;
};

}  // namespace

// A passing run must report nothing and must leave PrevGraphType alone. The odd start values make
// this visible: 7 has to survive, while the x limits have to change from -1 to the 0 and 180 of
// the boxes.
TEST_F(CheckInputsTest, StartupDefaultsPass)
{
    w->PrevGraphType = 7;
    double xMin = -1, xMax = -1, yMin = 3, yMax = 4;
    int flag = -1;
    app::CheckInputs(*w, xMin, xMax, yMin, yMax, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(dialogs->messages().empty()) << prompts().join(" | ").toStdString();
    EXPECT_EQ(w->PrevGraphType, 7);
    // The x limits come from the boxes, the "Automatic" y limits keep the caller's values.
    EXPECT_DOUBLE_EQ(xMin, 0);
    EXPECT_DOUBLE_EQ(xMax, 180);
    EXPECT_DOUBLE_EQ(yMin, 3);
    EXPECT_DOUBLE_EQ(yMax, 4);
}

// Runs the table of refusals. Each entry is tried twice on the same window: the faulty inputs must
// give flag 1 with exactly one message, and the corrected ones flag 0. Corrections often sit right
// at the limit, so they also pin down whether the limit itself is allowed.
TEST_F(CheckInputsTest, EachGroupRefusesItsInputAndPassesWhenCorrected)
{
    // For refusals where the table names no red control; the loop then has nothing to test for
    // colour.
    auto none = [] { return std::vector<QWidget*>{}; };
    const std::vector<Case> cases = {
        {"1 size parameter with several wavelengths",
         [&] {
             // Three wavelengths first: the box's handler would switch the size entry back to
             // the radius.
             SetText(w->cboWave, "3");
             // The plain radius entry is unticked before the size parameter is ticked, so that
             // just one kind of size entry is chosen.
             check(w->mnuRadius, false);
             check(w->mnuRadiusX, true);
         },
         "Size parameter x is not compatible with multiple wavelength calculations" + CR +
             "  Please specify Radius or Diameter",
         "Error", [&] { return std::vector<QWidget*>{w->txtRadius}; }, [&] { SetText(w->cboWave, "1"); }},
        {"2 logarithmic x axis from a negative minimum",
         [&] {
             // Any x limit at or below 0 has no logarithm; the correction 0.0001 shows that a
             // small positive minimum is enough.
             w->optXLog->setChecked(true);
             w->txtXmin->setText("-1");
         },
         "The minimum of the x axis must be above 0 on a logarithmic plot", "Input error",
         [&] { return std::vector<QWidget*>{w->txtXmin}; }, [&] { w->txtXmin->setText("0.0001"); }},
        {"3 coated sphere with equal radii",
         [&] {
             // Method 13 takes its radii from the coated sphere dialog. Core 5 against shell 5 is
             // refused because the core must be strictly smaller; shell 6 passes.
             w->CalcType = 13;
             w->dlogCoatedSphere->txtShellRadius->setText("5");
             w->dlogCoatedSphere->txtCoreRadius->setText("5");
         },
         "The radius of the core must be less than the radius of the overall particle", "Input error",
         [&] { return std::vector<QWidget*>{w->dlogCoatedSphere->txtCoreRadius}; },
         [&] { w->dlogCoatedSphere->txtShellRadius->setText("6"); }},
        {"3 coated sphere, fixed core, scan from the core radius",
         [&] {
             // With the core held fixed, the x axis scans the overall radius, so its minimum must
             // exceed the core radius of 5 from the dialog. A start at 5 is refused, 5.5 passes.
             w->CalcType = 13;
             graph(11, 1);
             w->dlogCoatedSphere->optFixedCore->setChecked(true);
             w->txtXmin->setText("5");
             w->txtXmax->setText("20");
             SetText(w->cboStep, "1");
         },
         "The minimum radius must be greater than the core radius of 5 " + Mu + "m", "Input error",
         [&] { return std::vector<QWidget*>{w->txtXmin}; }, [&] { w->txtXmin->setText("5.5"); }},
        {"4 inhomogeneous sphere graph type",
         [&] {
             // The method is kept and only the graph type is corrected, to type 1, which shows
             // that it is the combination that is refused.
             w->CalcType = 17;
             graph(12, 1);
         },
         "Inhomogeneous sphere calculations are not available for graph type " + CR + "Intensity v. scattering angle",
         "Error", none, [&] { graph(1, 1); }},
        {"5 efficiency graph over a gamma distribution",
         [&] {
             // The limits 1 to 10 replace the start-up minimum of 0, so that the distribution is
             // the only fault left to find.
             graph(14, 1);
             w->txtXmin->setText("1");
             w->txtXmax->setText("10");
             w->optDisp->setChecked(true);
             SetText(w->cboDistrib, "Gamma");
         },
         "Only Normal or Log-normal distributions are permissible for this graph type", "Error",
         [&] { return std::vector<QWidget*>{w->cboDistrib}; }, [&] { SetText(w->cboDistrib, "Log-normal"); }},
        {"7 Gaussian beam with the diffraction method",
         [&] {
             // Method 4 itself is valid and stays set; the correction changes only the beam.
             w->CalcType = 4;
             check(w->mnuPlaneWave, false);
             check(w->mnuGaussian, true);
         },
         "Gaussian beam calculations are available only for Mie, Debye, Descartes, Young and Young mod calculation "
         "methods",
         "Error: Gaussian beam", none,
         // The refusal leaves the beam chosen: the user chooses the plane wave.
         [&] {
             // Tested here, before the beam is changed, because this is the one moment between the
             // refusal and the second run. It would fail if the validation started to switch the
             // beam on its own.
             EXPECT_TRUE(w->mnuGaussian->isChecked());
             check(w->mnuGaussian, false);
             check(w->mnuPlaneWave, true);
         }},
        {"7 top hat beam with Mie",
         [&] {
             // The method is left at its start-up value, so the beam is the only change. Unlike
             // the Gaussian beam, the top hat is not available for Mie.
             check(w->mnuPlaneWave, false);
             check(w->mnuTopHat, true);
         },
         "Top hat beam calculations are available only for Descartes, Young and Young mod calculation methods",
         "Error: Top hat beam", none,
         [&] {
             EXPECT_TRUE(w->mnuTopHat->isChecked());
             check(w->mnuTopHat, false);
             check(w->mnuPlaneWave, true);
         }},
        {"8 negative imaginary index", [&] { w->txtRefractImag->setText("-0.001"); },
         "Imaginary value of RI must NOT be negative", "Input error",
         [&] { return std::vector<QWidget*>{w->txtRefractImag}; }, [] {}},
        {"9 unknown method", [&] { w->CalcType = 0; }, "Unknown calculation method", "Error",
         [&] { return std::vector<QWidget*>{w->cboType}; }, [&] { w->CalcType = 1; }},
        {"10 scattered power with half a logarithmic step",
         [&] {
             // With logarithmic steps, the step box holds a number of steps and not a step size.
             // That is why 0.5 is refused here while 20 passes.
             graph(18, 1);
             w->txtXmin->setText("1");
             w->txtXmax->setText("10");
             check(w->mnuXStepLog, true);
             SetText(w->cboStep, "0.5");
         },
         "The number of steps of the x axis (\"No. of steps\") must be a whole number, 1 or more", "Input error",
         [&] { return std::vector<QWidget*>{w->cboStep}; }, [&] { SetText(w->cboStep, "20"); }},
        {"11 map with an empty scan range",
         [&] {
             // The minimum must be strictly less than the maximum: 5 to 5 is refused with both
             // boxes red, 5 to 10 passes.
             graph(27, 1);
             w->txtF9_min->setText("5");
             w->txtF9_max->setText("5");
         },
         "Minimum value must be less than maximum value", "Input error",
         [&] {
             return std::vector<QWidget*>{w->txtF9_min, w->txtF9_max};
         },
         [&] { w->txtF9_max->setText("10"); }},
        {"11 impulse response beyond the pulse's limit",
         [&] {
             // The limit counts as rounded to two decimals, just as the message shows it: 12.345
             // becomes 12.35. So 12.36 is refused, while 12.35 passes although it is greater than
             // the stored 12.345.
             graph(19, 1);
             w->ImpulseFactor = 12.345f;
             w->SetupState = 1;
             w->txtF9_min->setText("-5");
             w->txtF9_max->setText("12.36");
         },
         "Value must not be greater than 12.35 fs", "Input error", [&] { return std::vector<QWidget*>{w->txtF9_max}; },
         [&] { w->txtF9_max->setText("12.35"); }},
        {"12 normal distribution with 7 samples", [&] { SetText(w->cboN, "7"); },
         "For Normal and Log-normal distributions, the only permitted values of N are 5, 10, 20 and 50", "Error",
         [&] { return std::vector<QWidget*>{w->cboN}; }, [&] { SetText(w->cboN, "5.0"); }},
        {"12 normal distribution without deviation", [&] { SetText(w->cboSD, "0"); },
         "For Normal and Log-normal distributions, the Standard Deviation must be positive", "Error",
         [&] { return std::vector<QWidget*>{w->cboSD}; }, [&] { SetText(w->cboSD, "5"); }},
        {"14 polar plot of part of the angles",
         [&] {
             // One degree short is enough for the refusal: 0 to 179 does not cover the full range.
             check(w->mnuPolarPlot, true);
             w->txtXmax->setText("179");
         },
         "Polar plots are available only when scattering angles" + CR + "cover entire range from 0 to 180 degrees",
         "Option not available", none,
         [&] {
             w->txtXmax->setText("180");
             // Ticked again so that the second run really judges a polar plot, whatever the
             // refusal did to the menu item.
             check(w->mnuPolarPlot, true);
         }},
        {"15 cubic interpolation of 7 wavelengths",
         [&] {
             // Seven is the largest refused count, as more than 7 are needed; the correction takes
             // 10, and 1 would be allowed too.
             check(w->mnuInterpolate, true);
             SetText(w->cboWave, "7");
         },
         "Cubic interpolation is implemented only for 1 wavelength or for more than 7 wavelengths", "Error", none,
         [&] {
             SetText(w->cboWave, "10");
             check(w->mnuInterpolate, true);
         }},
        {"16 phase function with the Debye series",
         [&] {
             // The graph stays and the method goes back to 1, so the refusal comes from the pair
             // and not from the graph alone.
             graph(1, 2);
             w->CalcType = 2;
         },
         "This graph type is available only for Mie calculations", "Error",
         [&] { return std::vector<QWidget*>{w->cboGraph}; }, [&] { w->CalcType = 1; }},
        {"16 CIE plot with 9 wavelengths",
         [&] {
             // Nine is one short of the minimum and ten passes. The blank at the end of the
             // expected message belongs to the text and must match.
             graph(1, 8);
             SetText(w->cboWave, "9");
         },
         "This graph type requires at least 10 wavelengths ", "Error",
         [&] { return std::vector<QWidget*>{w->cboWave}; }, [&] { SetText(w->cboWave, "10"); }},
        {"17 Kaye and Laby beyond the visible",
         [&] {
             // 0.8 micrometres lies above the 0.7 end of the band and 0.5 lies inside it. The
             // model is changed first, as the start-up model has a wider band.
             sphereModel(w->mnuRI_KayeLaby);
             w->txtLambda->setText("0.8");
         },
         "Kaye & Laby's values for refractive index of water are valid only for the 0.38 - 0.7 " + Mu +
             "m band (the wavelength)",
         "Refractive index of water", [&] { return std::vector<QWidget*>{w->txtLambda}; },
         [&] { w->txtLambda->setText("0.5"); }},
        {"17 Lee's sunlight beyond its band",
         [&] {
             // With several wavelengths the band dialog matters. Both ends, 300 and 800, lie
             // outside 380 to 700, so both boxes must turn red.
             SetText(w->cboWave, "10");
             w->dlogSpectrumBand->txtSpectrumMin->setText("300");
             w->dlogSpectrumBand->txtSpectrumMax->setText("800");
         },
         "Lee's spectrum of sunlight is valid only for 380 nm to 700 nm band", "Spectrum of sunlight",
         [&] {
             return std::vector<QWidget*>{w->dlogSpectrumBand->txtSpectrumMin, w->dlogSpectrumBand->txtSpectrumMax};
         },
         [&] {
             w->dlogSpectrumBand->txtSpectrumMin->setText("380");
             w->dlogSpectrumBand->txtSpectrumMax->setText("700");
         }},
        {"17 gold beyond the metal table",
         [&] {
             // The box holds micrometres and the message nanometres: 1.938 is 1938 nm, one beyond
             // the end of the table, and 1.937 is exactly the last allowed value.
             sphereModel(w->mnuRI_Au);
             // The name is set by hand because the message and its title are built with it.
             w->Sphere = "Gold";
             w->txtLambda->setText("1.938");
         },
         "The values for refractive index of Gold are valid only for the 188 - 1937 nm band (the wavelength)",
         "Refractive index of Gold", [&] { return std::vector<QWidget*>{w->txtLambda}; },
         [&] { w->txtLambda->setText("1.937"); }},
        {"18 zero radius", [&] { w->txtRadius->setText("0"); }, "The radius must be greater than 0", "Input error",
         [&] { return std::vector<QWidget*>{w->txtRadius}; }, [&] { w->txtRadius->setText("10"); }},
        {"18 zero wavelength with a fixed index",
         [&] {
             // A fixed index has no table with a wavelength band, so the zero gets as far as the
             // check for a positive wavelength.
             sphereModel(w->mnuRI_Fixed1);
             w->txtLambda->setText("0");
         },
         "The wavelength must be greater than 0", "Input error", [&] { return std::vector<QWidget*>{w->txtLambda}; },
         [&] { w->txtLambda->setText("0.5"); }},
        {"18 negative medium index", [&] { w->txtRefractMedium->setText("-1"); },
         "The refractive index of the medium must not be negative under plane-wave illumination", "Input error",
         [&] { return std::vector<QWidget*>{w->txtRefractMedium}; }, [&] { w->txtRefractMedium->setText("1"); }},
        {"18 a medium index that makes the relative index infinite", [&] { w->txtRefractMedium->setText("1e-320"); },
         "The refractive index of the medium is beyond the range of numbers (1E-308 to 1E+308 in size, or 0)",
         "Input error", [&] { return std::vector<QWidget*>{w->txtRefractMedium}; },
         [&] { w->txtRefractMedium->setText("1"); }},
        {"18 a minimum angle that is not a number", [&] { w->txtXmin->setText("NaN"); },
         "The minimum of the x axis must be a number, not \"NaN\"", "Input error",
         [&] { return std::vector<QWidget*>{w->txtXmin}; }, [&] { w->txtXmin->setText("0"); }},
        {"18 an infinite imaginary index", [&] { w->txtRefractImag->setText("-inf"); },
         "The imaginary part of the sphere's refractive index must be a number, not \"-inf\"", "Input error",
         [&] { return std::vector<QWidget*>{w->txtRefractImag}; }, [&] { w->txtRefractImag->setText("0"); }},
        {"18 scattering angle beyond 180",
         [&] {
             // In a radius scan the scattering angle is a single value from its own box, not the x
             // axis. 180.5 is refused, 180 itself is allowed.
             graph(11, 1);
             w->txtXmin->setText("1");
             w->txtXmax->setText("11");
             SetText(w->cboStep, "1");
             w->txtAngle->setText("180.5");
         },
         "Scattering angle > 180 degrees", "Input error", [&] { return std::vector<QWidget*>{w->txtAngle}; },
         [&] { w->txtAngle->setText("180"); }},
        {"19 IAPWS below 200 nm on a wavelength axis",
         [&] {
             // On this graph the x axis is the wavelength in nanometres, so the water model's band
             // is judged against the axis limits and the x box turns red. The lower end, 200, is
             // allowed.
             graph(10, 1);
             w->txtXmin->setText("150");
             w->txtXmax->setText("800");
             SetText(w->cboStep, "10");
         },
         "IAPWS values are valid only for the 200 - 2000 nm band.  Use Segelstein's data (Menu: Advanced -> Refractive "
         "index -> Sphere -> Water) (the minimum of the x axis)",
         "Refractive index of water", [&] { return std::vector<QWidget*>{w->txtXmin}; },
         [&] { w->txtXmin->setText("200"); }},
        {"20 more than 2000 colours", [&] { SetText(w->cboWave, "2001"); },
         "Maximum number of colors = 2000 (the number of wavelengths)", "Input error",
         [&] { return std::vector<QWidget*>{w->cboWave}; }, [&] { SetText(w->cboWave, "2000"); }},
        {"20 no colours", [&] { SetText(w->cboWave, "0"); }, "The number of wavelengths (of colours) must be 1 or more",
         "Input error", [&] { return std::vector<QWidget*>{w->cboWave}; }, [&] { SetText(w->cboWave, "1"); }},
        {"21 Lee diagram over a normal distribution",
         [&] {
             // Relies on the normal distribution being the one selected at start-up; it counts
             // only once the disperse option is on.
             graph(20, 1);
             SetText(w->cboStep, "1");
             w->optDisp->setChecked(true);
         },
         "Log-normal distribution must be used for Lee diagrams", "Input error",
         [&] { return std::vector<QWidget*>{w->cboDistrib}; }, [&] { SetText(w->cboDistrib, "Log-normal"); }},
        {"22 Rayleigh with an absorbing sphere",
         [&] {
             w->CalcType = 3;
             // Kept far below the wavelength, since a larger sphere would add the Rayleigh warning
             // and the loop accepts just one message.
             w->txtRadius->setText("0.01");
             w->txtRefractImag->setText("0.01");
         },
         "Complex values of refractive index are not valid for this calculation method", "Input error",
         [&] { return std::vector<QWidget*>{w->txtRefractImag}; }, [] {}},
        {"23 Debye series with strong absorption",
         [&] {
             // Radius 20 at wavelength 0.5 gives a size parameter of about 251, so an imaginary
             // index of 0.5 swallows light that crosses the sphere. The term p = 1 crosses it and
             // is refused; p = 0 is reflected at the surface and passes.
             w->CalcType = 2;
             w->txtRadius->setText("20");
             w->txtLambda->setText("0.5");
             w->txtRefractImag->setText("0.5");
             SetText(w->cboRays, "1");
         },
         "Debye rays for p > 0 are suppressed by high absorption in the sphere due to the large imaginary value of the "
         "refractive index",
         "Debye series", [&] { return std::vector<QWidget*>{w->txtRefractImag}; }, [&] { SetText(w->cboRays, "0"); }},
        {"23 Debye series without a term",
         [&] {
             // An empty box must be refused as missing and not be read as the term 0, which is a
             // valid one.
             w->CalcType = 2;
             SetText(w->cboRays, "");
         },
         "Specify a value for p", "Input error", [&] { return std::vector<QWidget*>{w->cboRays}; },
         [&] { SetText(w->cboRays, "2"); }},
        {"24 Airy theory for p = 1",
         [&] {
             w->CalcType = 5;
             SetText(w->cboRays, "1");
             // A zero imaginary part keeps absorption out of the case, leaving the term as the
             // only fault.
             w->txtRefractImag->setText("0");
         },
         "Airy theory is valid only for p > 1", "Input error", [&] { return std::vector<QWidget*>{w->cboRays}; },
         [&] { SetText(w->cboRays, "2"); }},
        {"24 Airy theory with the term 0 among several",
         [&] {
             // With "Multiple" the terms come from RaySelected, indexed by p.
             w->CalcType = 5;
             SetText(w->cboRays, "Multiple");
             w->txtRefractImag->setText("0");
             // Sized for p = 0 to 50 and cleared, so exactly the two entries set below are
             // selected. One invalid term is enough for a refusal; dropping p = 0 leaves p = 2,
             // which passes.
             w->RaySelected.assign(51, 0);
             w->RaySelected[0] = 1;
             w->RaySelected[2] = 1;
         },
         "Airy theory is valid only for p > 1", "Input error", [&] { return std::vector<QWidget*>{w->cboRays}; },
         [&] { w->RaySelected[0] = 0; }},
        {"25 diffraction with an index of 1",
         [&] {
             // The index must be strictly greater than 1, so 1 itself is refused.
             w->CalcType = 4;
             w->txtRefractReal->setText("1");
         },
         "Refractive index must be greater than 1 for this calculation method", "Input error",
         [&] { return std::vector<QWidget*>{w->txtRefractReal}; }, [&] { w->txtRefractReal->setText("1.33"); }},
        {"26 surface waves with Jmin above Jmax",
         [&] {
             // Jmin 3 against Jmax 2. Either box could be the wrong one, so both turn red;
             // lowering Jmin alone cures it.
             w->CalcType = 11;
             SetText(w->cboRays, "1");
             SetText(w->cboQmin, "3");
             SetText(w->cboQmax, "2");
         },
         "Jmin > Jmax", "Input error",
         [&] {
             return std::vector<QWidget*>{w->cboQmin, w->cboQmax};
         },
         [&] { SetText(w->cboQmin, "1"); }},
        {"26 surface waves beyond 25 orders",
         [&] {
             // 25 is still allowed and 26 is the first value refused.
             w->CalcType = 11;
             SetText(w->cboRays, "1");
             SetText(w->cboQmax, "26");
         },
         "Jmax must be <=25", "Input error", [&] { return std::vector<QWidget*>{w->cboQmax}; },
         [&] { SetText(w->cboQmax, "25"); }},
        {"27 radius scan with too coarse a step",
         [&] {
             // For the range 1 to 11 the two steps enclose the limit closely: 4.6 is refused and
             // 4.5 passes. Changing the range would call for a new pair of values.
             graph(11, 1);
             w->txtXmin->setText("1");
             w->txtXmax->setText("11");
             SetText(w->cboStep, "4.6");
         },
         "Select a smaller step size (the step of the x axis)", "Input error",
         [&] { return std::vector<QWidget*>{w->cboStep}; }, [&] { SetText(w->cboStep, "4.5"); }},
        {"27 radius scan from 5 to 5",
         [&] {
             // Equal limits leave nothing to scan. The message names both ends and both boxes turn
             // red, though raising the maximum alone is enough.
             graph(11, 1);
             w->txtXmin->setText("5");
             w->txtXmax->setText("5");
             SetText(w->cboStep, "1");
         },
         "Minimum value of radius must be less than maximum value (the minimum of the x axis and the maximum of the x "
         "axis)",
         "Input error",
         [&] {
             return std::vector<QWidget*>{w->txtXmin, w->txtXmax};
         },
         [&] { w->txtXmax->setText("10"); }},
        {"27 size scan with a step of zero",
         [&] {
             // Limits that pass are set first, so that the zero step is the first fault met.
             graph(11, 2);
             w->txtXmin->setText("1");
             w->txtXmax->setText("11");
             SetText(w->cboStep, "0");
         },
         "Step size must be greater than zero (the step of the x axis)", "Input error",
         [&] { return std::vector<QWidget*>{w->cboStep}; }, [&] { SetText(w->cboStep, "0.1"); }},
        {"28 wavelength scan from 400 to 400",
         [&] {
             // The same rule as for the radius, on the wavelength axis and with its own wording.
             graph(10, 1);
             w->txtXmin->setText("400");
             w->txtXmax->setText("400");
             SetText(w->cboStep, "1");
         },
         "Minimum value of wavelength must be less than maximum value (the minimum of the x axis and the maximum of "
         "the x axis)",
         "Input error",
         [&] {
             return std::vector<QWidget*>{w->txtXmin, w->txtXmax};
         },
         [&] { w->txtXmax->setText("700"); }},
        {"30 Mobius shifts with Mie",
         [&] {
             graph(20, 3);
             SetText(w->cboType, "Mie");
             // Written after the text of the box, so that the method judged is 1 whatever a change
             // of that text may set.
             w->CalcType = 1;
         },
         "Mobius shifts are not valid for Mie calculations", "Input error",
         [&] { return std::vector<QWidget*>{w->cboType}; }, [&] { w->CalcType = 8; }},
        {"30 Lee diagram with 401 steps",
         [&] {
             // The steps counted here come from txtRstep and not from the x axis step; 400 is the
             // last value allowed.
             graph(20, 1);
             SetText(w->cboStep, "1");
             w->txtRstep->setText("401");
         },
         "Maximum number of steps = 400", "Input error", [&] { return std::vector<QWidget*>{w->txtRstep}; },
         [&] { w->txtRstep->setText("400"); }},
        {"30 Lee diagram of 3600 columns",
         [&] {
             // The start-up range of 180 degrees at 0.05 gives 3600 columns, which is refused; at
             // 0.1 there are 1800, which passes.
             graph(20, 1);
             SetText(w->cboStep, "0.05");
         },
         "Increase the step size or reduce the maximum/minimum range", "Input error",
         [&] { return std::vector<QWidget*>{w->cboStep}; }, [&] { SetText(w->cboStep, "0.1"); }},
        {"31 efficiency scan ending at 0",
         [&] {
             // These limits are also in reverse order, yet the message is about the sign and only
             // the maximum is red: a limit that is not positive is reported first.
             graph(15, 1);
             w->txtXmin->setText("400");
             w->txtXmax->setText("0");
         },
         "Value must be > 0 (the maximum of the x axis)", "Input error",
         [&] { return std::vector<QWidget*>{w->txtXmax}; }, [&] { w->txtXmax->setText("700"); }},
        {"32 sun with a coarse angle step",
         [&] {
             // The step must be strictly below 0.25. The correction 0.2 also divides 90 degrees
             // into 450 whole steps, which the later angle check demands.
             w->optSun->setChecked(true);
             SetText(w->cboStep, "0.25");
         },
         "Sun requires angular resolution < 0.25 degrees", "Input error",
         [&] { return std::vector<QWidget*>{w->cboStep}; },
         [&] {
             w->optSun->setChecked(true);
             SetText(w->cboStep, "0.2");
         }},
        {"34 angle step not dividing 90", [&] { SetText(w->cboStep, "0.7"); },
         "Must be a sub-multiple of 90 degrees (the step of the x axis)", "Input error",
         [&] { return std::vector<QWidget*>{w->cboStep}; }, [&] { SetText(w->cboStep, "7.5"); }},
        {"34 angle step so fine the count of points is infinite", [&] { SetText(w->cboStep, "1e-300"); },
         "Step size must be at least 0.0005 degrees", "Input error", [&] { return std::vector<QWidget*>{w->cboStep}; },
         [&] { SetText(w->cboStep, "0.0005"); }},
        {"34 plane wave beyond 180 degrees", [&] { w->txtXmax->setText("190"); }, "Maximum angle > 180 degrees",
         "Input error", [&] { return std::vector<QWidget*>{w->txtXmax}; }, [&] { w->txtXmax->setText("180"); }},
        {"34 Gaussian beam below -180 degrees",
         [&] {
             // Under a Gaussian beam negative angles are allowed down to and including -180, so
             // only -200 is at fault here.
             check(w->mnuPlaneWave, false);
             check(w->mnuGaussian, true);
             w->txtXmin->setText("-200");
             w->txtXmax->setText("0");
         },
         "Minimum angle < -180 degrees", "Input error", [&] { return std::vector<QWidget*>{w->txtXmin}; },
         [&] { w->txtXmin->setText("-180"); }},
        {"34 equal angle limits",
         [&] {
             // Both ends are red because the validation cannot tell which one is wrong.
             w->txtXmin->setText("30");
             w->txtXmax->setText("30");
         },
         "Minimum angle = Maximum angle", "Input error",
         [&] {
             return std::vector<QWidget*>{w->txtXmin, w->txtXmax};
         },
         [&] { w->txtXmax->setText("40"); }},
        {"35 equal amplitude limits",
         [&] {
             // Typing numbers replaces the automatic y limits, and only then are the two compared.
             SetText(w->cboYmin, "10");
             SetText(w->cboYmax, "10");
         },
         "Minimum amplitude = Maximum amplitude", "Input error",
         [&] {
             return std::vector<QWidget*>{w->cboYmax, w->cboYmin};
         },
         [&] { SetText(w->cboYmax, "100"); }},
        {"35 amplitude limits in reverse order",
         [&] {
             // Reverse order has its own message, distinct from the one for equal limits.
             SetText(w->cboYmin, "100");
             SetText(w->cboYmax, "10");
         },
         "Minimum amplitude > Maximum amplitude", "Input error",
         [&] {
             return std::vector<QWidget*>{w->cboYmax, w->cboYmin};
         },
         [&] { SetText(w->cboYmin, "1"); }},
    };
    // Entries do not depend on each other or on their order, as each begins with reset().
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        c.make();
        // Building the faulty input may itself open dialogs through the controls' handlers; only
        // those of the validation shall count.
        dialogs->calls.clear();
        // A failed ASSERT leaves the whole test, so the remaining entries are then not run.
        ASSERT_EQ(run(), 1);
        const auto* m = dialogs->lastMessage();
        // Guards the two reads through m below.
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->prompt, c.message);
        EXPECT_EQ(m->title, c.title);
        // Exactly one message: a second one would mean that the checks went on after the first
        // fault.
        EXPECT_EQ(dialogs->messages().size(), 1u) << prompts().join(" | ").toStdString();
        for (QWidget* x : c.redAfter()) EXPECT_TRUE(red(x)) << x->objectName().toStdString();
        // After a refusal PrevGraphType equals the current graph type, whereas a passing run
        // leaves it as it was.
        EXPECT_EQ(w->PrevGraphType, w->GraphType);
        c.correct();
        // m is not used beyond this point, since it came from the recorded calls that are cleared
        // here.
        dialogs->calls.clear();
        // Same window, with just the correction applied. On failure the output names the message
        // and the boxes still red, which usually shows an incomplete correction.
        EXPECT_EQ(run(), 0) << prompts().join(" | ").toStdString() << redBoxes().toStdString();
    }
}

// Two faults are present at once. The imaginary index is checked before the method, so only its
// message may appear.
TEST_F(CheckInputsTest, OnlyTheFirstFaultIsReported)
{
    w->txtRefractImag->setText("-0.5");
    w->CalcType = 0;
    EXPECT_EQ(run(), 1);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "Imaginary value of RI must NOT be negative");
    // The refused value has been replaced by 0, which is why the table entry for a negative
    // imaginary index needs no correction.
    EXPECT_EQ(w->txtRefractImag->text(), "0");
    // The next validation finds the second fault.
    dialogs->calls.clear();
    // The first fault is now gone without any help from the test, so the same call gets as far as
    // the unknown method.
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "Unknown calculation method");
}

// All four limits must reach the caller even when the flag says refused. The start values 1 to 4
// differ from the boxes, so a limit that was not written shows up.
TEST_F(CheckInputsTest, LimitsAreWrittenBackAlsoWhenACheckFails)
{
    w->txtXmin->setText("10");
    w->txtXmax->setText("20");
    SetText(w->cboYmin, "0.5");
    SetText(w->cboYmax, "0.5");
    double xMin = 1, xMax = 2, yMin = 3, yMax = 4;
    int flag = 0;
    // Called directly because run() would drop the limits.
    app::CheckInputs(*w, xMin, xMax, yMin, yMax, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "Minimum amplitude = Maximum amplitude");
    EXPECT_DOUBLE_EQ(xMin, 10);
    EXPECT_DOUBLE_EQ(xMax, 20);
    EXPECT_DOUBLE_EQ(yMin, 0.5);
    EXPECT_DOUBLE_EQ(yMax, 0.5);

    // An overplot keeps the caller's limits, and the angle checks judge those.
    w->PlotType = 2;
    xMin = 0;
    xMax = 200;
    dialogs->calls.clear();
    app::CheckInputs(*w, xMin, xMax, yMin, yMax, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_DOUBLE_EQ(xMax, 200);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "Maximum angle > 180 degrees");
}

// The word in the wavelength box stands for a count, and for "High" that count depends on the
// radius: 600 at radius 10, but 1000 at 0.1. The second half checks that validation uses the count
// and not the word.
TEST_F(CheckInputsTest, NamedWavelengthCountsCountAsTheirWavelengths)
{
    SetText(w->cboWave, "RGB");
    EXPECT_EQ(app::WavelengthCount(*w), 3);
    w->txtRadius->setText("10");
    SetText(w->cboWave, "High");
    EXPECT_EQ(app::WavelengthCount(*w), 600);
    // Only the radius changes here, so the new count shows that it is worked out afresh on each
    // call.
    w->txtRadius->setText("0.1");
    EXPECT_EQ(app::WavelengthCount(*w), 1000);
    w->txtRadius->setText("200");
    SetText(w->cboWave, "Low");
    EXPECT_EQ(app::WavelengthCount(*w), 7);
    w->txtRadius->setText("10");

    // "RGB" is three wavelengths: no size parameter, no single-wavelength graph, no CIE plot.
    struct Refusal {
        std::function<void()> make;
        QString message;
    };
    // Three wavelengths break each rule in its own way: more than one, fewer than ten, and neither
    // 1 nor more than 7.
    const std::vector<Refusal> refusals = {
        {[&] {
             check(w->mnuRadius, false);
             check(w->mnuRadiusX, true);
         },
         "Size parameter x is not compatible with multiple wavelength calculations" + CR +
             "  Please specify Radius or Diameter"},
        {[&] { graph(1, 3); }, "This graph type is available only for single wavelength calculations"},
        {[&] { graph(1, 8); }, "This graph type requires at least 10 wavelengths "},
        {[&] { check(w->mnuInterpolate, true); },
         "Cubic interpolation is implemented only for 1 wavelength or for more than 7 wavelengths"},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.message.toStdString());
        reset();
        // Set before make(), because the box's handler would otherwise undo the choice of the size
        // parameter, as noted in the first table entry.
        SetText(w->cboWave, "RGB");
        c.make();
        dialogs->calls.clear();
        EXPECT_EQ(run(), 1);
        ASSERT_NE(dialogs->lastMessage(), nullptr);
        EXPECT_EQ(dialogs->lastMessage()->prompt, c.message);
    }

    // Its three wavelengths lie inside every visible band, whatever the band dialog holds.
    reset();
    SetText(w->cboWave, "RGB");
    // The same 300 to 800 band that is refused with ten wavelengths must be ignored here.
    w->dlogSpectrumBand->txtSpectrumMin->setText("300");
    w->dlogSpectrumBand->txtSpectrumMax->setText("800");
    EXPECT_EQ(run(), 0) << prompts().join(" | ").toStdString();
    // A passing run also leaves the count in NumWavelengths.
    EXPECT_EQ(w->NumWavelengths, 3);
}

// A band limit outside the chosen spectrum is refused, and the dialog that holds the limit is
// opened for the user.
TEST_F(CheckInputsTest, BandOutsideTheSpectrumOpensTheBandDialog)
{
    SetText(w->cboWave, "10");
    w->dlogSpectrumBand->txtSpectrumMin->setText("360");
    w->dlogSpectrumBand->txtSpectrumMax->setText("700");
    EXPECT_EQ(run(), 1);
    // Just the end at fault turns red: 360 lies below Lee's 380, while 700 is still allowed.
    EXPECT_TRUE(red(w->dlogSpectrumBand->txtSpectrumMin));
    EXPECT_FALSE(red(w->dlogSpectrumBand->txtSpectrumMax));
    EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::Modal), 1);
    // The band is stored in micrometres, so 360 nm becomes 0.36, and it is stored although the
    // input was refused.
    EXPECT_FLOAT_EQ(w->BandMin, 0.36f);

    // Wernand's spectrum holds 360 to 900 nm; the water model's band is then not judged.
    reset();
    SetText(w->cboWave, "10");
    check(w->mnuSpectrumLee, false);
    check(w->mnuSpectrumWernand, true);
    // This model ends at 0.38 and 0.7 micrometres, so the band 360 to 900 nm would be refused if
    // it were judged.
    sphereModel(w->mnuRI_KayeLaby);
    w->dlogSpectrumBand->txtSpectrumMin->setText("360");
    w->dlogSpectrumBand->txtSpectrumMax->setText("900");
    EXPECT_EQ(run(), 0) << prompts().join(" | ").toStdString();
}

// Covers what lies between pass and refuse: inputs that the validation changes itself, and
// warnings after which it goes on.
TEST_F(CheckInputsTest, CorrectionsAndWarnings)
{
    // A scan takes the point source and goes on.
    graph(14, 1);
    w->txtXmin->setText("1");
    w->txtXmax->setText("10");
    w->optSun->setChecked(true);
    // The flag is 0 although a message was shown, so a message alone does not mean a refusal.
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "Point source only for these calculations");
    EXPECT_EQ(dialogs->lastMessage()->title, "Input parameters");
    EXPECT_TRUE(w->optPoint->isChecked());

    // Rayleigh for a sphere not small against the wavelength: a warning, then the angle checks.
    reset();
    w->CalcType = 3;
    w->txtRefractImag->setText("0");
    w->txtRadius->setText("0.1");
    w->txtLambda->setText("0.5");
    // Zero absorption avoids the refusal of complex indices, which would end the run without the
    // warning.
    w->txtRefractImag->setText("0");
    // A real fault placed behind the warning: its message proves that the checks went on.
    w->txtXmax->setText("190");
    EXPECT_EQ(run(), 1);
    // An ASSERT, because the lines below index both messages.
    ASSERT_EQ(dialogs->messages().size(), 2u);
    EXPECT_EQ(dialogs->messages()[0].prompt, "Rayleigh approximation is valid only when r << wavelength");
    EXPECT_EQ(dialogs->messages()[0].title, "Warning . . .");
    EXPECT_EQ(dialogs->messages()[1].prompt, "Maximum angle > 180 degrees");

    // Sellmeier material valid over part of the band: a warning and its dialog; "Ignore
    // warnings" silences it.
    reset();
    // Ten wavelengths spread over 380 to 700 nm reach beyond the material's 0.4 to 0.6 micrometres
    // on both sides, yet the run passes with flag 0.
    sphereModel(w->mnuRI_Formula);
    SetText(w->cboWave, "10");
    w->dlogRI_Formula->txtLambdaMin->setText("0.4");
    w->dlogRI_Formula->txtLambdaMax->setText("0.6");
    w->Sphere = "BK7";
    EXPECT_EQ(run(), 0);
    ASSERT_NE(dialogs->lastMessage(), nullptr);
    EXPECT_EQ(dialogs->lastMessage()->prompt,
              "Wavelength range is beyond the specified limits for the Sellmeier equation for BK7" + CR + CR +
                  "Change the range of wavelengths or select \"Ignore warnings\" in next dialog box");
    EXPECT_EQ(dialogs->lastMessage()->title, "Refractive index calculations");
    // The dialog is modeless here, in contrast to the modal band dialog of a refusal.
    EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::Modeless), 1);
    dialogs->calls.clear();
    // Nothing else changes, so the silence of the second run is due to this box alone.
    w->dlogRI_Formula->chkIgnore->setChecked(true);
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(dialogs->messages().empty());

    // A logarithmic scale from 0: the scale turns linear; a file being read shows no message.
    for (int loading : {0, 1}) {
        SCOPED_TRACE(loading);
        reset();
        w->optLog->setChecked(true);
        SetText(w->cboYmin, "0");
        w->LoadingFile = loading;
        EXPECT_EQ(run(), 1);
        EXPECT_TRUE(red(w->cboYmin));
        EXPECT_TRUE(w->optLinear->isChecked());
        EXPECT_EQ(dialogs->messages().size(), loading == 0 ? 1u : 0u);
        // Put back so that the flag does not outlast the pass and silence messages in what
        // follows.
        w->LoadingFile = 0;
    }

    // An inhomogeneous sphere is reduced to one wavelength.
    reset();
    w->CalcType = 17;
    SetText(w->cboWave, "3");
    // Refused although the count has already been corrected to 1, unlike the point source above,
    // where the run goes on after the correction.
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "Inhomogeneous sphere calculations are limited to one wavelength");
    EXPECT_EQ(w->cboWave->currentText(), "1");
    EXPECT_EQ(w->PrevGraphType, w->GraphType);
}
