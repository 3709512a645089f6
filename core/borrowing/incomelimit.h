#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <variant>

// 借入可能額 as a lender screens it: a share of the yearly income (返済負担率)
// for all repayments, at a screening rate (審査金利) higher than the one paid,
// over a term that ends by the age of 80.

// The window's fields as typed; amounts as buyers write them ("540万").
struct IncomeTexts {
    QString income;                           // 年収, before tax
    QString sharing = QStringLiteral("none"); // 収入合算: none, half, whole
    QString partnerIncome;                    // the second income, where it counts
    QString otherLoans = QStringLiteral("0"); // 他の借入の年間返済額
    QString burdenRate;                       // 返済負担率 in percent; empty: by the counted income
    QString screeningRate = QStringLiteral("3.0");
    QString age;
    QString years;                        // empty: the longest term up to 35 years
    QString months = QStringLiteral("0"); // and further months
    bool operator==(const IncomeTexts&) const = default;
};

struct IncomeLimit {
    qint64 countedIncome; // the income and the part of the second that counts, in yen
    qint64 otherLoans;    // their yearly repayments
    int burdenRate;       // thousandths of a percent
    bool burdenRateByIncome;
    int termMonths;
    bool termByAge;   // the term left empty: the longest there is
    qint64 annualCap; // what may go to all repayments in a year, 0 at least
    qint64 monthlyCap;
    qint64 loan;               // whole 万円, in yen
    double screenedInstalment; // the loan's monthly instalment at the screening rate
    QString zeroReason;        // why the loan is 0, where it is
};

// Below this counted income a lender takes 30 %, from it 35 %: 400万円.
inline constexpr qint64 kBurdenBandIncome = 4'000'000;

// The applicant's age as typed, 18 to 79; none for anything else.
std::optional<int> ReadAge(const QString& text);

// The 返済負担率 a lender takes by default: 30 % below 400万円 of counted
// income, 35 % from there.
int DefaultBurdenRate(qint64 countedIncome);

// The loan must end by 80: the longest term in years, 35 at most.
int DefaultTermYears(int age);

// The largest whole 万円 whose monthly instalment by 計算's rule (元利均等,
// no bonus part) at the screening rate is within the monthly cap; else a
// sentence for each wrong field, naming it.
std::variant<IncomeLimit, QStringList> FindIncomeLimit(const IncomeTexts& texts);

// The part of the income that counts with the second, as 収入合算 takes it;
// -1 for a sharing code it does not know.
qint64 CountedIncome(qint64 income, const QString& sharing, qint64 partnerIncome);

// The 返済負担率 that a year of `monthly` instalments and the other loans
// mean against the counted income, in tenths of a percent, rounded half up.
qint64 BurdenOf(double monthly, qint64 otherLoans, qint64 countedIncome);

// The loan's monthly instalment by 計算 at a rate as the form's 年利 holds
// it, over the term; none where the rate is not one 計算 takes.
std::optional<double> PaidInstalment(const QString& formRate, qint64 loan, int termMonths);
