// What a screen reader is told about the window, through Qt's accessibility
// interfaces: names, captions, read-only fields, and buttons it can press.
#include "fieldnames.h"
#include "shownform.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

class Accessible : public ShownForm {
protected:
    QAccessibleInterface* Of(const QString& name) { return QAccessible::queryAccessibleInterface(Control(name)); }
};

TEST_F(Accessible, TheWindowIsAWindowNamedAfterTheProgram)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), u"ヌモリカ"_s);
}

TEST_F(Accessible, EachFieldIsLabelledByItsCaption)
{
    const std::pair<QString, QString> cases[] = {
        {Text5_0, u"借入金"_s},    {Text1_1, u"年利（％）"_s}, {Text3, u"返済期間"_s},     {Text2, u"返済額（月）"_s},
        {Text4, u"ﾎﾞｰﾅｽ返済額"_s}, {Text7, u"うちﾎﾞｰﾅｽ時"_s},  {Text6_1, u"年間返済額"_s}, {Text8, u"累積返済額"_s},
        {Text9, u"初回返済日"_s},  {Text12, u"ヶ月"_s},
    };
    for (const auto& [field, caption] : cases) {
        const auto labels = Of(field)->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << field.toStdString();
        EXPECT_EQ(labels.first().first->text(QAccessible::Name), caption) << field.toStdString();
    }
    EXPECT_EQ(Of(Text5_0)->text(QAccessible::Name), u"借入金"_s);
}

TEST_F(Accessible, ResultsAndTheScheduleAreReadOnly)
{
    for (const QString& field : {Text2, Text4, Text6_1, Text8, hensaihyo})
        EXPECT_TRUE(Of(field)->state().readOnly) << field.toStdString();
    for (const QString& field : {Text5_0, Text1_1, Text3, Text12, Text7, Text9, Text10, Text11})
        EXPECT_FALSE(Of(field)->state().readOnly) << field.toStdString();
    EXPECT_EQ(Of(hensaihyo)->text(QAccessible::Name), u"返済票"_s);
}

// The publisher's name and its banner, both links to the same page, are
// announced by that name; the banner has no text of its own to read.
TEST_F(Accessible, TheNameAndTheBannerAreNamedForThePublisher)
{
    for (const QString& control : {u"Label7"_s, u"Picture1"_s})
        EXPECT_EQ(Of(control)->text(QAccessible::Name), u"ズイレム"_s) << control.toStdString();
}

// A screen reader's user sets the loan, presses 計算 and hears the instalment.
TEST_F(Accessible, TheLoanCanBeSetAndTheButtonsPressed)
{
    QAccessibleEditableTextInterface* loan = Of(Text5_0)->editableTextInterface();
    ASSERT_TRUE(loan);
    loan->replaceText(0, int(form.text(Text5_0).size()), u"240"_s);
    Type(Text1_1, u"12"_s);
    Type(Text3, u"1"_s);
    Type(Text7, u"60"_s);
    QAccessibleActionInterface* calculate = Of(u"Command1"_s)->actionInterface();
    ASSERT_TRUE(calculate);
    calculate->doAction(QAccessibleActionInterface::pressAction()); // clicks, as a press shows, a moment later
    QAccessibleTextInterface* monthly = Of(Text2)->textInterface();
    ASSERT_TRUE(monthly);
    const auto heard = [monthly] { return monthly->text(0, monthly->characterCount()); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard() == u"15"_s; }, 5000)) << heard().toStdString();

    Of(u"Command2"_s)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([this] { return form.text(hensaihyo).startsWith(u"返済年月日"_s); }, 5000));
}

} // namespace
