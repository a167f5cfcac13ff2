// A QApplication for the tests of this folder (offscreen when there is no display).
#include <gtest/gtest.h>

#include "platform/TestApp.h"

namespace {
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { platform::ensureApplication(); }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);
}  // namespace
