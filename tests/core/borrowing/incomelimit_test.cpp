// 借入可能額 from 年収: each case worked out again here the plain way, the
// counted income, the caps and the loan searched for through 計算 itself,
// and 1万円 more breaking the monthly cap.
#include "calculation.h"
#include "fieldnames.h"
#include "incomelimit.h"
#include "loan.h"
#include "memoryfieldstore.h"
#include "qstringprinter.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

// 計算 as the user runs it in the window: the monthly instalment of a loan
// of `manYen` 万円 and no bonus part.
double MonthlyByHand(const QString& rate, int termMonths, qint64 manYen)
{
    // The form takes years and months apart: 431 months become 35 and 11. The loan is turned from
    // 万円 into yen, and the last value is the bonus part.
    MemoryFieldStore form = FormWith({rate, QString::number(termMonths / 12), QString::number(termMonths % 12),
                                      QString::number(manYen * 10000), u"0"_s});
    // Calculate leaves its result in the form, where the instalment is read as text.
    Calculate(form);
    return form.text(MonthlyPayment).toDouble();
}

// The answer the plain way: the lender's arithmetic written out, and the
// largest loan found by halving the range, instalments by 計算.
struct Plain {
    // Yen, except burdenRate in thousandths of a percent (35'000 is 35 %) and loanManYen in units
    // of 10,000 yen.
    qint64 counted, burdenRate, annualCap, monthlyCap, loanManYen;
};

