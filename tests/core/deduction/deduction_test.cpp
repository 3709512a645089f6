// 住宅ローン控除: the rows of the law a home takes, the figures published
// for them, and the deduction year by year against a plain computation
// over generated loans and homes.
#include "deductionrules.h"
#include "incometax.h"
#include "plaindeduction.h"
#include "plans/testplans.h"
#include "planschedule.h"
#include "qstringprinter.h"
#include "yearlydeduction.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace Qt::StringLiterals;

constexpr qint64 kMan = 10'000;

HomeCase Home(int year, Acquisition acquisition, HomeGrade kind, bool household = false, int month = 1)
{
    HomeCase home;
    home.movedInYear = year;
    home.movedInMonth = month;
    home.acquisition = acquisition;
    home.kind = kind;
    home.household = household;
    return home;
}

// The table as the law reads, a row at a time: limit in 万円 (0: none),
// rate in thousandths of a percent, years.
TEST(DeductionRules, EachHomeTakesItsRowOfTheLaw)
{
    using A = Acquisition;
    using K = HomeGrade;
    struct Case {
        const char* what;
        HomeCase home;
        qint64 limitMan;
        int rate;
        int years;
    };
    HomeCase earlyOther = Home(2024, A::New, K::Other);
    earlyOther.earlyBuildingPermit = true;
    HomeCase earlyEnergy = Home(2028, A::New, K::EnergySaving);
    earlyEnergy.earlyBuildingPermit = true;
    HomeCase existingTen = Home(2026, A::Existing, K::EnergySaving, true);
    existingTen.existingEnergySavingThirteen = false;
    HomeCase fromAPerson = Home(2020, A::Existing, K::Other);
    fromAPerson.withoutConsumptionTax = true;
    HomeCase tenPercent = Home(2019, A::New, K::Other, false, 10);
    tenPercent.tenPercentConsumptionTax = true;
    HomeCase eightPercent = Home(2019, A::New, K::Other, false, 9);
    eightPercent.tenPercentConsumptionTax = true;
    const Case cases[] = {
        {"before the table", Home(2014, A::New, K::Other, false, 3), 0, 0, 0},
        {"its first month", Home(2014, A::New, K::Other, false, 4), 4000, 1000, 10},
        {"2014 認定", Home(2014, A::New, K::Certified, false, 4), 5000, 1000, 10},
        {"2021 既存", Home(2021, A::Existing, K::Certified), 4000, 1000, 10},
        {"from a person", fromAPerson, 2000, 1000, 10},
        {"消費税 10 %", tenPercent, 4000, 1000, 13},
        {"10 % before 2019年10月", eightPercent, 4000, 1000, 10},
        {"2022 認定", Home(2022, A::New, K::Certified), 5000, 700, 13},
        {"2023 ZEH", Home(2023, A::Resale, K::Zeh), 4500, 700, 13},
        {"2022 省エネ", Home(2022, A::New, K::EnergySaving), 4000, 700, 13},
        {"2022 その他", Home(2022, A::New, K::Other), 3000, 700, 13},
        {"2023 既存 省エネ", Home(2023, A::Existing, K::EnergySaving), 3000, 700, 10},
        {"2023 既存 その他", Home(2023, A::Existing, K::Other), 2000, 700, 10},
        {"2024 認定 子育て", Home(2024, A::New, K::Certified, true), 5000, 700, 13},
        {"2025 ZEH 一般", Home(2025, A::New, K::Zeh), 3500, 700, 13},
        {"2025 省エネ 子育て", Home(2025, A::New, K::EnergySaving, true), 4000, 700, 13},
        {"2024 その他", Home(2024, A::New, K::Other), 0, 0, 0},
        {"2024 その他 建築確認 2023年", earlyOther, 2000, 700, 10},
        {"2025 既存 その他", Home(2025, A::Existing, K::Other, true), 2000, 700, 10},
        {"2026 ZEH 子育て", Home(2026, A::New, K::Zeh, true), 4500, 700, 13},
        {"2026 省エネ 一般", Home(2026, A::New, K::EnergySaving), 2000, 700, 13},
        {"2027 既存 認定 子育て", Home(2027, A::Existing, K::Certified, true), 4500, 700, 13},
        {"2027 既存 省エネ 一般", Home(2027, A::Existing, K::EnergySaving), 2000, 700, 13},
        {"既存 省エネ, 10 years chosen", existingTen, 3000, 700, 10},
        {"2026 既存 その他", Home(2026, A::Existing, K::Other, true), 2000, 700, 10},
        {"2028 省エネ 新築", Home(2028, A::New, K::EnergySaving), 0, 0, 0},
        {"2028 省エネ 建築確認 2027年", earlyEnergy, 2000, 700, 10},
        {"2028 省エネ 買取再販", Home(2028, A::Resale, K::EnergySaving, true), 2000, 700, 13},
        {"2030 認定 子育て", Home(2030, A::New, K::Certified, true), 5000, 700, 13},
        {"2030 その他 新築", Home(2030, A::New, K::Other), 0, 0, 0},
        {"after the table", Home(2031, A::New, K::Certified), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<DeductionRule> rule = RuleFor(c.home);
        ASSERT_EQ(rule.has_value(), c.limitMan > 0);
        if (!rule)
            continue;
        EXPECT_EQ(rule->limit, c.limitMan * kMan);
        EXPECT_EQ(rule->rate, c.rate);
        EXPECT_EQ(rule->years, c.years);
        EXPECT_EQ(rule->buildingPriceYears, c.home.tenPercentConsumptionTax && c.years == 13 && c.rate == 1000);
    }
    EXPECT_EQ(RuleFor(fromAPerson)->residentPercent, 5);
    EXPECT_EQ(RuleFor(fromAPerson)->residentCap, 97'500);
    EXPECT_EQ(RuleFor(tenPercent)->residentCap, 136'500);
    EXPECT_EQ(RuleFor(Home(2016, A::New, K::Other))->residentCap, 136'500);
    EXPECT_EQ(RuleFor(Home(2016, A::New, K::Other))->residentPercent, 7);
    EXPECT_EQ(RuleFor(Home(2026, A::New, K::Zeh))->residentCap, 97'500);
    EXPECT_EQ(RuleSentence(Home(2026, A::New, K::Zeh, true), *RuleFor(Home(2026, A::New, K::Zeh, true))),
              u"2026年入居・新築・ZEH水準省エネ住宅・子育て世帯等：借入限度額4,500万円、控除率0.7％、13年"
              u"（令和8年度税制改正大綱、2025年12月）"_s);
    EXPECT_EQ(RuleSentence(Home(2020, A::New, K::Other), *RuleFor(Home(2020, A::New, K::Other))).section(u'：', 1),
              u"借入限度額4,000万円、控除率1％、10年（租税特別措置法第41条、令和元年度・令和3年度改正）"_s);
}

// A loan that stays at `balance` through the years of the deduction.
std::optional<Deduction> Flat(const HomeCase& home, qint64 balance, std::optional<qint64> taxable = std::nullopt)
{
    DeductionTerms terms{home, std::nullopt, std::nullopt, taxable};
    return DeductionOf(terms, balance, {});
}

// The figures published with the rows: 5,000万円 of year-end balance in
// 2022 by kind; an existing home's certificate lifting its limit from
// 2,000万 to 3,000万; a 新築 省エネ home moving in in 2025 rather than 2026.
TEST(DeductionRules, GiveTheFiguresPublishedWithThem)
{
    using A = Acquisition;
    using K = HomeGrade;
    const std::pair<HomeGrade, qint64> byKind[] = {
        {K::Certified, 350'000}, {K::Zeh, 315'000}, {K::EnergySaving, 280'000}, {K::Other, 210'000}};
    for (const auto& [kind, yearly] : byKind)
        EXPECT_EQ(Flat(Home(2022, A::New, kind), 5000 * kMan)->years.front().Total(), yearly)
            << GradeWords(kind).toStdString();
    EXPECT_EQ(Flat(Home(2022, A::Existing, K::EnergySaving), 5000 * kMan)->years.front().Total()
                  - Flat(Home(2022, A::Existing, K::Other), 5000 * kMan)->years.front().Total(),
              70'000);
    EXPECT_EQ(Flat(Home(2025, A::New, K::EnergySaving), 5000 * kMan)->total
                  - Flat(Home(2026, A::New, K::EnergySaving), 5000 * kMan)->total,
              910'000);
}

// 所得税 by the 速算表 at each bracket's edges; 住民税's room at 5 % up to
// 97,500円.
TEST(DeductionTaxes, FollowTheBracketsAndTheResidentCap)
{
    const std::pair<qint64, qint64> taxes[] = {
        {0, 0},
        {999, 0},
        {1'949'999, 97'450},
        {1'950'000, 97'500},
        {3'300'000, 232'500},
        {4'000'000, 372'500},
        {6'950'000, 962'500},
        {9'000'000, 1'434'000},
        {18'000'000, 4'404'000},
        {40'000'000, 13'204'000},
        {-5, 0},
    };
    for (const auto& [income, tax] : taxes)
        EXPECT_EQ(IncomeTax(income), tax) << income;
    EXPECT_EQ(ResidentTaxRoom(1'000'000, 5, 97'500), 50'000);
    EXPECT_EQ(ResidentTaxRoom(4'000'000, 5, 97'500), 97'500);
    EXPECT_EQ(ResidentTaxRoom(1'000'000, 7, 136'500), 70'000);
}

TEST(Deduction, YearByYearAsThePlainComputationOverGeneratedLoansAndHomes)
{
    std::mt19937 random(20270104);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    int deducted = 0;
    int capped = 0;
    for (int i = 0; i < 400; ++i) {
        Plan plan = Loan(qint64(pick(500, 8000)) * kMan, pick(100, 3000), pick(10, 40));
        plan.firstPayment = QDate(pick(2014, 2031), pick(1, 12), pick(1, 28));
        if (pick(0, 3) == 0)
            plan.repayments = {After(pick(1, 100), qint64(pick(10, 2000)) * kMan, RepaymentKind::ShortenTerm)};
        const PlanOutcome outcome = RunPlan(plan);
        QList<BalanceAfter> balances;
        for (const PlanRow& row : outcome.rows)
            balances << BalanceAfter{row.date, row.balance};
        const QDate before = plan.firstPayment.addMonths(-pick(0, 14));
        DeductionTerms terms;
        terms.home = Home(before.year(), Acquisition(pick(0, 2)), HomeGrade(pick(0, 3)), pick(0, 1), before.month());
        terms.home.earlyBuildingPermit = pick(0, 1);
        terms.home.withoutConsumptionTax = pick(0, 3) == 0;
        terms.home.tenPercentConsumptionTax = pick(0, 1);
        terms.home.existingEnergySavingThirteen = pick(0, 1);
        if (pick(0, 1))
            terms.price = qint64(pick(500, 9000)) * kMan;
        if (pick(0, 1))
            terms.buildingPrice = qint64(pick(500, 6000)) * kMan;
        if (pick(0, 1))
            terms.taxableIncome = qint64(pick(0, 3000)) * 1000;
        SCOPED_TRACE(i);
        const std::optional<Deduction> deduction = DeductionOf(terms, plan.loan, balances);
        const std::optional<DeductionRule> rule = RuleFor(terms.home);
        ASSERT_EQ(deduction.has_value(), rule.has_value());
        if (!deduction)
            continue;
        ++deducted;
        const QList<PlainYear> plain = PlainDeduction(outcome, plan.loan, terms, *rule);
        ASSERT_EQ(deduction->years.size(), plain.size());
        qint64 total = 0;
        for (qsizetype y = 0; y < plain.size(); ++y) {
            const DeductionYear& year = deduction->years[y];
            EXPECT_EQ(year.year, terms.home.movedInYear + y);
            EXPECT_EQ(year.yearEndBalance, plain[y].balance) << year.year;
            EXPECT_EQ(year.fromIncomeTax, plain[y].income) << year.year;
            EXPECT_EQ(year.fromResidentTax, plain[y].resident) << year.year;
            if (!terms.taxableIncome) {
                EXPECT_EQ(year.Total() % 100, 0) << year.year;
            }
            capped += terms.taxableIncome && year.fromResidentTax > 0;
            total += plain[y].income + plain[y].resident;
        }
        EXPECT_EQ(deduction->total, total);
        EXPECT_EQ(deduction->cappedByTaxes, terms.taxableIncome.has_value());
    }
    EXPECT_GT(deducted, 150);
    EXPECT_GT(capped, 20) << "some years reach 住民税";
}

} // namespace
