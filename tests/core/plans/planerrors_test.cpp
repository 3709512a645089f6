// What is wrong with a plan, a sentence for each wrong field that names it.
#include "planerrors.h"

#include "qstringprinter.h"
#include "testplans.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(PlanErrors, TheFiftiethYearItselfIsAYearOfTheLoan)
{
    const Plan good = Loan(30'000'000, 1500, 50, 5'000'000);
    Plan repaid = good;
    repaid.repayments = {Every(50, 50, 50, 1, RepaymentKind::LowerInstalments),
                         Every(1, 1, 50, 1, RepaymentKind::ShortenTerm)};
    for (const Plan& plan : {repaid, Stepped(good, 50, 50), Stepped(good, 1, 50), Stepped(good, 50, 1)})
        EXPECT_TRUE(PlanErrors(plan).isEmpty()) << PlanErrors(plan).join(u' ').toStdString();
}

TEST(PlanErrors, EachWrongFieldGetsASentenceNamingIt)
{
    const Plan good = Loan(30'000'000, 1500, 35, 5'000'000);
    ASSERT_TRUE(PlanErrors(good).isEmpty());
    struct Wrong {
        std::function<void(Plan&)> make;
        QString names;
        PlanField field;
    };
    const std::vector<Wrong> wrongs = {
        {[](Plan& p) { p.loan = 0; }, QStringLiteral("借入額"), PlanField::Loan},
        {[](Plan& p) { p.bonusPart = 15'000'001; }, QStringLiteral("うちボーナス返済分"), PlanField::BonusPart},
        {[](Plan& p) { p.years = 51; }, QStringLiteral("返済期間"), PlanField::Term},
        {[](Plan& p) { p.years = 0; }, QStringLiteral("返済期間"), PlanField::Term},
        {[](Plan& p) {
             p.years = 50;
             p.months = 1;
         },
         QStringLiteral("返済期間"), PlanField::Term},
        {[](Plan& p) {
             p.years = 0;
             p.months = 3;
             p.firstPayment = QDate(2025, 1, 1);
         },
         QStringLiteral("ボーナス"), PlanField::BonusPart},
        {[](Plan& p) { p.firstPayment = QDate(); }, QStringLiteral("初回返済日"), PlanField::FirstPayment},
        {[](Plan& p) { p.bonusMonth = 7; }, QStringLiteral("ボーナス月"), PlanField::BonusMonth},
        {[](Plan& p) { p.bonusMonth = 0; }, QStringLiteral("ボーナス月"), PlanField::BonusMonth},
        {[](Plan& p) { p.rates.first = 100'001; }, QStringLiteral("金利"), PlanField::Rate},
        {[](Plan& p) {
             p.rates.type = RateType::FixedPeriod;
             p.rates.fixedYears = 0;
         },
         QStringLiteral("固定期間"), PlanField::FixedYears},
        {[](Plan& p) { p.repayments = {After(420, 1, RepaymentKind::ShortenTerm)}; }, QStringLiteral("繰上返済1"),
         PlanField::RepaymentAfter},
        {[](Plan& p) { p.repayments = {After(1, 0, RepaymentKind::ShortenTerm)}; }, QStringLiteral("繰上返済1の金額"),
         PlanField::RepaymentAmount},
        {[](Plan& p) { p.repayments = {Every(1, 5, 4, 1, RepaymentKind::ShortenTerm)}; },
         QStringLiteral("繰上返済1の年"), PlanField::RepaymentYears},
        {[](Plan& p) { p.repayments = {Every(1, 50, 51, 1, RepaymentKind::LowerInstalments)}; },
         QStringLiteral("繰上返済1の年"), PlanField::RepaymentYears},
        {[](Plan& p) { p.repayments = {Every(51, 1, 50, 1, RepaymentKind::LowerInstalments)}; },
         QStringLiteral("繰上返済1の間隔"), PlanField::RepaymentEvery},
        {[](Plan& p) { p.repayments = {Every(0, 1, 50, 1, RepaymentKind::LowerInstalments)}; },
         QStringLiteral("繰上返済1の間隔"), PlanField::RepaymentEvery},
        {[](Plan& p) { p.repayments = {Every(1, 0, 50, 1, RepaymentKind::LowerInstalments)}; },
         QStringLiteral("繰上返済1の年"), PlanField::RepaymentYears},
        {[](Plan& p) { p = Stepped(p, 51, 1); }, QStringLiteral("金利が上がり始める年"), PlanField::StepFrom},
        {[](Plan& p) { p = Stepped(p, 1, 51); }, QStringLiteral("金利が上がる間隔"), PlanField::StepEvery},
        {[](Plan& p) { p = Stepped(p, 0, 1); }, QStringLiteral("金利が上がり始める年"), PlanField::StepFrom},
        {[](Plan& p) { p = Stepped(p, 1, 0); }, QStringLiteral("金利が上がる間隔"), PlanField::StepEvery},
        {[](Plan& p) { p.costs.feePercent = 100'001; }, QStringLiteral("事務手数料"), PlanField::Fee},
        {[](Plan& p) { p.costs.guarantee = -1; }, QStringLiteral("保証料"), PlanField::Guarantee},
        {[](Plan& p) { p.costs.stamp = -1; }, QStringLiteral("印紙税"), PlanField::Stamp},
        {[](Plan& p) {
             p.rates.type = RateType::FixedPeriod;
             p.rates.after = 100'001;
         },
         QStringLiteral("固定期間後の金利"), PlanField::AfterRate},
        {[](Plan& p) { p.repayments = {InMonth(2030, 13, 1, RepaymentKind::ShortenTerm)}; },
         QStringLiteral("繰上返済1の年月"), PlanField::RepaymentMonth},
    };
    for (const Wrong& wrong : wrongs) {
        Plan plan = good;
        wrong.make(plan);
        const QStringList errors = PlanErrors(plan);
        ASSERT_EQ(errors.size(), 1) << wrong.names.toStdString() << ": " << errors.join(u' ').toStdString();
        EXPECT_TRUE(errors[0].startsWith(wrong.names) || errors[0].contains(wrong.names)) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].endsWith(u'。')) << errors[0].toStdString();
        // And the field it is about, for the window to mark, and the
        // 繰上返済 line it stands under: none for the plan's own fields, even
        // where the plan has a line.
        const FieldMessage message = PlanFieldErrors(plan)[0];
        EXPECT_EQ(message.field, wrong.field) << errors[0].toStdString();
        const bool ofALine = message.field >= PlanField::Timing && message.field <= PlanField::Effect;
        EXPECT_EQ(message.repayment, ofALine ? 0 : -1) << errors[0].toStdString();
        if (plan.repayments.isEmpty()) {
            Plan lined = plan;
            lined.repayments = {After(1, 1, RepaymentKind::ShortenTerm)};
            EXPECT_EQ(PlanFieldErrors(lined), PlanFieldErrors(plan)) << errors[0].toStdString();
        }
    }
}

} // namespace
