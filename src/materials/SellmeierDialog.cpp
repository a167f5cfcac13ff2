// The Sellmeier dialog's material list: choosing, adding, removing and restoring materials of
// "Dispersion.rxi" in the program folder.
#include "materials/Materials.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/App.h"
#include "app/MainWindow.h"
#include "materials/Window.h"
#include "materials/sellmeier_list.h"

namespace materials {

using namespace ui;

namespace {

// Save, Remove and Restore each rewrite this file as a whole. The file behind backupPath is only
// read here, by Restore.
QString listPath() { return app::programFolder() + "/Dispersion.rxi"; }
QString backupPath() { return app::programFolder() + "/DispersionBackup.rxi"; }

// The order here is the order of SellmeierRecord::numbers: B1 to B3 are elements 0 to 2, C1 to C3
// are 3 to 5 and the wavelength limits are 6 and 7. Loading and saving both pair box i with number
// i, so a changed order would put the numbers of existing lists into the wrong boxes.
std::array<QLineEdit*, 8> numberBoxes(dlogRI_Formula* d)
{
    return {d->txtB1, d->txtB2, d->txtB3, d->txtC1, d->txtC2, d->txtC3, d->txtLambdaMin, d->txtLambdaMax};
}

// An empty result means the message has already been shown, so callers just stop without another
// one.
std::optional<std::vector<SellmeierRecord>> readList(const QString& path)
{
    SellmeierListRead r = ReadSellmeierList(path);
    if (!r.records) Say(r.message);
    return std::move(r.records);
}

// Callers change the combo box only after this returns true. That keeps entry i of the box and
// record i of the file the same material, which choosing and removing rely on.
bool writeList(const std::vector<SellmeierRecord>& records)
{
    if (const auto problem = WriteSellmeierList(listPath(), records)) {
        Say(*problem);
        return false;
    }
    return true;
}

// Selects entry `index` without raising the selection handler.
void selectQuietly(QComboBox* list, int index)
{
    // blockSignals returns the earlier state. Putting that back, rather than false, keeps a block
    // set by a caller in force.
    const bool blocked = list->blockSignals(true);
    list->setCurrentIndex(index);
    list->blockSignals(blocked);
}

// Calls the handler directly because setCurrentIndex emits nothing when entry 0 is already
// current, as it is after a refill. With the signal blocked, the handler runs exactly once in
// either case.
void chooseFirst(app::MainWindow& w)
{
    QComboBox* list = w.dlogRI_Formula->cboMaterial;
    if (list->count() == 0) return;
    selectQuietly(list, 0);
    dlogRI_Formula_cboMaterial_Click(w);
}

}  // namespace

void dlogRI_Formula_cboMaterial_Change(app::MainWindow& w) { w.dlogRI_Formula->cmdSave->setEnabled(true); }

void dlogRI_Formula_cboMaterial_Click(app::MainWindow& w)
{
    auto* d = w.dlogRI_Formula;
    const int p = d->cboMaterial->currentIndex();
    const auto records = readList(listPath());
    if (records && p >= 0 && p < int(records->size())) {
        const SellmeierRecord& r = (*records)[size_t(p)];
        const auto boxes = numberBoxes(d);
        for (int i = 0; i < 8; ++i) boxes[size_t(i)]->setText(r.numbers[size_t(i)]);
        // The limits count as absent only when both texts are exactly "0": "0" and "1.5" enable
        // the controls, and so would "0.0" and "0".
        const bool limits = d->txtLambdaMax->text() != "0" || d->txtLambdaMin->text() != "0";
        for (QWidget* c : {static_cast<QWidget*>(d->Frame1), static_cast<QWidget*>(d->chkIgnore),
                           static_cast<QWidget*>(d->txtLambdaMin), static_cast<QWidget*>(d->txtLambdaMax),
                           static_cast<QWidget*>(d->Label8), static_cast<QWidget*>(d->Label9)})
            c->setEnabled(limits);
    }
    // Reached after a failed read too; typing in the name enables the button again.
    d->cmdSave->setEnabled(false);
}

void dlogRI_Formula_cmdSave_Click(app::MainWindow& w)
{
    auto* d = w.dlogRI_Formula;
    auto records = readList(listPath());
    if (!records) return;
    SellmeierRecord r;
    r.name = d->cboMaterial->currentText();
    const auto boxes = numberBoxes(d);
    for (int i = 0; i < 8; ++i) r.numbers[size_t(i)] = boxes[size_t(i)]->text().trimmed();
    if (const auto problem = SellmeierRecordProblem(r.name, r.numbers)) {
        Say(*problem, "Sellmeier equation");
        return;
    }
    // Appended at the end, as addItem does in the box below, so the indices stay in step.
    records->push_back(r);
    if (!writeList(*records)) return;
    const QString text = d->cboMaterial->currentText();
    // An item added to an empty combo box becomes current, which would run the selection handler;
    // the typed name is then put back as the edit text.
    const bool blocked = d->cboMaterial->blockSignals(true);
    d->cboMaterial->addItem(r.name);
    d->cboMaterial->setEditText(text);
    d->cboMaterial->blockSignals(blocked);
    d->cmdSave->setEnabled(false);
}

void dlogRI_Formula_cmdRemove_Click(app::MainWindow& w)
{
    auto* d = w.dlogRI_Formula;
    const int p = d->cboMaterial->currentIndex();
    // Only a material chosen from the list can be removed (not a typed name).
    if (p < 0 || d->cboMaterial->itemText(p) != d->cboMaterial->currentText()) {
        Say("Choose the material to remove from the list", "Sellmeier equation");
        return;
    }
    auto records = readList(listPath());
    if (!records) return;
    // The file was read afresh and may hold fewer records than the box shows; erasing beyond its
    // end would be undefined.
    if (p >= int(records->size())) {
        Say("Error in data file: " + listPath());
        return;
    }
    records->erase(records->begin() + p);
    if (!writeList(*records)) return;
    // Removing the current item moves the selection, so the signal is held back and chooseFirst
    // alone loads the numbers.
    const bool blocked = d->cboMaterial->blockSignals(true);
    d->cboMaterial->removeItem(p);
    d->cboMaterial->blockSignals(blocked);
    chooseFirst(w);
}

// Materials missing from the backup are lost from the list. An unreadable backup leaves both the
// list and the box as they were.
void dlogRI_Formula_cmdRestore_Click(app::MainWindow& w)
{
    auto* d = w.dlogRI_Formula;
    const auto records = readList(backupPath());
    if (!records) return;
    if (!writeList(*records)) return;
    const bool blocked = d->cboMaterial->blockSignals(true);
    d->cboMaterial->clear();
    for (const auto& r : *records) d->cboMaterial->addItem(r.name);
    d->cboMaterial->blockSignals(blocked);
    chooseFirst(w);
}

void dlogRI_Formula_Frame1_Click(app::MainWindow& w)
{
    auto* d = w.dlogRI_Formula;
    for (QWidget* c :
         {static_cast<QWidget*>(d->Label8), static_cast<QWidget*>(d->Label9), static_cast<QWidget*>(d->txtLambdaMin),
          static_cast<QWidget*>(d->txtLambdaMax), static_cast<QWidget*>(d->chkIgnore)})
        c->setEnabled(true);
}

void dlogRI_Formula_OKButton_Click(app::MainWindow& w) { w.dlogRI_Formula->done(QDialog::Accepted); }

}  // namespace materials
