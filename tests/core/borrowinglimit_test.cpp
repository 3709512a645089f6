// 借入可能額: for each case, the answer in whole 万円, and that 1万円 more of
// either part breaks its budget (or the bonus limit) when run through 計算
// itself.
#include "borrowinglimit.h"
#include "calculation.h"
#include "fieldnames.h"
#include "loan.h"
#include "memoryfieldstore.h"
#include "qstringprinter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

// 計算 as the user runs it in the window: the monthly and bonus instalments.
std::pair<double, double> CalculateByHand(const BorrowingInputs& inputs, double loan, double bonus)
{
    MemoryFieldStore form = FormWith(
        {inputs.rate, inputs.years, inputs.months, QString::number(loan, 'f', 0), QString::number(bonus, 'f', 0)});
    Calculate(form);
    return {form.text(Text2).toDouble(), form.text(Text4).toDouble()};
}

TEST(BorrowingLimit, IsTheLargestLoanTheBudgetsCarry)
{
    const BorrowingInputs cases[] = {
        {u"1.75"_s, u"35"_s, u"0"_s, u"43007"_s, u"3833"_s}, // the designed loan's instalments
        {u"1.75"_s, u"35"_s, u"0"_s, u"100000"_s, u"0"_s},
        {u"0"_s, u"35"_s, u"0"_s, u"100000"_s, u"200000"_s},
        {u"0"_s, u"10"_s, u"6"_s, u"50000"_s, u"100000"_s},
        {u"3.2"_s, u"20"_s, u"7"_s, u"85000"_s, u"150000"_s},
        {u"1.75"_s, u"0"_s, u"6"_s, u"100000"_s, u"0"_s},
        {u"14"_s, u"35"_s, u"0"_s, u"100000"_s, u"50000"_s},
        {u"1.75"_s, u"35"_s, u"0"_s, u"100000"_s, u"10000000"_s}, // the bonus limit, not the budget
        {u"1.75"_s, u"35"_s, u"0"_s, u"0"_s, u"0"_s},
        {u"1.75"_s, u"35"_s, u"0"_s, u"1000"_s, u"0"_s}, // not even 1万円
    };
    for (const BorrowingInputs& inputs : cases) {
        SCOPED_TRACE(testing::Message() << inputs.rate.toStdString() << "%, " << inputs.years.toStdString() << "年"
                                        << inputs.months.toStdString() << "ヶ月, " << inputs.monthlyBudget.toStdString()
                                        << " / " << inputs.bonusBudget.toStdString());
        const std::optional<BorrowingLimit> limit = FindBorrowingLimit(inputs);
        ASSERT_TRUE(limit);
        const double loan = limit->loan.value(), bonus = limit->bonusPortion.value();
        const double monthlyBudget = inputs.monthlyBudget.toDouble(), bonusBudget = inputs.bonusBudget.toDouble();
        EXPECT_EQ(std::fmod(loan, 10000), 0);
        EXPECT_EQ(std::fmod(bonus, 10000), 0);
        EXPECT_LE(2 * bonus, loan) << "the bonus limit";

        const auto [monthly, bonusInstalment] = CalculateByHand(inputs, loan, bonus);
        EXPECT_EQ(limit->monthlyPayment.value(), monthly);
        EXPECT_EQ(limit->bonusPayment.value(), bonusInstalment);
        EXPECT_LE(monthly, monthlyBudget);
        EXPECT_LE(bonusInstalment, bonusBudget);

        // 1万円 more of the part repaid monthly: the monthly instalment breaks the budget.
        EXPECT_GT(CalculateByHand(inputs, loan + 10000, bonus).first, monthlyBudget);
        // 1万円 more of the bonus part: its instalment breaks the budget, or the part the limit.
        const bool pastTheLimit = 2 * (bonus + 10000) > loan + 10000;
        const bool pastTheBudget = CalculateByHand(inputs, loan + 10000, bonus + 10000).second > bonusBudget;
        EXPECT_TRUE(pastTheLimit || pastTheBudget);
    }
}

TEST(BorrowingLimit, TheBonusLimitBindsWhereTheBonusBudgetIsLarge)
{
    const std::optional<BorrowingLimit> limit =
        FindBorrowingLimit({u"1.75"_s, u"35"_s, u"0"_s, u"100000"_s, u"10000000"_s});
    ASSERT_TRUE(limit);
    EXPECT_EQ(2 * limit->bonusPortion.value(), limit->loan.value());
}

TEST(BorrowingLimit, NothingForInputsCalculateCannotTake)
{
    const BorrowingInputs cases[] = {
        {u"abc"_s, u"35"_s, u"0"_s, u"100000"_s, u"0"_s},
        {u"1.75"_s, u"0"_s, u"0"_s, u"100000"_s, u"0"_s}, // a term of 0
        {u"1.75"_s, u"35"_s, u"0"_s, u"-1"_s, u"0"_s},
        {u"1.75"_s, u"35"_s, u"0"_s, u"100000"_s, u"-5000"_s},
        {u"1.75"_s, u"35"_s, u"0"_s, u""_s, u"0"_s},
        {u"1.75"_s, u"35"_s, u"x"_s, u"100000"_s, u"0"_s},
        {u"1.75"_s, u"35"_s, u"0"_s, u"1E+300"_s, u"0"_s}, // more than the fields can write
    };
    for (const BorrowingInputs& inputs : cases)
        EXPECT_FALSE(FindBorrowingLimit(inputs)) << inputs.monthlyBudget.toStdString();
}

} // namespace
