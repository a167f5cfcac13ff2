#pragma once
// The coated sphere's link to the window: the method of code 13, the two calculations in the
// window's call form and the coated-sphere dialog's handlers.

#include <QString>

#include <array>

#include "numerics/ScatteringMethod.h"

class QWidget;

namespace app {
class MainWindow;
}

namespace coated {

// The method "Coated sphere" on the window's current point (CoreRadius, ShellRadius, Wavelength,
// the three materials of the dialog): the core-shell recursion for real indices, else BHCOAT.
void CoatedMethod(app::MainWindow& w, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2);

void CoatedSphereDebye(app::MainWindow& w, double CoreRadiusMed, double RelRefCore, double ShellThickMed,
                       double RelRefShell, double lambda, int NANG, numerics::AmplitudeArray& S1,
                       numerics::AmplitudeArray& S2, double& Qext, double& Qsca, double& Qback, double& Gsca, int nMin1,
                       int nMax1);
void BHCOAT(app::MainWindow& w, double Xc, double Yc, const std::array<double, 2>& RFREL1,
            const std::array<double, 2>& RFREL2, int NANG, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2,
            double& Qext, double& Qsca, double& Qback, int v1, int v2);

// The error report's file: in the user's application-data folder.
QString ErrorReportPath();

// The radius box of the dialog that holds no number (empty, letters, "NaN", beyond the range of
// numbers), with the words that say what is wrong with it; nullptr when both hold numbers.
QWidget* RadiusBoxFault(const app::MainWindow& w, QString& text);

// Handlers of the coated-sphere dialog.
void dlogCoatedSphere_cboRIcore_Click(app::MainWindow& w);
void dlogCoatedSphere_cboRIshell_Click(app::MainWindow& w);
void dlogCoatedSphere_cboRImedium_Change(app::MainWindow& w);
void dlogCoatedSphere_cboRAB_Click(app::MainWindow& w);
void dlogCoatedSphere_OKButton_Click(app::MainWindow& w);
void Degeneracy(app::MainWindow& w);

}  // namespace coated
