// A plan's words: which plan costs least, what refinancing saves, and when
// the costs come back, said as buyers read them.

#include "planschedule.h"
#include "planwords.h"
#include "qstringprinter.h"
#include "testplans.h"
#include "yen.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace {

using namespace Qt::StringLiterals;

TEST(CheapestPlan, NamesTheLeastAndHowMuchLessItIsThanEachOther)
{
    const std::pair<QList<PlanTotal>, QString> cases[] = {
        {{{u"プランA"_s, 47'200'304}, {u"プランB"_s, 50'724'568}, {u"プランC"_s, 47'493'209}},
         u"総支払額がいちばん少ないのはプランAで、プランCより29万2,905円、プランBより352万4,264円少なくなります。"_s},
        {{{u"プランA"_s, 50'000'000}, {u"プランB"_s, 49'999'999}},
         u"総支払額がいちばん少ないのはプランBで、プランAより1円少なくなります。"_s},
        {{{u"プランA"_s, 40'000'000}, {u"プランB"_s, 41'000'000}, {u"プランC"_s, 40'000'000}},
         u"総支払額がいちばん少ないのはプランAとプランC（同額）で、プランBより100万円少なくなります。"_s},
        {{{u"プランA"_s, 40'000'000}, {u"プランB"_s, 40'000'000}}, u"総支払額は、どのプランも同じです。"_s},
        {{{u"プランA"_s, 40'000'000}}, QString()},
        {{}, QString()},
    };
    for (const auto& [plans, sentence] : cases)
        EXPECT_EQ(CheapestPlanSentence(plans), sentence);
}

// Yen read back from the way buyers write them, plainly: 億, 万 and the rest.
qint64 ReadOkuMan(QString text)
{
    text.remove(u',').remove(u'円');
    qint64 yen = 0;
    if (const qsizetype oku = text.indexOf(u'億'); oku >= 0) {
        yen += text.left(oku).toLongLong() * 100'000'000;
        text = text.mid(oku + 1);
    }
    if (const qsizetype man = text.indexOf(u'万'); man >= 0) {
        yen += text.left(man).toLongLong() * 10'000;
        text = text.mid(man + 1);
    }
    return yen + text.toLongLong();
}

// For any totals, the plan named costs least, and each difference said is
// the other plan's total less the least, to the yen.
TEST(CheapestPlan, WhateverTheTotalsTheSentenceHolds)
{
    QRandomGenerator random(20270102);
    const QRegularExpression against(u"(プラン[ABC])より([0-9,億万]+円)"_s);
    for (int round = 0; round < 2000; ++round) {
        QList<PlanTotal> plans;
        const int count = 2 + int(random.bounded(2));
        for (int i = 0; i < count; ++i)
            plans.push_back({u"プラン"_s + QChar(u'A' + i),
                             random.bounded(4) == 0 ? 40'000'000 : qint64(random.bounded(1'000'000'000))});
        const qint64 least = std::min_element(plans.begin(), plans.end(), [](const auto& a, const auto& b) {
                                 return a.allPaid < b.allPaid;
                             })->allPaid;
        const QString sentence = CheapestPlanSentence(plans);
        int said = 0;
        for (const PlanTotal& plan : plans) {
            if (plan.allPaid == least) {
                EXPECT_TRUE(sentence.contains(plan.name + u"で"_s) || sentence.contains(plan.name + u"と"_s)
                            || sentence.contains(plan.name + u"（"_s)
                            || sentence == u"総支払額は、どのプランも同じです。"_s)
                    << sentence.toStdString();
                continue;
            }
            for (const QRegularExpressionMatch& match : against.globalMatch(sentence))
                if (match.captured(1) == plan.name) {
                    EXPECT_EQ(ReadOkuMan(match.captured(2)), plan.allPaid - least) << sentence.toStdString();
                    ++said;
                }
        }
        EXPECT_EQ(said, std::count_if(plans.begin(), plans.end(), [&](const auto& p) { return p.allPaid != least; }))
            << sentence.toStdString();
    }
}

TEST(RefinancingSentence, SaysForEachPlanHowMuchLessOrMoreItCosts)
{
    EXPECT_EQ(RefinancingSentence(12'763'544, {{u"プランB"_s, 11'312'913}, {u"プランC"_s, 12'863'544}}),
              u"プランBに借り換えると、これからの総支払額は145万631円少なくなります。"
              u"プランCに借り換えると、これからの総支払額は10万円多くなります。"_s);
    EXPECT_EQ(RefinancingSentence(100, {{u"プランB"_s, 100}}),
              u"プランBに借り換えても、これからの総支払額は変わりません。"_s);
    EXPECT_EQ(RefinancingSentence(100, {}), QString());
}

} // namespace

// What a screen reader hears of a chart: each plan's balance after every
// fifth year, as the schedule has it, and its largest monthly payment.
TEST(ChartSummary, SaysTheBalanceEveryFiveYearsAndTheLargestPayment)
{
    const Plan plan = Loan(20'000'000, 1500, 12, 4'000'000);
    const PlanOutcome outcome = RunPlan(plan);
    const auto after = [&](int payment) {
        qint64 balance = 0;
        for (const PlanRow& row : outcome.rows)
            if (row.number <= payment)
                balance = row.balance;
        return balance;
    };
    EXPECT_EQ(ChartSummary(u"プランA"_s, outcome),
              u"プランA：5年後の残高 %1、10年後の残高 %2、最大の毎月返済額 %3。"_s.arg(
                  OkuManYen(after(60)), OkuManYen(after(120)), YenText(outcome.largestMonthly)));
}
