#pragma once
// The relative refractive index m = (sphere n + i k) / (medium n) at one vacuum wavelength,
// evaluated from a plain description of the chosen sphere and medium models. The window
// fills RefRelInput from its controls (the comments name them), calls RefRelCore, shows
// the messages in order, and writes back what the result holds. No Qt here.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "materials/index_models.h"

namespace materials {

// SphereIndexModel: the checked item of the sphere group (in the order they are evaluated).
enum class SphereIndexModel {
    Formula,     // mnuRI_Formula   "Sellmeier equation"
    Ray,         // mnuRI_Ray       "Ray"
    Segelstein,  // mnuRI_Segelstein "Segelstein"
    File,        // mnuRI_File1     "Data from file ..."
    Gold,        // mnuRI_Au        "Gold"
    TiO2,        // mnuRI_TiO2      "TiO2"
    Silver,      // mnuRI_Ag        "Silver"
    Copper,      // mnuRI_Cu        "Copper"
    KayeLaby,    // mnuRI_KayeLaby  "Kaye + Laby"
    IAPWS,       // mnuRI_IAPWS     "IAPWS 5C"
    Air,         // mnuRI_Air1      "Air"
    Dielectric,  // mnuRI_Perm1     "Dielectric function"
    User,        // mnuRI_User1     "User defined"
    Vacuum,      // mnuRI_Vacuum1   "Vacuum"
    Fixed,       // mnuRI_Fixed1    "Fixed"
    None,        // no item of the group checked: no sphere index
};

// MediumIndexModel: the checked item of the "Surrounding medium" group.
enum class MediumIndexModel {
    Air,         // mnuRI_Air2      "Air"
    Vacuum,      // mnuRI_Vacuum2   "Vacuum"
    Fixed,       // mnuRI_Fixed2    "Fixed"
    File,        // mnuRI_File2     "Data from file ..."
    IAPWS,       // mnuRI_IAPWS2    "IAPWS"
    User,        // mnuRI_User2     "User defined"
    Segelstein,  // mnuRI_Segelstein2 "Segelstein"
    Dielectric,  // mnuRI_Perm2     "Dielectric function"
    None,        // no item of the group checked: no medium index (unless one was typed)
};

// dlogRI_Formula ("Constants for Sellmeier equation"); defaults are the dialog's start texts.
struct SellmeierSettings {
    std::string txtB1 = "1.03961212E+00", txtB2 = "2.31792344E-01", txtB3 = "1.01046945E+00";
    std::string txtC1 = "6.00069867E-03", txtC2 = "2.00179144E-02", txtC3 = "1.03560653E+02";
    std::string txtLambdaMin = "0", txtLambdaMax = "0";
    bool chkIgnore = false;  // "Ignore warnings?"
};

// dlogTemp ("Water properties", sphere) and dlogTemp2 ("Water (medium)").
struct WaterSettings {
    std::string txtTemp = "5";
    std::string txtDensity = "0.9999638";
    bool chkRI_Complex = true;  // dlogTemp only: "Complex values of refractive index?"
};

// dlogAir ("Air"), one dialog for sphere and medium.
struct AirSettings {
    std::string txtAirTemp = "5";
    std::string txtAirPressure = "101325";
};

// dlogRI_User1 / dlogRI_User2: material name, four wavelengths (um), four indices.
struct UserTableSettings {
    std::string txtMaterial = "Glass";  // txtMaterial1 / txtMaterial2
    std::array<std::string, 4> txtRI_lambda = {"0.43584", "0.47998", "0.58756", "0.70652"};
    std::array<std::string, 4> txtRI = {"1.5301", "1.5258", "1.5192", "1.5150"};
};

inline UserTableSettings DefaultUserMediumTable()
{
    UserTableSettings s;
    s.txtRI = {" 1.5301", "1.5258", "1.5192", "1.5140"};
    return s;
}

inline constexpr const char* kCaptionSphereTyped = "Sphere: Refractive index set by user";
inline constexpr const char* kCaptionMediumTyped = "Medium: Refractive index set by user";
// Names used in the captions of the "Dielectric function" materials (Sphere, Medium).
inline constexpr const char* kSphereDielectricName = "Sphere of fixed dielectric function";
inline constexpr const char* kMediumDielectricName = "medium of fixed dielectric function";

// Everything RefRel reads, as the window holds it at the time of the call.
struct RefRelInput {
    int GraphType = 1, GraphSubType = 1;  // GraphFamily pair
    int CalcType = 1;                     // CalcMethod code
    int NumWavelengths = 1;
    bool mediumVaried = false;  // the graph varies the medium's index itself (its caption says so)

