// The validity bands of the refractive-index models and of the sunlight spectra: the wavelength
// of a one-wavelength run, the band of a many-wavelength run and the wavelength axis of the
// graphs against wavelength.
#include <QLineEdit>

#include <algorithm>
#include <cmath>

#include "app/CheckInputsInternal.h"
#include "colour/Colour.h"

namespace app::checks {

namespace {

// Last wavelength of the metal table (µm, nm): the metal models have no data beyond it.
constexpr double MetalLambdaMax = 1.93749;
constexpr double MetalLambdaMaxNm = 1937.49;
constexpr double MetalLambdaMin = 0.187878;

// The bands (nm) the models hold a wavelength axis to.
struct NmBand {
    double lo, hi;
};
constexpr NmBand IapwsAxisBand{200, 2000};
constexpr NmBand SegelsteinAxisBand{10, 10000000000.0};
constexpr NmBand MetalAxisBand{188, MetalLambdaMaxNm};

QString sphereFileMessage(MainWindow& w)
{
    const float lo = w.FileLambdaMin, hi = w.FileLambdaMax;
    return "Values for refractive index of " + w.Sphere + " are valid only for the band " +
           platform::StrSingle(lo * 1000) + " - " + platform::StrSingle(hi * 1000) + " nm (" + platform::StrSingle(lo) +
           " - " + platform::StrSingle(hi) + " " + Micro + "m)";
}
QString sphereFileTitle(MainWindow& w) { return "Refractive index of " + w.Sphere; }

QString mediumFileMessage(MainWindow& w)
{
    const float lo = w.File2LambdaMin, hi = w.File2LambdaMax;
    return "Values for refractive index of " + w.Medium + " are valid only for the band " +
           platform::StrSingle(lo * 1000) + " - " + platform::StrSingle(hi * 1000) + " nm (" + platform::StrSingle(lo) +
           " - " + platform::StrSingle(hi) + " " + Micro + "m)";
}
QString mediumFileTitle(MainWindow& w) { return "Refractive index of " + w.Medium; }

QString metalMessage(MainWindow& w)
{
    return "The values for refractive index of " + w.Sphere + " are valid only for the 188 - 1937 nm band";
}

QString segelsteinMessage()
{
    return "Segelstein's values are valid only for the 10 nm - 10 m (0.01 " + Micro + "m - 1E7 " + Micro + "m) band";
}

const QString WaterTitle = "Refractive index of water";

bool iapws(MainWindow& w) { return IsChecked(w.mnuRI_IAPWS) || IsChecked(w.mnuRI_IAPWS2); }
bool segelstein(MainWindow& w) { return IsChecked(w.mnuRI_Segelstein) || IsChecked(w.mnuRI_Segelstein2); }
bool metal(MainWindow& w) { return IsChecked(w.mnuRI_Au) || IsChecked(w.mnuRI_Ag) || IsChecked(w.mnuRI_Cu); }

// The band of the run into BandMin / BandMax: the band dialog for many wavelengths, the graph's
// horizontal range (nm) otherwise.
void loadBand(Run& r)
{
    MainWindow& w = r.w;
    if (r.count > 1) {
        w.BandMax = float(ValueOf(w.dlogSpectrumBand->txtSpectrumMax) / 1000);
        w.BandMin = float(ValueOf(w.dlogSpectrumBand->txtSpectrumMin) / 1000);
    } else {
        w.BandMax = float(ValueOf(w.txtXmax) / 1000);
        w.BandMin = float(ValueOf(w.txtXmin) / 1000);
    }
}

// The wavelengths that a band check judges: the band itself, or for "RGB" its three fixed
// wavelengths (the band boxes are then not at fault and are neither marked nor shown).
struct Judged {
    float lo, hi;
    bool bandBoxes;
};
Judged judged(Run& r)
{
    if (r.count > 1 && TextOf(r.w.cboWave) == QLatin1String("RGB")) return {0.44f, 0.65f, false};
    return {r.w.BandMin, r.w.BandMax, r.count > 1};
}

// A failure of the band: the message, the out-of-range band boxes marked (before or after the
// message), the band dialog shown modally.
bool failBand(Run& r, const Judged& j, bool lowOut, bool highOut, const QString& text, const QString& title,
              bool marksFirst = false)
{
    MainWindow& w = r.w;
    auto marks = [&] {
        if (!j.bandBoxes) return;
        if (lowOut) r.mark(w.dlogSpectrumBand->txtSpectrumMin);
        if (highOut) r.mark(w.dlogSpectrumBand->txtSpectrumMax);
    };
    if (marksFirst) marks();
    r.message(text, title);
    if (!marksFirst) marks();
    if (j.bandBoxes) colour::mnuSpectrumBand_Click(w);
    r.errorFlag = 1;
    return true;
}

// The band dialog's limits where the run takes its band from them: a limit that holds no number
// would be read as 0 or infinity. Refused with the box red and the band dialog shown.
bool bandHoldsNoNumber(Run& r)
{
    MainWindow& w = r.w;
    if (TextOf(w.cboWave) == QLatin1String("RGB")) return false;
    for (QWidget* box : {w.dlogSpectrumBand->txtSpectrumMin, w.dlogSpectrumBand->txtSpectrumMax})
        if (RefusedAsNoNumber(box)) {
            colour::mnuSpectrumBand_Click(w);
            return r.errorFlag = 1, true;
        }
    return false;
}

}  // namespace

// ---- group 17 ------------------------------------------------------------------------------
bool wavelengthBands(Run& r)
{
    MainWindow& w = r.w;
    if (w.CalcType == run::MethodCoatedSphere || (w.GraphType == selection::FamilyEfficiencyVsWavelength &&
                                                  w.GraphSubType == selection::efficiencyWavelength::ImpulseResponse))
        return false;
    w.NumWavelengths = r.count;
    const bool waveGraph = wavelengthGraph(w);

    // A. One wavelength.
    if (r.count <= 1 && !waveGraph && w.GraphType < selection::FamilyImpulseResponse) {
        // A text that is no wavelength at all is no wavelength outside a material's band.
        if (RefusedAsNoNumber(w.txtLambda)) return r.errorFlag = 1, true;
        const double l = WavelengthInBox(w);
        const float lf = float(l);
        if (IsChecked(w.mnuRI_File1) && (lf < w.FileLambdaMin || lf > w.FileLambdaMax))
            return r.fail({}, sphereFileMessage(w), sphereFileTitle(w));
        if (IsChecked(w.mnuRI_KayeLaby) && (l < 0.38 || l > 0.7))
            return r.failNamed(w.txtLambda,
                               "Kaye & Laby's values for refractive index of water are valid only for the 0.38 - 0.7 " +
                                   Micro + "m band",
                               WaterTitle);
        if (IsChecked(w.mnuRI_Ray) && (l > 30000 || l < 0.2))
            return r.failNamed(
                w.txtLambda,
                "Ray's values for refractive index of water are valid only for the 0.2  - 30,000 " + Micro + "m band",
                WaterTitle);
        if (iapws(w) && (l > 2 || l < 0.2))
            return r.failNamed(w.txtLambda,
                               "IAPWS values for refractive index of water are valid only for the 0.2 - 2 " + Micro +
                                   "m band.  Segelstein's data is valid for 10 nm - 10 m band.",
                               WaterTitle);
        if (metal(w) && (l < MetalLambdaMin || l > MetalLambdaMax))
            return r.failNamed(w.txtLambda, metalMessage(w), "Refractive index of " + w.Sphere);
        if (IsChecked(w.mnuRI_TiO2) && (l < 0.43 || l > 1.53))
            return r.failNamed(w.txtLambda,
                               "The values for refractive index of " + w.Sphere +
                                   " are valid only for the 0.43 - 1.53 " + Micro + "m band",
                               "Refractive index of " + w.Sphere);
    }

    // B. The band of a spectral run.
    if (r.count > 1 || waveGraph) {
        if (r.count > 1 && bandHoldsNoNumber(r)) return true;
        loadBand(r);
        const Judged j = judged(r);
        if (r.count > 1 && (j.lo < 0.38f || j.hi > 0.7f)) {
            const QString sunTitle = "Spectrum of sunlight";
            if (IsChecked(w.mnuSpectrumLee))
                return failBand(r, j, j.lo<0.38f, j.hi> 0.7f,
                                "Lee's spectrum of sunlight is valid only for 380 nm to 700 nm band", sunTitle);
            if (IsChecked(w.mnuSpectrumWernand)) {
                if (j.lo < 0.35f || j.hi > 1.0f)
                    return failBand(r, j, j.lo<0.35f, j.hi> 1.0f,
                                    "Wernand's spectrum of sunlight is valid only for 350 nm to 1000 nm band",
                                    sunTitle);
            } else if (IsChecked(w.mnuRI_File1)) {
                const float fl = w.FileLambdaMin, fh = w.FileLambdaMax;
                if (j.lo < fl || j.hi > fh)
                    return failBand(r, j, j.lo<fl, j.hi> fh, sphereFileMessage(w), sphereFileTitle(w));
            } else {
                if (iapws(w) && (j.lo < 0.2f || j.hi > 2.0f))
                    return failBand(r, j, j.lo<0.2f, j.hi> 2.0f,
                                    "IAPWS values for refractive index of water are valid only for the 200 - 2000 nm "
                                    "band.  Segelstein's data is valid for 10 nm - 10 m band.",
                                    WaterTitle, true);
                if (IsChecked(w.mnuRI_Ray) && (j.lo < 0.2f || j.hi > 30000.0f))
                    return failBand(r, j, j.lo<0.2f, j.hi> 30000.0f,
                                    "Ray's values for refractive index of water are valid only for the 0.2 " + Micro +
                                        "m - 0.03m band",
                                    WaterTitle);
                if (IsChecked(w.mnuRI_KayeLaby))
                    return failBand(r, j, j.lo<0.38f, j.hi> 0.7f,
                                    "Kaye & Laby's values for refractive index of water are valid only for the 380 - "
                                    "700 nm band",
                                    WaterTitle);
                if (segelstein(w) && (j.lo < 0.01f || j.hi > 10000000.0f))
                    return failBand(r, j, j.lo<0.01f, j.hi> 10000000.0f,
                                    "Segelstein's values for refractive index of water are valid only for the 10 nm to "
                                    "10 m band",
                                    WaterTitle);
            }
        }
    }

    // C. The medium, and the data files over the band. A map that takes its wavelengths from its
    // columns hides the wavelength box: what is left there takes no part in its run.
    if (r.count <= 1 && !waveGraph) {
        if (!ShownToUser(w.txtLambda)) return false;
        const double l = WavelengthInBox(w);
        if (segelstein(w) && (l < 0.01 || l > 10000000))
            return r.failNamed(w.txtLambda, segelsteinMessage(), WaterTitle);
        const float lf = float(l);
        if (IsChecked(w.mnuRI_File2) && (lf < w.File2LambdaMin || lf > w.File2LambdaMax))
            return r.fail({}, mediumFileMessage(w), mediumFileTitle(w));
    } else {
        loadBand(r);
        const Judged j = judged(r);
        if (IsChecked(w.mnuRI_File2)) {
            const float fl = w.File2LambdaMin, fh = w.File2LambdaMax;
            if (j.lo < fl || j.hi > fh)
                return failBand(r, j, j.lo<fl, j.hi> fh, mediumFileMessage(w), mediumFileTitle(w));
        }
        if (IsChecked(w.mnuRI_File1)) {
            const float fl = w.FileLambdaMin, fh = w.FileLambdaMax;
            if (j.lo < fl || j.hi > fh)
                return failBand(r, j, j.lo<fl, j.hi> fh, sphereFileMessage(w), sphereFileTitle(w));
        }
    }
    return false;
}

// ---- group 19 ------------------------------------------------------------------------------
bool wavelengthAxis(Run& r)
{
    MainWindow& w = r.w;
    const int g = w.GraphType, s = w.GraphSubType;
    if (!((g == selection::FamilyWavelength && s == selection::wavelength::Intensity) ||
          g == selection::FamilyEfficiencyVsWavelength || selection::SweepAgainstWavelength(g, s) ||
          g == selection::FamilyImpulseResponse))
        return false;
    double lo = ValueOf(w.txtXmin), hi = ValueOf(w.txtXmax);
    if (g == selection::FamilyImpulseResponse) {
        // The impulse response spans the band of the band dialog, whatever the count.
        if (bandHoldsNoNumber(r)) return true;
        float bl = 0, bh = 0;
        currentBand(w, bl, bh);
        lo = platform::RoundTo(double(bl) * 1000, 2);
        hi = platform::RoundTo(double(bh) * 1000, 2);
    }
    QWidget* minBox = g == selection::FamilyImpulseResponse ? nullptr : w.txtXmin;
    QWidget* maxBox = g == selection::FamilyImpulseResponse ? nullptr : w.txtXmax;
    const QString iapwsText =
        "IAPWS values are valid only for the 200 - 2000 nm band.  Use Segelstein's data (Menu: "
        "Advanced -> Refractive index -> Sphere -> Water)";
    if (iapws(w)) {
        if (lo < IapwsAxisBand.lo) return r.failNamed(minBox, iapwsText, WaterTitle);
        if (hi > IapwsAxisBand.hi) return r.failNamed(maxBox, iapwsText, WaterTitle);
    }
    if (segelstein(w)) {
        if (lo < SegelsteinAxisBand.lo) return r.failNamed(w.txtXmin, segelsteinMessage(), WaterTitle);
        if (hi > SegelsteinAxisBand.hi) return r.failNamed(w.txtXmax, segelsteinMessage(), WaterTitle);
    }
    if (metal(w)) {
        if (lo < MetalAxisBand.lo) return r.failNamed(w.txtXmin, metalMessage(w), "Refractive index of " + w.Sphere);
        if (hi > MetalAxisBand.hi) return r.failNamed(w.txtXmax, metalMessage(w), "Refractive index of " + w.Sphere);
    }
    return false;
}

}  // namespace app::checks

