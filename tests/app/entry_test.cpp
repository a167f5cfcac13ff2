// Numeric entry parsing and the angle grid of a fixed scattering angle.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include <cmath>

#include "app/Widgets.h"
#include "fixture.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"

TEST_F(AppWindowTest, GetvalTidiesTheBoxAndRefusesMalformedEntries)
{
    struct Case {
        const char* text;
        double flag;  // Value on entry
        int mode;     // NError on entry
        bool planeWave;
        int error;              // NError on return
        double value;           // Value on return (when accepted)
        const char* boxText;    // the box afterwards
        const char* says = "";  // what the message of a refusal says after the box's name
    };
    const Case cases[] = {
        {"+5", 0, 0, true, 0, 5, "5"},
        {"  7", 0, 0, true, 0, 7, "7"},
        {"007", 0, 0, true, 0, 7, "7"},
        {"00.5", 0, 0, true, 0, 0.5, "0.5"},
        {"1,5", 0, 0, true, 0, 1.5, "1.5"},
        {"0,5", 0, 0, true, 0, 0.5, ".5"},
        {"15D-1", 0, 0, true, 0, 1.5, "15D-1"},
        {"1 .5", 0, 0, true, 0, 1.5, "1 .5"},
        {"1\xc2\xa0"
         "000",
         0, 0, true, 0, 1000,
         "1\xc2\xa0"
         "000"},
        // No number at all is refused in every mode: read as 0, it would be computed as 0 while
        // the box and the captions show something else.
        {"", 0, 0, true, 1, 99, "", " is empty"},
        {"", 0, 100, true, 1, 0, "", " is empty"},
        {"", 0, 101, true, 1, 99, "", " is empty"},
        {"abc", 0, 0, true, 1, 99, "abc", " must be a number"},
        {"NaN", 0, 101, true, 1, 99, "NaN", " must be a number"},
        {"-inf", 0, 0, false, 1, 99, "-inf", " must be a number"},
        {"0", 0, 103, true, 1, 0, "0", " must be less than 0"},
        {"0", 0, 102, true, 0, 0, "0"},
        {"-2", 0, 102, true, 0, -2, "-2"},
        {"2", 0, 102, true, 1, 2, "2", " must be 0 or less"},
        {"-2", 0, 103, true, 0, -2, "-2"},
        {"0", 0, 100, true, 1, 0, "0", " must be greater than 0"},
        {"-1", 0, 101, true, 1, 0, "-1", " must be 0 or greater"},
        {"0", 0, 0, true, 0, 0, "0"},
        {"00", 0, 0, true, 1, 99, "00", " must be a number"},
        {"000", 0, 0, true, 1, 99, "00", " must be a number"},
        {"-00", 0, 0, true, 1, 99, "-00", " must be a number"},
        {"-5", 1, 0, true, 1, 99, "-5", " must not be negative"},
        {"-0.5", 1, 0, true, 1, 99, "-0.5", " must not be negative"},
        // Minus zero is zero, not a negative entry.
        {"-0", 1, 0, true, 0, 0, "-0"},
        {"-5", 1, 0, false, 0, -5, "-5"},
        {"-0.5", 1, 0, false, 0, -0.5, "-0.5"},
        {" -5", 0, 0, true, 0, -5, "-5"},
        {"+-5", 0, 0, true, 0, -5, "-5"},
        // More than one number: the run would take the leading one and ignore the rest.
        {"2.5abc", 0, 0, true, 1, 99, "2.5abc", " must be one number"},
        {"1e3", 0, 0, true, 0, 1000, "1e3"},
        {"1E999", 0, 0, true, 1, 99, "1E999", " is beyond the range"},
        {"1E-999", 0, 0, true, 1, 99, "1E-999", " is beyond the range"},
    };
    for (const Case& c : cases) {
        platform::ScopedDialogs scripted;
        w->mnuPlaneWave->setCheckable(true);
        w->mnuPlaneWave->setChecked(c.planeWave);
        QLineEdit box;
        box.setText(QString::fromUtf8(c.text));
        app::NameEntry(&box, "The box");
        double value = c.flag;
        int nerror = c.mode;
        if (c.error) value = 99;  // a refused entry leaves a value it did not read
        if (c.error && c.flag == 1) value = 1;
        app::getval(*w, &box, value, nerror);
        SCOPED_TRACE(std::string("entry \"") + c.text + "\"");
        EXPECT_EQ(nerror, c.error);
        if (!c.error) {
            EXPECT_DOUBLE_EQ(value, c.value);
            if (c.value == 0) EXPECT_FALSE(std::signbit(value)) << "minus zero handed on";
        }
        EXPECT_EQ(box.text(), QString::fromUtf8(c.boxText));
        if (c.error) {
            EXPECT_EQ(app::BackColorOf(&box), platform::vbRed);
            ASSERT_EQ(scripted->messages().size(), 1u);
            EXPECT_TRUE(scripted->messages()[0].prompt.startsWith(QStringLiteral("The box") + c.says))
                << scripted->messages()[0].prompt.toStdString();
            EXPECT_EQ(scripted->messages()[0].title, "Input error");
        } else {
            EXPECT_EQ(app::BackColorOf(&box), platform::vbWhite);
            EXPECT_TRUE(scripted->messages().empty());
        }
    }
}

