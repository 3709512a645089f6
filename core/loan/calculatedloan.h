#pragma once

#include "number.h"

// A loan as 計算 reads it from the form.
struct LoanInputs {
    Number ratePercent;  // 年利, in percent
    Number years;        // 返済期間: whole years
    Number months;       // and further months, a fraction allowed
    Number loanAmount;   // 借入金, whole yen
    Number bonusPortion; // うちボーナス時: the part repaid by bonus instalments, whole yen
};

struct Instalments {
    Number monthly;
    Number bonus; // each of the two a year

    friend bool operator==(const Instalments&, const Instalments&) = default;
};

// What 計算 computed for a loan, as its fields show it.
struct CalculatedLoan {
    LoanInputs inputs;
    Number annualRate; // a fraction: 1.75 % is 0.0175
    Number termYears;  // the years and months as years: 35年6ヶ月 is 35.5
    Instalments instalments;
    Number annualTotal;     // twelve monthly and two bonus instalments
    Number cumulativeTotal; // the annual total over the term, a fraction allowed
};

// The bonus part may be at most half of the loan.
bool ExceedsBonusLimit(Number bonusPortion, Number loanAmount);
