// The drop outline as the method list reaches it, into the main window's arrays.
#include <QComboBox>
#include <QLineEdit>

#include "particles/Particles.h"
#include "selection/Selection.h"
#include "window_fixture.h"

namespace {

using Outline = ParticlesWindow;

TEST_F(Outline, MethodListFillsTheOutline)
{
    w->txtRadius->setText("2000");
    // No list item carries the method; a file may set its text.
    w->cboType->addItem("Burgeroid");
    w->cboType->setCurrentText("Burgeroid");
    selection::cboType_Click(*w);
    ASSERT_EQ(w->DropOutlineRadius.size(), 360u);
    EXPECT_NEAR(w->DropOutlineRadius[0], 1586.4, 0.05);
    EXPECT_NEAR(w->DropOutlineRadius[180], 1784.0, 0.05);
    EXPECT_EQ(w->MeanRadius, 2000);
}

TEST_F(Outline, SmallDropIsTheSphereAndTheShapeStays)
{
    w->txtRadius->setText("400");
    particles::NonSpherical(*w);
    EXPECT_EQ(w->DropOutlineRadius[77], 400);
    EXPECT_EQ(w->dlogBurgeroid->cboShape->currentText(), "Beard & Chuang");
    // A later call still computes the series.
    w->txtRadius->setText("1000");
    particles::NonSpherical(*w);
    EXPECT_NEAR(w->DropOutlineRadius[90], 1023.6, 0.05);
}

TEST_F(Outline, TooLargeDropIsRefusedWithClearedArrays)
{
    w->txtRadius->setText("2000");
    particles::NonSpherical(*w);
    w->txtRadius->setText("3000.001");
    particles::NonSpherical(*w);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].prompt, "Beard & Chuang's values are not valid for r > 3000 um");
    EXPECT_EQ(dialogs->messages()[0].title, "Input error");
    for (double r : w->DropOutlineRadius) EXPECT_EQ(r, 0);
}

TEST_F(Outline, OtherShapesLeaveTheArraysCleared)
{
    w->txtRadius->setText("2000");
    w->dlogBurgeroid->cboShape->setCurrentText("Ellipsoid");
    particles::NonSpherical(*w);
    ASSERT_EQ(w->DropOutlineX.size(), 360u);
    for (double x : w->DropOutlineX) EXPECT_EQ(x, 0);
}

}  // namespace
