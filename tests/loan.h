#pragma once

#include "fieldnames.h"
#include "fieldstore.h"
#include "memoryfieldstore.h"
#include "schedulecommand.h"

#include <QString>

// A loan as the user types it: the annual rate in percent, the term in years
// and extra months, the amount and the part repaid by bonus instalments.
struct Loan {
    QString rate;
    QString years;
    QString months;
    QString amount;
    QString bonusPart;
};

// The window's designed texts: 421 rows, a 16,006-byte hensai.csv.
inline const Loan DesignedLoan{QStringLiteral("1.75"), QStringLiteral("35"), QStringLiteral("0"),
                               QStringLiteral("13700000"), QStringLiteral("200000")};

// A loan whose instalment never covers the interest: all 1000 rows, about
// 40 KB of hensai.csv.
inline const Loan ThousandRowLoan{QStringLiteral("20"), QStringLiteral("35"), QStringLiteral("0"),
                                  QStringLiteral("1000000"), QStringLiteral("500000")};

// Types the loan into its fields.
inline void TypeLoan(FieldStore& form, const Loan& loan)
{
    form.setText(Field::Text1_1, loan.rate);
    form.setText(Field::Text3, loan.years);
    form.setText(Field::Text12, loan.months);
    form.setText(Field::Text5_0, loan.amount);
    form.setText(Field::Text7, loan.bonusPart);
}

// The fields with their designed texts but for the loan.
inline MemoryFieldStore FormWith(const Loan& loan)
{
    MemoryFieldStore form;
    TypeLoan(form, loan);
    return form;
}

// The schedule "返済票表示→" makes for the loan, from the designed first
// payment date; the loan must make one.
inline MadeSchedule ScheduleFor(const Loan& loan)
{
    MemoryFieldStore form = FormWith(loan);
    return MakeSchedule(form).value();
}
