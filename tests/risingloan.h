#pragma once

#include "plan.h"

// The designed loan (1,370万円, 20万円 of it by bonus, 35 years from
// 2025/1/27) under a 変動 rate of 0.5 % rising by 0.25 a year from 3年目 up
// to 3 %, with the 5年ルール and 125%ルール: the loan the examples of a loan
// under way and of refinancing start from.
inline Plan DesignedUnderRisingRate()
{
    Plan plan;
    plan.loan = 13'700'000;
    plan.bonusPart = 200'000;
    plan.firstPayment = QDate(2025, 1, 27);
    plan.rates.type = RateType::Variable;
    plan.rates.first = 500;
    plan.rates.scenario = RateScenario::Steps;
    plan.rates.stepFromYear = 3;
    plan.rates.stepRise = 250;
    plan.rates.stepCap = 3000;
    return plan;
}
