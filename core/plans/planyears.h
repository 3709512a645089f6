#pragma once

#include "planoutcome.h"

#include <QList>
#include <QStringList>

#include <optional>

// A plan year by year, for every plan, with its 住宅ローン控除 where it
// counts one: the same on the screen, on paper and in the CSV file.

struct PlanYear {
    int year = 0;
    qint64 paid = 0;     // 返済額: the year's payments and repayments
    qint64 interest = 0; // うち利息
    qint64 yearEndBalance = 0;
    // The deduction's year, where it is one.
    std::optional<DeductionYear> deduction;
};

// From the first of the plan's years (the year one moved in, where it is
// before the first payment's and still to be deducted) to its last
// payment's.
QList<PlanYear> PlanYears(const PlanOutcome& outcome);

// The columns: 年, 返済額, うち利息, 年末残高, and with the deduction
// 控除の対象額 and 控除額, with 課税所得 also うち所得税 and うち住民税.
QStringList PlanYearHeadings(const PlanOutcome& outcome);

// A year under those columns: on the screen and on paper with its amounts
// grouped and 「―」 in the deduction's columns outside its years; in a
// file as plain numbers, those columns empty.
QStringList PlanYearTexts(const PlanOutcome& outcome, const PlanYear& year);
QStringList PlanYearFields(const PlanOutcome& outcome, const PlanYear& year);
