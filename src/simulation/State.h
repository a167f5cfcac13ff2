#pragma once
// The module-level variables of the main window that this folder owns.
namespace simulation {

struct State {};

}  // namespace simulation
