#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// 住宅ローン控除 as the law gives it by the month one moves in: one table of
// dated rows, each with its basis (deductionrules.cpp), and the rule a home
// takes from it.

enum class HomeGrade {
    Certified,    // 認定住宅 (長期優良住宅・低炭素住宅)
    Zeh,          // ZEH水準省エネ住宅
    EnergySaving, // 省エネ基準適合住宅
    Other,        // その他の住宅
};

enum class Acquisition {
    New,      // 新築 (or a new home bought from its builder)
    Resale,   // 買取再販 (an existing home a business renovated and sold)
    Existing, // 既存 (中古)
};

// What decides a home's row, as its buyer says it.
struct HomeCase {
    int movedInYear = 0; // 入居年月
    int movedInMonth = 1;
    Acquisition acquisition = Acquisition::New;
    HomeGrade kind = HomeGrade::Other;
    bool household = false; // 子育て世帯・若者夫婦世帯
    // An existing home bought from a person, without 消費税 (up to 2021).
    bool withoutConsumptionTax = false;
    // Bought with 消費税 at 10 % (入居 2019年10月–2021年): the 13-year rule.
    bool tenPercentConsumptionTax = false;
    // The 建築確認 the row's exception names was given in time (その他の住宅
    // 新築 of 2024–2025 by 2023年末; 省エネ基準適合住宅 新築 of 2028–2030 by
    // 2027年末).
    bool earlyBuildingPermit = false;
    // 既存の省エネ基準適合住宅 from 2026: 13 years as the outline reads;
    // false for 10, should the law say so.
    bool existingEnergySavingThirteen = true;
    bool operator==(const HomeCase&) const = default;
};

// The rule a home takes: the deduction each year is
// min(year-end balance, price, limit) × rate, cut to 100円, at most what
// the taxes allow.
struct DeductionRule {
    qint64 limit = 0;        // 借入限度額
    int rate = 0;            // 控除率, in thousandths of a percent (0.7 % = 700)
    int years = 0;           // 控除期間
    int residentPercent = 0; // 住民税から: this part of the 課税所得 …
    qint64 residentCap = 0;  // … at most this
    // Years 11 to 13 take the smaller of that and 2 % of the building's
    // price (税抜, at most the limit) ÷ 3.
    bool buildingPriceYears = false;
    // The law or outline the row follows, and its date.
    const char* basis = "";
    bool operator==(const DeductionRule&) const = default;
};

// The rule of `home`; none where the law gives no deduction: a move-in
// month the table does not cover (before 2014年4月, after 2030年), or a
// kind of home it leaves out (その他の住宅 新築 from 2024 without the
// early 建築確認).
std::optional<DeductionRule> RuleFor(const HomeCase& home);

// The row `home` takes, in a user's words with its basis:
// 「2026年入居・新築・ZEH水準省エネ住宅・子育て世帯等：借入限度額4,500万円、
// 控除率0.7％、13年（令和8年度税制改正大綱、2025年12月）」.
QString RuleSentence(const HomeCase& home, const DeductionRule& rule);

// The first and last move-in years the table covers.
int FirstTableYear();
int LastTableYear();

// The words of the choices, as the rows say them.
QString GradeWords(HomeGrade kind);
QString AcquisitionWords(Acquisition acquisition);
