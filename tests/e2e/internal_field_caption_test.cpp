// The numbers the field run prints under its picture each stand with their caption, and each line
// replaces the one before instead of being printed over it.
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>

#include "fixture.h"

namespace e2e {
namespace {

// Every number of the text is the value of a caption: "<words> = <number>".
bool numbersCaptioned(const QString& text)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9.]+([eE][-+]?[0-9]+)?,?$"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]"));
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (!number.match(words[i]).hasMatch()) continue;
        if (i < 2 || words[i - 1] != QLatin1String("=") || !words[i - 2].contains(word)) return false;
    }
    return true;
}

class FieldCaption : public Session {};

TEST_F(FieldCaption, NumbersUnderThePictureAreCaptionedAndNeverOverprinted)
{
    start();
    specialMode();
    choose(w->cboGraph, "Internal field");
    type(w->txtRadius, "0.5");  // a small drop: few orders per point
    platform::Canvas& c = w->canvas();
    c.LogTexts(true);
    w->cmdNewPlot->click();
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    ASSERT_EQ(w->SetupState, app::GraphCurrent);

    const platform::Canvas::TextLog& log = c.textLog();
    const double pictureBottom = (w->Picture4->y() + w->Picture4->height()) * double(platform::TwipsPerPixel);
    auto isBelow = [&](const platform::Canvas::PrintedText& t) { return t.box.top() >= pictureBottom; };
    int below = 0, uncaptioned = 0;
    for (const auto& t : log.printed) {
        if (!isBelow(t)) continue;
        ++below;
        if (!numbersCaptioned(t.text) && uncaptioned++ == 0)
            ADD_FAILURE() << "no caption: \"" << t.text.toStdString() << '"';
    }
    EXPECT_EQ(uncaptioned, 0);
    // The running maximum rose more than once on its way to the final one.
    EXPECT_GT(below, 2);
    ASSERT_FALSE(log.standing.empty());
    const QString last = log.printed[log.standing.back()].text;
    EXPECT_TRUE(last.startsWith(QStringLiteral("Scale maximum = "))) << last.toStdString();

    int overprinted = 0;
    for (const auto& [k, under] : log.overprints) {
        const auto &upper = log.printed[k], &lower = log.printed[under];
        if (!isBelow(upper) && !isBelow(lower)) continue;
        if (overprinted++ == 0)
            ADD_FAILURE() << '"' << upper.text.toStdString() << "\" printed over \"" << lower.text.toStdString() << '"';
    }
    EXPECT_EQ(overprinted, 0);
}

}  // namespace
}  // namespace e2e
