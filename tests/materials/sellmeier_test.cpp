// The Sellmeier dialog's material list and its file "Dispersion.rxi".
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "materials/Dialogs.h"
#include "materials/sellmeier_list.h"
#include "window_fixture.h"

namespace {

QByteArray listFile(const QStringList& records, const char* format = "4000")
{
    QByteArray b = "Orvalis: Coefficients for Sellmeier equation\r\n**** Machine-generated file: do NOT edit\r\n";
    b += QByteArray(format) + "\r\n " + QByteArray::number(records.size()) + " \r\n\r\n";
    for (const QString& r : records) b += r.toLatin1();
    return b;
}

QString record(const char* name, const char* b1, const char* lo = "0", const char* hi = "0")
{
    return QString(
               "%1\r\n %2 \r\n .2317923 \r\n 1.010469 \r\n 6.000699E-03 \r\n 2.001791E-02 \r\n 103.5607 \r\n %3 \r\n "
               "%4 \r\n\r\n")
        .arg(name, b1, lo, hi);
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class SellmeierListTest : public MaterialsWindowTest {
protected:
    SellmeierListTest()
    {
        write(list(),
              listFile({record("Schott BK7", "1.039612"), record("Crown", "1.1", "0.3", "2"), record("Flint", "1.2")}));
        write(dir.path() + "/DispersionBackup.rxi",
              listFile({record("Schott BK7", "1.039612"), record("Fused", "0.6961663")}));
    }
    QString programFolder() const override { return dir.path(); }
    QString list() const { return dir.path() + "/Dispersion.rxi"; }
    QStringList names() const
    {
        QStringList l;
        for (int i = 0; i < d()->cboMaterial->count(); ++i) l << d()->cboMaterial->itemText(i);
        return l;
    }
    materials::dlogRI_Formula* d() const { return w->dlogRI_Formula; }
    void choose(int index) { d()->cboMaterial->setCurrentIndex(index); }

    QTemporaryDir dir;
};

TEST_F(SellmeierListTest, ChoosingFillsTheBoxesAndTheLimitGroup)
{
    EXPECT_EQ(names(), QStringList({"Schott BK7", "Crown", "Flint"}));
    choose(1);
    EXPECT_EQ(d()->txtB1->text(), "1.1");
    EXPECT_EQ(d()->txtC3->text(), "103.5607");
    EXPECT_EQ(d()->txtLambdaMax->text(), "2");
    EXPECT_TRUE(d()->Frame1->isEnabled() && d()->txtLambdaMin->isEnabled() && d()->chkIgnore->isEnabled());
    choose(2);
    EXPECT_FALSE(d()->Frame1->isEnabled() || d()->txtLambdaMin->isEnabled() || d()->Label9->isEnabled());
    EXPECT_FALSE(d()->cmdSave->isEnabled());
}

TEST_F(SellmeierListTest, AddRemoveAndRestoreRewriteTheFile)
{
    const QByteArray before = read(list());
    d()->cboMaterial->setEditText("Heavy flint");
    d()->txtB1->setText("1.03961212");
    d()->cmdSave->setEnabled(true);
    d()->cmdSave->click();
    // The earlier records stay as written; the new one keeps its digits.
    // Byte for byte: the earlier records as they were, the count one higher, the new record last
    // with the boxes' texts as typed.
    QByteArray expected = before;
    expected.replace("\r\n 3 \r\n", "\r\n 4 \r\n");
    expected +=
        "Heavy flint\r\n 1.03961212 \r\n 2.31792344E-01 \r\n 1.01046945E+00 \r\n 6.00069867E-03 \r\n"
        " 2.00179144E-02 \r\n 1.03560653E+02 \r\n 0 \r\n 0 \r\n\r\n";
    EXPECT_EQ(read(list()), expected);
    EXPECT_EQ(names().back(), "Heavy flint");
    EXPECT_FALSE(d()->cmdSave->isEnabled());

    // Remove the first entry: the others in their order, the count one lower, the new first chosen.
    const int count = d()->cboMaterial->count();
    choose(0);
    d()->cmdRemove->click();
    EXPECT_EQ(d()->cboMaterial->count(), count - 1);
    EXPECT_EQ(names().front(), "Crown");
    EXPECT_EQ(d()->txtB1->text(), "1.1");
    const auto after = materials::ReadSellmeierList(list());
    ASSERT_TRUE(after.records);
    ASSERT_EQ(after.records->size(), 3u);
    EXPECT_EQ((*after.records)[0].name, "Crown");
    EXPECT_EQ((*after.records)[2].name, "Heavy flint");

    // A typed name is not an entry: nothing is removed.
    d()->cboMaterial->setEditText("Typed");
    d()->cmdRemove->click();
    EXPECT_EQ(d()->cboMaterial->count(), count - 1);
    EXPECT_EQ(messages().back(), "Choose the material to remove from the list");

    d()->cmdRestore->click();
    EXPECT_EQ(names(), QStringList({"Schott BK7", "Fused"}));
    EXPECT_EQ(read(list()), read(dir.path() + "/DispersionBackup.rxi"));
    EXPECT_EQ(d()->txtB1->text(), "1.039612");
}

TEST_F(SellmeierListTest, FormatNumberAndBadNames)
{
    write(list(), listFile({record("A", "1")}, "3999"));
    EXPECT_FALSE(materials::ReadSellmeierList(list()).records);
    EXPECT_EQ(materials::ReadSellmeierList(list()).message, "Error in data file: " + list());
    write(list(), listFile({record("A", "1")}, "4000"));
    EXPECT_TRUE(materials::ReadSellmeierList(list()).records);
    write(list(), listFile({record("A", "1")}, "4001"));
    EXPECT_TRUE(materials::ReadSellmeierList(list()).records);

    const QByteArray file = read(list());
    for (const char* name : {"Comma, glass", "Quote \"x\""}) {
        d()->cboMaterial->setEditText(name);
        d()->cmdSave->setEnabled(true);
        d()->cmdSave->click();
        EXPECT_EQ(read(list()), file) << name;  // refused, the file unchanged
    }
    d()->cboMaterial->setEditText("Ok");
    d()->txtB2->setText("abc");
    d()->cmdSave->setEnabled(true);
    d()->cmdSave->click();
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().back(), "B2 must be a number");
    EXPECT_EQ(read(list()), file);
}
