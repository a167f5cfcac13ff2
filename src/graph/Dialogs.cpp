// Generated once by scripts/gen_controls.py, then kept by hand by this folder's owner.
#include "graph/Dialogs.h"
#include "graph/Graph.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFormLayout>

namespace graph {

dlogAverage::dlogAverage(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogAverage");
    auto* form = new QFormLayout(this);
    cboStep = new QComboBox(this); cboStep->setObjectName("cboStep"); form->addRow(cboStep);
    lblAverage = new QLabel(this); lblAverage->setObjectName("lblAverage"); form->addRow(lblAverage);
    lblDebyeRays = new QLabel(this); lblDebyeRays->setObjectName("lblDebyeRays"); form->addRow(lblDebyeRays);
    txtAverage = new QLineEdit(this); txtAverage->setObjectName("txtAverage"); form->addRow(txtAverage);
}

dlogIntensity::dlogIntensity(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogIntensity");
    auto* form = new QFormLayout(this);
    Frame4 = new QGroupBox(this); Frame4->setObjectName("Frame4"); form->addRow(Frame4);
    Frame5 = new QGroupBox(this); Frame5->setObjectName("Frame5"); form->addRow(Frame5);
    optMono = new QRadioButton(this); optMono->setObjectName("optMono"); form->addRow(optMono);
    optStheta = new QRadioButton(this); optStheta->setObjectName("optStheta"); form->addRow(optStheta);
    optStheta2 = new QRadioButton(this); optStheta2->setObjectName("optStheta2"); form->addRow(optStheta2);
    optWatts = new QRadioButton(this); optWatts->setObjectName("optWatts"); form->addRow(optWatts);
    txtXmax = new QLineEdit(this); txtXmax->setObjectName("txtXmax"); form->addRow(txtXmax);
    txtXmin = new QLineEdit(this); txtXmin->setObjectName("txtXmin"); form->addRow(txtXmin);
}

dlogPlotColour::dlogPlotColour(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogPlotColour");
    setWindowTitle(QStringLiteral("Select plot line colour"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(2508 / 15, 2616 / 15);
    // Button index by grid row (top to bottom) and column (left to right).
    static const int grid[7][7] = {
        {0, 1, 2, 3, 4, 5, 6},       {23, 24, 25, 26, 27, 28, 7}, {22, 32, 33, 43, 36, 30, 8},
        {21, 40, 29, 44, 37, 31, 9}, {20, 41, 35, 38, 39, 45, 10}, {19, 34, 42, 46, 47, 48, 11},
        {18, 17, 16, 15, 14, 13, 12},
    };
    cmdColour.assign(49, nullptr);
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 7; ++col) {
            const int index = grid[row][col];
            auto* b = new QPushButton(this);
            b->setObjectName(QStringLiteral("cmdColour%1").arg(index));
            b->setGeometry((360 + 240 * col) / 15, (240 + 240 * row) / 15, 255 / 15, 255 / 15);
            const long c = graph::PaletteColour(index);
            b->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3);")
                                 .arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF));
            b->setAutoDefault(false);
            cmdColour[std::size_t(index)] = b;
            connect(b, &QPushButton::clicked, this, [this, index] { cmdColour_Click(index); });
        }
    }
    txtIndex = new QLineEdit(this); txtIndex->setObjectName("txtIndex"); txtIndex->hide();
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(600 / 15, 2160 / 15, 1215 / 15, 375 / 15);
    OKButton->setDefault(true);
}

void dlogPlotColour::Form_Load()
{
    loaded = true;
    cmdColour_Click(17);
}

void dlogPlotColour::cmdColour_Click(int index)
{
    if (index < 0 || index > 48) return;
    txtIndex->setText(QString::number(index));
    cmdColour[std::size_t(index)]->setFlat(true);
    cmdColour[std::size_t(index)]->setProperty("flatLook", true);
    OKButton->setDefault(true);
}

dlogTwoAngle::dlogTwoAngle(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogTwoAngle");
    new QFormLayout(this);  // its controls come with the dialog's own work
}

dlogZoom::dlogZoom(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogZoom");
    auto* form = new QFormLayout(this);
    Frame8 = new QGroupBox(this); Frame8->setObjectName("Frame8"); form->addRow(Frame8);
    cboR0 = new QComboBox(this); cboR0->setObjectName("cboR0"); form->addRow(cboR0);
    cboX0 = new QComboBox(this); cboX0->setObjectName("cboX0"); form->addRow(cboX0);
    cboY0 = new QComboBox(this); cboY0->setObjectName("cboY0"); form->addRow(cboY0);
    optXLinear = new QRadioButton(this); optXLinear->setObjectName("optXLinear"); form->addRow(optXLinear);
}

void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogAverage = new graph::dlogAverage(parent); s.dlogAverage->hide();
    s.dlogIntensity = new graph::dlogIntensity(parent); s.dlogIntensity->hide();
    s.dlogPlotColour = new graph::dlogPlotColour(parent); s.dlogPlotColour->hide();
    s.dlogTwoAngle = new graph::dlogTwoAngle(parent); s.dlogTwoAngle->hide();
    s.dlogZoom = new graph::dlogZoom(parent); s.dlogZoom->hide();
}

}  // namespace graph
