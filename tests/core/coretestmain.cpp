/*
 * Pins the locale before any GoogleTest case runs.
 */
#include "testlocale.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    PinTestLocale();
    return RUN_ALL_TESTS();
}
