// Every test of this folder runs with one QApplication (fonts and widgets need it).
#include "platform/TestApp.h"

#include <gtest/gtest.h>

namespace {
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { platform::ensureApplication(); }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);
}  // namespace
