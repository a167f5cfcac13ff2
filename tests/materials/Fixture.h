#pragma once
// The path of one of this folder's test files.
#include <QString>

namespace materials_tests {

inline QString fixture(const char* name) { return QString(ORVALIS_FIXTURES) + "/" + name; }

}  // namespace materials_tests
