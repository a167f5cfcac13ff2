#pragma once
// The hidden developer modes as the rest of the program sees them.

namespace app {
class MainWindow;
}

namespace selection {

bool ExpertMode(app::MainWindow& w);   // the menu "Hidden" is visible
bool SpecialMode(app::MainWindow& w);  // the menu "Special" is on

}  // namespace selection
