#pragma once

// The plan window as its tests open it: remembering into memory, every
// file dialog answered with `answered`; its fields found and typed as a
// user types them; the rows of its figures by name.

#include "plantexts.h"
#include "planwindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace plantest {

using namespace Qt::StringLiterals;

// The rows of the figures, as ResultLabels lists them.
enum Result {
    FirstMonthly,
    FirstBonus,
    Largest,
    LargestFrom,
    Total,
    Interest,
    Costs,
    Switch,
    AllPaid,
    Ends,
    Lump,
    AllPaidAgainstA,
    EndsAgainstA,
    PaidBackMonth,
    Deducted,
    AfterDeduction
};

class Plans : public ::testing::Test {
protected:
    PlanWindow& Open()
    {
        window_.emplace(PlanMemory{[this] { return memory; }, [this](const QByteArray& bytes) { memory = bytes; },
                                   [this] { return recent; }, [this](const QStringList& files) { recent = files; }},
                        PlanWindow::Askers{answer, answer, answer, answer, [this](QWidget*) {
                                               ++askedToKeep;
                                               return keepAnswer;
                                           }});
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&*window_));
        return *window_;
    }
    QLineEdit* Field(int plan, const char* name)
    {
        // Each plan's fields are named for a screen reader by their plan.
        const QString prefix = u"プラン"_s + QChar(u'A' + plan) + u' ';
        for (QLineEdit* field : window_->findChildren<QLineEdit*>(QString::fromLatin1(name)))
            if (field->accessibleName().startsWith(prefix))
                return field;
        ADD_FAILURE() << name;
        return nullptr;
    }
    void Type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        // Keys for ASCII; the rest as an input method commits it.
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii)
            QTest::keyClicks(field, text);
        else
            field->insert(text);
    }
    QString Notice() { return window_->findChild<QLabel*>(u"notice"_s)->text(); }

    QByteArray memory;
    QStringList recent;
    QString answered;
    // What 「変更を保存しますか？」 is answered, and how often it was asked.
    KeepChanges keepAnswer = KeepChanges::Discard;
    int askedToKeep = 0;
    PathAsker answer = [this](QWidget*, const QString&) { return answered; };
    std::optional<PlanWindow> window_;
    QTemporaryDir folder;
};

inline PlanTexts Designed()
{
    PlanTexts a;
    a.loan = u"13700000"_s;
    a.bonusPart = u"200000"_s;
    a.rate = u"1.75"_s;
    a.firstPayment = u"2025/1/27"_s;
    return a;
}

} // namespace plantest
