// What the application is told before its window: Qt's own texts are
// Japanese, as the rest of the interface, and the desktop knows its entry.
#include "fieldnames.h"
#include "qstringprinter.h"
#include "shownform.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <memory>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

// A menu's entries as the user reads them: no access key, no shortcut.
QStringList Entries(const QMenu& menu)
{
    static const QRegularExpression accessKey(u"\\(&.\\)"_s);
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator())
            entries.append(action->text().section(u'\t', 0, 0).remove(accessKey).remove(u'&'));
    }
    return entries;
}

using QtTexts = ShownForm;

TEST_F(QtTexts, TheStandardEditMenusAreJapanese)
{
    const QStringList inputMenu = {u"元に戻す"_s, u"やり直す"_s, u"切り取り"_s,    u"コピー"_s,
                                   u"貼り付け"_s, u"削除"_s,     u"すべてを選択"_s};
    const QStringList readOnlyMenu = {u"コピー"_s, u"すべてを選択"_s};
    const std::pair<QString, QStringList> cases[] = {
        {Text5_0, inputMenu},
        {Text2, readOnlyMenu},
    };
    for (const auto& [field, expected] : cases) {
        const std::unique_ptr<QMenu> menu(Control<QLineEdit>(field)->createStandardContextMenu());
        EXPECT_EQ(Entries(*menu), expected) << field.toStdString();
    }
    const std::unique_ptr<QMenu> viewMenu(Control<QPlainTextEdit>(hensaihyo)->createStandardContextMenu());
    EXPECT_EQ(Entries(*viewMenu), readOnlyMenu);
}

// The scroll bars build their menu as it opens; its texts come from the
// same translation.
TEST(QtTranslation, CoversTheScrollBarsMenu)
{
    const std::pair<const char*, QString> cases[] = {
        {"Scroll here", u"ここにスクロール"_s},
        {"Top", u"上端にスクロール"_s},
        {"Bottom", u"下端にスクロール"_s},
        {"Scroll up", u"上へスクロール"_s},
    };
    for (const auto& [english, japanese] : cases)
        EXPECT_EQ(QCoreApplication::translate("QScrollBar", english), japanese) << english;
}

TEST(DesktopEntry, IsNamedWhateverTheBinaryIsCalled)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), u"numorika"_s);
}

} // namespace
