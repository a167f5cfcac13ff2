#pragma once
// The module-level variables of the main window that this folder owns.
namespace rayoptics {

struct State {};

}  // namespace rayoptics
