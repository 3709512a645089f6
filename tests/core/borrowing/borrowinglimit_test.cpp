// 借入可能額: for each case, the answer in whole 万円, and that 1万円 more of
// either part breaks its budget (or the bonus limit) when run through 計算
// itself.
#include "borrowinglimit.h"
#include "calculation.h"
#include "fieldnames.h"
#include "loan.h"
#include "memoryfieldstore.h"
#include "qstringprinter.h"
#include "typedvalues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

// 計算 as the user runs it in the window: the monthly and bonus instalments.
std::pair<double, double> CalculateByHand(const BorrowingInputs& inputs, double loan, double bonus)
{
    // Format 'f' with no decimals writes all digits of the amount. QString::number's default keeps
    // six significant digits, so 35,570,000 would become "3.557e+07". The budgets are left out,
    // since the form is given only the rate, the term, the loan and its bonus part.
    MemoryFieldStore form = FormWith(
        {inputs.rate, inputs.years, inputs.months, QString::number(loan, 'f', 0), QString::number(bonus, 'f', 0)});
    // Calculate works on the form in place, and the instalments are read back from its text fields
    // below.
    Calculate(form);
    return {form.text(Text2).toDouble(), form.text(Text4).toDouble()};
}

// Checks each answer from both sides: the loan found keeps within both budgets and the bonus
// limit, and a step of 10,000 yen in either part does not. Together these show it is the largest,
// without the test repeating the search.
TEST(BorrowingLimit, IsTheLargestLoanTheBudgetsCarry)
{
    // Budgets here must be texts that ParseYen takes, because the loop dereferences its result
    // directly. "12万" reads as 120,000 and "３万円" as 30,000.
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
        {u"1.75"_s, u"35"_s, u"0"_s, u"1000"_s, u"0"_s},         // not even 1万円
        {u"1.75"_s, u"35"_s, u"0"_s, u"12万"_s, u"３万円"_s},    // as buyers write budgets
        {u"0"_s, u"50"_s, u"0"_s, u"999,999,999,999"_s, u"0"_s}, // the largest budget
    };
    for (const BorrowingInputs& inputs : cases) {
        SCOPED_TRACE(testing::Message() << inputs.rate.toStdString() << "%, " << inputs.years.toStdString() << "年"
                                        << inputs.months.toStdString() << "ヶ月, " << inputs.monthlyBudget.toStdString()
                                        << " / " << inputs.bonusBudget.toStdString());
        // The result holds either a limit or a message. The message is fetched only when the
        // assertion fails, so std::get<QString> does not throw on a good result.
        const auto found = FindBorrowingLimit(inputs);
        const BorrowingLimit* limit = std::get_if<BorrowingLimit>(&found);
        ASSERT_TRUE(limit) << std::get<QString>(found).toStdString();
        const double loan = limit->loan.value(), bonus = limit->bonusPortion.value();
        const double monthlyBudget = double(*ParseYen(inputs.monthlyBudget)),
                     bonusBudget = double(*ParseYen(inputs.bonusBudget));
        // Both amounts are whole yen held in doubles, for which fmod gives an exact remainder.
        EXPECT_EQ(std::fmod(loan, 10000), 0);
        EXPECT_EQ(std::fmod(bonus, 10000), 0);
        // At most half of the loan may be repaid from bonuses, and `loan` is the whole loan with
        // that part included.
        EXPECT_LE(2 * bonus, loan) << "the bonus limit";

        const auto [monthly, bonusInstalment] = CalculateByHand(inputs, loan, bonus);
        // Compared exactly, not within a tolerance: the instalments reported with the limit must
        // be the very figures 計算 shows for that loan.
        EXPECT_EQ(limit->instalments.monthly.value(), monthly);
        EXPECT_EQ(limit->instalments.bonus.value(), bonusInstalment);
        EXPECT_LE(monthly, monthlyBudget);
        EXPECT_LE(bonusInstalment, bonusBudget);

        // 1万円 more of the part repaid monthly: the monthly instalment breaks the budget.
        EXPECT_GT(CalculateByHand(inputs, loan + 10000, bonus).first, monthlyBudget);
        // 1万円 more of the bonus part: its instalment breaks the budget, or the part the limit.
        const bool pastTheLimit = 2 * (bonus + 10000) > loan + 10000;
        // The loan grows along with its bonus part, so the part repaid monthly, loan less bonus,
        // stays as it was and only the bonus instalment is tested. Adding to the loan alone, as
        // above, tests the monthly part instead.
        const bool pastTheBudget = CalculateByHand(inputs, loan + 10000, bonus + 10000).second > bonusBudget;
        // Both can hold at once. With a loan of 0 and a bonus budget of 0, 2 × 10,000 is more than
        // 10,000 and the instalment is over the budget too, so the next check expects
        // bonusHeldByLimit to be false.
        EXPECT_TRUE(pastTheLimit || pastTheBudget);
        // Said where the limit, not the budget, holds the bonus part back.
        EXPECT_EQ(limit->bonusHeldByLimit, pastTheLimit && !pastTheBudget);
    }
}