// The tidied text is the check's last word: a second pass leaves it (and its value) as it is. A
// text tidied into another form of the same number raises no change handler, which would mark the
// graph as needing a new plot though nothing changed.
TEST_F(AppWindowTest, GetvalTidiesOnceAndQuietlyForTheSameNumber)
{
    for (const char* typed : {"0 .65", "0 .5", "-0 .5", "0 0.5", "10,0", " 10 ", "0010", "0,5", "+5", "1 .5"}) {
        SCOPED_TRACE(std::string("entry \"") + typed + "\"");
        platform::ScopedDialogs scripted;
        QLineEdit box;
        box.setText(QString::fromUtf8(typed));
        int changes = 0;
        QObject::connect(&box, &QLineEdit::textChanged, [&changes] { ++changes; });
        double first = 0, second = 0;
        int nerror = 0;
        app::getval(*w, &box, first, nerror);
        ASSERT_EQ(nerror, 0);
        EXPECT_EQ(first, platform::BoxValue(QString::fromUtf8(typed)));
        EXPECT_EQ(changes, 0) << "the tidy to \"" << box.text().toStdString() << "\" raised the change handler";
        const QString tidied = box.text();
        app::getval(*w, &box, second, nerror);
        EXPECT_EQ(box.text(), tidied);
        EXPECT_EQ(second, first);
        EXPECT_TRUE(scripted->messages().empty());
    }
}

TEST_F(AppWindowTest, GetvalClearsAnEarlierRedMarkAndReadsEditableLists)
{
    QComboBox list;
    list.setEditable(true);
    list.setEditText(" 0,25");
    app::SetBackColor(&list, platform::vbRed);
    double value = 0;
    int nerror = 0;
    app::getval(*w, &list, value, nerror);
    EXPECT_EQ(nerror, 0);
    EXPECT_DOUBLE_EQ(value, 0.25);
    EXPECT_EQ(list.currentText(), ".25");
    EXPECT_EQ(app::BackColorOf(&list), platform::vbWhite);
}

TEST(AngleGrid, CoarsestGridHoldingTheAngle)
{
    struct Case {
        double theta;
        int n, index;
    };
    const Case cases[] = {
        {0, 1, 1},
        {90, 1, 2},
        {180, 1, 3},
        {137.5, 36, 56},
        {42, 15, 8},
        {137, 90, 138},
        {170, 9, 18},
        {150, 3, 6},
        {0.3, 300, 2},
        {165.3, 300, 552},
        {0.0005, 180000, 2},
        // Quotients a hair below a whole number count as well as those a hair above.
        // 45.123 is 15041 steps of 0.003 degrees.
        {0.7, 900, 8},
        {45.123, 30000, 15042},
        {10.000000001, 9, 2},
        {9.999999999, 9, 2},
    };
    for (const Case& c : cases) {
        int n = 0, index = 0;
        ASSERT_TRUE(app::FindAngleGrid(c.theta, n, index)) << c.theta;
        EXPECT_EQ(n, c.n) << c.theta;
        EXPECT_EQ(index, c.index) << c.theta;
        // Independent check: the grid point lies at the angle.
        EXPECT_NEAR((index - 1) * 90.0 / n, c.theta, 1e-6) << c.theta;
    }
    int n = 0, index = 0;
    EXPECT_FALSE(app::FindAngleGrid(0.00001, n, index));
}

TEST_F(AppWindowTest, AngleDeltaPublishesTheGridOrRefusesTheRun)
{
    w->txtAngle->setText("137.5");
    EXPECT_TRUE(app::AngleDelta(*w));
    EXPECT_EQ(w->PointsPer90, 37);
    EXPECT_EQ(w->SelAngleFirst, 56);
    EXPECT_EQ(w->SelAngleLast, 56);
    EXPECT_DOUBLE_EQ(w->AngleStep, 1.570796326794895 / 36);

    w->txtAngle->setText("0");
    EXPECT_TRUE(app::AngleDelta(*w));
    EXPECT_EQ(w->PointsPer90, 2);
    EXPECT_DOUBLE_EQ(w->AngleStep, 1.570796326794895);
    EXPECT_EQ(w->SelAngleFirst, 1);
    w->txtAngle->setText("abc");  // no leading number: 0 degrees
    EXPECT_TRUE(app::AngleDelta(*w));
    EXPECT_EQ(w->SelAngleFirst, 1);
    EXPECT_TRUE(dialogs->messages().empty());

    w->PlotType = 1;
    w->txtAngle->setText("0.00001");
    EXPECT_FALSE(app::AngleDelta(*w));
    EXPECT_EQ(app::BackColorOf(w->txtAngle), platform::vbRed);
    EXPECT_EQ(w->PlotType, 4);  // the run stops instead of using the previous grid
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].title, "Input error");
}

// A number the program writes into a box too narrow for it reads from its first digit: with the
// leading digits scrolled out it would read as another number.
TEST_F(AppWindowTest, AWrittenNumberShowsItsFirstDigit)
{
    QLineEdit narrow;
    narrow.resize(20, 20);
    app::SetText(&narrow, "1.327836");
    EXPECT_EQ(narrow.cursorPosition(), 0);
    QComboBox list;
    list.setEditable(true);
    list.resize(30, 20);
    app::SetText(&list, "10000.5");
    EXPECT_EQ(list.lineEdit()->cursorPosition(), 0);
}
