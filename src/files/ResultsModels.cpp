// The model and material blocks of the results file. Writers take the texts of the dialogs as
// they stand; parsers check every value a run could have used; appliers set the controls as a
// user would (LoadingFile is 1, so no handler shows its dialog).
#include "files/ResultsModels.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <cmath>
#include <limits>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "coated/Coated.h"
#include "coated/Window.h"
#include "materials/Materials.h"
#include "materials/coat_materials.h"
#include "materials/index_models.h"
#include "particles/Particles.h"
#include "platform/Convert.h"
#include "run/Codes.h"
#include "run/Methods.h"
#include "sizes/Dialogs.h"
#include "sizes/Samples.h"
#include "sizes/Sizes.h"

namespace files::results {

using app::IsChecked;
using app::SetText;
using app::TextOf;

namespace {

// Selects an entry of a list by its text, so that the list's selection handler runs even for
// an editable list or the entry already chosen; a text in no entry goes in as typed.
void choose(QComboBox* box, const QString& text)
{
    // findText gives -1 for a text in no entry, so index 0 still counts as found. With its default
    // flags the match is exact and case-sensitive.
    const int i = box->findText(text);
    if (i >= 0) app::SelectIndex(box, i);
    else SetText(box, text);
}

// Sets a check box through setChecked, which emits toggled but not clicked; click() further down
// is the counterpart for buttons whose clicked handler must run. A box already in the wanted state
// is left alone.
void tick(QCheckBox* b, bool on)
{
    if (b->isChecked() != on) b->setChecked(on);
}

// ---- the inhomogeneous sphere's profiles

struct Profile {
    // The keyword is the word WriteModel puts in the file and profileOf looks up again, so
    // changing one makes files already written unreadable.
    const char* keyword;
    // The option and the boxes are pointers to members of the dialog class, so one table serves
    // the writer, the parser and the applier; each joins them to the dialog with ->*.
    QRadioButton* particles::dlogInhomSphere::*option;
    std::vector<QLineEdit * particles::dlogInhomSphere::*> boxes;
};

// The one list of profiles, built on the first call. The order of a profile's boxes is the order
// of its values in the file, and their number is how many values ParseModel reads: eight for
// 3Layer, two for Luneburg, one for ModLuneburg. Reordering or adding a box changes the file's
// layout.
const std::vector<Profile>& profiles()
{
    using D = particles::dlogInhomSphere;
    static const std::vector<Profile> table = {
        {"Cosine", &D::optCosine, {&D::txtN1, &D::txtN2, &D::txtR1, &D::txtR2}},
        {"Linear", &D::optLinear, {&D::txtN1, &D::txtN2, &D::txtR1, &D::txtR2}},
        {"3Layer",
         &D::opt3Layer,
         {&D::txt3N1, &D::txt3N2, &D::txt3N3, &D::txt3N4, &D::txt3R1, &D::txt3R2, &D::txt3R3, &D::txt3R4}},
        {"Exponential", &D::optExponential, {&D::txtJ, &D::txtK, &D::txtL, &D::txtnMax}},
        {"Luneburg", &D::optLuneburg, {&D::txtLB, &D::txtLC}},
        {"ModLuneburg", &D::OptModLuneburg, {&D::txtF}},
        {"Polynomial", &D::optPolynomial, {&D::txtJ1, &D::txtK1, &D::txtL1, &D::txtM1}},
        {"Sinusoidal", &D::optSinusoidal, {&D::txtJ2, &D::txtK2, &D::txtL2, &D::txtM2}},
    };
    return table;
}

// The result points into the static table and stays valid. An unknown keyword gives null, which
// ParseModel turns into a failure, so ApplyModel can use the pointer without a test.
const Profile* profileOf(const QString& keyword)
{
    for (const Profile& p : profiles())
        if (keyword == QLatin1String(p.keyword)) return &p;
    return nullptr;
}

// Null when no profile's option is set. ModelUnsavable refuses that state, and WriteModel, which
// uses the pointer untested, needs that check made before it.
const Profile* chosenProfile(const particles::dlogInhomSphere* d)
{
    for (const Profile& p : profiles())
        if (IsChecked(d->*p.option)) return &p;
    return nullptr;
}

const QString kDataFile = QStringLiteral("Data from file ...");

// The entries of the coated sphere's material lists that the file can name: a material read
// from a data file needs its table, which our own layout holds.
bool coatedMaterial(const QComboBox* list, const QString& text, bool tables)
{
    // With tables allowed the data-file entry still has to be in the list; the flag lifts just the
    // ban on that one text. ParseModel passes true for files whose version reaches kOwnLayout.
    return (text != kDataFile || tables) && list->findText(text) >= 0;
}

// A region's data-file table and its place in the window, by region (0 core, 1 coating, 2 medium).
struct RegionTable {
    // The members point at the window's own variables, so writing through a copy of this struct
    // changes the window. ApplyModel stores a file's table that way.
    QComboBox* list;
    QLabel* label;
    materials::RegionFileTable* table;
    int* rows;
    QString* path;
    double* lambdaMin;
    double* lambdaMax;
};
// Index 0 is the core, 1 the coating and anything else the medium, so callers must stay within 0
// to 2. The same numbering serves ModelBlock::files, while CheckModel's region numbers are one
// higher.
RegionTable regionTable(app::MainWindow& w, int i)
{
    auto* d = w.dlogCoatedSphere;
    if (i == 0)
        return {d->cboRIcore,    d->lblCoreMaterial, &w.CoreFileData, &w.CoreFileRows,
                &w.CoreFilePath, &w.CoreLambdaMin,   &w.CoreLambdaMax};
    if (i == 1)
        return {d->cboRIshell,    d->lblShellMaterial, &w.ShellFileData, &w.ShellFileRows,
                &w.ShellFilePath, &w.ShellLambdaMin,   &w.ShellLambdaMax};
    return {d->cboRImedium,    d->lblMediumMaterial,   &w.MediumFileData,     &w.MediumFileRows,
            &w.MediumFilePath, &w.CoatMediumLambdaMin, &w.CoatMediumLambdaMax};
}
bool anyRegionFromFile(app::MainWindow& w)
{
    for (int i = 0; i < 3; ++i)
        if (TextOf(regionTable(w, i).list) == kDataFile) return true;
    return false;
}

}  // namespace

// Turns a method's text back into its code by asking run::methodName for each code in turn, so
// names are kept in one place. Two texts lead to the diffraction code without that search. The
// loop needs the codes from MethodMie to MethodMultipleScattering to be consecutive; a text that
// matches none gives MethodUnknown, which ModelUnsavable reports.
int MethodCodeOf(const QString& text)
{
    if (text == "Diffraction new" || text == "Resonant waves") return run::MethodDiffraction;
    for (int code = run::MethodMie; code <= run::MethodMultipleScattering; ++code)
        if (run::methodName(code) == text) return code;
    return run::MethodUnknown;
}

// Rests on the order of the method codes: each code from MethodAiry upwards counts as taking
// terms, so a method added above it is included without a change here.
bool TakesTerms(int method) { return method == run::MethodDebye || method >= run::MethodAiry; }

bool OwnMaterials(int method) { return method == run::MethodCoatedSphere || method == run::MethodInhomogeneous; }

// Shortens an imaginary index for display without changing its value. Zero becomes "0" and 0.2 or
// more stays as written. Below that the three-digit form is tried and read back: 0.0123 survives
// and is shown short, while 0.012345 would come back as another number, so its own text is kept.
QString ImaginaryText(const QString& item)
{
    const double v = platform::Val(item);
    if (v == 0) return "0";
    if (v >= 0.2) return item;
    // Three digits where they hold the whole value; a longer text stays, or reading would change
    // the sphere's index.
    const QString shown = platform::Scientific(v);
    // The comparison is exact on purpose: the short form is taken when it reads back as the very
    // same double.
    return platform::Val(shown) == v ? shown : item;
}

// ---- model blocks

QString ModelUnsavable(app::MainWindow& w)
{
    // Returns what stands in the way of saving, or an empty string when nothing does. WriteModel
    // relies on it: a data-file region needs its rows present, and an inhomogeneous sphere needs a
    // chosen profile.
    const int m = w.CalcType;
    if (MethodCodeOf(TextOf(w.cboType)) == run::MethodUnknown) return "this method";
    if (m == run::MethodCoatedSphere) {
        // A material from a data file needs the table the run read.
        for (int i = 0; i < 3; ++i) {
            const RegionTable r = regionTable(w, i);
            // The table's rows count from 1 with row 0 unused, so it must hold more entries than
            // the row count: 3 rows need at least 4 entries. WriteModel reads up to index *r.rows
            // without a further test.
            if (TextOf(r.list) == kDataFile && (*r.rows < 1 || int(r.table->size()) <= *r.rows))
                return "a coated sphere's data-file material with no table";
        }
    }
    if (m == run::MethodInhomogeneous && !chosenProfile(w.dlogInhomSphere)) return "this index profile";
    return QString();
}

// Tells whether a coated sphere holds something the older layout has no place for: an imaginary
// index other than zero or a region read from a data file. Zero imaginary parts lose nothing in
// the older layout, because ApplyModel sets "0" when the file has none.
bool ModelNeedsOwnLayout(app::MainWindow& w)
{
    if (w.CalcType != run::MethodCoatedSphere) return false;
    const auto* d = w.dlogCoatedSphere;
    return platform::BoxValue(TextOf(d->txtRIcoreImag)) != 0 || platform::BoxValue(TextOf(d->txtRIshellImag)) != 0 ||
           anyRegionFromFile(w);
}

// The order of the items here is the file format, and ParseModel reads them back in the same
// order. For a coated sphere that is core radius and index, outer radius and index, the core and
// coating materials, the medium's index and material, the optional ray path, three captions and
// then the data-file tables. Methods without a block of their own write nothing.
void WriteModel(app::MainWindow& w, Writer& o, int version)
{
    const int m = w.CalcType;
    if (m == run::MethodCoatedSphere) {
        auto* d = w.dlogCoatedSphere;
        // One flag governs both additions of the newer layout, the imaginary parts and the tables.
        // ParseModel derives the same flag from the version, so both sides must be given the same
        // one.
        const bool imag = version >= kOwnLayout;
        o.box(TextOf(d->txtCoreRadius));
        o.box(TextOf(d->txtRIcore));
        if (imag) o.box(TextOf(d->txtRIcoreImag));
        o.box(TextOf(d->txtShellRadius));
        o.box(TextOf(d->txtRIshell));
        if (imag) o.box(TextOf(d->txtRIshellImag));
        o.text(TextOf(d->cboRIcore));
        o.text(TextOf(d->cboRIshell));
        o.box(TextOf(d->txtRImedium));
        o.text(TextOf(d->cboRImedium));
        // The ray path is optional and has no "off" keyword: without it the first caption stands
        // in this place, and ParseModel tells the two apart by the word "Debye".
        if (IsChecked(d->chkDebye)) {
            o.text("Debye");
            o.text(TextOf(d->cboRAB));
        }
        o.text(w.lblDebyeRays->text());
        o.text(w.lblSphere->text());
        o.text(w.lblRI_Medium->text());
        // Our own layout: each region read from a data file, its material's name, the count of
        // rows and one line a row (wavelength, n, k).
        for (int i = 0; i < 3 && imag; ++i) {
            const RegionTable r = regionTable(w, i);
            if (TextOf(r.list) != kDataFile) continue;
            o.text(r.label->text());
            o.number(*r.rows);
            for (int l = 1; l <= *r.rows; ++l) {
                const auto& row = (*r.table)[std::size_t(l)];
                o.numbers(row[0], row[1], row[2]);
            }
        }
    } else if (m == run::MethodHeiligenschein) {
        o.box(TextOf(w.dlogHeiligenschein->txtDistance));
        o.box(TextOf(w.dlogHeiligenschein->txtSlope));
    } else if (m == run::MethodInhomogeneous) {
        auto* d = w.dlogInhomSphere;
        const Profile* p = chosenProfile(d);
        o.box(TextOf(d->cboLayers));
        o.text(p->keyword);
        for (auto box : p->boxes) o.box(TextOf(d->*box));
    }
}

// Reads the block into a ModelBlock and changes nothing in the window, which is used just to look
// up the entries its lists offer. A bad file therefore fails before ApplyModel has touched a
// control. Numbers are kept as texts, so the boxes later show what the file holds.
ModelBlock ParseModel(Cursor& c, int method, const app::MainWindow& w, int version)
{
    ModelBlock b;
    b.method = method;
    if (method == run::MethodCoatedSphere) {
        const auto* d = w.dlogCoatedSphere;
        b.coatedImag = version >= kOwnLayout;
        b.coated[0] = c.numberText(kTiny, kHuge);
        b.coated[1] = c.numberText(kTiny, kHuge);
        if (b.coatedImag) b.imag[0] = c.numberText(0, kHuge);
        b.coated[2] = c.numberText(kTiny, kHuge);
        // The radii are both measured from the centre, so equal ones are refused too: they would
        // leave a coating of zero thickness. With a core of 5 the sphere must be larger than 5.
        if (platform::Val(b.coated[2]) <= platform::Val(b.coated[0]))
            c.fail("the core must be smaller than the sphere");
        b.coated[3] = c.numberText(kTiny, kHuge);
        if (b.coatedImag) b.imag[1] = c.numberText(0, kHuge);
        b.coated[4] = c.item();
        if (!coatedMaterial(d->cboRIcore, b.coated[4], b.coatedImag))
            c.fail("unknown core material \"" + platform::Excerpt(b.coated[4]) + "\"");
        b.coated[5] = c.item();
        if (!coatedMaterial(d->cboRIshell, b.coated[5], b.coatedImag))
            c.fail("unknown coating material \"" + platform::Excerpt(b.coated[5]) + "\"");
        b.coated[6] = c.numberText(kTiny, kHuge);
        b.coated[7] = c.item();
        if (!coatedMaterial(d->cboRImedium, b.coated[7], b.coatedImag))
            c.fail("unknown medium material \"" + platform::Excerpt(b.coated[7]) + "\"");
        // This item is either the word "Debye" or already the first caption, so it is held in x
        // until that is known. After a ray path the next item is read into x, and both ways meet
        // at the captions.
        QString x = c.item();
        if (x == "Debye") {
            b.coatedDebye = true;
            b.path = c.item();
            // A ray path is N-A-B, a path the series knows.
            static const QRegularExpression form("^([0-9]{1,2})-([0-9]{1,2})-([0-9]{1,2})$");
            // The pattern allows one or two digits a number, so the conversions to int cannot
            // overflow; coated::ValidPath then decides whether the three numbers make a path.
            const QRegularExpressionMatch k = form.match(b.path);
            if (!k.hasMatch() ||
                !coated::ValidPath(k.captured(1).toInt(), k.captured(2).toInt(), k.captured(3).toInt()))
                c.fail("a ray path N-A-B was expected");
            x = c.item();
        }
        b.captions[0] = x;
        b.captions[1] = c.item();
        b.captions[2] = c.item();
        // Positions 4, 5 and 7 are the materials of core, coating and medium; 6 between them is
        // the medium's index. The tables follow in region order, for the regions that name the
        // data file, just as WriteModel puts them down.
        const QString* materials[] = {&b.coated[4], &b.coated[5], &b.coated[7]};
        for (int i = 0; i < 3; ++i) {
            if (*materials[i] != kDataFile) continue;
            ModelBlock::RegionFile& f = b.files[std::size_t(i)];
            f.material = c.item();
            // The count is bounded before the table is sized, so a damaged file cannot ask for an
            // enormous allocation.
            const int n = c.whole(1, 100000);
            // Row 0 stays as zeros, since the window's tables count their rows from 1. A count of
            // 3 gives 4 entries, and ApplyModel gets the 3 back as the size less one.
            f.table.assign(std::size_t(n) + 1, {0.0, 0.0, 0.0});
            for (int l = 1; l <= n; ++l) {
                auto& row = f.table[std::size_t(l)];
                for (double& v : row) v = c.number();
                // Wavelengths rise, as the data file's reader takes them; indices are physical.
                if (row[0] <= 0 || (l > 1 && row[0] <= f.table[std::size_t(l) - 1][0]))
                    c.fail("the wavelengths of a data file's table must rise above 0");
                if (row[1] <= 0 || row[2] < 0) c.fail("a value is out of range");
            }
        }
    } else if (method == run::MethodHeiligenschein) {
        b.distance = c.numberText(0, kHuge);
        b.slope = c.numberText(kTiny, kHuge);
    } else if (method == run::MethodInhomogeneous) {
        b.layers = c.item();
        // The layer count must be an entry of the dialog's list, compared as text, so a number
        // written in another form than the list's is refused.
        if (w.dlogInhomSphere->cboLayers->findText(b.layers) < 0) c.fail("a number of layers was expected");
        b.profile = c.item();
        const Profile* p = profileOf(b.profile);
        // The loop below uses p without a test, so it depends on fail not returning.
        if (!p) c.fail("unknown index profile \"" + platform::Excerpt(b.profile) + "\"");
        for (std::size_t i = 0; i < p->boxes.size(); ++i) b.profileValues << c.numberText(-kHuge, kHuge);
    }
    return b;
}

// Puts a parsed block on the controls. For a coated sphere the order matters: materials first,
// because their handlers overwrite the index boxes, then the file's own radii, indices and
// imaginary parts, and the captions last.
void ApplyModel(app::MainWindow& w, const ModelBlock& b)
{
    if (b.method == run::MethodCoatedSphere) {
        auto* d = w.dlogCoatedSphere;
        QLineEdit* const texts[] = {d->txtCoreRadius, d->txtRIcore, d->txtShellRadius, d->txtRIshell};
        // The first pass gives the material handlers the file's radii to work with; the same four
        // texts are set again after the loop, once the handlers have run.
        for (int i = 0; i < 4; ++i) SetText(texts[i], b.coated[std::size_t(i)]);
        // A region from a data file takes the file's table; its list is set without its handler,
        // which would ask for the file again.
        const QString* materials[] = {&b.coated[4], &b.coated[5], &b.coated[7]};
        for (int i = 0; i < 3; ++i) {
            const RegionTable r = regionTable(w, i);
            if (i == 2) SetText(d->txtRImedium, b.coated[6]);
            if (*materials[i] != kDataFile) {
                choose(r.list, *materials[i]);
                continue;
            }
            const ModelBlock::RegionFile& f = b.files[std::size_t(i)];
            *r.table = f.table;
            *r.rows = int(f.table.size()) - 1;
            // The table now on hand came out of the results file, so the path of a data file read
            // earlier no longer belongs to it.
            r.path->clear();
            *r.lambdaMin = f.table[1][0];
            *r.lambdaMax = f.table.back()[0];
            r.label->setText(f.material);
            // The blocker lasts to the end of this turn of the loop, so the selection below stays
            // silent and the signals are back before the next region.
            const QSignalBlocker quiet(r.list);
            r.list->setCurrentIndex(r.list->findText(kDataFile));
        }
        // The material handlers fill the index boxes at the wavelength on screen; the file keeps
        // the indices of its own run.
        for (int i = 0; i < 4; ++i) SetText(texts[i], b.coated[std::size_t(i)]);
        SetText(d->txtRImedium, b.coated[6]);
        // Files of 4.6.16 hold no imaginary parts: their spheres did not absorb.
        SetText(d->txtRIcoreImag, b.coatedImag ? b.imag[0] : QString("0"));
        SetText(d->txtRIshellImag, b.coatedImag ? b.imag[1] : QString("0"));
        tick(d->chkDebye, b.coatedDebye);
        if (b.coatedDebye) choose(d->cboRAB, b.path);
        // The names are copied from the labels after all three regions are done, so they hold
        // either what the file's table is called or what the labels show once the list choices
        // have been made.
        w.CoatedMaterialCore = d->lblCoreMaterial->text();
        w.CoatedMaterialShell = d->lblShellMaterial->text();
        w.CoatedMaterialMedium = d->lblMediumMaterial->text();
        RestoreCaptions(w, b);
    } else if (b.method == run::MethodHeiligenschein) {
        SetText(w.dlogHeiligenschein->txtDistance, b.distance);
        SetText(w.dlogHeiligenschein->txtSlope, b.slope);
    } else if (b.method == run::MethodInhomogeneous) {
        auto* d = w.dlogInhomSphere;
        choose(d->cboLayers, b.layers);
        w.InhomLayers = int(platform::Val(b.layers));
        const Profile* p = profileOf(b.profile);
        (d->*p->option)->setChecked(true);
        // The values were read in the order of this same list of boxes, one value a box, so the
        // two indices agree.
        for (std::size_t i = 0; i < p->boxes.size(); ++i) SetText(d->*p->boxes[i], b.profileValues[int(i)]);
        // The dialog's OK handler runs after the option and the boxes are set, because it has to
        // find the file's values in them.
        particles::dlogInhomSphere_OKButton_Click(w);
    }
}

// Separate from ParseModel because it needs the wavelength. Each of the three regions is put
// through the same material lookup with the file's values, and a region that gives no index makes
// the reading fail.
void CheckModel(const Cursor& c, const ModelBlock& b, const app::MainWindow& w, double lambda)
{
    if (b.method != run::MethodCoatedSphere) return;
    // Each region's material must give an index at the file's wavelength, as the run found it.
    const double core = platform::Val(b.coated[0]), outer = platform::Val(b.coated[2]);
    // The coating's thickness is the difference of the radii: a core of 5 in a sphere of 8 gives 5
    // for the core and 3 for the coating. The medium has no thickness and passes 0.
    const struct {
        int region;
        const QString& material;
        const QString& real;
        double thickness;
    } regions[] = {{1, b.coated[4], b.coated[1], core},
                   {2, b.coated[5], b.coated[3], outer - core},
                   {3, b.coated[7], b.coated[6], 0}};
    for (const auto& r : regions) {
        materials::CoatRegionInput in;
        in.n1 = r.region;
        in.material = r.material.toStdString();
        in.fixedReal = platform::Val(r.real);
        // Thin-film correction and interpolation are not in this block; the settings on screen are
        // used for the check.
        in.thinFilm = IsChecked(w.dlogCoatedSphere->chkThinFilm);
        in.thickness = r.thickness;
        in.cubic = IsChecked(w.mnuInterpolate);
        // Region numbers start at 1 here and the file tables at 0, hence the step down. For a
        // material that is not read from a data file the table is simply empty.
        in.file = &b.files[std::size_t(r.region - 1)].table;
        const materials::CoatRegionResult res = materials::CoatRegionIndex(in, lambda);
        // The input check of every redraw holds the core and the coating to their bands.
        const bool outsideBand = r.region != 3 && res.band && (lambda < (*res.band)[0] || lambda > (*res.band)[1]);
        if (res.outside || !res.messages.empty() || outsideBand)
            c.fail("the coated sphere's material \"" + r.material + "\" has no index at this wavelength");
    }
}

// Puts back the three captions exactly as the file has them, undoing what handlers wrote while the
// controls were being set. For other methods it does nothing, so it can be called without asking
// which method the file holds.
void RestoreCaptions(app::MainWindow& w, const ModelBlock& b)
{
    if (b.method != run::MethodCoatedSphere) return;
    w.lblDebyeRays->setText(b.captions[0]);
    w.lblSphere->setText(b.captions[1]);
    w.lblRI_Medium->setText(b.captions[2]);
}

// ---- user-defined materials

namespace {

// Gathers the controls of one user-material dialog, so that the code for the sphere's and the
// medium's dialog can be shared.
struct UserDialog {
    QAction* item;
    QLineEdit* name;
    std::array<QLineEdit*, 4> lambda, index;
};

// The two dialogs are separate classes with equally named boxes, hence a template; the name box
// differs between them and is passed in.
template <class D>
UserDialog userDialog(QAction* item, D* d, QLineEdit* name)
{
    return {item,
            name,
            {d->txtRI_lambda1_1, d->txtRI_lambda1_2, d->txtRI_lambda1_3, d->txtRI_lambda1_4},
            {d->txtRI_1_1, d->txtRI_1_2, d->txtRI_1_3, d->txtRI_1_4}};
}

// Side 1 is the sphere's material and any other value the medium's. The same number ends the
// keywords in the file, "User1" or "Defined2" for example.
UserDialog userDialog(app::MainWindow& w, int side)
{
    if (side == 1) return userDialog(w.mnuRI_User1, w.dlogRI_User1, w.dlogRI_User1->txtMaterial1);
    return userDialog(w.mnuRI_User2, w.dlogRI_User2, w.dlogRI_User2->txtMaterial2);
}

// A single-precision value as the double whose 15-digit form is the value's 7-digit form.
double single(float v) { return platform::Val(platform::StrSingle(v)); }

float toSingle(const Cursor& c, double v)
{
    // The negated comparison also catches NaN, which compares false with everything. The test must
    // come before the conversion, since a double beyond the range of float has no defined result.
    if (!(std::abs(v) <= std::numeric_limits<float>::max())) c.fail("a value is out of range");
    return float(v);
}

}  // namespace

// Writes the four pairs of wavelength and index the window holds, not the dialog's texts, which
// may have been edited since. A side whose user material is not marked gets one keyword and no
// table.
void WriteUserMaterial(app::MainWindow& w, Writer& o, int side)
{
    const UserDialog u = userDialog(w, side);
    const QString n = QString::number(side);
    if (!IsChecked(u.item)) {
        o.text("Defined" + n);
        return;
    }
    o.text("User" + n);
    o.text(TextOf(u.name));
    const auto& lambda = side == 1 ? w.User1Lambda : w.User2Lambda;
    const auto& index = side == 1 ? w.User1RI : w.User2RI;
    // Going through single() keeps the digits short: 0.55 as a float is 0.550000011920929 as a
    // double, and the file gets 0.55. Reading that back gives the same float.
    for (std::size_t k = 0; k < 4; ++k) o.numbers(single(lambda[k]), single(index[k]));
}

// Returns an undefined material for the "Defined" keyword, with nothing more read. When `named` is
// false the file has no name item, and the flag is kept so that ApplyUserMaterial leaves the
// present name standing.
UserMaterial ParseUserMaterial(Cursor& c, int side, bool named)
{
    UserMaterial u;
    const QString n = QString::number(side);
    const QString key = c.item();
    if (key == "Defined" + n) return u;
    if (key != "User" + n) c.fail("\"User" + n + "\" or \"Defined" + n + "\" was expected");
    u.defined = true;
    u.named = named;
    if (named) u.name = c.item();
    for (std::size_t k = 0; k < 4; ++k) {
        u.lambda[k] = toSingle(c, c.number());
        u.index[k] = toSingle(c, c.number());
        // A positive number too small for a float has become 0 in toSingle, so it is refused here
        // as well.
        if (!(u.lambda[k] > 0) || !(u.index[k] > 0)) c.fail("a wavelength and an index above zero were expected");
        for (std::size_t j = 0; j < k; ++j)
            if (u.lambda[j] == u.lambda[k]) c.fail("the wavelengths of a user-defined material must differ");
    }
    return u;
}

void CheckUserMaterial(const Cursor& c, const UserMaterial& u, double lambda)
{
    if (!u.defined) return;
    // Four valid points do not ensure a usable index between or beyond them, so the value at the
    // file's own wavelength is tested: it must exist, be finite and lie above zero.
    const std::optional<double> n = materials::UserIndex(u.lambda, u.index, lambda);
    if (!n || !std::isfinite(*n) || *n <= 0) c.fail("the user-defined material gives no index at this wavelength");
}

void ApplyUserMaterial(app::MainWindow& w, const UserMaterial& u, int side)
{
    // An undefined material leaves the dialog, the stored table and the menu as they are.
    if (!u.defined) return;
    const UserDialog d = userDialog(w, side);
    // A table without its name keeps the dialog's name and the description the file holds.
    if (u.named) SetText(d.name, u.name);
    for (std::size_t k = 0; k < 4; ++k) {
        SetText(d.lambda[k], platform::TrimmedSingle(u.lambda[k]));
        SetText(d.index[k], platform::TrimmedSingle(u.index[k]));
    }
    // The stored floats are assigned from the file directly, so they do not depend on the
    // shortened texts just put in the boxes. The caption is built last, from the name now in
    // force.
    if (side == 1) {
        if (u.named) w.Sphere = u.name;
        w.User1Lambda = u.lambda;
        w.User1RI = u.index;
        d.item->setChecked(true);
        w.lblSphere->setText("Sphere: " + w.Sphere);
    } else {
        if (u.named) w.Medium = u.name;
        w.User2Lambda = u.lambda;
        w.User2RI = u.index;
        materials::ClearMenuRI2(w);
        d.item->setChecked(true);
        w.lblRI_Medium->setText("Medium: " + w.Medium);
    }
}

// ---- material keywords with dialogs of their own

QString OtherSphereMaterial(app::MainWindow& w, QStringList& values)
{
    // Returns the keyword and appends the values that follow it in the file;
    // ParseOtherSphereMaterial must read as many for the same keyword. The first marked item wins.
    // An empty result means none of these materials is marked, or that the formula's text is not
    // in its list.
    if (IsChecked(w.mnuRI_Ray)) {
        values << QString::number(IsChecked(w.dlogRay->chkRI_Complex) ? 1 : 0);
        return "Ray";
    }
    if (IsChecked(w.mnuRI_TiO2)) return "TiO2";
    if (IsChecked(w.mnuRI_Perm1)) {
        values << platform::BoxNumberText(TextOf(w.dlogDielectric->txtDFreal))
               << platform::BoxNumberText(TextOf(w.dlogDielectric->txtDFimag));
        return "Dielectric1";
    }
    if (IsChecked(w.mnuRI_Air1)) {
        values << platform::BoxNumberText(TextOf(w.dlogAir->txtAirTemp));
        return "Air1";
    }
    if (IsChecked(w.mnuRI_User1)) return "User1";
    if (IsChecked(w.mnuRI_Formula)) {
        // The coefficients come from the dialog's list of materials, which the file names.
        const QComboBox* list = w.dlogRI_Formula->cboMaterial;
        if (list->findText(TextOf(list)) < 0) return QString();
        values << TextOf(list);
        return "Sellmeier";
    }
    return QString();
}

// The medium's counterpart, with the same contract. Its air temperature comes from the same box as
// the sphere's, so a sphere and a medium of air share one temperature.
QString OtherMediumMaterial(app::MainWindow& w, QStringList& values)
{
    if (IsChecked(w.mnuRI_Air2)) {
        values << platform::BoxNumberText(TextOf(w.dlogAir->txtAirTemp));
        return "Air2";
    }
    if (IsChecked(w.mnuRI_IAPWS2)) {
        values << platform::BoxNumberText(TextOf(w.dlogTemp2->txtTemp))
               << platform::BoxNumberText(TextOf(w.dlogTemp2->txtDensity));
        return "Water2 IAPWS";
    }
    if (IsChecked(w.mnuRI_User2)) return "User2";
    if (IsChecked(w.mnuRI_Perm2)) {
        values << platform::BoxNumberText(TextOf(w.dlogDielectric2->txtDFreal2));
        return "Dielectric2";
    }
    return QString();
}

// False means the keyword is not one of these and nothing was read, which leaves the caller free
// to try others. "TiO2" and "User1" are accepted without values. Air temperatures start at
// -273.15, absolute zero in degrees Celsius.
bool ParseOtherSphereMaterial(Cursor& c, const QString& key, QStringList& values)
{
    if (key == "Ray") values << c.numberText(0, 1);
    else if (key == "Dielectric1") values << c.numberText(-kHuge, kHuge) << c.numberText(-kHuge, kHuge);
    else if (key == "Air1") values << c.numberText(-273.15, kHuge);
    else if (key == "Sellmeier") values << c.item();
    else if (key != "TiO2" && key != "User1") return false;
    return true;
}

// As for the sphere, false leaves the cursor where it was. The dielectric value must be above zero
// here, while the sphere's real and imaginary parts may be negative.
bool ParseOtherMediumMaterial(Cursor& c, const QString& key, QStringList& values)
{
    if (key == "Air2") values << c.numberText(-273.15, kHuge);
    else if (key == "Water2 IAPWS") values << c.numberText(0, 100) << c.numberText(0.5, 1.1);
    else if (key == "Dielectric2") values << c.numberText(kTiny, kHuge);
    else if (key != "User2") return false;
    return true;
}

void CheckOtherMaterials(const Cursor& c, const app::MainWindow& w, const QString& sphere,
                         const QStringList& sphereValues, const QString& medium, const QStringList& mediumValues,
                         double lambda)
{
    // A run needs an index at its wavelength: the reader refuses what no run could have drawn.
    auto outside = [&](bool bad, const char* which) {
        if (bad) c.fail(QString("the wavelength is outside the band of the %1's material").arg(which));
    };
    // The materials' values in the file include no air pressure, so the index of air is worked out
    // at the pressure on screen.
    const double p = platform::BoxValue(TextOf(w.dlogAir->txtAirPressure));
    // The value lists are indexed without a size test throughout; they must be the ones the parse
    // functions filled for the same keywords.
    if (sphere == "Ray") outside(!materials::RayIndex(lambda, sphereValues[0] != "0"), "sphere");
    if (sphere == "TiO2") {
        const auto n = materials::TiO2Index(lambda);
        outside(!n || !(*n > 0), "sphere");
    }
    if (sphere == "Air1") {
        const auto n = materials::AirIndex(lambda, float(platform::Val(sphereValues[0])), p);
        outside(!n || !std::isfinite(*n) || !(*n > 0), "sphere");
    }
    if (sphere == "Dielectric1") {
        const materials::ComplexIndex n =
            materials::DielectricIndex(platform::Val(sphereValues[0]), platform::Val(sphereValues[1]));
        if (!std::isfinite(n.n) || !std::isfinite(n.k) || !(n.n > 0)) c.fail("the dielectric function gives no index");
    }
    // ParseOtherSphereMaterial takes any text for this material; whether the formula dialog knows
    // it is settled here, before anything is applied.
    if (sphere == "Sellmeier" && w.dlogRI_Formula->cboMaterial->findText(sphereValues[0]) < 0)
        c.fail("unknown Sellmeier material \"" + platform::Excerpt(sphereValues[0]) + "\"");
    if (medium == "Air2") {
        const auto n = materials::AirIndex(lambda, float(platform::Val(mediumValues[0])), p);
        outside(!n || !std::isfinite(*n) || !(*n > 0), "medium");
    }
    if (medium == "Water2 IAPWS") outside(lambda < 0.2 || lambda > 2.00001, "medium");
}

// Each branch fills the boxes before it runs the handler that reads them. An unknown or empty
// keyword matches no branch and changes nothing.
void ApplyOtherSphereMaterial(app::MainWindow& w, const QString& key, const QStringList& values)
{
    if (key == "Ray") {
        const bool complex = values[0] != "0";
        // Two dialogs carry this check box, and both are set so that they agree.
        w.dlogRay->chkRI_Complex->setChecked(complex);
        w.dlogTemp->chkRI_Complex->setChecked(complex);
        materials::mnuRI_Ray_Click(w);
    } else if (key == "TiO2") {
        materials::mnuRI_TiO2_Click(w);
    } else if (key == "Dielectric1") {
        SetText(w.dlogDielectric->txtDFreal, values[0]);
        SetText(w.dlogDielectric->txtDFimag, values[1]);
        w.mnuRI_Perm1->setChecked(true);
        materials::dlogDielectric_OKButton_Click(w);
    } else if (key == "Air1") {
        // Marked first: the temperature box's handler evaluates the index of the marked material.
        w.mnuRI_Air1->setChecked(true);
        SetText(w.dlogAir->txtAirTemp, values[0]);
        w.mnuRI_Air1->setText("Air " + values[0] + "C");
        materials::mnuRI_Air1_Click(w);
    } else if (key == "User1") {
        w.mnuRI_User1->setChecked(true);  // the material itself came with the header
    } else if (key == "Sellmeier") {
        choose(w.dlogRI_Formula->cboMaterial, values[0]);
        materials::mnuRI_Formula_Click(w);
    }
}

// The menu's marks are cleared before the new one is set, where the branch does so itself. In the
// air and water branches the medium's name is assigned after the handler, so the name given here
// is the one that remains.
void ApplyOtherMediumMaterial(app::MainWindow& w, const QString& key, const QStringList& values)
{
    if (key == "Air2") {
        materials::ClearMenuRI2(w);
        w.mnuRI_Air2->setChecked(true);
        SetText(w.dlogAir->txtAirTemp, values[0]);
        materials::mnuRI_Air2_Click(w);
        w.Medium = "air";
        w.mnuRI_Air2->setText("Air " + values[0] + "C");
    } else if (key == "Water2 IAPWS") {
        SetText(w.dlogTemp2->txtTemp, values[0]);
        SetText(w.dlogTemp2->txtDensity, values[1]);
        w.mnuRI_IAPWS2->setText("Water " + values[0] + "C");
        materials::mnuRI_IAPWS2_Click(w);
        w.Medium = "water";
    } else if (key == "User2") {
        // The user-material dialog is not shown: the material came with the header.
        materials::ClearMenuRI2(w);
        w.mnuRI_User2->setChecked(true);
    } else if (key == "Dielectric2") {
        SetText(w.dlogDielectric2->txtDFreal2, values[0]);
        materials::ClearMenuRI2(w);
        w.mnuRI_Perm2->setChecked(true);
        materials::dlogDielectric2_OKButton_Click(w);
    }
}

// ---- size distributions with dialogs of their own

namespace {

// The items of a multimodal distribution, in file order; each mode's flag before its three values.
enum Multimodal { Shape, MinRadius, MaxRadius, Sizes, Bins, Mode1, Mode2 = Mode1 + 3, Mode3 = Mode2 + 4 };

// Null for any other text. ParseDistribution lets through just these three shapes, which is why
// ApplyDistribution can click the result untested.
QRadioButton* shapeOption(const sizes::dlogMultiModal* d, const QString& shape)
{
    if (shape == "Normal") return d->optDistribNormal;
    if (shape == "Log-normal") return d->optDistribLogNormal;
    if (shape == "Gamma") return d->optDistribGamma;
    return nullptr;
}

// Presses the button as a user would, so handlers tied to clicked run, which setChecked would not
// bring about. Radio buttons are passed with true here: a click cannot switch off the chosen one
// of an exclusive group.
void click(QAbstractButton* b, bool on)
{
    if (b->isChecked() != on) b->click();
}

}  // namespace

// The names for which WriteDistribution and ParseDistribution have items of their own; for any
// other name both do nothing.
bool OwnDistributionDialog(const QString& name)
{
    return name == "Marshall-Palmer" || name == "Power law" || name == "Multimodal";
}

// Marshall-Palmer gives rainfall rate, minimum and maximum, the power law just the two radii. A
// multimodal distribution follows the Multimodal enum, except that an absent mode is a single "No
// Mode" item in the file, with no values after it.
void WriteDistribution(app::MainWindow& w, Writer& o, const QString& name)
{
    if (name == "Marshall-Palmer") o.box(TextOf(w.dlogPowerLaw->txtRainfallRate));
    if (name == "Marshall-Palmer" || name == "Power law") {
        o.box(TextOf(w.dlogPowerLaw->cboRadiusMin));
        o.box(TextOf(w.dlogPowerLaw->cboRadiusMax));
    }
    if (name != "Multimodal") return;
    const auto* d = w.dlogMultiModal;
    // The shape and the bins the run sampled: with no option set it takes log-normal modes and
    // linear bins, and the file names them so that the same sizes come back.
    o.text(IsChecked(d->optDistribNormal) ? "Normal" : IsChecked(d->optDistribGamma) ? "Gamma" : "Log-normal");
    o.box(TextOf(d->txtMinRadius));
    o.box(TextOf(d->txtMaxRadius));
    o.box(TextOf(w.cboN));
    o.text(IsChecked(d->optBinLog) ? "BinLog" : "Binlinear");
    auto mode = [&](int m) {
        o.box(TextOf(d->txtModeR[m]));
        o.box(TextOf(d->txtModeSD[m]));
        o.box(TextOf(d->txtModeN[m]));
    };
    mode(0);
    // A third mode counts only together with a second: with the box of mode 3 ticked and that of
    // mode 2 not, the file says "No Mode 2" and "No Mode 3". ParseDistribution refuses the
    // opposite.
    const bool two = IsChecked(d->chkMode2), three = two && IsChecked(d->chkMode3);
    o.text(two ? "Mode 2" : "No Mode 2");
    if (two) mode(1);
    o.text(three ? "Mode 3" : "No Mode 3");
    if (three) mode(2);
}

// Returns the items as texts in the order ApplyDistribution indexes them. `sd` and `sizes` are the
// deviation and the count read elsewhere; the multimodal form uses neither and brings its own.
// Each form ends with a trial sampling, so a distribution that yields nothing is refused before
// the window changes.
QStringList ParseDistribution(Cursor& c, const QString& name, const QString& sd, const QString& sizes,
                              const app::MainWindow& w)
{
    QStringList v;
    // The redraw samples the distribution again: one that gives no samples could not have run.
    auto sampled = [&](const sizes::SampleSet& set) {
        if (!set.ok) c.fail("the size distribution gives no samples");
    };
    const int n = int(platform::Val(sizes));
    if (name == "Marshall-Palmer") v << c.numberText(kTiny, kHuge);
    if (name == "Marshall-Palmer" || name == "Power law") {
        // The run's own checks: a minimum below the maximum, above zero for a power law.
        v << c.numberText(name == "Power law" ? kTiny : 0, kHuge);
        v << c.numberText(0, kHuge);
        // Counting from the end finds the two radii in both forms: Marshall-Palmer has rate,
        // minimum, maximum and the power law starts at the minimum. Equal radii are refused as
        // well.
        if (!(platform::Val(v.back()) > platform::Val(v[v.size() - 2]))) c.fail("the radius range is empty");
        if (n < 2) c.fail("a count of at least 2 was expected");
        const double lo = platform::Val(v[v.size() - 2]), hi = platform::Val(v.back());
        sampled(name == "Power law" ? sizes::PowerLawSamples(lo, hi, n, platform::Val(sd))
                                    : sizes::MarshallPalmerSamples(lo, hi, n, platform::Val(v[0])));
    }
    if (name != "Multimodal") return v;
    v << c.item();
    if (v[Shape] != "Normal" && v[Shape] != "Log-normal" && v[Shape] != "Gamma") c.fail("a mode shape was expected");
    v << c.numberText(0, kHuge) << c.numberText(kTiny, kHuge) << c.numberText(1, 100000);
    // numberText accepts fractions, so a count such as 100.5 is within the bounds and has to be
    // caught here.
    if (platform::Val(v[Sizes]) != std::floor(platform::Val(v[Sizes]))) c.fail("a count was expected");
    if (!(platform::Val(v[MaxRadius]) > platform::Val(v[MinRadius]))) c.fail("the radius range is empty");
    v << c.item();
    if (v[Bins] != "Binlinear" && v[Bins] != "BinLog") c.fail("\"Binlinear\" or \"BinLog\" was expected");
    if (v[Bins] == "BinLog" && !(platform::Val(v[MinRadius]) > 0)) c.fail("logarithmic bins need a radius above zero");
    // Each mode: a median radius and a deviation above zero, a concentration of zero or more.
    auto mode = [&] { v << c.numberText(kTiny, kHuge) << c.numberText(kTiny, kHuge) << c.numberText(0, kHuge); };
    mode();
    bool previous = true;
    for (const QString key : {QString("Mode 2"), QString("Mode 3")}) {
        const QString k = c.item();
        if (k != key && k != "No " + key) c.fail("\"" + key + "\" or \"No " + key + "\" was expected");
        const bool on = k == key;
        if (on && !previous) c.fail("a third mode needs a second");
        // The flag is stored as "1" or "0", and a missing mode still fills its three places with
        // empty texts. The list therefore has 16 entries whatever the file holds, and the enum's
        // positions stay true: mode 2's flag at 8, mode 3's at 12.
        v << (on ? "1" : "0");
        if (on) mode();
        else v << QStringList(3);
        previous = on;
    }
    const auto* d = w.dlogMultiModal;
    sizes::MultimodalInput in;
    for (int m = 0; m < 3; ++m) {
        // Mode 1 has no flag and its values start at 5. The other two start one place after their
        // flags, at 9 and 13.
        const int at = m == 0 ? Mode1 : m == 1 ? Mode2 + 1 : Mode3 + 1;
        in.modes[m] = {platform::Val(v[at]), platform::Val(v[at + 1]), platform::Val(v[at + 2])};
    }
    // The number of modes in use, counted from the first: 1, 2 or 3. A third without a second
    // cannot occur, as the loop above has refused it.
    in.active = v[Mode2] == "1" ? (v[Mode3] == "1" ? 3 : 2) : 1;
    in.type = v[Shape] == "Normal"       ? sizes::ModeType::Normal
              : v[Shape] == "Log-normal" ? sizes::ModeType::LogNormal
                                         : sizes::ModeType::Gamma;
    in.continuous = IsChecked(d->chkDiscrete);
    in.rMin = platform::Val(v[MinRadius]);
    in.rMax = platform::Val(v[MaxRadius]);
    in.n = int(platform::Val(v[Sizes]));
    in.logSteps = v[Bins] == "BinLog";
    // This count is not among the file's items; the trial takes it from the dialog as it stands.
    in.n1 = int(platform::BoxValue(TextOf(d->cboN1)));
    sampled(sizes::MultimodalSamples(in));
    return v;
}

void ApplyDistribution(app::MainWindow& w, const QString& name, const QStringList& v)
{
    if (name == "Marshall-Palmer" || name == "Power law") {
        auto* d = w.dlogPowerLaw;
        // The rainfall rate, when there is one, moves the radii along by a place, so a running
        // index serves both forms.
        int i = 0;
        if (name == "Marshall-Palmer") SetText(d->txtRainfallRate, v[i++]);
        SetText(d->cboRadiusMin, v[i++]);
        SetText(d->cboRadiusMax, v[i]);
        // As the dialog's handler takes them.
        w.RadiusMin = platform::BoxValue(TextOf(d->cboRadiusMin));
        w.RadiusMax = platform::BoxValue(TextOf(d->cboRadiusMax));
        return;
    }
    if (name != "Multimodal") return;
    auto* d = w.dlogMultiModal;
    click(shapeOption(d, v[Shape]), true);
    SetText(d->txtMinRadius, v[MinRadius]);
    SetText(d->txtMaxRadius, v[MaxRadius]);
    SetText(d->cboN, v[Sizes]);
    click(v[Bins] == "BinLog" ? d->optBinLog : d->optBinLinear, true);
    // `m` is the mode's number from 0 and `at` the place of its median radius in the list;
    // deviation and concentration follow it.
    auto mode = [&](int m, int at) {
        SetText(d->txtModeR[m], v[at]);
        SetText(d->txtModeSD[m], v[at + 1]);
        SetText(d->txtModeN[m], v[at + 2]);
    };
    mode(0, Mode1);
    const bool two = v[Mode2] == "1", three = v[Mode3] == "1";
    if (two) {
        click(d->chkMode2, true);
        // Mode 3 is switched off first and on again below if the file has it, so a file of two
        // modes does not keep a third left from before.
        click(d->chkMode3, false);
        mode(1, Mode2 + 1);
    } else {
        click(d->chkMode2, false);
    }
    if (three) {
        click(d->chkMode3, true);
        mode(2, Mode3 + 1);
    }
    // A multimodal distribution has a deviation for each mode, so the main window's single one is
    // put out of sight.
    w.cboSD->hide();
    w.Label11->hide();
}

}  // namespace files::results
