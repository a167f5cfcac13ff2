// The method registry and the dispatch: one routine per method code. Each method's subsystem
// adds its registration line to registerBuiltInMethods() below when it is built.
#include "run/Methods.h"

#include <QAction>
#include <QComboBox>
#include <QRadioButton>
#include <algorithm>
#include <map>

#include "app/MainWindow.h"
#include "app/MieWindow.h"
#include "coated/Window.h"
#include "debye/Debye.h"
#include "numerics/Mie.h"
#include "particles/Particles.h"
#include "platform/Dialogs.h"
#include "rayoptics/RayMethods.h"
#include "run/Codes.h"
#include "run/Run.h"

namespace run {

namespace {

// A function-local static is built on first use, so a registration made during another file's
// static initialisation still finds a constructed map.
std::map<int, MethodRoutine>& table()
{
    static std::map<int, MethodRoutine> t;
    return t;
}

std::map<int, MethodCheck>& checks()
{
    static std::map<int, MethodCheck> c;
    return c;
}

// Runs once, from registry(). The four ray methods share GOMethod and one check. Burgeroid and
// Multiple scattering get no routine here, so they stay unavailable unless one is registered from
// elsewhere.
void registerBuiltInMethods()
{
    registerMethod(MethodMie, &MieMethod);
    registerMethod(MethodRayleigh, &rayoptics::RayleighMethod);
    registerMethod(MethodDiffraction, &rayoptics::DiffractionMethod);
    registerMethod(MethodDescartes, &rayoptics::GOMethod);
    registerMethod(MethodYoung, &rayoptics::GOMethod);
    registerMethod(MethodYoungMod, &rayoptics::GOMethod);
    registerMethod(MethodYoungAiry, &rayoptics::GOMethod);
    registerMethod(MethodAperture, &rayoptics::ApertureMethod);
    registerMethod(MethodVanDeHulst, &rayoptics::VanDeHulstMethod);
    registerMethodCheck(MethodAperture, &rayoptics::ApertureInputsValid);
    registerMethod(MethodAiry, &rayoptics::AiryMethod);
    registerMethodCheck(MethodAiry, &rayoptics::AiryInputsValid);
    for (int m : {MethodDescartes, MethodYoung, MethodYoungMod, MethodYoungAiry})
        registerMethodCheck(m, &rayoptics::RayOrdersInputsValid);
    registerMethod(MethodSurfaceWave, &rayoptics::SurfaceWaveMethod);
    registerMethod(MethodHuygens, &rayoptics::HuygensMethod);
    registerMethodCheck(MethodHuygens, &rayoptics::HuygensInputsValid);
    registerMethodCheck(MethodSurfaceWave, &rayoptics::SurfaceWaveInputsValid);
    registerMethod(MethodCoatedSphere, &coated::CoatedMethod);
    registerMethod(MethodInhomogeneous, &particles::InhomogeneousMethod);
    registerMethodCheck(MethodInhomogeneous, &particles::InhomInputsValid);
    registerMethod(MethodDebye, &debye::DebyeMethod);
    registerMethod(MethodHeiligenschein, &particles::HeiligenscheinMethod);
    registerMethodCheck(MethodHeiligenschein, &particles::HeiligenscheinInputsValid);
    // One line per method as its subsystem is built, e.g.
    //   registerMethod(MethodDebye, &debye::DebyeMethod);
}

std::map<int, MethodRoutine>& registry()
{
    static bool filled = false;
    if (!filled) {
        // Set before the registrations, because each of them calls registry() again. With the flag
        // still false, that inner call would start the filling anew and recurse without end.
        filled = true;
        registerBuiltInMethods();
    }
    return table();
}

}  // namespace

// The built-in routines are loaded first. Otherwise a replacement registered early would be
// overwritten when the table is filled later.
void registerMethod(int calcType, const MethodRoutine& routine)
{
    (void)registry();
    table()[calcType] = routine;
}

// The pointer leads into a map node, so later registrations of other codes do not invalidate it;
// registering the same code again changes the routine it points to. An empty function counts as no
// routine, which spares CallMethod from invoking it.
const MethodRoutine* findMethod(int calcType)
{
    auto& t = registry();
    auto it = t.find(calcType);
    return it == t.end() || !it->second ? nullptr : &it->second;
}

void registerMethodCheck(int calcType, const MethodCheck& check)
{
    (void)registry();
    checks()[calcType] = check;
}

bool MethodInputsValid(app::MainWindow& w)
{
    (void)registry();
    auto it = checks().find(w.CalcType);
    // A missing or empty check accepts the inputs. This says nothing of whether the method has a
    // routine, which methodAvailable answers.
    return it == checks().end() || !it->second || it->second(w);
}

bool methodAvailable(int calcType) { return findMethod(calcType) != nullptr; }

QString methodName(int calcType)
{
    // Indexed directly by method code, so the order must follow the codes, with the empty text for
    // MethodUnknown. A code added at the end needs its name here and a new upper bound in the test
    // below.
    static const char* const names[] = {"",
                                        "Mie",
                                        "Debye",
                                        "Rayleigh",
                                        "Diffraction",
                                        "Airy",
                                        "Descartes",
                                        "Young",
                                        "Young mod",
                                        "Huygens",
                                        "Aperture",
                                        "Surface wave",
                                        "van de Hulst",
                                        "Coated sphere",
                                        "Young + Airy",
                                        "Burgeroid",
                                        "Heiligenschein",
                                        "Inhomogeneous sphere",
                                        "Multiple scattering"};
    if (calcType < MethodUnknown || calcType > MethodMultipleScattering) return QString();
    return QString::fromLatin1(names[calcType]);
}

bool CallMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    const MethodRoutine* m = findMethod(w.CalcType);
    if (!m) return false;
    (*m)(w, S1, S2);
    return true;
}

