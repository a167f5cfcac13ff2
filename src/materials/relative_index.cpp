/*
 * Works out the refractive index of a sphere relative to its medium from a set of dialog settings.
 * RefRelCore goes through a fixed order: early exits, sphere model, visibility of the boxes, a
 * gate that stops when the sphere has no usable index, medium model, and division. In the sphere
 * part an index of 0 stands for not found, so the models need no failure path of their own.
 * Nothing is displayed here: captions, flags, box texts and messages travel back in the result,
 * and after a failure it still holds what was filled in up to that point.
 */
#include "materials/relative_index.h"

#include <cmath>

#include "materials/text_rules.h"

namespace materials {

namespace {

const char* const kMicro = "\xC2\xB5";  // the micro sign, UTF-8

void SetAll(RefRelResult& r, bool visible)
{
    r.Label8 = r.Label9 = r.Label10 = r.txtRefractRealVisible = r.txtRefractImagVisible = visible;
}

// Graphs that sweep the wavelength (or radius and wavelength) show the sphere's boxes only
// when the sphere's index is a fixed value.
bool SweepsWavelength(int gt, int st)
{
    return gt == 10 || gt == 15 || ((gt == 16 || gt == 17 || gt == 18) && st == 3) || (gt == 25 && st == 1);
}

// The first matching case wins, and graphs that match none leave the flags of the result as they
// were. Type 12 shows only the imaginary box with its labels; the sweeps show the boxes only for a
// fixed sphere index.
void SphereBoxVisibility(const RefRelInput& in, RefRelResult& r)
{
    const int gt = in.GraphType, st = in.GraphSubType;
    const bool fixed = in.sphere == SphereIndexModel::Fixed;
    if (gt == 20 && st == 1) {
        SetAll(r, false);
    } else if (gt == 12) {
        r.Label8 = r.Label10 = r.txtRefractImagVisible = true;
        r.Label9 = r.txtRefractRealVisible = false;
    } else if (SweepsWavelength(gt, st) || (gt == 28 && (st == 2 || st == 5)) || (gt == 1 && in.NumWavelengths > 1)) {
        SetAll(r, fixed);
    }
}

// Unlike the sphere's flags this one is written for each graph. RefRelCore calls it before the
// medium model, which may switch the box on again for a typed, fixed or vacuum medium.
void MediumBoxVisibility(const RefRelInput& in, RefRelResult& r)
{
    const int gt = in.GraphType, st = in.GraphSubType;
    r.mediumBoxVisible = !(SweepsWavelength(gt, st) || (gt == 28 && st == 2));
}

std::array<float, 4> SingleValues(const std::array<std::string, 4>& texts)
{
    std::array<float, 4> v{};
    for (int j = 0; j < 4; ++j) v[j] = static_cast<float>(LeadingNumber(texts[j]));
    return v;
}

std::string AirCaption(const AirSettings& a) { return "Air (" + a.txtAirTemp + "C, " + a.txtAirPressure + " Pa)"; }

const Message kSellmeierNotNumber{"The Sellmeier coefficients must be numbers", "Refractive index calculations"};

// The result is taken by value, so the copy returned keeps captions, flags and earlier messages;
// the new message goes last. Callers must return it for the failure to take effect.
RefRelResult Fail(RefRelResult r, const Message& m)
{
    r.status = RefRelStatus::Failed;
    r.value = 0.0;
    r.messages.push_back(m);
    return r;
}

}  // namespace

Message MsgSphereUndefined() { return {"Help! RI of sphere undefined", "Error"}; }
Message MsgMediumUndefined() { return {"Help! RI of medium undefined", "Error"}; }
Message MsgNegativeImaginary()
{
    return {"Imaginary part of refractive index must not be negative", "Refractive index error"};
}
Message MsgIapwsBand()
{
    // The explicit std::string is needed because two character pointers cannot be joined with +.
    return {std::string("IAPWS values for refractive index of water are valid only for the 0.2 - 2 ") + kMicro +
                "m band.  Segelstein's data is valid for 10 nm - 10 m band.",
            "Refractive index of water"};
}

bool RefRelSkips(int gt, int st, int calcType)
{
    if (gt == 20 && st == 2) return true;
    if (gt == 22 || gt == 23 || gt == 26 || gt == 27) return true;
    if (gt == 28 && (st == 1 || st == 3 || st == 4)) return true;
    return calcType == 13 || calcType == 17;
}

RefRelResult RefRelCore(const RefRelInput& in, double lambda)
{
    RefRelResult r;

    // A wavelength at or below 0: the quotient of the boxes, nothing else read or written.
    if (lambda <= 0.0) {
        double medium = LeadingNumber(in.txtRefractMedium);
        // Tested before dividing, because an empty or unreadable medium could otherwise turn the
        // quotient into infinity or NaN.
        if (medium == 0.0 || !std::isfinite(medium)) return Fail(r, MsgMediumUndefined());
        r.status = RefRelStatus::Value;
        // Boxes holding 1.5 and 1.33 give about 1.1278. Only the real parts take part, and
        // completed is not set on this path.
        r.value = LeadingNumber(in.txtRefractReal) / medium;
        return r;
    }

    // Has to stand before the first write, so that a skipped graph returns a result with nothing
    // but its status changed.
    if (RefRelSkips(in.GraphType, in.GraphSubType, in.CalcType)) {
        r.status = RefRelStatus::Skipped;
        return r;
    }

    r.SphereRIReal = 0.0;
    r.SphereRIImag = 0.0;
    r.MediumRIImag = 0.0;
    double sn = 0.0, sk = 0.0;

    // ---- Sphere model ----
    switch (in.sphere) {
        case SphereIndexModel::Formula: {
            const SellmeierSettings& s = in.dlogRI_Formula;
            auto b1 = BoxNumber(s.txtB1), b2 = BoxNumber(s.txtB2), b3 = BoxNumber(s.txtB3);
            auto c1 = BoxNumber(s.txtC1), c2 = BoxNumber(s.txtC2), c3 = BoxNumber(s.txtC3);
            // One box that does not give a number is enough to stop, since the equation needs all
            // six coefficients.
            if (!b1 || !b2 || !b3 || !c1 || !c2 || !c3) return Fail(r, kSellmeierNotNumber);
            // An empty result becomes 0, which the gate below turns into the message about an
            // undefined sphere index.
            sn = SellmeierIndex({*b1, *b2, *b3}, {*c1, *c2, *c3}, lambda).value_or(0.0);
            double lo = LeadingNumber(s.txtLambdaMin), hi = LeadingNumber(s.txtLambdaMax);
            // This is a warning only: with limits 0.3 and 2 a wavelength of 2.5 adds the message,
            // and the index is still used. A limit of 0 or less switches the check off, and so
            // does a run over several wavelengths.
            if (lo > 0.0 && hi > 0.0 && in.NumWavelengths == 1 && (lambda < lo || lambda > hi) && !s.chkIgnore) {
                r.messages.push_back(
                    {"Wavelength is beyond the specified limits for\r"
                     "the Sellmeier equation for " +
                         in.Sphere,
                     "Refractive index calculations"});
            }
            break;
        }
        case SphereIndexModel::Ray: {
            if (in.mnuRI_Ray == "Ray (Complex)") r.lblSphere = "Sphere: Water (Ray Complex)";
            // Outside the table sn and sk stay 0 and the gate reports the failure.
            if (auto v = RayIndex(lambda, in.dlogRay_chkRI_Complex)) {
                sn = v->n;
                sk = v->k;
            }
            break;
        }
        case SphereIndexModel::Segelstein: {
            const bool complex = in.dlogSegelstein_chkRI_Complex;
            if (auto v = SegelsteinIndex(lambda, complex)) {
                sn = v->n;
                sk = v->k;
                // The caption changes only when the table gave a value; a wavelength outside it
                // leaves the caption unset.
                r.lblSphere = complex ? "Sphere: Water (Segelstein Complex)" : "Sphere: Water (Segelstein)";
            }
            break;
        }
        case SphereIndexModel::File: {
            // A missing file is not reported here; sn stays 0 and the gate does it.
            if (in.File1) {
                if (auto v = FileIndex(*in.File1, lambda, in.mnuInterpolate, &r.messages)) {
                    // A data file is taken as it stands: the free-electron size correction belongs to
                    // the built-in metals, whatever the file's material is called.
                    sn = v->n;
                    sk = v->k;
                }
            }
            break;
        }
        case SphereIndexModel::Gold:
        case SphereIndexModel::Silver:
        case SphereIndexModel::Copper: {
            Metal metal = in.sphere == SphereIndexModel::Gold     ? Metal::Gold
                          : in.sphere == SphereIndexModel::Silver ? Metal::Silver
                                                                  : Metal::Copper;
            r.lblSphere = metal == Metal::Gold     ? "Sphere: Gold"
                          : metal == Metal::Silver ? "Sphere: Silver"
                                                   : "Sphere: Copper";
            if (auto v = MetalTableIndex(metal, lambda, in.mnuInterpolate, &r.messages)) {
                // MeanRadius decides whether anything changes: from a tenth of the wavelength
                // upwards the bulk value comes back as it was.
                ComplexIndex x = MetalSizeCorrection(metal, *v, lambda, in.MeanRadius);
                sn = x.n;
                sk = x.k;
            }
            break;
        }
        case SphereIndexModel::TiO2: sn = TiO2Index(lambda).value_or(0.0); break;
        case SphereIndexModel::KayeLaby: sn = KayeLabyIndex(lambda); break;
        case SphereIndexModel::IAPWS: {
            // The upper limit lies slightly above 2, so a wavelength of 2 that carries a small
            // rounding error is still accepted. The flag is set first because Fail copies the
            // result.
            if (lambda < 0.2 || lambda > 2.00001) {
                r.txtLambdaRed = true;
                return Fail(r, MsgIapwsBand());
            }
            const WaterSettings& w = in.dlogTemp;
            float t = static_cast<float>(LeadingNumber(w.txtTemp));
            // The sum and quotient are formed in double and rounded once at the end. A temperature
            // of 5 gives 278.15 / 273.15, about 1.0183.
            float relTemp = static_cast<float>((static_cast<double>(t) + 273.15) / 273.15);
            float relDensity = static_cast<float>(LeadingNumber(w.txtDensity));
            r.Temperature = t;
            r.RelTemp = relTemp;
            r.RelDensity = relDensity;
            sn = IapwsIndex(lambda, relTemp, relDensity).value_or(0.0);
            // A missing k counts as no absorption and does not invalidate the real part.
            sk = w.chkRI_Complex ? SegelsteinImagForIapws(lambda).value_or(0.0) : 0.0;
            r.lblSphere = "Sphere: Water (IAPWS " + w.txtTemp + (w.chkRI_Complex ? "C Complex)" : "C Real)");
            break;
        }
        case SphereIndexModel::Air: {
            float t = static_cast<float>(LeadingNumber(in.dlogAir.txtAirTemp));
            r.Temperature = t;
            sn = AirIndex(lambda, t, LeadingNumber(in.dlogAir.txtAirPressure)).value_or(0.0);
            r.mnuRI_Air1 = AirCaption(in.dlogAir);
            break;
        }
        case SphereIndexModel::Dielectric: {
            ComplexIndex x =
                DielectricIndex(LeadingNumber(in.dlogDielectric_txtDFreal), LeadingNumber(in.dlogDielectric_txtDFimag));
            // A negative imaginary part of the dielectric function gives a negative sk. It passes
            // the gate and is reported only after the division.
            sn = x.n;
            sk = x.k;
            r.lblSphere = "Sphere: Fixed dielectric function";
            r.Sphere = kSphereDielectricName;
            break;
        }
        case SphereIndexModel::User: {
            const UserTableSettings& u = in.dlogRI_User1;
            r.Sphere = u.txtMaterial;
            r.lblSphere = "Sphere: " + u.txtMaterial;
            r.User1Lambda = SingleValues(u.txtRI_lambda);
            r.User1RI = SingleValues(u.txtRI);
            // The fit reads the single-precision values just stored in the result, so the caller
            // receives the very numbers that were used. If it fails, this message is followed by
            // the gate's own, because sn is still 0.
            if (auto v = UserIndex(*r.User1Lambda, *r.User1RI, lambda)) sn = *v;
            else r.messages.push_back(kCubicEqualX);
            break;
        }
        case SphereIndexModel::Vacuum:
        case SphereIndexModel::Fixed:
        case SphereIndexModel::None: break;
    }

    // ---- Sphere boxes, then the fixed and typed values ----
    SphereBoxVisibility(in, r);
    // The caption compared is the one passed in, not the one a model may have written to the
    // result above. A typed index replaces whatever the model found.
    const bool typed = in.lblSphere == kCaptionSphereTyped;
    if (in.sphere == SphereIndexModel::Vacuum) {
        sn = 1.0;
        sk = 0.0;
    }
    if (typed || in.sphere == SphereIndexModel::Fixed) {
        sn = LeadingNumber(in.txtRefractReal);
        sk = LeadingNumber(in.txtRefractImag);
    }
    if (in.GraphType == 20 && in.GraphSubType == 1) SetAll(r, false);
    MediumBoxVisibility(in, r);

    // ---- Gate: no sphere index, no evaluation ----
    if (sn == 0.0 || !std::isfinite(sn) || !std::isfinite(sk)) {
        r.SphereRIReal = 0.0;
        r.SphereRIImag = 0.0;
        return Fail(r, MsgSphereUndefined());
    }
    // Stored before the medium is looked at, so a failure there still returns the sphere's index.
    r.SphereRIReal = sn;
    r.SphereRIImag = sk;

    // ---- Medium ----
    std::optional<double> mn;
    // The typed value is only a starting point: a medium model that yields a value replaces it
    // further down, and one that yields none leaves it in force.
    if (in.lblRI_Medium == kCaptionMediumTyped) {
        mn = LeadingNumber(in.txtRefractMedium);
        r.mediumBoxVisible = true;
    }
    std::optional<double> model;
    switch (in.medium) {
        case MediumIndexModel::Air: {
            float t = static_cast<float>(LeadingNumber(in.dlogAir.txtAirTemp));
            // Overwrites the temperature that a water or air sphere may have stored above.
            r.Temperature = t;
            model = AirIndex(lambda, t, LeadingNumber(in.dlogAir.txtAirPressure));
            r.mnuRI_Air2 = AirCaption(in.dlogAir);
            break;
        }
        case MediumIndexModel::Vacuum:
            r.mediumBoxVisible = true;
            model = 1.0;
            r.lblRI_Medium = "Medium: Vacuum";
            break;
        case MediumIndexModel::Fixed:
            r.mediumBoxVisible = true;
            model = LeadingNumber(in.txtRefractMedium);
            // For graph type 28 the caption is left unset, while the value is used all the same.
            if (in.GraphType != 28)
                r.lblRI_Medium =
                    in.mediumVaried ? "Medium: Variable refractive index" : "Medium: Fixed refractive index";
            break;
        case MediumIndexModel::File:
            if (in.File2) {
                // Only the real part is taken; the medium is treated as non-absorbing throughout,
                // and MediumRIImag stays 0.
                if (auto v = FileIndex(*in.File2, lambda, in.mnuInterpolate, &r.messages)) model = v->n;
            }
            break;
        case MediumIndexModel::IAPWS: {
            const WaterSettings& w = in.dlogTemp2;
            float t = static_cast<float>(LeadingNumber(w.txtTemp));
            float relTemp = static_cast<float>((static_cast<double>(t) + 273.15) / 273.15);
            float relDensity = static_cast<float>(LeadingNumber(w.txtDensity));
            r.Temperature = t;
            r.RelTemp = relTemp;
            r.RelDensity = relDensity;
            // Can be empty, in which case a typed medium value, if there is one, still applies.
            model = IapwsIndex(lambda, relTemp, relDensity);
            r.mnuRI_IAPWS2 = "Water " + w.txtTemp + "C";
            r.lblRI_Medium = "Medium: Water (IAPWS " + w.txtTemp + "C)";
            break;
        }
        case MediumIndexModel::User: {
            const UserTableSettings& u = in.dlogRI_User2;
            r.Medium = u.txtMaterial;
            r.lblRI_Medium = "Medium: " + u.txtMaterial;
            r.User2Lambda = SingleValues(u.txtRI_lambda);
            r.User2RI = SingleValues(u.txtRI);
            model = UserIndex(*r.User2Lambda, *r.User2RI, lambda);
            if (!model) r.messages.push_back(kCubicEqualX);
            break;
        }
        case MediumIndexModel::Segelstein:
            model = SegelsteinMediumIndex(lambda);
            r.lblRI_Medium = "Medium: Water (Segelstein)";
            break;
        case MediumIndexModel::Dielectric: {
            double e = LeadingNumber(in.dlogDielectric2_txtDFreal2);
            // A negative or NaN value has no real root here, so model stays empty.
            if (e >= 0.0) model = std::sqrt(e);
            r.lblRI_Medium = "Medium: Fixed dielectric function";
            r.Medium = kMediumDielectricName;
            break;
        }
        case MediumIndexModel::None: break;
    }
    if (model) mn = model;
    if (!mn || !std::isfinite(*mn)) return Fail(r, MsgMediumUndefined());
    // A medium index of 0 is still recorded before the failure below, whereas a missing or
    // non-finite one is not.
    r.MediumRI = *mn;
    if (*mn == 0.0) return Fail(r, MsgMediumUndefined());
    r.MediumRIImag = 0.0;

    // ---- Division ----
    double re, im;
    if (sk != 0.0) {
        // The medium was checked to be non-zero, so the division holds a value. A sphere of 1.5 +
        // 0.1i in a medium of 1.25 gives 1.2 + 0.08i.
        ComplexIndex m = *ComplexDivide({sn, sk}, {*mn, 0.0});
        re = m.n;
        im = m.k;
        // Adds a message but does not stop: the quotient is still returned as a completed value.
        if (!(im >= 0.0)) r.messages.push_back(MsgNegativeImaginary());
    } else {
        re = sn / *mn;
        im = 0.0;
    }
    r.RefRelImag = im;

    // The boxes receive the separate indices of sphere and medium, not their quotient. A typed
    // value therefore comes back in the form IndexBoxText gives it.
    r.txtRefractReal = IndexBoxText(sn);
    r.txtRefractImag = sk == 0.0 ? std::string("0") : IndexBoxText(sk);
    r.txtRefractMedium = IndexBoxText(*mn);
    // Set only here, after each step has succeeded, so it tells a full evaluation apart from the
    // quotient returned for wavelengths of 0 or less, which has the same status.
    r.completed = true;
    r.status = RefRelStatus::Value;
    // The return value carries the real part alone; the imaginary part is in RefRelImag.
    r.value = re;
    return r;
}

}  // namespace materials
