// Typing as a Japanese user types, on Linux and on Windows: numbers from an
// input method that types full-width, and Enter on a focused button.
#include "fieldnames.h"
#include "shownform.h"
#include "textfit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <tuple>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

using Typing = ShownForm;

// Where the input method types full-width anyway (Mozc in hiragana mode, as
// most users leave it), or a paste brings full-width or grouped numbers, the
// field shows the number half-width and whole, the caret at its end; and it
// calculates as before.
TEST_F(Typing, FullWidthNumbersTypedOrPastedShowHalfWidthAndWhole)
{
    enum class Way { Commit, PreeditThenCommit, Paste };
    const std::tuple<QString, QString, QString> cases[] = {
        {Text5_0, u"３００００００"_s, u"3000000"_s},
        {Text5_0, u"２０，０００，０００"_s, u"20,000,000"_s},
        {Text1_1, u"１．７５"_s, u"1.75"_s},
        {Text3, u"３５"_s, u"35"_s},
        {Text12, u"６"_s, u"6"_s},
        {Text7, u"２００，０００"_s, u"200,000"_s},
        {Text9, u"２００７"_s, u"2007"_s},
        {Text10, u"１２"_s, u"12"_s},
        {Text11, u"２８"_s, u"28"_s},
        {Text5_0, u"　１３７０００００　"_s, u" 13700000 "_s},
    };
    for (const Way way : {Way::Commit, Way::PreeditThenCommit, Way::Paste}) {
        for (const auto& [field, typed, shown] : cases) {
            SCOPED_TRACE(field.toStdString() + " " + typed.toStdString() + " way " + std::to_string(int(way)));
            auto* edit = Control<QLineEdit>(field);
            edit->setFocus();
            edit->selectAll();
            if (way == Way::Paste) {
                QApplication::clipboard()->setText(typed);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            } else {
                if (way == Way::PreeditThenCommit) {
                    QInputMethodEvent preedit(typed.left(1), {});
                    QApplication::sendEvent(edit, &preedit);
                }
                QInputMethodEvent commit; // as an input method hands over what was typed
                commit.setCommitString(typed);
                QApplication::sendEvent(edit, &commit);
            }
            EXPECT_EQ(edit->text(), shown);
            EXPECT_EQ(edit->cursorPosition(), shown.size());
            if (!shown.startsWith(u' ')) {
                EXPECT_TRUE(TextFits(*edit));
            }
        }
    }
    Type(Text1_1, u"1.75"_s); // the designed loan, typed full-width, calculates as typed half-width
    Control<QLineEdit>(Text5_0)->selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(u"１３，７００，０００"_s);
    QApplication::sendEvent(Control(Text5_0), &commit);
    Type(Text3, u"35"_s);
    Type(Text12, u"0"_s);
    Type(Text7, u"200000"_s);
    Click(u"Command1"_s);
    EXPECT_EQ(form.text(Text2), u"43007"_s);
}

// Enter and the keypad's Enter press a focused button, as Space does; Escape
// does not, and no key in a field runs a command.
TEST_F(Typing, EnterOrSpacePressesAFocusedButtonAndNothingElse)
{
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Space, Qt::NoModifier},
                                                              {Qt::Key_Return, Qt::NoModifier},
                                                              {Qt::Key_Enter, Qt::KeypadModifier},
                                                              {Qt::Key_Escape, Qt::NoModifier}};
    for (const auto& [key, modifiers] : keys) {
        for (const QString& control : {u"Command1"_s, u"Command2"_s, Text5_0, Text11}) {
            SCOPED_TRACE(control.toStdString() + " key " + std::to_string(key));
            form.setText(Text2, u"0"_s);
            form.setText(hensaihyo, u"返済票"_s);
            Control(control)->setFocus();
            QTest::keyClick(Control(control), key, modifiers);
            const bool pressed = control.startsWith(u"Command"_s) && key != Qt::Key_Escape;
            EXPECT_EQ(form.text(Text2) != u"0"_s, pressed);
            EXPECT_EQ(form.text(hensaihyo).startsWith(u"返済年月日"_s), pressed && control == u"Command2"_s);
        }
    }
}

} // namespace
