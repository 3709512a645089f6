#include "application.h"
#include "testlocale.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <optional>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // What the windows remember goes to a test folder, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    // Listing the tests (as the build does) needs no display.
    std::optional<QApplication> app;
    if (!GTEST_FLAG_GET(list_tests)) {
        app.emplace(argc, argv);
        PrepareApplication(*app);
    }
    PinTestLocale();
    return RUN_ALL_TESTS();
}
