// 借り換え as a holder drives it: A typed from its paper, 「A を借り換える」
// on B, A corrected afterwards and B typed afterwards; the switch's
// difference on screen, under B's 借入額, on paper and in B's CSV.
#include "cp932.h"
#include "pdftext.h"
#include "plancsv.h"
#include "planschedule.h"
#include "plansfixture.h"
#include "planstart.h"
#include "planwords.h"
#include "readfile.h"
#include "yen.h"

#include <QComboBox>
#include <QPushButton>

namespace {

using namespace plantest;

class HolderRefinancing : public Plans {
protected:
    // A holder's loan: 全期間固定 1.5 %, 300 payments left from 2027/2/27.
    PlanWindow& OpenWithLoanUnderWay(const QString& balance)
    {
        PlanWindow& window = Open();
        PlanTexts a;
        a.status = u"underway"_s;
        a.underWay.monthlyBalance = balance;
        a.firstPayment = u"2027/2/27"_s;
        a.underWay.paymentsLeft = u"300"_s;
        a.underWay.monthlyInstalment = u"99,987"_s;
        a.rate = u"1.5"_s;
        window.SetPlans({a, std::nullopt, std::nullopt});
        EXPECT_TRUE(window.outcome(0)) << window.ErrorText(0).toStdString();
        return window;
    }
    QLabel* SwitchNote(PlanWindow& window, int plan)
    {
        for (QLabel* note : window.findChildren<QLabel*>(u"switchNote"_s))
            if (Field(plan, "loan")->parentWidget()->parentWidget()->isAncestorOf(note))
                return note;
        ADD_FAILURE() << "no note under plan " << plan << "'s 借入額";
        return nullptr;
    }
};

TEST_F(HolderRefinancing, APlanMadeByTheButtonFollowsAUntilItsLoanIsTypedAndTheDifferenceIsCounted)
{
    PlanWindow& window = OpenWithLoanUnderWay(u"24,800,000"_s);
    window.RefinanceA(1);
    Type(Field(1, "rate"), u"1.2"_s);
    Type(Field(1, "registration"), u"150000"_s);
    ASSERT_TRUE(window.outcome(1)) << window.ErrorText(1).toStdString();

    // A corrected after the press: B lends the corrected balance.
    Type(Field(0, "monthlyBalance"), u"25,000,000"_s);
    EXPECT_EQ(Field(1, "loan")->text(), u"25,000,000"_s);
    EXPECT_EQ(Field(1, "rate")->text(), u"1.2"_s) << "what the user typed in B stays";
    EXPECT_EQ(window.ResultText(1, Switch), u"なし"_s);
    EXPECT_FALSE(SwitchNote(window, 1)->isVisibleTo(&window));
    Type(Field(0, "paymentsLeft"), u"288"_s);
    EXPECT_EQ(Field(1, "years")->text(), u"24"_s);

    // B typed after the press keeps what was typed, says how far it is
    // from A's balance, and counts the cash paid in.
    Type(Field(1, "loan"), u"24,800,000"_s);
    Type(Field(0, "monthlyBalance"), u"25,000,001"_s);
    Type(Field(0, "monthlyBalance"), u"25,000,000"_s);
    EXPECT_EQ(Field(1, "loan")->text(), u"24,800,000"_s);
    ASSERT_TRUE(window.outcome(1)) << window.ErrorText(1).toStdString();
    const PlanOutcome& b = *window.outcome(1);
    EXPECT_EQ(SwitchNote(window, 1)->text(), u"プランAの残高より200,000円少ない借入です。差額は手元から払います。"_s);
    EXPECT_TRUE(SwitchNote(window, 1)->isVisibleTo(&window));
    EXPECT_EQ(window.ResultText(1, Switch), u"＋200,000円（手元から払う）"_s);
    // The figures add up as written: 総返済額 + 諸費用 + 借り換え時の差額.
    qint64 total = 0;
    for (const PlanRow& row : b.rows)
        total += row.payment;
    EXPECT_EQ(window.ResultText(1, AllPaid), YenText(total + 150'000 + 200'000));
    qint64 aTotal = 0;
    for (const PlanRow& row : window.outcome(0)->rows)
        aTotal += row.payment;
    EXPECT_EQ(window.ResultText(0, AllPaid), YenText(aTotal));
    EXPECT_EQ(window.ResultText(0, Switch), u"―"_s);
    EXPECT_TRUE(window.comparison().headline.contains(OkuManYen(std::llabs(total + 350'000 - aTotal))))
        << window.comparison().headline.toStdString();

    // What decides it beside the figures: A's instalment, typed for 300
    // payments, is far off the rules for the 288 now left; B's next payment
    // and the rate up to which it is cheaper.
    const QStringList& reasons = window.comparison().reasons;
    ASSERT_EQ(reasons.size(), 2);
    EXPECT_TRUE(reasons[0].startsWith(u"プランAの今の返済額は、計算（毎月"_s)) << reasons[0].toStdString();
    EXPECT_TRUE(reasons[1].startsWith(u"次回の毎月返済額は99,987円から%1になります。"_s.arg(YenText(b.firstMonthly))));
    const auto* shown = window.findChild<QLabel*>(u"reasons"_s);
    EXPECT_EQ(shown->text(), reasons.join(u'\n'));
    EXPECT_TRUE(shown->isVisibleTo(&window));

    // The same on paper, the verdict and what decides it above the figures,
    // and in B's CSV; with C too, so that the columns are narrow.
    window.RefinanceA(2);
    Type(Field(2, "rate"), u"1.3"_s);
    ASSERT_TRUE(window.outcome(2));
    answered = folder.filePath(u"refinance.pdf"_s);
    window.SavePdf();
    const QList<QList<QStringList>> pages = ReadPages(answered);
    ASSERT_FALSE(pages.isEmpty());
    // A figure too wide for its column stands on two lines, what is in
    // brackets under it, clear of its neighbours'.
    EXPECT_TRUE(pages[0].contains(
        QStringList{u"借り換え時の差額"_s, u"—"_s, u"＋200,000円（手元から払う）"_s, window.ResultText(2, Switch)}));
    QStringList first{window.ResultLabel(PaidBackMonth), u"—"_s}, second;
    for (int plan = 1; plan < 3; ++plan) {
        const QStringList parts = window.ResultText(plan, PaidBackMonth).split(u'（');
        first << parts[0];
        if (parts.size() > 1)
            second << u"（"_s + parts[1];
    }
    const qsizetype at = pages[0].indexOf(first);
    ASSERT_GE(at, 0) << first.join(u' ').toStdString();
    EXPECT_EQ(pages[0].value(at + 1), second);
    QString page1;
    for (const QStringList& line : pages[0])
        page1 += line.join(QString());
    for (const QString& sentence : QStringList{window.comparison().headline} + reasons)
        EXPECT_TRUE(page1.contains(QString(sentence).remove(u' '))) << sentence.toStdString();
    // A's paper as the screen checks it, beside its terms.
    const QString paper = window.comparison().plans[0].paperMonthly;
    ASSERT_FALSE(paper.isEmpty());
    EXPECT_TRUE(page1.contains(u"毎月の返済額："_s + paper)) << paper.toStdString();
    answered = folder.filePath(u"b.csv"_s);
    window.SaveCsv(1);
    const QByteArray csv = ReadFile(answered);
    EXPECT_TRUE(csv.startsWith(*ToCp932(u"借り換え時の差額,200000,手元から払う\r\n"_s)));
    EXPECT_EQ(csv, *PlanCsvBytes(window.comparison().plans[1].plan.value(), b, true));
}

// A plan typed as new and turned into a loan under way pays next from
// today on, not on the first payment of the form's loan.
TEST_F(HolderRefinancing, ALoanTurnedUnderWayPaysNextFromToday)
{
    PlanWindow& window = Open();
    window.StartFrom(Designed());
    for (QComboBox* choice : window.findChildren<QComboBox*>(u"status"_s))
        if (choice->accessibleName().startsWith(u"プランA"_s))
            choice->setCurrentIndex(choice->findData(u"underway"_s));
    const QString next = Field(0, "nextPayment")->text();
    EXPECT_EQ(next, NextPaymentOnOrAfter(Designed().firstPayment, QDate::currentDate()));
    EXPECT_GE(QDate::fromString(next, u"yyyy/M/d"_s), QDate::currentDate());
}

} // namespace