// An empty burdenRate means the rate goes by the income. `share` is 0, 1 or 2 for none, half or
// all of the second income.
Plain PlainLimit(qint64 income, int share /* of the second income, in halves */, qint64 partner, qint64 other,
                 std::optional<qint64> burdenRate, const QString& screening, int termMonths)
{
    Plain plain{};
    // Multiplying before halving keeps the whole income exact and drops only the odd yen of a
    // half: 1,999,999 × 1 / 2 is 999,999.
    plain.counted = income + partner * share / 2;
    // The rate goes by the counted income, not the applicant's own. 3,000,000 with half of
    // 2,000,000 reaches 4,000,000 and gets 35 %, but with half of 1,999,999 it stops at 3,999,999
    // and gets 30 %.
    plain.burdenRate = burdenRate.value_or(plain.counted < 4'000'000 ? 30'000 : 35'000);
    // 5,400,000 × 35,000 / 100,000 is 1,890,000. Even two of the largest incomes at 100 % make a
    // product of about 2E+17, within qint64. Other loans above the share give 0, not a negative
    // cap.
    plain.annualCap = std::max<qint64>(0, plain.counted * plain.burdenRate / 100'000 - other);
    // The fraction of a yen is dropped, so twelve instalments at the cap stay within the annual
    // cap.
    plain.monthlyCap = plain.annualCap / 12;
    // Nothing is left for a new loan, so the search is skipped and monthlyCap and loanManYen stay
    // 0.
    if (plain.annualCap == 0)
        return plain;
    // The search keeps one rule: `low` is a loan the cap carries and `high` one it does not.
    // Neither starting value is tried out. Even at rate 0 over 600 months, `high` would cost about
    // 1.7E+12 yen a month, above the largest cap in these tests, about 1.7E+11.
    qint64 low = 0, high = 100'000'000'000; // 1E+15 yen: no cap carries it
    // The range halves each time, so about 37 runs of 計算 settle it. The line below assigns
    // `middle` to whichever end it proves, and this relies on the instalment not falling as the
    // loan grows.
    while (high - low > 1) {
        const qint64 middle = (low + high) / 2;
        (MonthlyByHand(screening, termMonths, middle) <= double(plain.monthlyCap) ? low : high) = middle;
    }
    // The ends are now 1 apart, so `low` is the largest loan within the cap.
    plain.loanManYen = low;
    return plain;
}

// The nine texts share one type, so only their order tells them apart; a swapped pair would still
// compile.
IncomeTexts Texts(const QString& income, const QString& sharing, const QString& partner, const QString& other,
                  const QString& burden, const QString& screening, const QString& age, const QString& years,
                  const QString& months)
{
    return {income, sharing, partner, other, burden, screening, age, years, months};
}

// Shared by the fixed and the generated cases. First the figures are compared with the plain
// computation, then the loan is tried in 計算 itself, so that an error common to both searches would
// still show.
void ExpectAgrees(const IncomeTexts& texts, const IncomeLimit& limit, const Plain& plain, const QString& screening)
{
    EXPECT_EQ(limit.countedIncome, plain.counted);
    EXPECT_EQ(limit.burdenRate, plain.burdenRate);
    EXPECT_EQ(limit.annualCap, plain.annualCap);
    EXPECT_EQ(limit.monthlyCap, plain.monthlyCap);
    EXPECT_EQ(limit.loan, plain.loanManYen * 10000);
    EXPECT_EQ(limit.loan % 10000, 0);
    // A reason is given exactly when nothing can be borrowed, so neither a silent zero nor a
    // reason beside a real loan passes.
    EXPECT_EQ(limit.zeroReason.isEmpty(), limit.loan > 0) << texts.income.toStdString();
    // With an annual cap of 0 the plain computation made no search, so there is no instalment to
    // compare.
    if (limit.annualCap == 0)
        return;
    // Exact again: the reported instalment must be the figure 計算 shows for this loan at the
    // screening rate.
    EXPECT_EQ(limit.screenedInstalment, MonthlyByHand(screening, limit.termMonths, plain.loanManYen));
    EXPECT_LE(limit.screenedInstalment, double(limit.monthlyCap));
    EXPECT_GT(MonthlyByHand(screening, limit.termMonths, plain.loanManYen + 1), double(limit.monthlyCap))
        << "1万円 more keeps within the cap";
}

// The lenders' own worked example.
TEST(IncomeLimit, IsTheLendersWorkedExample)
{
    // 35 % of 5,400,000 is 1,890,000 a year, or 157,500 a month. The years are left empty, and at
    // age 40 the term is expected to be 35 years.
    const auto found =
        FindIncomeLimit(Texts(u"540万"_s, u"none"_s, u""_s, u"0"_s, u""_s, u"4.0"_s, u"40"_s, u""_s, u"0"_s));
    const IncomeLimit& limit = std::get<IncomeLimit>(found);
    EXPECT_EQ(limit.burdenRate, 35'000);
    EXPECT_EQ(limit.annualCap, 1'890'000);
    EXPECT_EQ(limit.monthlyCap, 157'500);
    EXPECT_EQ(limit.termMonths, 35 * 12);
    EXPECT_EQ(limit.loan, 35'570'000);
    EXPECT_EQ(limit.screenedInstalment, 157'494);
    // The next step up, 3,558万円, costs 157,539 a month and so breaks the cap of 157,500, which
    // makes 3,557万円 the answer.
    EXPECT_EQ(MonthlyByHand(u"4.0"_s, 420, 3558), 157'539);
}

// Each row gives the form's texts and, beside them, the numbers they should be read as. PlainLimit
// works from the numbers, so a misread text shows up as a different result.
TEST(IncomeLimit, AgreesWithThePlainComputation)
{
    // Money is in yen and `share` in halves, as PlainLimit takes them. `burden` is empty where the
    // rate should go by the income, and termMonths is the term expected from the age and the typed
    // years and months.
    struct Case {
        IncomeTexts texts;
        qint64 income;
        int share;
        qint64 partner, other;
        std::optional<qint64> burden;
        int termMonths;
    };
    // With the years left empty the term is 35 years or the time left to 80, whichever is shorter:
    // age 46 gives 34 years and age 79 gives 12 months. Typed years may go past 35, as at age 25
    // with 50. In the row with "none" and a second income of 250万, `partner` is 0 because that
    // income must not count. Other loans of 175万 use up exactly 35 % of 500万.
    const Case cases[] = {
        // Around 400万円: 30 % below, 35 % from there.
        {Texts(u"3,999,999"_s, u"none"_s, u""_s, u"0"_s, u""_s, u"3.0"_s, u"35"_s, u""_s, u"0"_s),
         3'999'999,
         0,
         0,
         0,
         {},
         420},
        {Texts(u"400万"_s, u"none"_s, u""_s, u"0"_s, u""_s, u"3.0"_s, u"35"_s, u""_s, u"0"_s),
         4'000'000,
         0,
         0,
         0,
         {},
         420},
        {Texts(u"４００万円"_s, u"none"_s, u""_s, u"0"_s, u"25"_s, u"3.0"_s, u"35"_s, u""_s, u"0"_s), 4'000'000, 0, 0,
         0, 25'000, 420},
        // 収入合算 each way; half of an odd yen left out.
        {Texts(u"300万"_s, u"half"_s, u"200万"_s, u"0"_s, u""_s, u"3.0"_s, u"30"_s, u""_s, u"0"_s),
         3'000'000,
         1,
         2'000'000,
         0,
         {},
         420},
        {Texts(u"300万"_s, u"half"_s, u"1,999,999"_s, u"0"_s, u""_s, u"3.0"_s, u"30"_s, u""_s, u"0"_s),
         3'000'000,
         1,
         1'999'999,
         0,
         {},
         420},
        {Texts(u"300万"_s, u"whole"_s, u"250万"_s, u"0"_s, u""_s, u"3.0"_s, u"30"_s, u""_s, u"0"_s),
         3'000'000,
         2,
         2'500'000,
         0,
         {},
         420},
        {Texts(u"300万"_s, u"none"_s, u"250万"_s, u"0"_s, u""_s, u"3.0"_s, u"30"_s, u""_s, u"0"_s),
         3'000'000,
         0,
         0,
         0,
         {},
         420},
        // Other loans: some of the budget, all of it, more than all.
        {Texts(u"500万"_s, u"none"_s, u""_s, u"36万"_s, u""_s, u"3.0"_s, u"30"_s, u""_s, u"0"_s),
         5'000'000,
         0,
         0,
         360'000,
         {},
         420},
        {Texts(u"500万"_s, u"none"_s, u""_s, u"175万"_s, u""_s, u"3.0"_s, u"30"_s, u""_s, u"0"_s),
         5'000'000,
         0,
         0,
         1'750'000,
         {},
         420},
        {Texts(u"500万"_s, u"none"_s, u""_s, u"200万"_s, u""_s, u"3.0"_s, u"30"_s, u""_s, u"0"_s),
         5'000'000,
         0,
         0,
         2'000'000,
         {},
         420},
        {Texts(u"500万"_s, u"none"_s, u""_s, u"0"_s, u"0"_s, u"3.0"_s, u"30"_s, u""_s, u"0"_s), 5'000'000, 0, 0, 0, 0,
         420},
        // A cap too small for 1万円.
        {Texts(u"1,000"_s, u"none"_s, u""_s, u"0"_s, u""_s, u"3.0"_s, u"30"_s, u""_s, u"0"_s), 1'000, 0, 0, 0, {}, 420},
        // The age: the longest term up to 35 years ends by 80.
        {Texts(u"600万"_s, u"none"_s, u""_s, u"0"_s, u""_s, u"3.0"_s, u"46"_s, u""_s, u"0"_s),
         6'000'000,
         0,
         0,
         0,
         {},
         34 * 12},
        {Texts(u"600万"_s, u"none"_s, u""_s, u"0"_s, u""_s, u"3.0"_s, u"79"_s, u""_s, u"0"_s),
         6'000'000,
         0,
         0,
         0,
         {},
         12},
        {Texts(u"600万"_s, u"none"_s, u""_s, u"0"_s, u""_s, u"3.0"_s, u"50"_s, u"30"_s, u"0"_s),
         6'000'000,
         0,
         0,
         0,
         {},
         360},
        {Texts(u"600万"_s, u"none"_s, u""_s, u"0"_s, u""_s, u"3.0"_s, u"25"_s, u"50"_s, u"0"_s),
         6'000'000,
         0,
         0,
         0,
         {},
         600},
        // Rates 0 and 14.5 %; terms with months.
        {Texts(u"600万"_s, u"none"_s, u""_s, u"0"_s, u""_s, u"0"_s, u"40"_s, u""_s, u"0"_s),
         6'000'000,
         0,
         0,
         0,
         {},
         420},
        {Texts(u"600万"_s, u"none"_s, u""_s, u"0"_s, u""_s, u"14.5"_s, u"40"_s, u""_s, u"0"_s),
         6'000'000,
         0,
         0,
         0,
         {},
         420},
        {Texts(u"600万"_s, u"none"_s, u""_s, u"0"_s, u""_s, u"2.475"_s, u"40"_s, u"20"_s, u"6"_s),
         6'000'000,
         0,
         0,
         0,
         {},
         246},
        {Texts(u"600万"_s, u"none"_s, u""_s, u"0"_s, u""_s, u"3"_s, u"44"_s, u"35"_s, u"11"_s),
         6'000'000,
         0,
         0,
         0,
         {},
         431},
        {Texts(u"600万"_s, u"none"_s, u""_s, u"0"_s, u""_s, u"3"_s, u"79"_s, u"0"_s, u"1"_s),
         6'000'000,
         0,
         0,
         0,
         {},
         1},
        // The largest incomes the fields take.
        {Texts(u"999,999,999,999"_s, u"whole"_s, u"9999億9999万9999"_s, u"0"_s, u"100"_s, u"0"_s, u"30"_s, u""_s,
               u"0"_s),
         999'999'999'999, 2, 999'999'999'999, 0, 100'000, 420},
    };
    for (const Case& c : cases) {
        // Names the failing row by its typed texts, since the checks in ExpectAgrees are the same
        // for all rows.
        SCOPED_TRACE(
            QStringList({c.texts.income, c.texts.sharing, c.texts.partnerIncome, c.texts.otherLoans, c.texts.burdenRate,
                         c.texts.screeningRate, c.texts.age, c.texts.years, c.texts.months})
                .join(u" / ")
                .toStdString());
        const auto found = FindIncomeLimit(c.texts);
        // Stops before std::get would throw, and prints the sentences the row was refused with.
        ASSERT_TRUE(std::holds_alternative<IncomeLimit>(found))
            << std::get<QStringList>(found).join(u' ').toStdString();
        const IncomeLimit& limit = std::get<IncomeLimit>(found);
        // Checked apart from the loan, because PlainLimit is given the expected term and does not
        // derive it from the age.
        EXPECT_EQ(limit.termMonths, c.termMonths);
        // Tests whether a rate was typed, not its value: the row with "0" holds an optional of 0,
        // so its rate does not count as chosen by the income.
        EXPECT_EQ(limit.burdenRateByIncome, !c.burden);
        const Plain plain =
            PlainLimit(c.income, c.share, c.partner, c.other, c.burden, c.texts.screeningRate, c.termMonths);
        ExpectAgrees(c.texts, limit, plain, c.texts.screeningRate);
    }
}

// The promise over generated incomes, rates, ages and terms: whole 万円,
// within the cap, and 1万円 more breaks it.
TEST(IncomeLimit, HoldsForGeneratedCases)
{
    // The fixed seed repeats the same cases from run to run. The engine's sequence is set by the
    // standard but the distribution's is not, so another standard library may try different ones.
    std::mt19937_64 random(33);
    // Both ends are included.
    const auto pick = [&](qint64 low, qint64 high) { return std::uniform_int_distribution<qint64>(low, high)(random); };
    for (int i = 0; i < 300; ++i) {
        // The income starts at 1 because 0 is refused. Other loans of up to 1,500,000 often exceed
        // the share of a small income, so zero caps come up as well.
        const qint64 income = pick(1, 30'000'000), partner = pick(0, 10'000'000), other = pick(0, 1'500'000);
        const int share = int(pick(0, 2));
        const int age = int(pick(18, 79));
        // Keeps the term to what the form takes: it ends by 80 and runs for at most 50 years. Age
        // 18 allows 600 months, age 79 allows 12.
        const int termMonths = int(pick(1, std::min(80 - age, 50) * 12));
        // Thousandths of a percent written with three decimals, so 2475 becomes "2.475". Both
        // computations get this same text.
        const QString screening = QString::number(pick(0, 14'500) / 1000.0, 'f', 3);
        // The list is in the order of `share`, so the index matches the halves PlainLimit counts.
        const QString sharing = QStringList{u"none"_s, u"half"_s, u"whole"_s}[share];
        // The burden rate is left empty and so goes by the income. The second income is filled in
        // even for "none", where it must have no effect; PlainLimit multiplies it by 0.
        const IncomeTexts texts{QString::number(income),
                                sharing,
                                QString::number(partner),
                                QString::number(other),
                                QString(),
                                screening,
                                QString::number(age),
                                QString::number(termMonths / 12),
                                QString::number(termMonths % 12)};
        SCOPED_TRACE(testing::Message() << income << " " << sharing.toStdString() << " " << partner << " other "
                                        << other << " at " << screening.toStdString() << "% over " << termMonths);
        // The inputs are drawn to be valid, so a refusal makes std::get throw and the test fail.
        const IncomeLimit limit = std::get<IncomeLimit>(FindIncomeLimit(texts));
        ExpectAgrees(texts, limit, PlainLimit(income, share, partner, other, {}, screening, termMonths), screening);
    }
}

TEST(IncomeLimit, WrongFieldsAreNamed)
{
    const QString income = u"年収は、1円から999,999,999,999円までで入れてください。"_s;
    const QString partner = u"合算する人の年収は、0円から999,999,999,999円までで入れてください。"_s;
    const QString other = u"他の借入の年間返済額は、0円から999,999,999,999円までで入れてください。"_s;
    const QString burden = u"返済負担率は、0%から100%までで入れてください。"_s;
    const QString screening = u"審査金利は、0%から100%までで入れてください。"_s;
    const QString age = u"年齢は、18歳から79歳までで入れてください。"_s;
    const QString years = u"返済期間の年は、0年から50年までで入れてください。"_s;
    const QString months = u"返済期間の月は、0ヶ月から11ヶ月までで入れてください。"_s;
    const auto with = [](auto change) {
        IncomeTexts texts{u"540万"_s, u"none"_s, u""_s, u"0"_s, u""_s, u"3.0"_s, u"40"_s, u""_s, u"0"_s};
        change(texts);
        return texts;
    };
    const std::pair<IncomeTexts, QStringList> cases[] = {
        {with([](IncomeTexts& t) { t.income = u""_s; }), {u"年収を入れると計算します。"_s}},
        {with([](IncomeTexts& t) { t.income = t.age = u""_s; }), {u"年収と年齢を入れると計算します。"_s}},
        {with([](IncomeTexts& t) { t.income = u"0"_s; }), {income}},
        {with([](IncomeTexts& t) { t.income = u"1兆"_s; }), {income}},
        {with([](IncomeTexts& t) { t.income = u"-540万"_s; }), {income}},
        {with([](IncomeTexts& t) { t.sharing = u"half"_s; }), {partner}},
        {with([](IncomeTexts& t) {
             t.sharing = u"whole"_s;
             t.partnerIncome = u"abc"_s;
         }),
         {partner}},
        {with([](IncomeTexts& t) { t.partnerIncome = u"abc"_s; }), {}}, // not counted, not read
        {with([](IncomeTexts& t) { t.sharing = u"most"_s; }),
         {u"収入合算は、全額・半分・合算しないから選んでください。"_s}},
        {with([](IncomeTexts& t) { t.otherLoans = u""_s; }), {other}},
        {with([](IncomeTexts& t) { t.burdenRate = u"101"_s; }), {burden}},
        {with([](IncomeTexts& t) { t.burdenRate = u"35.0001"_s; }), {burden}},
        {with([](IncomeTexts& t) { t.screeningRate = u""_s; }), {screening}},
        {with([](IncomeTexts& t) { t.screeningRate = u"-1"_s; }), {screening}},
        {with([](IncomeTexts& t) { t.age = u""_s; }), {u"年齢を入れると計算します。"_s}},
        {with([](IncomeTexts& t) { t.age = u"17"_s; }), {age}},
        {with([](IncomeTexts& t) { t.age = u"80"_s; }), {age}},
        {with([](IncomeTexts& t) { t.age = u"40.5"_s; }), {age}},
        {with([](IncomeTexts& t) { t.years = u"51"_s; }), {years}},
        {with([](IncomeTexts& t) { t.months = u"12"_s; }), {months}},
        {with([](IncomeTexts& t) { t.years = u"0"_s; }), {u"返済期間は、1ヶ月以上にしてください。"_s}},
        // The age limit: the term ends by 80.
        {with([](IncomeTexts& t) {
             t.years = u"40"_s;
             t.months = u"1"_s;
         }),
         {u"返済期間は、80歳までに返し終わるよう、40年までにしてください。"_s}},
        {with([](IncomeTexts& t) {
             t.age = u"50"_s;
             t.years = u"35"_s;
         }),
         {u"返済期間は、80歳までに返し終わるよう、30年までにしてください。"_s}},
        {with([](IncomeTexts& t) {
             t.age = u"79"_s;
             t.months = u"11"_s;
         }),
         {u"返済期間は、80歳までに返し終わるよう、1年までにしてください。"_s}},
        // Every wrong field, each in its own sentence.
        {with([](IncomeTexts& t) {
             t.income = u"x"_s;
             t.screeningRate = u"x"_s;
             t.age = u"x"_s;
         }),
         {income, screening, age}},
    };
    for (const auto& [texts, errors] : cases) {
        const auto found = FindIncomeLimit(texts);
        if (errors.isEmpty()) {
            EXPECT_TRUE(std::holds_alternative<IncomeLimit>(found))
                << std::get<QStringList>(found).join(u' ').toStdString();
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<QStringList>(found)) << errors.join(u' ').toStdString();
        EXPECT_EQ(std::get<QStringList>(found), errors);
    }
}

// A zero loan is said in words, with why.
TEST(IncomeLimit, SaysWhyNothingCanBeBorrowed)
{
    // Varies the three inputs that decide between the reasons and keeps the rate, age and term
    // fixed.
    const auto reason = [](const QString& income, const QString& other, const QString& burden) {
        return std::get<IncomeLimit>(
                   FindIncomeLimit({income, u"none"_s, u""_s, other, burden, u"3"_s, u"40"_s, u""_s, u"0"_s}))
            .zeroReason;
    };
    // 35 % of 5,000,000 is 1,750,000, which the other loans just reach. Equality is enough to
    // leave nothing.
    EXPECT_EQ(reason(u"500万"_s, u"175万"_s, u""_s),
              u"他の借入の年間返済額が、年収の返済負担率分（1,750,000円）に届くため、借入可能額は0円です。"_s);
    // The annual cap is 0 here too, but because the share itself is 0, so the sentence must not
    // blame other loans.
    EXPECT_EQ(reason(u"500万"_s, u"0"_s, u"0"_s), u"年収の返済負担率分が0円のため、借入可能額は0円です。"_s);
    // Here a cap exists but is too small: 30 % of 1,000 is 300 a year, or 25 yen a month.
    EXPECT_EQ(reason(u"1,000"_s, u"0"_s, u""_s),
              u"毎月の返済額の上限（25円）では、1万円の借入の返済にも足りないため、借入可能額は0円です。"_s);
    // An income that does carry a loan leaves the reason empty.
    EXPECT_TRUE(reason(u"540万"_s, u"0"_s, u""_s).isEmpty());
}

// The instalment actually paid, at the form's rate, and the share of the
// income it means with the other loans.
TEST(IncomeLimit, PaidInstalmentIsTheFormsAndItsBurden)
{
    // PaidInstalment takes the loan in yen and MonthlyByHand in 万円, so 35'570'000 and 3557 are the
    // same loan.
    EXPECT_EQ(PaidInstalment(u"1.75"_s, 35'570'000, 420), MonthlyByHand(u"1.75"_s, 420, 3557));
    // Without interest the instalment is the loan divided by the months: 12,000,000 / 120.
    EXPECT_EQ(PaidInstalment(u"0"_s, 12'000'000, 120), 100'000);
    // A rate that is not a number, or is negative, gives an empty result and not an instalment of
    // 0.
    EXPECT_FALSE(PaidInstalment(u"abc"_s, 35'570'000, 420));
    EXPECT_FALSE(PaidInstalment(u"-1"_s, 35'570'000, 420));
    // (m × 12 + other) / income, in tenths of a percent, half up.
    const std::tuple<double, qint64, qint64, qint64> cases[] = {
        {100'000, 0, 5'400'000, 222},      // 22.22…
        {100'000, 0, 4'800'000, 250},      // 25 exactly
        {100'000, 60'000, 5'000'000, 252}, // 25.2
        {4'375, 0, 1'000'000, 53},         // 5.25 rounds up
        {4'370, 0, 1'000'000, 52},         // 5.244
    };
    // Other loans are a yearly sum, so only the instalment is multiplied by 12: 1,200,000 + 60,000
    // over 5,000,000 is 25.2 %, or 252.
    for (const auto& [monthly, other, income, tenths] : cases)
        EXPECT_EQ(BurdenOf(monthly, other, income), tenths) << monthly << " " << income;
}

} // namespace
