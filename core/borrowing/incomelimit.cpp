#include "incomelimit.h"

#include "borrowingchoices.h"
#include "conversions.h"
#include "fielderrors.h"
#include "largestloan.h"
#include "steps.h"
#include "typedvalues.h"
#include "units.h"
#include "yen.h"

#include <algorithm>

namespace {

constexpr int OldestEnd = 80; // the loan ends by this age
constexpr int YoungestAge = 18;
constexpr int LongestDefaultYears = 35;
constexpr int MostYears = kLongestTermYears;
constexpr int PercentUnit = 100'000; // thousandths of a percent in a whole

// Splits the term as the calculation takes it: 425 months become 35 years and 5 months. The two
// zeros are the loan and bonus part, which InstalmentsFor fills in.
LoanInputs TermsAt(double ratePercent, int termMonths)
{
    return {ratePercent, double(termMonths / 12), double(termMonths % 12), 0, 0};
}

// The fields read, each wrong one said; what the lender's rule then gives.
struct ReadIncome {
    // The numbers below count only while this list is empty; a field that failed leaves its zero
    // behind.
    QStringList errors;
    qint64 income = 0, partner = 0, otherLoans = 0;
    std::optional<int> burdenRate;
    int screeningRate = 0, age = 0, termMonths = 0;
    bool termByAge = false;
};

ReadIncome Read(const IncomeTexts& texts)
{
    ReadIncome read;
    const auto amount = [&](const QString& text, const QString& field, int least, qint64& into) {
        const std::optional<qint64> yen = ParseYen(text);
        if (!yen || *yen < least)
            read.errors << AmountError(field, least);
        else
            into = *yen;
    };
    // What is still empty is not wrong: the user has not reached it yet.
    QStringList needed;
    if (texts.income.trimmed().isEmpty())
        needed << QStringLiteral("年収");
    else
        amount(texts.income, QStringLiteral("年収"), 1, read.income);
    if (CountedIncome(0, texts.sharing, 0) < 0)
        read.errors << QStringLiteral("収入合算は、全額・半分・合算しないから選んでください。");
    else if (ValueOf(SharingOptions(), texts.sharing) != IncomeSharing::None)
        amount(texts.partnerIncome, QStringLiteral("合算する人の年収"), 0, read.partner);
    amount(texts.otherLoans, QStringLiteral("他の借入の年間返済額"), 0, read.otherLoans);
    if (!texts.burdenRate.trimmed().isEmpty()) {
        read.burdenRate = ParsePercent(texts.burdenRate);
        if (!read.burdenRate)
            read.errors << PercentError(QStringLiteral("返済負担率"));
    }
    const std::optional<int> screening = ParsePercent(texts.screeningRate);
    if (!screening)
        read.errors << PercentError(QStringLiteral("審査金利"));
    read.screeningRate = screening.value_or(0);

    if (texts.age.trimmed().isEmpty())
        needed << QStringLiteral("年齢");
    if (!needed.isEmpty())
        read.errors.prepend(needed.join(u'と') + QStringLiteral("を入れると計算します。"));
    const std::optional<int> age = ReadAge(texts.age);
    if (!age) {
        if (!texts.age.trimmed().isEmpty())
            read.errors
                << QStringLiteral("年齢は、%1歳から%2歳までで入れてください。").arg(YoungestAge).arg(OldestEnd - 1);
        return read;
    }
    read.age = *age;
    read.termByAge = texts.years.trimmed().isEmpty();
    const std::optional<int> years = read.termByAge ? DefaultTermYears(*age) : ParseCount(texts.years, MostYears);
    const std::optional<int> months =
        ParseCount(texts.months.trimmed().isEmpty() ? QStringLiteral("0") : texts.months, 11);
    if (!years)
        read.errors << QStringLiteral("返済期間の年は、0年から%1年までで入れてください。").arg(MostYears);
    if (!months)
        read.errors << QStringLiteral("返済期間の月は、0ヶ月から11ヶ月までで入れてください。");
    if (!years || !months)
        return read;
    read.termMonths = *years * 12 + *months;
    if (read.termMonths < 1)
        read.errors << QStringLiteral("返済期間は、1ヶ月以上にしてください。");
    else if (read.termMonths > (OldestEnd - *age) * 12)
        read.errors
            << QStringLiteral("返済期間は、80歳までに返し終わるよう、%1年までにしてください。").arg(OldestEnd - *age);
    return read;
}

} // namespace

