#pragma once

#include "planoutcome.h"

#include <QStringList>

// The figures the comparison shows for each plan, in the order of
// ResultLabels(); the differences against plan A where `a` is given.
QStringList ResultLabels();
QStringList ResultTexts(const PlanOutcome& outcome, const PlanOutcome* a);

// "2059年12月"
QString YearMonthText(const QDate& date);

struct Plan;

// What a plan is, in a few lines of words: the loan, the term, the method,
// the rates, the repayments and the costs.
QStringList TermsTexts(const Plan& plan);
