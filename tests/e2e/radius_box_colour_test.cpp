// The size box as a user sees it while a distribution is chosen: typing a radius leaves the box
// white with its text in view, a negative radius turns it red.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>

#include "app/Widgets.h"
#include "fixture.h"
#include "platform/Colour.h"

namespace e2e {
namespace {

using RadiusBoxColour = Session;

// Pixels of the box's face darker than mid grey: its text, when the face is white.
int darkPixels(QLineEdit* box)
{
    const QImage face = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 3; y < face.height() - 3; ++y)
        for (int x = 3; x < face.width() - 3; ++x)
            if (qGray(face.pixel(x, y)) < 128) ++n;
    return n;
}

TEST_F(RadiusBoxColour, TypingARadiusUnderDisperseKeepsTheBoxWhiteAndItsTextSeen)
{
    start();
    w->show();
    w->optDisp->click();
    ASSERT_TRUE(w->optDisp->isChecked());
    struct Case {
        const char* text;
        QColor face;
        long colour;
    };
    for (const Case& c : {Case{"5", Qt::white, platform::vbWhite}, Case{"-5", Qt::red, platform::vbRed},
                          Case{"12.5", Qt::white, platform::vbWhite}}) {
        SCOPED_TRACE(c.text);
        type(w->txtRadius, c.text);
        EXPECT_EQ(w->txtRadius->palette().color(QPalette::Base), c.face);
        EXPECT_EQ(app::BackColorOf(w->txtRadius), c.colour);
        const QImage face = w->txtRadius->grab().toImage();
        EXPECT_EQ(QColor(face.pixel(face.width() / 2, 3)), c.face) << "the box's face";
    }
    // The digits of "12.5" are drawn dark on the white face, and only they: a box drawn black
    // would be dark all over.
    const int dark = darkPixels(w->txtRadius);
    EXPECT_GT(dark, 10);
    EXPECT_LT(dark, w->txtRadius->width() * w->txtRadius->height() / 4);
}

}  // namespace
}  // namespace e2e
