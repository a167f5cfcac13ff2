// The "Impulse response" window: the response of the sphere to the pulse at one scattering angle,
// intensity against time, with its angle, polarisation, intensity-axis and time-axis settings,
// a read-out of the clicked sample and the report of the response as a text file.
#pragma once

#include <QDialog>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace app {
class MainWindow;
}
namespace platform {
class Canvas;
class CanvasWidget;
}  // namespace platform

namespace graph {

// What the last drawing of the window left, for the read-out and the report.
struct ImpulseGraphState {
    float FrameLeft = 5000, FrameRight = 0, FrameTop = 100, FrameBottom = 2200;
    double TimeMin = 0, TimeMax = 0;
    long long ImpulseIndexOffset = 0, ImpulseIndexEnd = -1;
    double IntensityMin = 0, IntensityMax = 0;
    bool limitsSet = false;  // an overplot reuses the limits once a drawing has set them
    int ReadoutReady = 0;
};

class ImpulsePlotWindow : public QDialog {
    Q_OBJECT
public:
    ImpulsePlotWindow(app::MainWindow& owner, QWidget* parent);
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr;
    QComboBox* cboTheta = nullptr;
    QComboBox* cboPol = nullptr;
    QComboBox* cboYmax = nullptr;
    QComboBox* cboYmin = nullptr;
    QRadioButton* OptLog = nullptr;
    QRadioButton* OptLinear = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit* txtXmin = nullptr;
    QLineEdit* txtXmax = nullptr;
    QPushButton* cmdReplot = nullptr;
    QPushButton* cmdClose = nullptr;
    QMenuBar* menu = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuSave = nullptr;
    platform::CanvasWidget* surface = nullptr;
    platform::Canvas& canvas();
    int FillingLists = 0;
    ImpulseGraphState state;

    void cmdReplot_Click();
    void cmdClose_Click();
    void optLog_Click();
    void optLinear_Click();
    void cboYmax_Change();
    void cboYmin_Change();
    void mnuSave_Click();
    // A press at (x, y) twips: a fresh drawing, then the read-out of the nearest sample; x
    // becomes the x of that sample.
    void Form_MouseDown(float& x, float y);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    app::MainWindow& w;
    void fillLogLists();
};

// The window of this main window (created hidden on first use).
ImpulsePlotWindow* ImpulsePlot(app::MainWindow& w);
// "Replot" of the window: draws the response at the selected row of cboTheta.
void ImpulsePlot_cmdReplot_Click(app::MainWindow& w);
// Draws the response at the window's angle row (ColumnLoop := the row).
void IPgraph(app::MainWindow& w);
// The read-out of the last drawing at (m1, m2) twips; m1 becomes the x of the sample read.
void InversePlot(app::MainWindow& w, float& m1, float m2);

}  // namespace graph
