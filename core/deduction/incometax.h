#pragma once

#include <QtGlobal>

// The taxes a deduction comes from, on the year's 課税所得 (課税総所得金額等).

// 所得税 by the 速算表, before 復興特別所得税: the 課税所得 cut to 1,000円,
// times the bracket's rate, less its deduction.
qint64 IncomeTax(qint64 taxableIncome);

// What the deduction may take from 住民税: `percent` of the 課税所得, cut
// to the yen, at most `cap`.
qint64 ResidentTaxRoom(qint64 taxableIncome, int percent, qint64 cap);
