#pragma once
// The window side of the refractive-index code: the material menus and their handlers, the
// index boxes of the light frame, the wavelength box's change handler, the material dialogs,
// the refractive-index data-file readers, the Sellmeier material list and the coated-sphere
// region materials. Every routine takes the main window first and runs on the UI thread.

#include <QString>

class QAction;

#include "materials/RefRel.h"

namespace app {
class MainWindow;
}

namespace materials {

// ---- Material menus ---------------------------------------------------------------------
// Unchecks the 15 items of the sphere group (lblSphere black) / the 8 of the medium group
// (lblRI_Medium black).
void ClearMenuRI(app::MainWindow& w);
void ClearMenuRI2(app::MainWindow& w);

// Sphere group.
void mnuRI_IAPWS_Click(app::MainWindow& w);
void mnuRI_Segelstein_Click(app::MainWindow& w);
void mnuRI_Ray_Click(app::MainWindow& w);
void mnuRI_KayeLaby_Click(app::MainWindow& w);
void mnuRI_Au_Click(app::MainWindow& w);
void mnuRI_Ag_Click(app::MainWindow& w);
void mnuRI_Cu_Click(app::MainWindow& w);
void mnuRI_TiO2_Click(app::MainWindow& w);
void mnuRI_Air1_Click(app::MainWindow& w);
void mnuRI_Vacuum1_Click(app::MainWindow& w);
void mnuRI_Fixed1_Click(app::MainWindow& w);
void mnuRI_Perm1_Click(app::MainWindow& w);
void mnuRI_User1_Click(app::MainWindow& w);
void mnuRI_Formula_Click(app::MainWindow& w);
void mnuRI_File1_Click(app::MainWindow& w);
// Takes the data file at `path` as the sphere's (or the medium's) table when it is a valid file of
// `material`; false, with nothing taken and nothing said, otherwise.
bool TakeTableOf(app::MainWindow& w, bool sphere, const QString& material, const QString& path);
// Medium group ("Surrounding medium").
void mnuRI_Vacuum2_Click(app::MainWindow& w);
void mnuRI_Air2_Click(app::MainWindow& w);
void mnuRI_IAPWS2_Click(app::MainWindow& w);
void mnuRI_Segelstein2_Click(app::MainWindow& w);
void mnuRI_Fixed2_Click(app::MainWindow& w);
void mnuRI_Perm2_Click(app::MainWindow& w);
void mnuRI_User2_Click(app::MainWindow& w);
void mnuRI_File2_Click(app::MainWindow& w);

// Whether the sphere's index takes the radius (the metals' size correction, MeanRadius): a run
// that changes the radius evaluates such a material again.
bool IndexTakesRadius(const app::MainWindow& w);

// ---- Materials a graph makes "Fixed" ------------------------------------------------------
// A graph that varies the sphere's or the medium's index itself makes that group "Fixed" (or
// chooses another item `instead`, as the vacuum of the graphs over the sphere's index). The
// choice the user had is kept first (once, and not when that item was marked already or a file
// is being loaded), so that the next graph computes with the material the user chose.
void KeepChoiceBeforeFixed(app::MainWindow& w, bool sphere, QAction* instead = nullptr);
// Puts back the kept choices whose group still has the set-up's item marked (a material the
// user chose since is left alone) and forgets them; a file being loaded forgets them only. True
// when a choice was put back: its index is then to be evaluated again.
bool ChoiceBackAfterFixed(app::MainWindow& w);
// A group a graph's set-up made "Fixed" in place of a material stands for that material: its
// index boxes take the material's index at `lambda`, the set-up's mark and captions staying.
void KeptChoiceAtWavelength(app::MainWindow& w, double lambda);
// The user chose a material of the group or typed its index: nothing a graph fixed there is
// put back.
void ForgetChoiceBeforeFixed(app::MainWindow& w, bool sphere);

// ---- Index boxes of the light frame -----------------------------------------------------
// A character key typed into a box (before it reaches the box): the group turns to "Fixed"
// and its caption to "... set by user" in red.
void txtRefractReal_KeyPress(app::MainWindow& w, int& KeyAscii);
void txtRefractImag_KeyPress(app::MainWindow& w, int& KeyAscii);
void txtRefractMedium_KeyPress(app::MainWindow& w, int& KeyAscii);
// After every change of a box's text (input-change rule, nothing while a file loads).
void txtRefractReal_Change(app::MainWindow& w);
void txtRefractImag_Change(app::MainWindow& w);
void txtRefractMedium_Change(app::MainWindow& w);

// The wavelength box's change handler and the refresh of every material choice: Wavelength,
// NumWavelengths, the relative index for one wavelength (RelIndexReal, RelIndexImag), the
// index boxes and the colour swatch.
void txtLambda_change(app::MainWindow& w);

// ---- Refractive-index data files (".rix") -----------------------------------------------
// Let the user choose a file and load it for the sphere / the medium; a bad file is refused
// with a message and leaves the earlier data in use.
void ReadRefIndex1(app::MainWindow& w);
void ReadRefIndex2(app::MainWindow& w);

// ---- Material dialogs -------------------------------------------------------------------
void dlogTemp_txtTemp_Change(app::MainWindow& w);
void dlogTemp_chkRI_Complex_Click(app::MainWindow& w);
void dlogTemp_OKButton_Click(app::MainWindow& w);
void dlogTemp2_txtTemp_Change(app::MainWindow& w);
void dlogTemp2_OKButton_Click(app::MainWindow& w);
void dlogAir_txtAirTemp_Change(app::MainWindow& w);
void dlogAir_OKButton_Click(app::MainWindow& w);
void dlogRI_User1_OKButton_Click(app::MainWindow& w);
void dlogRI_User1_CancelButton_Click(app::MainWindow& w);
void dlogRI_User2_OKButton_Click(app::MainWindow& w);
void dlogRI_User2_cmdCancel_Click(app::MainWindow& w);
void dlogSegelstein_chkRI_Complex_Click(app::MainWindow& w);
void dlogSegelstein_OKButton_Click(app::MainWindow& w);
void dlogRay_chkRI_Complex_Click(app::MainWindow& w);
void dlogRay_OKButton_Click(app::MainWindow& w);
void dlogDielectric_OKButton_Click(app::MainWindow& w);
void dlogDielectric2_OKButton_Click(app::MainWindow& w);

// ---- Sellmeier material list ("Dispersion.rxi" in the program folder) -------------------
void dlogRI_Formula_cboMaterial_Change(app::MainWindow& w);
void dlogRI_Formula_cboMaterial_Click(app::MainWindow& w);
void dlogRI_Formula_cmdSave_Click(app::MainWindow& w);
void dlogRI_Formula_cmdRemove_Click(app::MainWindow& w);
void dlogRI_Formula_cmdRestore_Click(app::MainWindow& w);
void dlogRI_Formula_Frame1_Click(app::MainWindow& w);
void dlogRI_Formula_OKButton_Click(app::MainWindow& w);

// ---- Coated-sphere region materials -----------------------------------------------------
// The index n + i k of region n1 (1 core, 2 coating, 3 medium) of material String1 at lambda
// (micrometres), only while CalcType is 13. RI1 and RI1_Complex keep the values passed when
// the material gives none (and then, during a run, the run is stopped with a message).
// RIcoatFlag 1 lets "Data from file ..." read a file now (it comes back as 2). Material gets
// the material's name. Writes the region's band and the dialog's index boxes.
void RIcoat(app::MainWindow& w, int n1, double& lambda, const QString& String1, double& RI1, double& RI1_Complex,
            int& RIcoatFlag, QString& Material);

}  // namespace materials
