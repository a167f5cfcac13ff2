#pragma once
// Pieces shared by the window files of the refractive-index code.

#include <QLineEdit>
#include <QString>

#include <array>
#include <vector>

#include "materials/State.h"

class QAction;
class QDialog;

namespace app {
class MainWindow;
}

namespace materials {

MaterialChoice saveSphereChoice(const app::MainWindow& w);
MaterialChoice saveMediumChoice(const app::MainWindow& w);
void restoreSphereChoice(app::MainWindow& w, const MaterialChoice& c);
void restoreMediumChoice(app::MainWindow& w, const MaterialChoice& c);

std::vector<QAction*> sphereGroup(const app::MainWindow& w);
std::vector<QAction*> mediumGroup(const app::MainWindow& w);

// Shows a dialog modally; true when it was left with OK (the OK handler accepts it).
bool showChoiceDialog(QDialog* d);

// The nine boxes of a user-defined table dialog.
struct UserBoxes {
    std::array<QString, 9> text;
};
template <class D>
std::array<QLineEdit*, 9> userBoxes(const D* d)
{
    return {d->txtMaterial(), d->txtRI_lambda1_1, d->txtRI_lambda1_2, d->txtRI_lambda1_3, d->txtRI_lambda1_4,
            d->txtRI_1_1,     d->txtRI_1_2,       d->txtRI_1_3,       d->txtRI_1_4};
}
template <class D>
UserBoxes saveUserBoxes(const D* d)
{
    UserBoxes b;
    const auto boxes = userBoxes(d);
    for (int i = 0; i < 9; ++i) b.text[i] = boxes[i]->text();
    return b;
}
template <class D>
void restoreUserBoxes(D* d, const UserBoxes& b)
{
    const auto boxes = userBoxes(d);
    for (int i = 0; i < 9; ++i) boxes[i]->setText(b.text[i]);
}

enum class Side { Sphere, Medium };
// The data-file reader of one side: file choice, reading, commit, refresh. True when a new
// file was loaded; false after a cancel or a refused file (nothing changed but DataFilePath).
bool readRefIndex(app::MainWindow& w, Side side);

}  // namespace materials
