#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QString>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "export/Export.h"
#include "platform/Dialogs.h"
#include "selection/GraphFamily.h"
#include "timedomain/FftDialog.h"

namespace exporter {

namespace {

std::string text(const QString& s) { return s.toStdString(); }
std::string text(const QWidget* control) { return app::TextOf(control).toStdString(); }

// The parameters of the calculation, one "name: value" line each.
void parameters(app::MainWindow& w, ReportText& r)
{
    r.field("Sphere refractive index (real)", text(w.txtRefractReal));
    r.field("Sphere refractive index (imaginary)", text(w.txtRefractImag));
    r.field("Medium refractive index", text(w.txtRefractMedium));
    r.field("Wavelength", text(w.txtLambda));
    r.field("Number of wavelengths", std::to_string(w.NumWavelengths));
    r.field("Size", text(w.txtRadius));
    const char* mode = app::IsChecked(w.mnuDiameter) ? "diameter" : app::IsChecked(w.mnuRadiusX) ? "x" : "radius";
    r.field("Size entry", mode);
    r.field("x minimum", text(w.txtXmin));
    r.field("x maximum", text(w.txtXmax));
    r.field("x step", text(w.cboStep));
    r.field("Polarisation", text(w.cboPol));
    r.field("Method", text(w.lblDebyeRays));
    r.field("Sphere", text(w.lblSphere));
    r.field("Medium", text(w.lblRI_Medium));
}

bool isMap(int g)
{
    return g == selection::FamilyLeeDiagram ||
           (g >= selection::FamilyMapAngleVsIndex && g <= selection::FamilyMapMobiusShift);
}

// The x value of point j of the graph on screen.
double xOf(const app::MainWindow& w, int j)
{
    if (w.GraphType < selection::FamilyWavelength) {
        if (app::IsChecked(w.mnuPlaneWave) && w.PointsPer90 > 1) return (j - 1) * 180.0 / (2 * w.PointsPer90 - 2);
        return (j - 1) * w.XStep - (w.CalcXMin < 0 ? 180.0 : 0.0);
    }
    if (app::IsChecked(w.mnuXStepLog) && w.CalcXMin > 0 && w.XStep != 0)
        return w.CalcXMin * std::pow(w.CalcXMax / w.CalcXMin, (j - 1) / w.XStep);
    return w.CalcXMin + (j - 1) * w.XStep;
}

std::vector<double> slice(const std::vector<double>& v, int first, int last)
{
    std::vector<double> out;
    for (int j = first; j <= last && j >= 0 && std::size_t(j) < v.size(); ++j) out.push_back(v[std::size_t(j)]);
    return out;
}

// The real and imaginary parts of S1 and S2 at points first to last (as far as they were computed).
std::vector<Column> amplitudeColumns(const app::MainWindow& w, int first, int last)
{
    std::vector<Column> s = {{"S1 real", {}}, {"S1 imaginary", {}}, {"S2 real", {}}, {"S2 imaginary", {}}};
    for (int j = first; j <= last && std::size_t(j) < w.S1Amp.size() && std::size_t(j) < w.S2Amp.size(); ++j) {
        s[0].values.push_back(w.S1Amp[std::size_t(j)][0]);
        s[1].values.push_back(w.S1Amp[std::size_t(j)][1]);
        s[2].values.push_back(w.S2Amp[std::size_t(j)][0]);
        s[3].values.push_back(w.S2Amp[std::size_t(j)][1]);
    }
    return s;
}

void curveTable(app::MainWindow& w, ReportText& r)
{
    const int first = std::max(w.XFirst, 1), last = w.XLast;
    std::vector<Column> cols(1);
    cols[0].name = w.GraphType < selection::FamilyWavelength ? "Angle" : "x";
    for (int j = first; j <= last; ++j) cols[0].values.push_back(xOf(w, j));
    cols.push_back({"Curve1", slice(w.Curve1, first, last)});
    cols.push_back({"Curve2", slice(w.Curve2, first, last)});
    cols.push_back({"Curve3", slice(w.Curve3, first, last)});
    const bool amplitudes = w.GraphType < selection::FamilyWavelength &&
                            std::size_t(std::max(last, 0)) < w.S1Amp.size() &&
                            std::size_t(std::max(last, 0)) < w.S2Amp.size();
    if (amplitudes)
        for (auto& c : amplitudeColumns(w, first, last)) cols.push_back(std::move(c));
    r.table(cols);
}

// One row per map cell: the column value, the row value and the two panels.
void mapTable(app::MainWindow& w, ReportText& r)
{
    const auto& a = w.MapPerp;
    const auto& b = w.MapPar;
    std::vector<Column> cols = {{"Column", {}, false}, {"Row", {}, false}, {"Perpendicular", {}, true}};
    const bool both = b.rows == a.rows && b.cols == a.cols;
    if (both) cols.push_back({"Parallel", {}, true});
    const double rowStep = a.rows > 1 ? (w.MapAngleMax - w.MapAngleMin) / (a.rows - 1) : 0.0;
    for (int c = 0; c < a.cols; ++c)
        for (int row = 0; row < a.rows; ++row) {
            cols[0].values.push_back(w.MapXMin + c * w.MapXStep);
            cols[1].values.push_back(w.MapAngleMin + row * rowStep);
            cols[2].values.push_back(a(row, c));
            if (both) cols[3].values.push_back(b(row, c));
        }
    r.table(cols);
}

void warn(const QString& message)
{
    platform::dialogs().MsgBox(message, platform::vbOKOnly, QStringLiteral("File error"));
}

}  // namespace

bool WriteReport(const ReportText& report, const QString& path)
{
    std::string error;
    if (WriteReplacing(QFileInfo(path).absoluteFilePath().toStdString(), report.bytes(), error)) return true;
    warn(QString::fromStdString(error));
    return false;
}

void Save_Text1(app::MainWindow& w, ReportText& r)
{
    r.line("Orvalis v4.6.21");
    r.line("Date & Time: " + text(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))));
    r.line("Calculation Method: " + text(w.cboType));
    r.line("Graph type: " + text(w.cboGraph));
    parameters(w, r);
    r.line();
    if (isMap(w.GraphType)) mapTable(w, r);
    else curveTable(w, r);
}

