// The main window's start-up: display and number-format checks, work arrays, built-in tables,
// first state values, every list of the main window and of the dialogs, the two data files of
// the program folder, the first "New plot", and the idle state.
//
// The order carries meaning: setting a control's text or selection raises its handler inside
// start-up, and those handlers rely on what earlier steps set (the water tables and temperature
// before the wavelength text, SetupState 999 while the graph list takes its first entry, every
// list and default before the first "New plot").

#include <QScreen>
#include "app/App.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>
#include <ctime>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "coated/Coated.h"
#include "colour/Colour.h"
#include "graph/Graph.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"
#include "selection/Selection.h"
#include "simulation/Simulation.h"

namespace app {

namespace {

const QString kDegree = QString(QChar(0x00B0));

const QStringList kYLimits = {"Automatic", "1000000", "100000", "10000", "1000",   "100",     "10",
                              "1",         "0.1",     "0.01",   "0.001", "0.0001", "0.00001", "0.000001"};

}  // namespace

// The list entries the start-up fills: the graph list's own table.
const QStringList& graphListEntries()
{
    static const QStringList entries = selection::StandardGraphTexts();
    return entries;
}

const QStringList& methodListEntries()
{
    static const QStringList entries = {"Mie",          "Debye",        "Rayleigh",      "Airy",
                                        "Diffraction",  "Descartes",    "Young",         "Young mod",
                                        "Young + Airy", "Surface wave", "Coated sphere", "Inhomogeneous sphere"};
    return entries;
}

QStringList coatedPathClasses()
{
    QStringList list;
    for (const auto& c : coated::PathCodes()) list << QString("%1-%2-%3").arg(c[0]).arg(c[1]).arg(c[2]);
    return list;
}

namespace {

// Work arrays and state of subsystems whose declarations may not be there yet: each is set when
// its owner declares it, so start-up keeps its order whatever has been built.
template <class W>
void sizeWorkArrays(W& w)
{
    if constexpr (requires { w.ColourSumUnpol.redim(7, 18001); }) {
        w.ColourSumUnpol.redim(7, 18001);
        w.ColourSumPerp.redim(7, 18001);
        w.ColourSumPar.redim(7, 18001);
    }
    if constexpr (requires { w.SunKernel.assign(26, 0.0); }) w.SunKernel.assign(26, 0.0);
    if constexpr (requires { w.RaySelected.assign(51, 0); }) w.RaySelected.assign(51, 0);
}

template <class W>
void setPhysicalDefaults(W& w)
{
    if constexpr (requires { w.BandMin; }) {
        w.BandMin = 0.38f;
        w.BandMax = 0.7f;
    }
    if constexpr (requires { w.Temperature; }) w.Temperature = 5;
    if constexpr (requires { w.RelTemp; }) w.RelTemp = float(278.15 / 273.15);
    if constexpr (requires { w.RelDensity; }) w.RelDensity = 0.99996382f;
}

template <class W>
void setFirstCodes(W& w)
{
    w.GraphType = selection::FamilyAngle;
    w.CalcType = run::MethodMie;
    w.SetupState = RecalcNeeded;
    if constexpr (requires { w.SpectrumFileLoaded; }) w.SpectrumFileLoaded = 0;
    if constexpr (requires { w.DistFileLoaded; }) w.DistFileLoaded = 0;
    w.SpecialModeArmed = 0;
    w.ExpertKeyProgress = 0;
}

template <class W>
void setMaterialNames(W& w)
{
    if constexpr (requires { w.Sphere; }) w.Sphere = QStringLiteral(" Water");
    if constexpr (requires { w.Medium; }) w.Medium = QStringLiteral("a vacuum ");
}

template <class W>
void setSurfaceOrders(W& w)
{
    if constexpr (requires { w.SurfaceQMin; }) {
        w.SurfaceQMin = 1;
        w.SurfaceQMax = 10;
    } else if constexpr (requires { w.SurfaceJmin; }) {
        w.SurfaceJmin = 1;
        w.SurfaceJmax = 10;
    }
}

void check(QAction* a, bool on)
{
    if (!a) return;
    a->setCheckable(true);
    a->setChecked(on);
}

// The lists of the dialogs, filled once at the end of start-up.
void fillDialogLists(MainWindow& w)
{
    // Fourier transform of the plotted curve: entry k is 64 * 2^k.
    {
        QStringList sizes;
        for (int k = 0; k <= 14; ++k) sizes << QString::number(64LL << k);
        QComboBox* fft = w.dlogFFT->cboFFT ? w.dlogFFT->cboFFT : dialogList(w.dlogFFT, "cboFFT");
        AddItems(fft, sizes);
        SelectIndex(fft, 5);
    }
    // Time plot of ray delays.
    {
        QComboBox* step = dialogList(w.dlogTimePlot, "cboStep");
        AddItems(step, {"0.1", "0.01"});
        SelectIndex(step, 0);
    }
    // Coated sphere: ray paths and materials.
    {
        auto* d = w.dlogCoatedSphere;
        QComboBox* rays = dialogList(d, "cboRays");
        if (rays->currentText().isEmpty()) rays->setEditText("p1r1");
        AddItems(rays, {"p1", "q1", "r1", "p1r1", "q1r1", "q2", "r2", "p1r1p1", "p1r1q1", "q1r1q1", "r1p1r1", "r1q1r1",
                        "r1q2", "r2p1", "r2q1", "q3", "r3", "p0r0"});
        const QStringList digits7 = {"0", "1", "2", "3", "4", "5", "6"};
        AddItems(d->cboP, digits7);
        AddItems(d->cboQ, digits7);
        const QStringList digits9 = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
        AddItems(d->cboR, digits9);
        AddItems(d->cboA, digits9);
        AddItems(d->cboB, digits9);
        SetText(d->cboR, "1");
        SetText(d->cboA, "2");
        SetText(d->cboB, "2");
        d->cboRAB->setToolTip("Use this drop-down box to select the ray path");
        AddItems(d->cboRAB, coatedPathClasses());
        SelectIndex(d->cboRAB, 3);
        QStringList range;
        for (int n = 0; n <= 12; ++n) range << QString::number(n);
        AddItems(d->cboMin, range);
        AddItems(d->cboMax, range);
        SelectIndex(d->cboMin, 0);
        SelectIndex(d->cboMax, 7);
        const QStringList materials = {"Fixed",  "Glass",  "Water", "Gold",   "Silver",
                                       "Copper", "Silica", "TiO2",  "Vacuum", "Data from file ..."};
        AddItems(d->cboRIcore, materials);
        SelectIndex(d->cboRIcore, 0);
        AddItems(d->cboRIshell, materials);
        SelectIndex(d->cboRIshell, 0);
        AddItems(d->cboRImedium, {"Fixed", "Glass", "Water", "Vacuum", "Data from file ..."});
        SelectIndex(d->cboRImedium, 3);
        SetDefaultButton(dialogButton(d, "OKButton"));
    }
    // Multimodal distributions: the captions of the three mode frames.
    for (int i = 0; i < 3; ++i) {
        dialogLabel(w.dlogMultiModal, QString("Label1_%1").arg(i))->setText("Radius (" + kMicro + "m)");
        dialogLabel(w.dlogMultiModal, QString("Label2_%1").arg(i))->setText("Standard deviation (%)");
    }
    // Rain-drop sizes.
    AddItems(w.dlogPowerLaw->cboRadiusMin, {"0.001", "0.01", "0.1", "1", "10", "100", "1000"});
    SelectIndex(w.dlogPowerLaw->cboRadiusMin, 0);
    AddItems(w.dlogPowerLaw->cboRadiusMax, {"0.01", "0.1", "1", "10", "100", "1000", "10000"});
    SelectIndex(w.dlogPowerLaw->cboRadiusMax, 4);
    // Debye analysis.
    {
        const QStringList limits = {"0",     "1000",  "2000",  "3000",  "4000",  "5000",  "6000",  "7000",
                                    "8000",  "9000",  "10000", "12000", "14000", "16000", "18000", "20000",
                                    "30000", "40000", "50000", "60000", "80000", "100000"};
        QComboBox* n1 = dialogList(w.dlogDebyeSeq, "cboN1");
        AddItems(n1, limits);
        SelectIndex(n1, 0);
        QComboBox* n2 = w.dlogDebyeSeq->cboN2 ? w.dlogDebyeSeq->cboN2 : dialogList(w.dlogDebyeSeq, "cboN2");
        AddItems(n2, limits.mid(1));
        SelectIndex(n2, 9);
        QComboBox* n3 = dialogList(w.dlogDebyeSeq, "cboN3");
        AddItems(n3, {"1", "2", "5", "10", "20", "50", "100", "200", "500", "1000", "2000", "5000"});
        SelectIndex(n3, 0);
        QComboBox* g = dialogList(w.dlogDebyeSeq, "cboGraph");
        AddItems(g, {"Amp v Phase", "Amp v p", "Phase v p"});
        SelectIndex(g, 0);
    }
    // Zoom of the Debye-analysis plot.
    AddItems(w.dlogZoom->cboX0, {"18000", "8000"});
    SelectIndex(w.dlogZoom->cboX0, 0);
    AddItems(w.dlogZoom->cboY0, {"6840", "9000"});
    SelectIndex(w.dlogZoom->cboY0, 0);
    AddItems(w.dlogZoom->cboR0, {"1", "10000"});
    SelectIndex(w.dlogZoom->cboR0, 0);
}

template <class W>
void formLoad(W& w)
{
    // 1. Random sampling of size distributions.
    std::srand(unsigned(std::time(nullptr)));

    // 2.
    w.SetupState = RecalcNeeded;
    // Without a window manager the maximised state does nothing: the window then takes the
    // screen's size itself.
    if (QScreen* screen = w.screen()) w.resize(screen->availableGeometry().size());
    w.setWindowState(w.windowState() | Qt::WindowMaximized);

    // 3. Display check; start-up always goes on.
    DisplayCheck(w);

    // 4. Work arrays, all 0.
    sizeWorkArrays(w);

    // 5. Spectral tables.
    FillSpectralTables(w);

    // 6. The wavelength set: nothing in start-up reads it and the first "New plot" builds it
    // again.
    colour::lambdaN(w);

    // 7. Metal and silica tables.
    FillMaterialTables(w);

    // 8. The built-in water tables are compiled into the materials folder
    // (materials::SegelsteinTable, materials::RayTable): there is nothing to read here.

    // 9. White background; "Very large" geometry ("New plot" default while SetupState is 1).
    w.canvas().BackColor = platform::vbWhite;
    graph::mnuVLarge_Click(w);

    // 10.
    setFirstCodes(w);

    // 11. Logarithmic y axis; particle-size frame at the top; monodisperse hides the
    // distribution boxes.
    w.optLog->setChecked(true);
    graph::optLog_Click(w);
    if (w.Frame3) w.Frame3->move(w.Frame3->x(), 0);
    if (w.optMono->isChecked()) {
        w.Label11->hide();
        w.Label13->hide();
        w.cboSD->hide();
        w.cboN->hide();
    }

    // 12. Physical defaults (relative temperature at 5 degrees C).
    setPhysicalDefaults(w);

    // 13. Wavelength, radius and the boxes around them.
    SetText(w.txtLambda, "0.65");
    if (w.txtRefractMedium->text().isEmpty()) w.txtRefractMedium->setText("1");
    SetText(w.txtRadius, "10");
    w.txtProgress->hide();
    w.lblDistance->setText(QString());
    w.lblWatts->setText(QString());
    SetText(w.cboYmax, "Automatic");
    SetText(w.cboYmin, "Automatic");

    // 14.
    w.YAxisMin = 10;
    w.YAxisMax = 100000;
    w.PrevYAxisMin = w.YAxisMin;
    w.PrevYAxisMax = w.YAxisMax;

    // 15. Number format: a locale that writes 0.1 with another symbol ends the program here.
    if (!NumberFormatCheck(w)) {
        w.EndRequested = true;
        return;
    }

    // 16.
    AddItems(w.cboYmax, kYLimits);
    AddItems(w.cboWave, {"1", "3", "7", "10", "15", "30", "60", "100", "200", "300", "500", "1000", "2000", "RGB",
                         "High", "Med.", "Low"});
    SetText(w.cboWave, "1");

    // 17. The graph list; its handler returns at once while SetupState is 999.
    AddItems(w.cboGraph, graphListEntries());
    w.SetupState = FillingGraphList;
    SelectIndex(w.cboGraph, 0);
    w.SetupState = RecalcNeeded;

    // 18. The display and size-distribution lists.
    AddItems(w.cboYmin, kYLimits);
    AddItems(w.cboStep, {"10", "5", "2", "1", "0.5", "0.2", "0.1", "0.05", "0.02", "0.01"});
    AddItems(w.cboPol, {"Perpendicular", "Parallel", "Both", "Unpolarised", "All 3"});
    SelectIndex(w.cboPol, 2);
    AddItems(w.cboSD, {"20", "10", "5", "2", "1", "0.5", "0.2", "0.1", "0.05", "0.02", "0.01"});
    if (w.cboSD->currentText().isEmpty()) w.cboSD->setEditText("1");
    AddItems(w.cboN, {"5", "10", "20", "50"});
    SelectIndex(w.cboN, 3);
    AddItems(w.dlogMultiModal->cboN, {"5", "10", "20", "50"});
    SelectIndex(w.dlogMultiModal->cboN, 3);
    AddItems(w.dlogMultiModal->cboN1, {"5", "10", "20", "50"});
    SelectIndex(w.dlogMultiModal->cboN1, 3);
    w.dlogMultiModal->chkDiscrete->setText("Continuous");
    w.dlogMultiModal->chkDiscrete->setChecked(true);
    AddItems(w.cboDistrib, {"Normal", "Log-normal", "Multimodal", "Gamma", "Weibull", "Marshall-Palmer", "Power law",
                            "Cumulus cloud", "Haze", "Data from file"});
    SelectIndex(w.cboDistrib, 0);

    // 19. The two data files of the program folder.
    const QString folder = programFolder();
    ReadSellmeierNames(w, folder + "/Dispersion.rxi");
    ReadCieLocus(w, folder + "/CIE_Wavelength.txt");

    // 20. Brightness, Lee normalisation, methods, multiple scattering, Debye terms.
    AddItems(w.cboBright, {"100", "50",  "30", "20",  "18",  "15",  "10", "8",   "6",   "5",   "4",
                           "3",   "2.5", "2",  "1.8", "1.5", "1.2", "1",  "0.8", "0.5", "0.2", "0.1"});
    if (w.cboBright->currentText().isEmpty()) w.cboBright->setEditText("1");
    AddItems(w.cboLee, {"Normalised", "Absolute"});
    w.cboLee->setEnabled(false);
    SelectIndex(w.cboLee, 0);
    w.CalcType = run::MethodMie;
    AddItems(w.cboType, methodListEntries());
    SelectIndex(w.cboType, 0);
    AddItems(w.dlogMultiple->cboMultN, {"Single scattering", "Double scattering", "Triple scattering"});
    SelectIndex(w.dlogMultiple->cboMultN, 0);
    {
        QStringList rays{"Multiple"};
        for (int p = 0; p <= 30; ++p) rays << QString::number(p);
        rays << "Multiple";
        AddItems(w.cboRays, rays);
        if (w.cboRays->currentText().isEmpty()) w.cboRays->setEditText("0");
    }

    // 21. Axis and button defaults.
    w.optXLinear->setChecked(true);
    check(w.mnuMajorGridX, true);
    check(w.mnuMajorGridY, true);
    check(w.mnuMinorGridX, false);
    check(w.mnuMinorGridY, false);
    w.mnuMinorGridX->setEnabled(false);
    w.cmdReplot->setEnabled(false);
    w.cmdReplot->hide();
    w.cmdOverPlot->setEnabled(false);
    w.cmdOverPlot->hide();
    w.cmdNewPlot->setEnabled(true);
    SetDefaultButton(w.cmdNewPlot);
    w.txtRmax->hide();

    // 22.
    w.GraphType = selection::FamilyAngle;
    w.GraphSubType = selection::angle::Intensity;
    w.XMax = platform::BoxValue(w.txtXmax->text());
    SetBackColor(w.cboYmax, platform::vbWhite);
    SetBackColor(w.cboYmin, platform::vbWhite);
    SetBackColor(w.cboStep, platform::vbWhite);
    SetBackColor(w.cboPol, platform::vbWhite);
    w.txtProgress->setText(QString::number(0) + "% complete");
    graph::mnuDefault_Click(w);
    // The simulation window's box: colouring it loads that window, hidden.
    simulation::Form2_Load(w);
    SetBackColor(w.txtX1, 0xFF00);
    if (w.cboYmin->currentText() == "Automatic") w.YDataMin = 0.1;
    if (w.cboYmax->currentText() != "Automatic") w.YDataMax = 100000;

    // 23. Graph geometry by the display's width.
    w.canvas().Cls();
    setMaterialNames(w);
    const double tpp = platform::TwipsPerPixel;
    w.GraphLeft = 1000;
    w.GraphRight = 0.97 * w.ScreenWidthPx * tpp;
    w.GraphBottom = 0.84 * w.ScreenHeightPx * tpp;
    if (w.ScreenWidthPx <= 1024) {
        w.resize(int(20200 / tpp), int(15000 / tpp));
        w.resize(int(15360 / tpp), int(11520 / tpp));
        graph::mnuLarge_Click(w);
    } else {
        w.mnuVLarge->setEnabled(true);
        w.mnuVLarge->setVisible(true);
        w.mnuSizeVariable->setVisible(true);
        check(w.mnuSizeVariable, false);
        placeInformationFrame(w, w.ScreenWidthPx < 1920 ? 11760 : 15200);
    }
    w.AxisColour = 0;
    w.PlotBackColour = 14745599;
    w.mnuRI_IAPWS->setText("IAPWS 5C Complex");
    w.lblSphere->setText("Sphere: Water (IAPWS 5C Complex)");
    w.lblRI_Medium->setText("Medium: Vacuum");
    w.lblDebyeRays->setText(QString());
    w.lblSpectrum->setText("Sun (Lee)");
    w.lblSpectrumBand->setText("380 - 700 nm band");

    // 24. The expert sequence: F9, F10, F8, F7 (keys no control or menu uses).
    w.ExpertKeyTable[0] = 120;
    w.ExpertKeyTable[1] = 121;
    w.ExpertKeyTable[2] = 119;
    w.ExpertKeyTable[3] = 118;

    // 25. Result arrays for graph type 1; captions; key preview (the canvas forwards keys).
    run::Array_Size(w);
    w.mnuAverage->setText("Average  " + w.dlogAverage->txtAverage->text());
    w.lblDebyeRays->setText("Mie (plane wave)");
    w.StoreColours = 0;

    // 26. The empty frame of the first graph.
    graph::DrawGraphFrame(w, w.GraphLeft, w.GraphRight, w.GraphTop, w.GraphBottom, w.XMin, w.XMax, w.YAxisMin,
                          w.YAxisMax);

    // 27. The first calculation and plot.
    run::cmdNewPlot_Click(w);

    // 28. Surface-wave order limits, line width, logo, captions with special characters.
    setSurfaceOrders(w);
    const QStringList orders = {"1", "2", "3", "4", "5", "10", "15", "20", "25"};
    AddItems(w.cboQmax, orders);
    AddItems(w.cboQmin, orders);
    if (w.cboQmax->currentText().isEmpty()) w.cboQmax->setEditText("10");
    if (w.cboQmin->currentText().isEmpty()) w.cboQmin->setEditText("1");
    check(w.mnuDrawWidth1, true);
    graph::mnuLogoPositionTL_Click(w);
    w.Frame2->setToolTip("Forward scattering = 0" + kDegree + ", back-scattering = 180" + kDegree);
    w.Label6->setText("Wavelength (" + kMicro + "m) in vacuo");
    w.Label7->setText("Radius (" + kMicro + "m)");
    w.dlogGaussianBeam->Label4->setText("Tilt " + QString(QChar(0x00D8)) + kDegree);

    // 29.
    w.txtLambda->show();
    SetBackColor(w.txtLambda, platform::vbWhite);
    SetBackColor(w.txtRadius, platform::vbWhite);
    SetBackColor(w.txtRefractReal, platform::vbWhite);
    SetBackColor(w.txtRefractImag, platform::vbWhite);

    // 30. Idle.
    w.SetupState = GraphCurrent;
    w.canvas().CurrentY = 3000;

    // 31. Wider displays: the first graph again at the "Very large" size.
    if (w.ScreenWidthPx > 1024) graph::mnuVLarge_Click(w);

    // 32.
    if (w.Frame6->isHidden()) selection::cmdInfo_Click(w);

    // 33. Dialog lists.
    fillDialogLists(w);
}

}  // namespace

void Form_Load(MainWindow& w) { formLoad(w); }

}  // namespace app