bool DebyeComparisonOn(const app::MainWindow& w)
{
    return w.CalcType == MethodDebye && (app::IsChecked(w.mnuMieDebye) || app::IsChecked(w.mnuGODebye));
}

// The dispatch goes by CalcType, so the code is switched for the comparison run and then put back;
// the guard has made sure it was MethodDebye. If both menu items are checked, Mie is used.
void SubtractDebyeFromComparison(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    if (!DebyeComparisonOn(w)) return;
    w.CalcType = app::IsChecked(w.mnuMieDebye) ? MethodMie : MethodYoungMod;
    // The auxiliary arrays only grow here, so they may be longer than S1 and S2 and still hold
    // older values beyond the range just computed.
    if (w.S1Aux.size() < S1.size()) w.S1Aux.resize(S1.size(), numerics::ComplexPair{0.0, 0.0});
    if (w.S2Aux.size() < S2.size()) w.S2Aux.resize(S2.size(), numerics::ComplexPair{0.0, 0.0});
    CallMethod(w, w.S1Aux, w.S2Aux);
    w.CalcType = MethodDebye;
    // Taken after the comparison run and limited by the shortest of the four arrays. With CalcLast
    // = 200 and arrays of 181 elements, the loop ends at 180.
    const int last = std::min(
        {w.CalcLast, int(S1.size()) - 1, int(S2.size()) - 1, int(w.S1Aux.size()) - 1, int(w.S2Aux.size()) - 1});
    for (int j = std::max(0, w.CalcFirst); j <= last; ++j)
        for (std::size_t k = 0; k < 2; ++k) {
            // Comparison less Debye, for the real and imaginary parts alike: a comparison part of
            // 5 and a Debye part of 3 leave 2.
            S1[std::size_t(j)][k] = w.S1Aux[std::size_t(j)][k] - S1[std::size_t(j)][k];
            S2[std::size_t(j)][k] = w.S2Aux[std::size_t(j)][k] - S2[std::size_t(j)][k];
        }
}

numerics::MieContext MakeMieContext(app::MainWindow& w)
{
    // FillMieContext also fills the hand-off to the Gaussian-beam method.
    numerics::MieContext ctx;
    app::FillMieContext(w, ctx);
    return ctx;
}

void RunMie(app::MainWindow& w, numerics::MieContext& ctx, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    // A refused preparation skips both the series and the taking over of its results, so the
    // efficiencies are not updated from this context.
    if (!app::PrepareMieCall(ctx, w.SizeParam, w.RelIndexReal, w.RelIndexImag)) return;
    numerics::BHMIE(w.SizeParam, w.RelIndexReal, w.RelIndexImag, w.PointsPer90, S1, S2, w.QextResult, w.QscaResult,
                    w.QbackResult, w.GResult, w.CalcFirst, w.CalcLast, ctx);
    app::TakeMieResults(w, ctx);
}

void MieMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    numerics::MieContext ctx = MakeMieContext(w);
    RunMie(w, ctx, S1, S2);
}

// Only a Mie run gets a context. The "Partial" limits are saved before the first call, as later
// calls work on the context's own copies.
RepeatedMethod::RepeatedMethod(app::MainWindow& w) : w_(w)
{
    if (w.CalcType != MethodMie) return;
    mie_ = std::make_unique<numerics::MieContext>(MakeMieContext(w));
    partialFrom_ = mie_->partialFrom;
    partialTo_ = mie_->partialTo;
}

// Defaulted here because the header only declares MieContext, and unique_ptr needs the complete
// type to delete it.
RepeatedMethod::~RepeatedMethod() = default;

void RepeatedMethod::operator()(numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2)
{
    // The code is tested on each call, so a run whose CalcType has moved away from Mie since
    // construction goes through the ordinary dispatch.
    if (!mie_ || w_.CalcType != MethodMie) {
        CallMethod(w_, S1, S2);
        return;
    }
    // What a call may change, or the run may move between calls, is set again each time: the
    // "Partial" fractions are clamped to each size parameter in turn.
    numerics::MieContext& c = *mie_;
    c.partialFrom = partialFrom_;
    c.partialTo = partialTo_;
    // Context fields not set again here keep what construction or an earlier call left in them. A
    // window setting that may change during a run needs its own line.
    c.AngleStep = w_.AngleStep;
    c.SelAngleFirst = w_.SelAngleFirst;
    c.NumWavelengths = w_.NumWavelengths;
    c.WavelengthIndex = w_.WavelengthIndex;
    c.SpeedCalibration = w_.SpeedCalibration;
    RunMie(w_, c, S1, S2);
    // The caption names the method and the materials, which stay for the run: set once.
    c.caption.clear();
}

}  // namespace run
