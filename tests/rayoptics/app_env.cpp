// A QApplication for the window tests (run with QT_QPA_PLATFORM=offscreen).
#include <gtest/gtest.h>
#include <QApplication>

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // QApplication keeps a reference to argc and uses argv for its whole life, so these must
        // outlive SetUp.
        static int argc = 1;
        static char name[] = "test_rayoptics";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) app_ = new QApplication(argc, argv);
    }

private:
    QApplication* app_ = nullptr;
};

// GoogleTest owns the environment and runs SetUp before the first test.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
