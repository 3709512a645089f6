#include "deductionrules.h"

#include "yen.h"

#include <QStringList>

#include <array>

namespace {

constexpr qint64 kMan = 10'000;

// A home's 借入限度額 for the general buyer and for 子育て世帯・若者夫婦世帯,
// and its years; 0 for none.
struct Limit {
    qint64 general = 0;
    qint64 household = 0;
    int years = 0;
};

constexpr Limit Both(qint64 man, int years)
{
    return {man * kMan, man * kMan, years};
}

constexpr Limit Split(qint64 generalMan, qint64 householdMan, int years)
{
    return {generalMan * kMan, householdMan * kMan, years};
}

// One row of the law: the months of moving in it covers, its rate and the
// 住民税's part, and each home's limit by how it was acquired and its kind,
// in the order 認定, ZEH水準, 省エネ基準適合, その他.
struct Period {
    int fromYear;
    int fromMonth;
    int toYear;
    int toMonth;
    int rate;
    int residentPercent;
    qint64 residentCap;
    std::array<Limit, 4> newHome;
    std::array<Limit, 4> resale;
    std::array<Limit, 4> existing;
    // A kind of 新築 that the row leaves out, given its limit where its
    // 建築確認 came early enough.
    std::optional<HomeGrade> earlyPermitKind;
    Limit earlyPermit;
    // An existing home bought from a person, without 消費税.
    Limit withoutTax;
    int withoutTaxPercent = 0;
    qint64 withoutTaxCap = 0;
    // 消費税 at 10 %: 13 years, the last three by the building's price.
    bool tenPercentRule = false;
    // The years of 既存の省エネ基準適合住宅 are 13 or 10 by the buyer's choice.
    bool existingEnergySavingChoice = false;
    const char* basis;
};

// The table. A change of the law is a change of its row, or a new row.
//
// 2014年4月–2021年: 租税特別措置法第41条 as amended in 平成26年度 (消費税 8 %
// or 10 %), the 13-year rule of 令和元年度 (消費税 10 %, 入居 2019年10月–
// 2020年, extended to 2021 by 令和3年度); 2022–2025: 令和4年度税制改正 (and
// 令和6年度 for 2024–2025); 2026–2030: 令和8年度税制改正大綱 (閣議決定
// 2025年12月26日), standing as long as the law enacted from it says the same.
const std::array<Period, 6>& Table()
{
    static const std::array<Period, 6> table{{
        {2014,
         4,
         2019,
         9,
         1000,
         7,
         136'500,
         {Both(5000, 10), Both(4000, 10), Both(4000, 10), Both(4000, 10)},
         {Both(5000, 10), Both(4000, 10), Both(4000, 10), Both(4000, 10)},
         {Both(4000, 10), Both(4000, 10), Both(4000, 10), Both(4000, 10)},
         std::nullopt,
         {},
         Both(2000, 10),
         5,
         97'500,
         false,
         false,
         "租税特別措置法第41条、平成26年度改正"},
        {2019,
         10,
         2021,
         12,
         1000,
         7,
         136'500,
         {Both(5000, 10), Both(4000, 10), Both(4000, 10), Both(4000, 10)},
         {Both(5000, 10), Both(4000, 10), Both(4000, 10), Both(4000, 10)},
         {Both(4000, 10), Both(4000, 10), Both(4000, 10), Both(4000, 10)},
         std::nullopt,
         {},
         Both(2000, 10),
         5,
         97'500,
         true,
         false,
         "租税特別措置法第41条、令和元年度・令和3年度改正"},
        {2022,
         1,
         2023,
         12,
         700,
         5,
         97'500,
         {Both(5000, 13), Both(4500, 13), Both(4000, 13), Both(3000, 13)},
         {Both(5000, 13), Both(4500, 13), Both(4000, 13), Both(3000, 13)},
         {Both(3000, 10), Both(3000, 10), Both(3000, 10), Both(2000, 10)},
         std::nullopt,
         {},
         {},
         0,
         0,
         false,
         false,
         "令和4年度税制改正"},
        {2024,
         1,
         2025,
         12,
         700,
         5,
         97'500,
         {Split(4500, 5000, 13), Split(3500, 4500, 13), Split(3000, 4000, 13), {}},
         {Split(4500, 5000, 13), Split(3500, 4500, 13), Split(3000, 4000, 13), {}},
         {Both(3000, 10), Both(3000, 10), Both(3000, 10), Both(2000, 10)},
         HomeGrade::Other,
         Both(2000, 10),
         {},
         0,
         0,
         false,
         false,
         "令和4年度・令和6年度税制改正"},
        {2026,
         1,
         2027,
         12,
         700,
         5,
         97'500,
         {Split(4500, 5000, 13), Split(3500, 4500, 13), Split(2000, 3000, 13), {}},
         {Split(4500, 5000, 13), Split(3500, 4500, 13), Split(2000, 3000, 13), {}},
         {Split(3500, 4500, 13), Split(3500, 4500, 13), Split(2000, 3000, 13), Both(2000, 10)},
         std::nullopt,
         {},
         {},
         0,
         0,
         false,
         true,
         "令和8年度税制改正大綱、2025年12月"},
        {2028,
         1,
         2030,
         12,
         700,
         5,
         97'500,
         {Split(4500, 5000, 13), Split(3500, 4500, 13), {}, {}},
         {Split(4500, 5000, 13), Split(3500, 4500, 13), Both(2000, 13), {}},
         {Split(3500, 4500, 13), Split(3500, 4500, 13), Split(2000, 3000, 13), Both(2000, 10)},
         HomeGrade::EnergySaving,
         Both(2000, 10),
         {},
         0,
         0,
         false,
         true,
         "令和8年度税制改正大綱、2025年12月"},
    }};
    return table;
}

const Period* PeriodOf(int year, int month)
{
    const int at = year * 12 + month;
    for (const Period& period : Table())
        if (at >= period.fromYear * 12 + period.fromMonth && at <= period.toYear * 12 + period.toMonth)
            return &period;
    return nullptr;
}

const std::array<Limit, 4>& LimitsOf(const Period& period, Acquisition acquisition)
{
    switch (acquisition) {
    case Acquisition::New: return period.newHome;
    case Acquisition::Resale: return period.resale;
    case Acquisition::Existing: break;
    }
    return period.existing;
}

QString RateWords(int rate)
{
    return rate % 1000 == 0 ? QStringLiteral("%1％").arg(rate / 1000)
                            : QStringLiteral("%1％").arg(QString::number(rate / 1000.0, 'f', 1));
}

} // namespace

