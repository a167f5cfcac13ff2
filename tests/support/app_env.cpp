// Every window test program runs with one QApplication (fonts, widgets and pixmaps need it),
// offscreen when there is no display.
#include <gtest/gtest.h>

#include "platform/TestApp.h"

namespace {
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { platform::ensureApplication(); }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);
}  // namespace
