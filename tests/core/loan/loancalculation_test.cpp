// 計算 on values gives what the command writes into the form, for any loan:
// the same instalments and totals, and a failure exactly where the command
// shows エラー. Tried over many generated loans, the exponent forms and the
// failures included.
#include "calculation.h"
#include "conversions.h"
#include "fieldnames.h"
#include "loan.h"
#include "loancalculation.h"
#include "memoryfieldstore.h"
#include "steps.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

// A number as a user may type it, now and then far out of range.
QString SomeNumber(std::mt19937& random)
{
    const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const auto real = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    switch (pick(6)) {
    case 0: return QString::number(pick(100));
    case 1: return QString::number(real(0, 20), 'f', pick(4));
    case 2: return QString::number(std::trunc(real(0, 1e9)), 'f', 0);
    case 3: return QString::number(real(-1, 1) * std::pow(10.0, pick(330)), 'g', 1 + pick(17));
    case 4: return QString::number(-pick(1000));
    default: return QString::number(std::trunc(real(0, 1e16)), 'f', 0);
    }
}

TEST(LoanCalculation, GivesWhatTheCommandWritesForAnyLoan)
{
    std::mt19937 random(1231);
    int calculated = 0;
    for (int i = 0; i < 20000; ++i) {
        const Loan loan{SomeNumber(random), SomeNumber(random), SomeNumber(random), SomeNumber(random),
                        SomeNumber(random)};
        MemoryFieldStore form = FormWith(loan);
        const std::optional<CalculatedLoan> shown = Calculate(form);
        SCOPED_TRACE(testing::Message() << loan.rate.toStdString() << " " << loan.years.toStdString() << " "
                                        << loan.months.toStdString() << " " << loan.amount.toStdString() << " "
                                        << loan.bonusPart.toStdString());
        ASSERT_EQ(shown.has_value(), form.text(Text2) != u"エラー"_s);
        if (!shown)
            continue;
        const LoanInputs inputs{ToNumber(loan.rate), Truncate(ToNumber(loan.years)), ToNumber(loan.months),
                                Truncate(ToNumber(loan.amount)), Truncate(ToNumber(loan.bonusPart))};
        const std::optional<CalculatedLoan> computed = CalculateLoan(inputs);
        ASSERT_TRUE(computed);
        ++calculated;
        EXPECT_EQ(ToText(computed->instalments.monthly), form.text(Text2));
        EXPECT_EQ(ToText(computed->instalments.bonus), form.text(Text4));
        EXPECT_EQ(ToText(computed->annualTotal), form.text(Text6_1));
        EXPECT_EQ(ToText(computed->cumulativeTotal), form.text(Text8));
        EXPECT_EQ(computed->instalments, shown->instalments);
        EXPECT_EQ(computed->annualRate, shown->annualRate);
        EXPECT_EQ(computed->termYears, shown->termYears);
        EXPECT_EQ(InstalmentsOf(inputs), shown->instalments);
    }
    EXPECT_GT(calculated, 5000);
}

// Where a step of the command fails, the values fail too.
TEST(LoanCalculation, FailsWhereTheCommandFails)
{
    const LoanInputs failing[] = {
        {1.75, 0, 0, 13700000, 200000},   // no term
        {1.75, 35, 0, 1.7e308, 0},        // an instalment past the largest number
        {1e308, 35, 0, 13700000, 200000}, // a rate whose powers overflow
    };
    for (const LoanInputs& inputs : failing) {
        EXPECT_FALSE(CalculateLoan(inputs));
        EXPECT_FALSE(InstalmentsOf(inputs));
    }
}

} // namespace
