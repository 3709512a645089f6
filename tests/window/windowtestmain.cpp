#include "application.h"
#include "settings.h"
#include "testlocale.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each test starts with nothing remembered: what one test's windows keep
// does not reach the next.
class ForgetSettings : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ProgramSettings()->clear(); }
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // What the windows remember goes to a folder of this run's, not the
    // user's, and no run finds what an earlier one left.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetSettings);
    // Listing the tests (as the build does) needs no display.
    std::optional<QApplication> app;
    if (!GTEST_FLAG_GET(list_tests)) {
        app.emplace(argc, argv);
        PrepareApplication(*app);
    }
    PinTestLocale();
    return RUN_ALL_TESTS();
}
