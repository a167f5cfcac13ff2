// RIcoat: the index of one region of a coated sphere, read from and shown in the coated-sphere
// dialog.
#include "materials/Materials.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "app/MainWindow.h"
#include "materials/Window.h"
#include "materials/coat_materials.h"
#include "materials/rix_file.h"
#include "materials/text_rules.h"
#include "platform/Convert.h"
#include "run/Codes.h"

namespace materials {

using namespace ui;

// Works out n and k for the core, coating or medium of a coated sphere and writes them back to the
// dialog. A region number is first turned into a set of pointers to that region's boxes,
// wavelength limits and file table, so the later steps are the same for all three. An optional
// file read comes next, because the evaluation takes its data from the region's table. The result
// then updates the limits, the caller's values and finally the boxes.
bool openRefIndexFile(app::MainWindow& w);

namespace {

// The coated-sphere dialog's "Thin film correction for RI?" box.
QCheckBox* thinFilmBox(app::MainWindow& w) { return w.dlogCoatedSphere ? w.dlogCoatedSphere->chkThinFilm : nullptr; }

// Holds pointers into the window and its dialog and owns nothing, so writing through it changes
// the window's own state.
struct Region {
    QLineEdit* real;
    QLineEdit* imag;  // none for the medium
    QLabel* label;
    double* lambdaMin;
    double* lambdaMax;
    RegionFileTable* table;
    int* rows;
    QString* path;
    const char* name;
};

Region regionOf(app::MainWindow& w, int n1)
{
    auto* d = w.dlogCoatedSphere;
    switch (n1) {
        case 1:
            return {d->txtRIcore,     d->txtRIcoreImag, d->lblCoreMaterial,
                    &w.CoreLambdaMin, &w.CoreLambdaMax, &w.CoreFileData,
                    &w.CoreFileRows,  &w.CoreFilePath,  "core"};
        case 2:
            return {d->txtRIshell,    d->txtRIshellImag, d->lblShellMaterial, &w.ShellLambdaMin, &w.ShellLambdaMax,
                    &w.ShellFileData, &w.ShellFileRows,  &w.ShellFilePath,    "coating"};
        // Any number other than 1 or 2 lands here. The null imag makes RIcoat use 0 as the fixed k
        // and skip that box when writing.
        default:
            return {d->txtRImedium,         nullptr,           d->lblMediumMaterial, &w.CoatMediumLambdaMin,
                    &w.CoatMediumLambdaMax, &w.MediumFileData, &w.MediumFileRows,    &w.MediumFilePath,
                    "surrounding medium"};
    }
}

// Lets the user choose a data file for the region and takes it when all of it is valid.
void readRegionFile(app::MainWindow& w, const Region& r, QString& Material)
{
    if (!openRefIndexFile(w)) return;
    w.DataFilePath = w.SelectedFileName;
    RixRead read = ReadRixFile(w.DataFilePath, RixFirstLineMessage::Full);
    if (!read.ok()) {
        Say(read.message);
        return;
    }
    const RixFile& f = *read.file;
    const int N = f.table.rows();
    // Rows are stored from index 1, with a zero row at index 0. A file of 3 rows gives 4 entries,
    // and the limits come from entries 1 and 3. The region's table is replaced only here, after
    // the whole file was accepted, so a cancelled or refused file leaves the earlier one in use.
    RegionFileTable t(size_t(N) + 1, {0.0, 0.0, 0.0});
    for (int i = 0; i < N; ++i)
        t[size_t(i) + 1] = {f.table.lambda[size_t(i)], f.table.n[size_t(i)], f.table.k[size_t(i)]};
    *r.table = std::move(t);
    *r.rows = N;
    *r.path = w.DataFilePath;
    *r.lambdaMin = (*r.table)[1][0];
    *r.lambdaMax = (*r.table)[size_t(N)][0];
    Material = f.material;
    if (r.label) {
        r.label->setText(f.material);
        r.label->setVisible(true);
    }
}

}  // namespace

void RIcoat(app::MainWindow& w, int n1, double& lambda, const QString& String1, double& RI1, double& RI1_Complex,
            int& RIcoatFlag, QString& Material)
{
    if (w.CalcType != run::MethodCoatedSphere) return;
    Material = String1;
    const Region r = regionOf(w, n1);
    auto* d = w.dlogCoatedSphere;

    if (String1 == "Data from file ..." && RIcoatFlag == 1) {
        readRegionFile(w, r, Material);
        // Set even when the choice was cancelled or the file refused, so passing the same flag
        // again does not reopen the file choice.
        RIcoatFlag = 2;
    }

    CoatRegionInput in;
    in.n1 = n1;
    // Takes String1 rather than Material, which may hold the name read from the file by now.
    in.material = s(String1);
    in.fixedReal = LeadingNumber(s(text(r.real)));
    in.fixedImag = r.imag ? LeadingNumber(s(text(r.imag))) : 0.0;
    in.thinFilm = on(thinFilmBox(w));
    const double core = LeadingNumber(s(text(d->txtCoreRadius)));
    // The core's own radius, otherwise the shell radius minus the core radius: 0.5 and 0.7 give
    // 0.2 for the coating.
    in.thickness = n1 == 1 ? core : LeadingNumber(s(text(d->txtShellRadius))) - core;
    in.cubic = on(w.mnuInterpolate);
    in.file = r.table;
    const CoatRegionResult res = CoatRegionIndex(in, lambda);

    if (res.known) {
        if (res.band) {
            *r.lambdaMin = (*res.band)[0];
            *r.lambdaMax = (*res.band)[1];
        }
        if (res.waterState) {
            w.RelTemp = kCoatRelTemp;
            w.RelDensity = kCoatRelDensity;
        }
        // n and k are separate, so a result with only one of them leaves the caller's other value
        // as passed.
        if (res.n) RI1 = *res.n;
        if (res.k) RI1_Complex = *res.k;
        ShowMessages(res.messages);
        if (res.outside) {
            Say("The refractive index of " + String1 + " for the " + r.name + " of the coated sphere is not known at " +
                    platform::Trimmed(lambda) + " " + QChar(0x00B5) + "m",
                "Coated sphere");
            // A run must not go on with the index of another wavelength.
            if (w.RunInProgress) w.PlotType = run::PlotStop;
        }
    }

    // The boxes show the values at hand; a "Fixed" region's boxes are its input and stay as typed.
    if (String1 != "Fixed") {
        setText(r.real, q(CoatBoxText(RI1, false)));
        if (r.imag) setText(r.imag, q(CoatBoxText(RI1_Complex, true)));
    }
}

}  // namespace materials
