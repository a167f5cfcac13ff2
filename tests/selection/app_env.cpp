// One QApplication for the whole test binary, on the offscreen platform.
#include <gtest/gtest.h>
#include <QApplication>

#include <cstdlib>

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "test_selection";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
};

const auto* env = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