// "6万" is 60,000 yen, however it is written.
TEST(BorrowingLimit, BudgetsAreTakenAsBuyersWriteThem)
{
    // std::get throws when a message comes back, so a budget that is refused fails the test
    // instead of being compared.
    const auto loanFor = [](const QString& monthly, const QString& bonus) {
        return std::get<BorrowingLimit>(FindBorrowingLimit({u"1.75"_s, u"35"_s, u"0"_s, monthly, bonus})).loan.value();
    };
    // The reference is written in bare digits, and the other spellings must give exactly the same
    // loan.
    const double plain = loanFor(u"60000"_s, u"50000"_s);
    // The first pair is spelled out because the list's element type is deduced from it; the braces
    // after it could not supply one.
    for (const auto& [monthly, bonus] : {std::pair{u"6万"_s, u"5万"_s},
                                         {u"60,000"_s, u"50,000円"_s},
                                         {u"６万"_s, u"５０，０００"_s},
                                         {u" 6万円 "_s, u"5万"_s}})
        EXPECT_EQ(loanFor(monthly, bonus), plain) << monthly.toStdString() << " / " << bonus.toStdString();
}

// With bonus budgets this large the answer stops at half of the loan, whichever of the two budgets
// is given.
TEST(BorrowingLimit, TheBonusLimitBindsWhereTheBonusBudgetIsLarge)
{
    for (const QString& bonusBudget : {u"10000000"_s, u"1000000"_s}) {
        const auto limit =
            std::get<BorrowingLimit>(FindBorrowingLimit({u"1.75"_s, u"35"_s, u"0"_s, u"100000"_s, bonusBudget}));
        // Exact equality needs a loan that is an even number of 万円, since the bonus part is itself
        // whole 万円.
        EXPECT_EQ(2 * limit.bonusPortion.value(), limit.loan.value());
        EXPECT_TRUE(limit.bonusHeldByLimit);
        // The bonus instalment stays under its budget, which shows that the budget is not what
        // stopped it.
        EXPECT_LT(limit.instalments.bonus.value(), bonusBudget.toDouble());
    }
    // The counterpart: with a bonus budget of 3,833 yen the budget binds first, so the flag must
    // stay clear.
    EXPECT_FALSE(std::get<BorrowingLimit>(FindBorrowingLimit({u"1.75"_s, u"35"_s, u"0"_s, u"100000"_s, u"3833"_s}))
                     .bonusHeldByLimit);
}

// Wrong input gets one sentence naming the field and what it takes.
TEST(BorrowingLimit, WrongInputIsNamed)
{
    const QString rate = u"年利（％）は、0 以上の数で入れてください。"_s;
    const QString years = u"返済期間の年は、0 以上の整数で入れてください。"_s;
    const QString months = u"返済期間の月は、0 以上の整数で入れてください。"_s;
    const QString term = u"返済期間は、1ヶ月から50年までで入れてください。"_s;
    const QString monthly = u"毎月の返済額は、0円から999,999,999,999円までで入れてください。"_s;
    const QString bonus = u"ボーナス時の返済額は、0円から999,999,999,999円までで入れてください。"_s;
    const std::pair<BorrowingInputs, QString> cases[] = {
        {{u"abc"_s, u"35"_s, u"0"_s, u"100000"_s, u"0"_s}, rate},
        {{u"-0.5"_s, u"35"_s, u"0"_s, u"100000"_s, u"0"_s}, rate},
        {{u"1.75"_s, u"35.5"_s, u"0"_s, u"100000"_s, u"0"_s}, years},
        {{u"1.75"_s, u"-1"_s, u"0"_s, u"100000"_s, u"0"_s}, years},
        {{u"1.75"_s, u"35"_s, u"x"_s, u"100000"_s, u"0"_s}, months},
        {{u"1.75"_s, u"35"_s, u"-2"_s, u"100000"_s, u"0"_s}, months},
        {{u"1.75"_s, u"35"_s, u"1.5"_s, u"100000"_s, u"0"_s}, months},
        {{u"1.75"_s, u"0"_s, u"0"_s, u"100000"_s, u"0"_s}, term},
        {{u"1.75"_s, u"51"_s, u"0"_s, u"100000"_s, u"0"_s}, term},
        {{u"1.75"_s, u"50"_s, u"1"_s, u"100000"_s, u"0"_s}, term},
        {{u"1.75"_s, u"35"_s, u"0"_s, u"-1"_s, u"0"_s}, monthly},
        {{u"1.75"_s, u"35"_s, u"0"_s, u""_s, u"0"_s}, monthly},
        {{u"1.75"_s, u"35"_s, u"0"_s, u"100000"_s, u"-5000"_s}, bonus},
        {{u"1.75"_s, u"35"_s, u"0"_s, u"100000"_s, u"円"_s}, bonus},
        {{u"1.75"_s, u"35"_s, u"0"_s, u"1E+300"_s, u"0"_s}, monthly},
        {{u"1.75"_s, u"35"_s, u"0"_s, u"1兆"_s, u"0"_s}, monthly},
        {{u"1.75"_s, u"35"_s, u"0"_s, u"1,000,000,000,000"_s, u"0"_s}, monthly}, // more than the fields take
    };
    for (const auto& [inputs, message] : cases) {
        const auto found = FindBorrowingLimit(inputs);
        ASSERT_TRUE(std::holds_alternative<QString>(found)) << message.toStdString();
        EXPECT_EQ(std::get<QString>(found), message);
    }
    EXPECT_TRUE(
        std::holds_alternative<BorrowingLimit>(FindBorrowingLimit({u"1.75"_s, u"50"_s, u"0"_s, u"100000"_s, u"0"_s})))
        << "50 years is the longest term";
}

} // namespace
