/*
 * Builds the two map dialogs entirely in code, with their starting values, and creates one hidden
 * instance of each. Small helpers name each widget and put radio buttons into titled frames, and
 * the constructors arrange the results in a grid. The widgets are parented to their dialog or
 * frame, so Qt deletes them with it.
 */
#include "maps/Dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace maps {

namespace {

// Returns the widget with its own type, so that creating, naming and assigning to a typed member
// fit in one expression.
template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

// The frame must already have a layout, since the button is added to it unchecked. Making the
// frame the parent also limits Qt's automatic exclusion to that group, so one choice in each frame
// can be selected independently.
QRadioButton* option(QGroupBox* frame, const char* name, const QString& caption, bool checked)
{
    auto* b = named(new QRadioButton(caption, frame), name);
    b->setChecked(checked);
    frame->layout()->addWidget(b);
    return b;
}

// The layout attaches itself to the new group box through its constructor, which is what `option`
// later relies on.
QGroupBox* frame(QWidget* parent, const char* name, const QString& caption)
{
    auto* f = named(new QGroupBox(caption, parent), name);
    new QVBoxLayout(f);
    return f;
}

}  // namespace

// The initial choices are a raised-cosine window, a logarithmic display and false colour. Each
// frame has to be made before its options.
dlogFFT2::dlogFFT2(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogFFT2");
    setWindowTitle("FFT map");
    auto* grid = new QGridLayout(this);
    lblFmax = named(new QLabel("Maximum frequency", this), "lblFmax");
    txtFmax = named(new QLineEdit("10", this), "txtFmax");
    grid->addWidget(lblFmax, 0, 0);
    grid->addWidget(txtFmax, 0, 1);

    fraWindow = frame(this, "fraWindow", "Window function");
    optRectangular = option(fraWindow, "optRectangular", "Rectangular", false);
    optRaisedCosine = option(fraWindow, "optRaisedCosine", "Raised-cosine", true);
    fraDisplay = frame(this, "fraDisplay", "Display");
    optLinear = option(fraDisplay, "optLinear", "Linear", false);
    optLog = option(fraDisplay, "optLog", "Logarithmic", true);
    fraColour = frame(this, "fraColour", "Colour");
    optBlack = option(fraColour, "optBlack", "Black", false);
    optTrueColour = option(fraColour, "optTrueColour", "True colour", false);
    optFalseColour = option(fraColour, "optFalseColour", "False colour", true);
    grid->addWidget(fraWindow, 1, 0);
    grid->addWidget(fraDisplay, 1, 1);
    grid->addWidget(fraColour, 2, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    OKButton = named(new QPushButton("OK", this), "OKButton");
    // As the default button, OK also answers the Enter key.
    OKButton->setDefault(true);
    CancelButton = named(new QPushButton("Cancel", this), "CancelButton");
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    grid->addLayout(buttons, 3, 0, 1, 2);
}

dlogMobius::dlogMobius(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogMobius");
    setWindowTitle("Mobius shift");
    auto* grid = new QGridLayout(this);
    Label1 = named(new QLabel("Elevatiion of sun (deg.)", this), "Label1");
    txtSunElevation = named(new QLineEdit("30", this), "txtSunElevation");
    Label2 = named(new QLabel("Scattering azimuth (deg.)", this), "Label2");
    txtAzimuth = named(new QLineEdit("0", this), "txtAzimuth");
    txtAzimuth->setToolTip("Top of rainbow = 0 Bottom of rainbow = 180");
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtSunElevation, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(txtAzimuth, 1, 1);
    auto* buttons = new QHBoxLayout;
    OKButton = named(new QPushButton("OK", this), "OKButton");
    CancelButton = named(new QPushButton("Cancel", this), "CancelButton");
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    grid->addLayout(buttons, 2, 0, 1, 2);
}

// Called again, this would replace the pointers with new dialogs at their starting values, while
// the earlier ones stay alive under the parent.
void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogFFT2 = new maps::dlogFFT2(parent);
    s.dlogFFT2->hide();
    s.dlogMobius = new maps::dlogMobius(parent);
    s.dlogMobius->hide();
}

}  // namespace maps