    SphereIndexModel sphere = SphereIndexModel::IAPWS;   // checked item of the sphere group
    MediumIndexModel medium = MediumIndexModel::Vacuum;  // checked item of the medium group

    std::string lblSphere;          // current caption of lblSphere (only kCaptionSphereTyped matters)
    std::string lblRI_Medium;       // current caption of lblRI_Medium (kCaptionMediumTyped)
    std::string mnuRI_Ray = "Ray";  // caption of the menu item mnuRI_Ray
    std::string Sphere = " Water";  // current sphere name (Sellmeier warning)

    // Index boxes of the light frame.
    std::string txtRefractReal = "Real", txtRefractImag = "Imag", txtRefractMedium = "1";

    SellmeierSettings dlogRI_Formula;
    WaterSettings dlogTemp;   // sphere IAPWS
    WaterSettings dlogTemp2;  // medium IAPWS (its chkRI_Complex is not read)
    AirSettings dlogAir;
    std::string dlogDielectric_txtDFreal = "1.775744";
    std::string dlogDielectric_txtDFimag = "4.6906E-08";
    std::string dlogDielectric2_txtDFreal2 = "1";
    UserTableSettings dlogRI_User1;
    UserTableSettings dlogRI_User2 = DefaultUserMediumTable();
    bool dlogRay_chkRI_Complex = false;
    bool dlogSegelstein_chkRI_Complex = false;
    bool mnuInterpolate = false;  // "Cubic interpolation" checked

    double MeanRadius = 0.0;  // um, for the metal size correction

    // Loaded data files (FileLambda/FileIndex/FileRows and File2...); not owned, may be null.
    const IndexTable* File1 = nullptr;
    const IndexTable* File2 = nullptr;
};

enum class RefRelStatus {
    Value,    // m was formed
    Skipped,  // graph or method forms its index elsewhere: nothing evaluated, no message
    Failed,   // no index (its message is in `messages`): the caller must not go on with m
};

// What the evaluation gives and what it writes; an unset optional means "left as it was".
struct RefRelResult {
    RefRelStatus status = RefRelStatus::Failed;
    double value = 0.0;                // Re m; 0 unless status is Value (an empty result reads as 0)
    std::optional<double> RefRelImag;  // Im m

    std::optional<double> SphereRIReal, SphereRIImag, MediumRI, MediumRIImag;

    std::optional<std::string> lblSphere, lblRI_Medium;               // captions
    std::optional<std::string> mnuRI_Air1, mnuRI_Air2, mnuRI_IAPWS2;  // menu item captions
    std::optional<std::string> Sphere, Medium;                        // material names
    std::optional<float> Temperature, RelTemp, RelDensity;
    std::optional<std::array<float, 4>> User1Lambda, User1RI, User2Lambda, User2RI;

    // Visibility of Label8, Label9, Label10, txtRefractReal, txtRefractImag; of Label14 and
    // txtRefractMedium together.
    std::optional<bool> Label8, Label9, Label10, txtRefractRealVisible, txtRefractImagVisible;
    std::optional<bool> mediumBoxVisible;
    bool txtLambdaRed = false;  // IAPWS band error marks the wavelength box

    // New texts of the three index boxes (set when m was formed).
    std::optional<std::string> txtRefractReal, txtRefractImag, txtRefractMedium;

    // A complete evaluation: lblSphere and lblRI_Medium turn black and RITyped := 0.
    bool completed = false;

    std::vector<Message> messages;  // to show in this order (modal, OK)

    bool ok() const { return status == RefRelStatus::Value; }
};

// Messages of the evaluation.
Message MsgSphereUndefined();    // "Help! RI of sphere undefined" / "Error"
Message MsgMediumUndefined();    // "Help! RI of medium undefined" / "Error"
Message MsgNegativeImaginary();  // "Imaginary part of refractive index must not be negative"
Message MsgIapwsBand();          // "IAPWS values for refractive index of water ..." (UTF-8 micro sign)

// RefRel(lambda): the relative index at the vacuum wavelength lambda (um).
RefRelResult RefRelCore(const RefRelInput& in, double lambda);

// True when the graph or method forms the index of each column itself (RefRel skips).
bool RefRelSkips(int GraphType, int GraphSubType, int CalcType);

}  // namespace materials