std::optional<int> ReadAge(const QString& text)
{
    const std::optional<int> age = ParseCount(text, OldestEnd - 1);
    return age && *age >= YoungestAge ? age : std::nullopt;
}

int DefaultBurdenRate(qint64 countedIncome)
{
    return countedIncome < kBurdenBandIncome ? 30'000 : 35'000;
}

int DefaultTermYears(int age)
{
    // At 30 this gives 35 years, at 60 it gives 20; an age past 80 gives 0 rather than a negative
    // term.
    return std::clamp(OldestEnd - age, 0, LongestDefaultYears);
}

qint64 CountedIncome(qint64 income, const QString& sharing, qint64 partnerIncome)
{
    if (!Offers(SharingOptions(), sharing))
        return -1;
    switch (ValueOf(SharingOptions(), sharing)) {
    case IncomeSharing::None: return income;
    case IncomeSharing::Half: return income + partnerIncome / 2; // half a yen left out
    case IncomeSharing::Whole: return income + partnerIncome;
    }
    return -1;
}

qint64 BurdenOf(double monthly, qint64 otherLoans, qint64 countedIncome)
{
    // The instalment is cut to whole yen before it is multiplied. The counted income must be above
    // 0, as it is the divisor. Adding half the divisor rounds: 100,000 a month against 4,500,000
    // is 266.67 tenths of a percent and gives 267.
    const qint64 yearly = qint64(monthly) * 12 + otherLoans;
    return (yearly * 2000 + countedIncome) / (2 * countedIncome);
}

std::variant<IncomeLimit, QStringList> FindIncomeLimit(const IncomeTexts& texts)
{
    const ReadIncome read = Read(texts);
    if (!read.errors.isEmpty())
        return read.errors;
    IncomeLimit limit{};
    limit.countedIncome = CountedIncome(read.income, texts.sharing, read.partner);
    limit.otherLoans = read.otherLoans;
    limit.burdenRateByIncome = !read.burdenRate;
    limit.burdenRate = read.burdenRate.value_or(DefaultBurdenRate(limit.countedIncome));
    limit.termMonths = read.termMonths;
    limit.termByAge = read.termByAge;
    // Floored to the yen: the share of the income is what a lender allows.
    const qint64 share = limit.countedIncome * limit.burdenRate / PercentUnit;
    limit.annualCap = std::max<qint64>(0, share - read.otherLoans);
    limit.monthlyCap = limit.annualCap / 12;
    if (limit.annualCap == 0) {
        limit.zeroReason = read.otherLoans > 0
            ? QStringLiteral("他の借入の年間返済額が、年収の返済負担率分（%1）に届くため、借入可能額は0円です。")
                  .arg(YenText(share))
            : QStringLiteral("年収の返済負担率分が0円のため、借入可能額は0円です。");
        return limit;
    }
    const LoanInputs terms = TermsAt(read.screeningRate / 1000.0, read.termMonths);
    const qint64 manYen = LargestMonthlyLoan(terms, double(limit.monthlyCap));
    if (manYen < 0)
        return QStringList{QStringLiteral("この条件では、借入可能額を計算できません。")};
    limit.loan = manYen * qint64(TenThousandYen);
    limit.screenedInstalment = InstalmentsFor(terms, manYen, 0)->monthly.value();
    if (manYen == 0)
        limit.zeroReason =
            QStringLiteral("毎月の返済額の上限（%1）では、1万円の借入の返済にも足りないため、借入可能額は0円です。")
                .arg(YenText(limit.monthlyCap));
    return limit;
}

std::optional<double> PaidInstalment(const QString& formRate, qint64 loan, int termMonths)
{
    double rate = 0;
    try {
        // ToNumber reports bad text by throwing; here that only means there is no instalment to
        // show.
        rate = ToNumber(formRate).value();
    } catch (const StepFailure&) {
        return std::nullopt;
    }
    if (rate < 0)
        return std::nullopt;
    // The loan is expected in whole 万円: the division drops any yen below that.
    const std::optional<Instalments> instalments = InstalmentsFor(TermsAt(rate, termMonths), loan / 10000, 0);
    if (!instalments)
        return std::nullopt;
    return instalments->monthly.value();
}
