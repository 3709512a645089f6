#include "planstart.h"

#include "dates.h"
#include "datetexts.h"
#include "planchoices.h"
#include "planreader.h"
#include "yen.h"

#include <algorithm>
#include <iterator>

namespace {

// The form's first payment as a plan writes it, "2025/1/27"; a year that
// does not read stays as typed, for the plan to say so.
QString FirstPaymentText(const FormLoanTexts& form)
{
    bool read = false;
    const int year = form.year.trimmed().toInt(&read);
    return QStringLiteral("%1/%2/%3")
        .arg(read ? QString::number(FullYear(year)) : form.year.trimmed(), form.month.trimmed(), form.day.trimmed());
}

} // namespace

PlanTexts PlanOfForm(const FormLoanTexts& form)
{
    PlanTexts plan;
    plan.rate = form.rate;
    plan.years = form.years;
    plan.months = form.months;
    plan.loan = form.loan;
    plan.bonusPart = form.bonusPart;
    plan.firstPayment = FirstPaymentText(form);
    return plan;
}

PlanTexts WithFoundLoan(PlanTexts plan, const FoundLoan& found, const FormLoanTexts& form)
{
    // Grouped as a reader checks an amount: 41,800,000.
    plan.loan = GroupedText(found.loan);
    plan.bonusPart = GroupedText(found.bonusPart);
    plan.rate = found.rate.isEmpty() ? form.rate : found.rate;
    // A term is found whole, years and months together.
    plan.years = found.years.isEmpty() ? form.years : found.years;
    plan.months = found.years.isEmpty() ? form.months : found.months;
    return plan;
}

QString FoundLoanSentence(const QString& what, const PlanTexts& a)
{
    const QString term = a.months.trimmed() == QStringLiteral("0")
        ? a.years + QStringLiteral("年")
        : a.years + QStringLiteral("年") + a.months + QStringLiteral("ヶ月");
    return QStringLiteral("%1 %2円 を、返済プラン比較のプラン A に入れました。うちボーナス返済分 %3円、"
                          "金利 %4％、返済期間 %5 も、この値にしました。")
        .arg(what, a.loan, a.bonusPart, a.rate.trimmed(), term);
}

namespace {

qint64 BonusLent(const Plan& a)
{
    return std::min(a.bonusPart, a.loan / 2);
}

// The fields RefinancingOf fills: the loan, its term and months, its method.
constexpr QString PlanTexts::*LoanFields[] = {&PlanTexts::loan,  &PlanTexts::bonusPart, &PlanTexts::bonusMonth,
                                              &PlanTexts::years, &PlanTexts::months,    &PlanTexts::firstPayment,
                                              &PlanTexts::method};

} // namespace

PlanTexts RefinancingOf(const Plan& a)
{
    PlanTexts texts;
    texts.loan = GroupedText(a.loan);
    texts.bonusPart = GroupedText(BonusLent(a));
    texts.bonusMonth = QString::number(a.bonusMonth);
    texts.years = QString::number(a.Payments() / 12);
    texts.months = QString::number(a.Payments() % 12);
    texts.firstPayment = SlashDateText(a.firstPayment);
    texts.method = CodeOf(MethodOptions(), a.method);
    return texts;
}

bool LendsAsRefinancingOf(const PlanTexts& b, const Plan& a)
{
    const PlanTexts made = RefinancingOf(a);
    return std::all_of(std::begin(LoanFields), std::end(LoanFields),
                       [&](QString PlanTexts::*field) { return b.*field == made.*field; });
}

PlanTexts WithRefinancingOf(PlanTexts b, const Plan& a)
{
    const PlanTexts made = RefinancingOf(a);
    for (QString PlanTexts::*field : LoanFields)
        b.*field = made.*field;
    return b;
}

QString RefinanceANotice(const QString& name, const Plan& a)
{
    QString notice =
        QStringLiteral("プラン%1に、プランAの残高を次回の返済日から残りの回数で借り換える借入を入れました。").arg(name);
    if (BonusLent(a) < a.bonusPart)
        notice += QStringLiteral("ボーナス返済分は借入額の半分までのため、うちボーナス返済分を%1にしました。")
                      .arg(YenText(BonusLent(a)));
    return notice + QStringLiteral("金利と諸費用を入れてください。");
}

QString NextPaymentOnOrAfter(const QString& typed, const QDate& today)
{
    const std::optional<QDate> first = ReadDate(typed);
    if (!first || *first >= today)
        return typed;
    const auto onDay = [&](const QDate& month) {
        return QDate(month.year(), month.month(), std::min(first->day(), month.daysInMonth()));
    };
    QDate next = onDay(QDate(today.year(), today.month(), 1));
    if (next < today)
        next = onDay(QDate(today.year(), today.month(), 1).addMonths(1));
    return SlashDateText(next);
}