namespace app {

void NarrowToModelBands(MainWindow& w, double& loNm, double& hiNm)
{
    using namespace checks;
    double lo = loNm, hi = hiNm;
    auto narrow = [&](double bandLo, double bandHi) {
        lo = std::max(lo, bandLo);
        hi = std::min(hi, bandHi);
    };
    if (iapws(w)) narrow(IapwsAxisBand.lo, IapwsAxisBand.hi);
    if (segelstein(w)) narrow(SegelsteinAxisBand.lo, SegelsteinAxisBand.hi);
    if (metal(w)) narrow(MetalAxisBand.lo, MetalAxisBand.hi);
    // A data file's band, in whole hundredths of a nanometre inside it: the check compares the
    // boxes with the band in single precision.
    auto fileBand = [&](float fl, float fh) {
        narrow(std::ceil(double(fl) * 100000) / 100, std::floor(double(fh) * 100000) / 100);
    };
    if (IsChecked(w.mnuRI_File1)) fileBand(w.FileLambdaMin, w.FileLambdaMax);
    if (IsChecked(w.mnuRI_File2)) fileBand(w.File2LambdaMin, w.File2LambdaMax);
    // Models whose bands share no wavelength: the range is left for the check to refuse.
    if (lo < hi) loNm = lo, hiNm = hi;
}

}  // namespace app
