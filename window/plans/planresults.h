#pragma once

#include "planoutcome.h"

#include <QStringList>

// The figures the comparison shows for each plan, in the order of
// ResultLabels(); the differences against plan A where `a` is given. Where
// A is a loan under way, the figures count from its next payment, and the
// other plans refinance it.
QStringList ResultLabels(bool underWay = false);
QStringList ResultTexts(const PlanOutcome& outcome, const PlanOutcome* a, bool refinancing = false);

// The row of 最終回の一括返済, which stands out where there is one: a last
// payment above the largest monthly one is a sum to save for.
constexpr int kLumpRow = 9;
// The row of 諸費用を取り戻す時期.
constexpr int kPaidBackRow = 12;
bool LumpStandsOut(const PlanOutcome& outcome);

// "2059年12月"
QString YearMonthText(const QDate& date);

struct Plan;

// What a plan is, in a few lines of words: the loan, the term, the method,
// the rates, the repayments and the costs; a loan under way as its paper
// gave it, and a plan that refinances plan A `a` says so.
QStringList TermsTexts(const Plan& plan, const Plan* a = nullptr);