QString RuleSentence(const HomeCase& home, const DeductionRule& rule)
{
    QStringList who{QStringLiteral("%1年入居").arg(home.movedInYear), AcquisitionWords(home.acquisition),
                    GradeWords(home.kind)};
    if (home.household)
        who << QStringLiteral("子育て世帯等");
    return QStringLiteral("%1：借入限度額%2、控除率%3、%4年（%5）")
        .arg(who.join(u'・'), ManYen(double(rule.limit)), RateWords(rule.rate), QString::number(rule.years),
             QString::fromUtf8(rule.basis));
}

std::optional<DeductionRule> RuleFor(const HomeCase& home)
{
    const Period* period = PeriodOf(home.movedInYear, home.movedInMonth);
    if (!period)
        return std::nullopt;
    Limit limit = LimitsOf(*period, home.acquisition)[int(home.kind)];
    DeductionRule rule{0, period->rate, 0, period->residentPercent, period->residentCap, false, period->basis};
    if (home.acquisition == Acquisition::New && period->earlyPermitKind == home.kind && home.earlyBuildingPermit)
        limit = period->earlyPermit;
    if (home.acquisition == Acquisition::Existing && home.withoutConsumptionTax && period->withoutTax.years > 0) {
        limit = period->withoutTax;
        rule.residentPercent = period->withoutTaxPercent;
        rule.residentCap = period->withoutTaxCap;
    }
    rule.limit = home.household ? limit.household : limit.general;
    rule.years = limit.years;
    if (period->tenPercentRule && home.tenPercentConsumptionTax && !home.withoutConsumptionTax) {
        rule.years = 13;
        rule.buildingPriceYears = true;
    }
    if (period->existingEnergySavingChoice && home.acquisition == Acquisition::Existing
        && home.kind == HomeGrade::EnergySaving && !home.existingEnergySavingThirteen)
        rule.years = 10;
    if (rule.limit <= 0 || rule.years <= 0)
        return std::nullopt;
    return rule;
}

int FirstTableYear()
{
    return Table().front().fromYear;
}

int LastTableYear()
{
    return Table().back().toYear;
}

QString GradeWords(HomeGrade kind)
{
    switch (kind) {
    case HomeGrade::Certified: return QStringLiteral("認定住宅");
    case HomeGrade::Zeh: return QStringLiteral("ZEH水準省エネ住宅");
    case HomeGrade::EnergySaving: return QStringLiteral("省エネ基準適合住宅");
    case HomeGrade::Other: break;
    }
    return QStringLiteral("その他の住宅");
}

QString AcquisitionWords(Acquisition acquisition)
{
    switch (acquisition) {
    case Acquisition::New: return QStringLiteral("新築");
    case Acquisition::Resale: return QStringLiteral("買取再販");
    case Acquisition::Existing: break;
    }
    return QStringLiteral("既存");
}
