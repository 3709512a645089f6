#pragma once

#include <QString>

// The window's field names, as the window's designer named its controls. The
// repayment logic reads and writes the fields by these names.
namespace Field {
inline const QString Text1_1 = QStringLiteral("Text1(1)");    // annual rate, percent
inline const QString Text2 = QStringLiteral("Text2");         // monthly instalment
inline const QString Text3 = QStringLiteral("Text3");         // term, whole years
inline const QString Text4 = QStringLiteral("Text4");         // bonus instalment
inline const QString Text5_0 = QStringLiteral("Text5(0)");    // loan amount
inline const QString Text6_1 = QStringLiteral("Text6(1)");    // annual total
inline const QString Text7 = QStringLiteral("Text7");         // part repaid by bonuses
inline const QString Text8 = QStringLiteral("Text8");         // cumulative total
inline const QString Text9 = QStringLiteral("Text9");         // first payment, year
inline const QString Text10 = QStringLiteral("Text10");       // first payment, month
inline const QString Text11 = QStringLiteral("Text11");       // first payment, day
inline const QString Text12 = QStringLiteral("Text12");       // term, extra months
inline const QString hensaihyo = QStringLiteral("hensaihyo"); // messages and schedule

// The same fields by what they hold, for code beyond the form's own table.
inline const QString& RatePercent = Text1_1;
inline const QString& TermYears = Text3;
inline const QString& TermMonths = Text12;
inline const QString& LoanAmount = Text5_0;
inline const QString& BonusPortion = Text7;
inline const QString& MonthlyPayment = Text2;
inline const QString& BonusPayment = Text4;
} // namespace Field
