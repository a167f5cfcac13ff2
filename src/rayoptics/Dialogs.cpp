/*
 * Builds the ray-selection dialog in code and hands the caller one hidden instance. The
 * constructor stacks two boxes of radio buttons above a button row, and the checked buttons
 * themselves hold the choice. Nothing is copied out or reset when the dialog closes, so reopening
 * shows the last selection.
 */
#include "rayoptics/Dialogs.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rayoptics {

namespace {

// Radio buttons exclude each other among siblings, so the parent passed here decides the group:
// rays and Gouy choices stay independent because their boxes differ.
QRadioButton* option(QWidget* parent, QLayout* layout, const char* name, const char* caption)
{
    auto* b = new QRadioButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    layout->addWidget(b);
    return b;
}

}  // namespace

dlogGO::dlogGO(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogGO");
    setWindowTitle("Geometrical optics");
    auto* top = new QVBoxLayout(this);
    auto* rays = new QGroupBox(this);
    auto* raysLayout = new QVBoxLayout(rays);
    optALL = option(rays, raysLayout, "optALL", "All rays");
    optRayA = option(rays, raysLayout, "optRayA", "Type A rays");
    optRayB = option(rays, raysLayout, "optRayB", "Type B rays");
    optRayC = option(rays, raysLayout, "optRayC", "Type C rays");
    optRayD = option(rays, raysLayout, "optRayD", "Type D rays");
    optRaysAB = option(rays, raysLayout, "optRaysAB", "Type A + B rays");
    // Exclusivity alone checks nothing at the start; this gives the group a defined choice.
    optALL->setChecked(true);
    top->addWidget(rays);
    frameGouy = new QGroupBox("Gouy phase", this);
    auto* gouyLayout = new QVBoxLayout(frameGouy);
    optGouyNone = option(frameGouy, gouyLayout, "optGouyNone", "None");
    optGouyC = option(frameGouy, gouyLayout, "optGouyC", "C");
    optGouyBC = option(frameGouy, gouyLayout, "optGouyBC", "B and C");
    optGouyNone->setChecked(true);
    top->addWidget(frameGouy);
    // Created without a parent; addLayout below hands it to the dialog's layout.
    auto* buttons = new QHBoxLayout;
    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    CancelButton = new QPushButton("Cancel", this);
    CancelButton->setObjectName("CancelButton");
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    top->addLayout(buttons);
    // Both only close the dialog: a change made before Cancel stays.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::hide);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::hide);
}

// The parent owns the dialog, so the pointer in s is valid only while that parent lives.
void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogGO = new rayoptics::dlogGO(parent);
    s.dlogGO->hide();
}

}  // namespace rayoptics
