// The two checks of the machine start-up makes (display size, number format) and the reading of
// the two data files of the program folder.

#include "app/App.h"

#include <QAction>
#include <QComboBox>

#include <cmath>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "platform/TextFile.h"

namespace app {

namespace {
// Carriage return, used as the line break in the message texts below. Two in a row leave a blank
// line between paragraphs.
const QChar CR(13);
}

// The one set of start-up overrides for the whole process, built on the first call. It is returned
// by reference, so a value set in it is seen by each later call of displaySize, decimalSymbol and
// programFolder. An override must therefore be in place before the check that reads it runs.
StartupEnvironment& startupEnvironment()
{
    static StartupEnvironment env;
    return env;
}

// An override takes the place of the platform's answer as a whole, width and height together. The
// size is looked up again on each call, so a change of override takes effect at once.
QSize displaySize()
{
    const auto& env = startupEnvironment();
    return env.displaySize ? *env.displaySize : platform::DisplaySizePixels();
}

// Same rule as displaySize: the override if one is set, otherwise the symbol the platform reports.
// NumberFormatCheck builds its test number from this.
QChar decimalSymbol()
{
    const auto& env = startupEnvironment();
    return env.decimalSymbol ? *env.decimalSymbol : platform::DecimalSymbol();
}

QString programFolder()
{
    const auto& env = startupEnvironment();
    return env.programFolder ? *env.programFolder : platform::ProgramFolder();
}

// Stores the size in the window before judging it, so ScreenWidthPx and ScreenHeightPx are set on
// each path out, including the early returns. A width of 1024 or more ends the check without a
// message; below that the user gets one of two messages, and the program carries on after either.
void DisplayCheck(MainWindow& w)
{
    const QSize size = displaySize();
    w.ScreenWidthPx = size.width();
    w.ScreenHeightPx = size.height();
    if (w.ScreenWidthPx >= 1024) return;
    const QString W = QString::number(w.ScreenWidthPx);
    const QString H = QString::number(w.ScreenHeightPx);
    const QString designed = "Orvalis has been designed for displays with 1024 x 768 pixels (or higher resolution).";
    // One side too small is enough: 1000 x 500 is refused for its height, although its width alone
    // would only bring the milder warning further down.
    if (w.ScreenWidthPx < 800 || w.ScreenHeightPx < 600) {
        platform::dialogs().MsgBox(
            designed + CR + CR + "Your " + W + " x " + H + " display is not usable.  Sorry!" + CR + CR +
                "The basic features of Orvalis will work on 800 x 600 displays, but much better results "
                "will be achieved with 1024 x 768 displays.",
            platform::vbOKOnly, "Screen resolution problem");
        return;
    }
    platform::dialogs().MsgBox(designed + CR + CR + "The basic features of Orvalis will work on your " + W + " x " + H +
                                   " display, but much better results will be achieved with 1024 x 768 displays.",
                               platform::vbOKOnly, "Screen resolution warning");
    // Reached only with a width of 800 to 1023 and a height of at least 600, for example 800 x
    // 600.
    w.mnuDataVisible->setVisible(false);
}

// Tests the route a user's number takes: text goes into the step box and is read back from there.
// True means the decimal symbol suits the program. On false the message has already been shown,
// and the caller only has to decide whether to go on.
bool NumberFormatCheck(MainWindow& w)
{
    // 0.1 as the locale writes it, read back with the program's point-only reading.
    const QString localeText = QStringLiteral("0") + decimalSymbol() + QStringLiteral("1");
    // This overwrites the step box and the text is not put back, so a value the box should start
    // with has to be set after this check. With a comma as symbol the box receives "0,1", which
    // does not read back as 0.1.
    SetText(w.cboStep, localeText);
    if (platform::Val(w.cboStep->currentText()) == 0.1) return true;
    const QString text =
        QString("Orvalis assumes that numbers will be entered in the form \"1.25\", not \"1,25\"") + CR + CR +
        "To overcome this problem in Windows 10, you should select \"Control Panel\" from the Windows Start "
        "menu, followed by \"Region\" and then \"Formats\". Click on \"Additional settings\" and then under "
        "the \"Numbers\" tab, select \".\" as the \"Decimal symbol\"" +
        CR + CR +
        "To overcome this problem in Windows Vista or 7, you should select \"Settings\" from the Start menu, "
        "followed by \"Control Panel\" and \"Regional and language options\". Under the \"Formats\" tab, you "
        "should select \"Customize this format\" and and then select \".\" as the \"Decimal symbol\"" +
        CR + CR +
        "To overcome this problem in Windows XP, you should select \"Settings\" from the Start menu, followed "
        "by \"Control Panel\", \"Regional options\", \"Customise\" and then select \".\" as the \"Decimal "
        "symbol\"" +
        CR + CR +
        "To overcome this problem in Windows 2000, you should select \"Settings\" from the Start menu, "
        "followed by \"Control Panel\", \"Regional options\" and then under \"Numbers\" select \".\" as the "
        "\"Decimal symbol\"\"";
    platform::dialogs().MsgBox(text, platform::vbOKOnly, "Microsoft Windows: problem with International Settings");
    return false;
}

namespace {

// A data file that cannot be opened or ends early: one message, nothing taken from it.
void reportUnreadable(const QString& path, const QString& problem, const QString& consequence)
{
    // The problem stands in brackets after the path, and the consequence forms its own paragraph.
    // The function returns nothing, which lets the readers below report and leave in a single
    // return statement.
    platform::dialogs().MsgBox(
        "The data file " + path + " could not be read (" + problem + ")." + CR + CR + consequence,
        platform::vbExclamation, "Orvalis");
}

}  // namespace

// Fills the material list from a file read item by item: identifier, comment, format number,
// count, then ten items for each material. The order of the reads is the file format, so an item
// added or dropped here shifts everything after it. The list box is touched only in the last
// statement; each failure leaves it as it was.
void ReadSellmeierNames(MainWindow& w, const QString& path)
{
    QComboBox* list = w.dlogRI_Formula->cboMaterial;
    const QString consequence = "The list of Sellmeier materials stays empty.";
    platform::TextReader in;
    if (!in.open(path, 4LL * 1024 * 1024)) {
        // The reader may give no reason of its own, and the brackets in the message would then be
        // empty, hence the fallback text.
        reportUnreadable(path, in.error().isEmpty() ? "the file cannot be opened" : in.error(), consequence);
        return;
    }
    // For a file that reads well but holds something else: a wrong identifier or format number.
    // Missing items go to reportUnreadable instead, which gives the reader's error.
    auto badFile = [&] { platform::dialogs().MsgBox("Error in data file: " + path, platform::vbOKOnly, "Orvalis"); };
    auto item = [&]() { return in.ReadItem(); };
    const auto id = item();
    if (!id) return reportUnreadable(path, in.error(), consequence);
    if (*id != "Orvalis: Coefficients for Sellmeier equation") return badFile();
    const auto comment = item();
    const auto format = item();
    if (!comment || !format) return reportUnreadable(path, in.error(), consequence);
    // The comparison is negated so that a value that is not a number is refused too. 3999 fails
    // and 4000 passes.
    if (!(platform::Val(*format) > 3999)) return badFile();
    const auto countText = item();
    if (!countText) return reportUnreadable(path, in.error(), consequence);
    // The count must fit 16 bits, so at most 32767 materials are accepted. A count of 0 is valid:
    // the loop is skipped and no names are added.
    int16_t count = 0;
    if (!platform::tryCInt(platform::Val(*countText), count) || count < 0)
        return reportUnreadable(path, "the number of materials " + countText->trimmed() + " is out of range",
                                consequence);
    // Read the whole list before the names go into the dialog.
    QStringList names;
    for (int i = 0; i < count; ++i) {
        // The item before the name is read only to step over it, but it must be present.
        const auto skipped = item();
        const auto name = item();
        if (!skipped || !name) return reportUnreadable(path, in.error(), consequence);
        names << *name;
        // Eight more items complete the material. Their values are not kept; reading them brings
        // the reader to the start of the next one. Three materials thus take 30 items after the
        // count.
        for (int k = 0; k < 8; ++k)
            if (!item()) return reportUnreadable(path, in.error(), consequence);
    }
    AddItems(list, names);
}

// Reads the points into local arrays and hands them to the window only when all have passed, so a
// failure at any point leaves the window's earlier locus untouched.
void ReadCieLocus(MainWindow& w, const QString& path)
{
    const QString consequence = "The chromaticity diagram (\"CIE plot\") is not available.";
    platform::TextReader in;
    if (!in.open(path, 16LL * 1024 * 1024)) {
        reportUnreadable(path, in.error().isEmpty() ? "the file cannot be opened" : in.error(), consequence);
        return;
    }
    const auto id = in.ReadItem();
    const auto countText = in.ReadItem();
    if (!id || !countText) return reportUnreadable(path, in.error(), consequence);
    if (*id != "CIE_Wavelength") {
        platform::dialogs().MsgBox("The selected file is not a valid CIE data file", platform::vbOKOnly, "CIE");
        return;
    }
    int16_t n = 0;
    if (!platform::tryCInt(platform::Val(*countText), n) || n < 0)
        return reportUnreadable(path, "the number of points " + countText->trimmed() + " is out of range", consequence);
    // The number in the file is the last index, not the number of points: 80 means points 0 to 80,
    // so 81 places. The 1 is added after widening to size_t.
    std::vector<double> lambda(size_t(n) + 1, 0.0), x(size_t(n) + 1, 0.0), y(size_t(n) + 1, 0.0);
    for (int i = 0; i <= n; ++i) {
        // Taken before the four reads, so that a message about this point gives the reader's
        // position at its start and not after it.
        const int line = in.lineNumber();
        const auto a = in.ReadItem();
        const auto b = in.ReadItem();
        const auto c = in.ReadItem();
        const auto z = in.ReadItem();
        // The fourth item is not stored, yet a point without it counts as cut off. With a last
        // index of 80, a file ending in its final point is reported as ending before point 80 of
        // 81.
        if (!a || !b || !c || !z)
            return reportUnreadable(
                path, "it ends before point " + QString::number(i) + " of " + QString::number(int(n) + 1), consequence);
        lambda[size_t(i)] = platform::Val(*a);
        x[size_t(i)] = platform::Val(*b);
        y[size_t(i)] = platform::Val(*c);
        // A number beyond the range of numbers reads as infinite; the diagram can draw neither
        // that nor a wavelength of 0 or less.
        const QString where = "line " + QString::number(line) + ", point " + QString::number(i);
        if (!std::isfinite(lambda[size_t(i)]) || !std::isfinite(x[size_t(i)]) || !std::isfinite(y[size_t(i)]))
            return reportUnreadable(path, where + " holds a number beyond the range of numbers", consequence);
        if (!(lambda[size_t(i)] > 0))
            return reportUnreadable(path, where + " holds a wavelength of 0 or less", consequence);
    }
    // This keeps the last index, one less than the length of the arrays. Loops over the locus must
    // include it.
    w.CieLocusCount = n;
    w.CieLocusLambda = std::move(lambda);
    w.CieLocusX = std::move(x);
    w.CieLocusY = std::move(y);
}

}  // namespace app