bool Save_Text2(app::MainWindow& w, ReportText& r)
{
    // With "S1 + S2" ticked the amplitudes of the angle graph close the report as a table of their
    // own, over every computed angle.
    if (app::IsChecked(w.mnuS1S2) && w.GraphType < selection::FamilyWavelength) {
        const int first = std::max(w.CalcFirst, 1), last = w.CalcLast;
        std::vector<Column> cols = {{"Angle", {}}};
        for (auto& c : amplitudeColumns(w, first, last)) cols.push_back(std::move(c));
        for (std::size_t j = 0; j < cols[1].values.size(); ++j) cols[0].values.push_back(xOf(w, first + int(j)));
        r.line();
        r.line("an2  & bn2");
        r.table(cols);
    }
    PulseTable(w, r);
    // The spectrum of the FFT view is always the last block.
    if (app::IsChecked(w.mnuFFT)) timedomain::FFT_text(w, r);
    return WriteReport(r, w.SelectedFileName);
}

void Save_Text(app::MainWindow& w)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ReportText r;
    Save_Text1(w, r);
    Save_Text2(w, r);
    QApplication::restoreOverrideCursor();
}

void save_Volume(app::MainWindow& w)
{
    ReportText r;
    r.line("Orvalis Volume");
    std::vector<Column> cols;
    auto single = [](const std::vector<float>& v, int first, int last) {
        std::vector<double> out;
        for (int j = first; j <= last && std::size_t(j) < v.size(); ++j) out.push_back(v[std::size_t(j)]);
        return out;
    };
    const int g = w.GraphType;
    if (g == selection::FamilyVolPosition || g == selection::FamilyVolTime) {
        const int first = 1, last = w.VolumeCount - 1;
        cols = {{"xPart", single(w.VolumeXPart, first, last), true},
                {"d1", single(w.VolumeD1, first, last), true},
                {"d2", single(w.VolumeD2, first, last), true},
                {"theta", single(w.VolumeTheta, first, last), true},
                {"Curve1", slice(w.Curve1, first, last)},
                {"Curve2", slice(w.Curve2, first, last)},
                {"Curve3", slice(w.Curve3, first, last)}};
    } else {
        const int last = static_cast<int>(w.VolumeRowCount) - 1;
        cols = {{"xPart", single(w.VolumeXPart, 0, last), true}, {"Curve1", slice(w.Curve1, 0, last)}};
        if (g == selection::FamilyVolCount) {
            cols.push_back({"Curve2", slice(w.Curve2, 0, last)});
            cols.push_back({"Curve3", slice(w.Curve3, 0, last)});
        }
    }
    r.table(cols);
    WriteReport(r, w.SelectedFileName);
}

void Save_MieGConv(app::MainWindow& w)
{
    ReportText r;
    r.line("MieGaussian Convergence");
    std::vector<Column> cols = {{"l", {}}, {"m", {}}, {"Term 1", {}}, {"Term 2", {}}, {"Term 3", {}}};
    const auto& a = w.MieGConv1;
    for (std::size_t l = 0; l < a.size(); ++l)
        for (std::size_t m = 0; m < a[l].size(); ++m) {
            auto at = [&](const std::vector<std::vector<double>>& g) {
                return l < g.size() && m < g[l].size() ? g[l][m] : 0.0;
            };
            cols[0].values.push_back(double(l));
            cols[1].values.push_back(double(m));
            cols[2].values.push_back(a[l][m]);
            cols[3].values.push_back(at(w.MieGConv2));
            cols[4].values.push_back(at(w.MieGConv3));
        }
    r.table(cols);
    WriteReport(r, w.SelectedFileName);
}

}  // namespace exporter
