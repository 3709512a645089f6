#pragma once

#include "planoutcome.h"

#include <QStringList>

// The figures the comparison shows for each plan, in the order of
// ResultLabels(); the differences against plan A where `a` is given.
QStringList ResultLabels();
QStringList ResultTexts(const PlanOutcome& outcome, const PlanOutcome* a);

// The row of 最終回の一括返済, which stands out where there is one: a last
// payment above the largest monthly one is a sum to save for.
constexpr int kLumpRow = 9;
bool LumpStandsOut(const PlanOutcome& outcome);

// "2059年12月"
QString YearMonthText(const QDate& date);

struct Plan;

// What a plan is, in a few lines of words: the loan, the term, the method,
// the rates, the repayments and the costs.
QStringList TermsTexts(const Plan& plan);
