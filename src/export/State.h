#pragma once
// The folder is "export"; its namespace is "exporter" because "export" is a C++ keyword.
// The module-level variables of the main window that this folder owns.
namespace exporter {

struct State {};

}  // namespace exporter
