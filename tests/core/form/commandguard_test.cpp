/*
 * Runs the calculation and the schedule command through RunGuarded on a store that throws
 * std::bad_alloc when the loan field is read, and checks that nothing escapes and that the view
 * field ends up holding the error line.
 */
#include "calculation.h"
#include "commandguard.h"
#include "memoryfieldstore.h"
#include "schedulecommand.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <new>

namespace {

using namespace Field;

// A store that runs out of memory when the loan amount is read.
class ExhaustedStore : public MemoryFieldStore {
public:
    QString text(const QString& field) const override
    {
        // Other fields still answer, so the test can read the view afterwards.
        if (field == Text5_0)
            throw std::bad_alloc();
        return MemoryFieldStore::text(field);
    }
};

TEST(RunGuarded, AFailureNoStepAbsorbsEndsTheCommandWithTheErrorText)
{
    QTemporaryDir directory;
    const std::pair<const char*, void (*)(FieldStore&, const QString&)> commands[] = {
        {"calculation", [](FieldStore& form, const QString&) { Calculate(form); }},
        {"schedule", [](FieldStore& form, const QString& folder) { ShowSchedule(form, {folder}); }},
    };
    for (const auto& [name, command] : commands) {
        ExhaustedStore form;
        // The init-capture copies the structured binding, which lambdas before C++20 cannot
        // capture by name.
        EXPECT_NO_THROW(RunGuarded(form, [&, command = command] { command(form, directory.path()); })) << name;
        EXPECT_EQ(form.text(hensaihyo), Message::ErrorLine) << name;
    }
}

} // namespace
