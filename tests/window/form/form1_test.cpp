#include "controltable.h"
#include "designedtexts.h"
#include "fieldnames.h"
#include "messages.h"
#include "shownform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

namespace {

using namespace Field;
using namespace Qt::StringLiterals;

using Window = ShownForm;

TEST_F(Window, StartsWithTheDesignedLayoutAndTexts)
{
    EXPECT_EQ(form.windowTitle(), u"ヌモリカ"_s);
    EXPECT_EQ(form.size(), QSize(872, 392));
    EXPECT_FALSE(form.windowIcon().isNull());
    // Where the designer put them, in pixels at 96 dots per inch (15 twips a pixel).
    const std::pair<QString, QRect> placed[] = {
        {u"Label1"_s, {40, 72, 49, 17}},      {Text5_0, {88, 72, 81, 18}},        {u"Label3"_s, {184, 24, 65, 17}},
        {Text2, {256, 24, 81, 18}},           {u"Command1"_s, {88, 128, 81, 17}}, {Text9, {88, 168, 49, 18}},
        {u"Command2"_s, {248, 168, 89, 17}},  {hensaihyo, {344, 24, 505, 337}},   {u"Label7"_s, {720, 368, 129, 17}},
        {u"Picture1"_s, {640, 400, 201, 57}}, {u"Label13"_s, {152, 56, 25, 17}},
    };
    for (const auto& [name, rect] : placed)
        EXPECT_EQ(Control(name)->geometry(), rect) << name.toStdString();
    for (const ControlDesign& design : ControlTable())
        EXPECT_TRUE(Control(design.name)) << design.name.toStdString();
    for (const DesignedText& designed : DesignedTexts())
        EXPECT_EQ(form.text(designed.field), designed.text) << designed.field.toStdString();
    EXPECT_EQ(Control<QLabel>(u"Label14"_s)->text(), u"ﾎﾞｰﾅｽ返済額"_s);
    EXPECT_EQ(Control<QPushButton>(u"Command2"_s)->text(), u"返済票表示→"_s);
    EXPECT_EQ(Control<QLineEdit>(Text5_0)->accessibleName(), u"借入金"_s);
    EXPECT_GT(Control(u"Picture1"_s)->y(), form.height()); // seen only in a taller window
}

#ifdef __linux__ // the loaded libraries as Linux lists them
// The icon and the banner are read by Qt's own PNG decoder: no image plugin
// of Qt's (GIF, ICO, JPEG) is loaded to show the window. (GTK, under its
// theme, brings its own image libraries.)
TEST_F(Window, StartsWithoutLoadingAnImagePlugin)
{
    QFile maps(u"/proc/self/maps"_s);
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray loaded = maps.readAll();
    EXPECT_TRUE(loaded.contains("libQt6Gui")); // the list is the real one
    EXPECT_FALSE(loaded.contains("/imageformats/"));
}
#endif

// Under a light and a dark theme alike, the fields to type into look
// editable (their inside apart from the window, their frame apart from their
// inside) and the results read-only, shaded apart from them, as the pixels
// of the shown window give them.
TEST(WindowPalette, InputsLookEditableAndResultsShadedInLightAndDark)
{
    QPalette dark; // as the gtk3 theme gives Adwaita's dark variant
    dark.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::Button, QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(0xee, 0xee, 0xee));
    const std::pair<const char*, QPalette> palettes[] = {{"light", QApplication::style()->standardPalette()},
                                                         {"dark", dark}};
    const QPalette before = QApplication::palette();
    for (const auto& [name, palette] : palettes) {
        SCOPED_TRACE(name);
        QApplication::setPalette(palette);
        QTemporaryDir directory;
        Form1 form(QStringList{directory.path()});
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const auto lightness = [&form](const QString& field, int x) {
            const QImage image = form.findChild<QWidget*>(field)->grab().toImage();
            return image.pixelColor(x, image.height() / 2).lightness();
        };
        const int window = form.grab().toImage().pixelColor(4, 4).lightness();
        for (const QString& input : {Text5_0, Text1_1, Text3, Text12, Text7, Text9, Text10, Text11}) {
            const int inside = lightness(input, 4);
            EXPECT_GE(std::abs(inside - window), 12) << input.toStdString() << " against the window";
            EXPECT_GE(std::abs(lightness(input, 0) - inside), 20) << input.toStdString() << "'s frame";
            for (const QString& result : {Text2, Text4, Text6_1, Text8})
                EXPECT_GE(std::abs(lightness(result, 4) - inside), 12) << result.toStdString();
        }
        for (const QString& result : {Text2, Text4, Text6_1, Text8})
            EXPECT_EQ(form.findChild<QWidget*>(result)->palette().color(QPalette::Base),
                      palette.color(QPalette::Button));
    }
    QApplication::setPalette(before);
}

TEST_F(Window, AlignsResultsRightAndTheDateLeft)
{
    for (const QString& field : {Text5_0, Text1_1, Text3, Text12, Text7, Text2, Text4, Text6_1, Text8})
        EXPECT_TRUE(Control<QLineEdit>(field)->alignment() & Qt::AlignRight) << field.toStdString();
    for (const QString& field : {Text9, Text10, Text11})
        EXPECT_TRUE(Control<QLineEdit>(field)->alignment() & Qt::AlignLeft) << field.toStdString();
}

// The result fields look different from the fields the user types into: the
// colour inside each field, left of its right-aligned text.
TEST_F(Window, ResultFieldsAreShadedUnlikeInputFields)
{
    const auto inside = [this](const QString& field) {
        const QImage image = Control(field)->grab().toImage();
        return image.pixelColor(4, image.height() / 2);
    };
    const QColor typed = inside(Text5_0);
    for (const QString& field : {Text1_1, Text3, Text12, Text7})
        EXPECT_EQ(inside(field), typed) << field.toStdString();
    for (const QString& field : {Text2, Text4, Text6_1, Text8})
        EXPECT_NE(inside(field), typed) << field.toStdString();
}

// An input method that honours hints types half-width digits into the
// fields that take numbers.
TEST_F(Window, NumberFieldsAskTheInputMethodForNumbers)
{
    const std::pair<QString, Qt::InputMethodHints> cases[] = {
        {Text5_0, Qt::ImhFormattedNumbersOnly},
        {Text1_1, Qt::ImhFormattedNumbersOnly},
        {Text3, Qt::ImhFormattedNumbersOnly},
        {Text12, Qt::ImhFormattedNumbersOnly},
        {Text7, Qt::ImhFormattedNumbersOnly},
        {Text9, Qt::ImhFormattedNumbersOnly},
        {Text10, Qt::ImhFormattedNumbersOnly},
        {Text11, Qt::ImhFormattedNumbersOnly},
        {Text2, Qt::ImhNone},
        {Text4, Qt::ImhNone},
        {Text6_1, Qt::ImhNone},
        {Text8, Qt::ImhNone},
    };
    for (const auto& [field, hints] : cases) {
        Control(field)->setFocus();
        QInputMethodQueryEvent query(Qt::ImHints); // what the input method asks
        QApplication::sendEvent(Control(field), &query);
        EXPECT_EQ(Qt::InputMethodHints(query.value(Qt::ImHints).toInt()), hints) << field.toStdString();
    }
}

TEST_F(Window, TabWalksTheFocusableControlsInOrder)
{
    EXPECT_EQ(FocusName(), Text5_0);
    const QStringList expected = {Text1_1, Text3,  Text2,  Text4,         Text7,     Text6_1, Text8,  u"Command1"_s,
                                  Text9,   Text10, Text11, u"Command2"_s, hensaihyo, Text12,  Text5_0};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(FocusName());
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(Window, ResultFieldsRefuseTyping)
{
    Type(Text2, u"99"_s);
    EXPECT_EQ(form.text(Text2), u"0"_s);
    Type(Text3, u"20"_s);
    EXPECT_EQ(form.text(Text3), u"20"_s);
}

TEST_F(Window, CalculateButtonFillsTheResults)
{
    Type(Text1_1, u"12"_s);
    Type(Text3, u"1"_s);
    Type(Text5_0, u"240"_s);
    Type(Text7, u"60"_s);
    Click(u"Command1"_s);
    EXPECT_EQ(form.text(Text2), u"15"_s);
    EXPECT_EQ(form.text(Text4), u"32"_s);
    EXPECT_EQ(form.text(Text6_1), u"244"_s);
    EXPECT_EQ(form.text(Text8), u"244"_s);
    EXPECT_EQ(form.text(hensaihyo), Message::ScheduleTitle);
}

TEST_F(Window, ScheduleButtonShowsAndSavesTheSchedule)
{
    Click(u"Command2"_s);
    const QString view = form.text(hensaihyo);
    EXPECT_TRUE(view.startsWith(u"返済年月日\t返済金額\t"_s));
    EXPECT_EQ(view.count(u"\r\n"_s), 2 + 421);
    EXPECT_EQ(Control<QPlainTextEdit>(hensaihyo)->document()->blockCount(), 2 + 421 + 1);
    EXPECT_TRUE(QFile::exists(directory.filePath(u"hensai.csv"_s)));
    EXPECT_EQ(form.text(Text2), u"43007"_s);

    const QImage shot = form.grab().toImage();
    EXPECT_TRUE(shot.save(QStringLiteral(ARTIFACT_DIR "/form1-schedule.png")));
}

// The schedule reaches the screen before the disk: by the view's first paint
// of it, hensai.csv is not yet written; once the click is over, it is. The
// view's text is set once for the click, not for each message on the way.
TEST_F(Window, TheScheduleIsDrawnBeforeItIsSaved)
{
    struct PaintWatch : QObject {
        QString file;
        QPlainTextEdit* view = nullptr;
        bool drawnBeforeSaved = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && view->document()->firstBlock().text().startsWith(u"返済年月日"_s))
                drawnBeforeSaved = drawnBeforeSaved || !QFile::exists(file);
            return false;
        }
    } watch;
    watch.file = directory.filePath(u"hensai.csv"_s);
    watch.view = Control<QPlainTextEdit>(hensaihyo);
    watch.view->viewport()->installEventFilter(&watch);
    int textsSet = 0;
    QObject::connect(watch.view, &QPlainTextEdit::textChanged, [&textsSet] { ++textsSet; });

    Click(u"Command2"_s);
    EXPECT_TRUE(watch.drawnBeforeSaved);
    EXPECT_TRUE(QFile::exists(watch.file));
    EXPECT_TRUE(form.text(hensaihyo).startsWith(u"返済年月日"_s));
    EXPECT_EQ(textsSet, 1);
}

TEST_F(Window, ScheduleCanBeSelectedAndCopiedButNotEdited)
{
    Click(u"Command2"_s);
    auto* view = Control<QPlainTextEdit>(hensaihyo);
    view->setFocus();
    QTest::keyClicks(view, u"x"_s);
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(u"返済年月日\t返済金額"_s));
    EXPECT_TRUE(copied.contains(u"2007/01/28\t43007\t\t"_s));
    EXPECT_FALSE(form.text(hensaihyo).contains(u'x'));
}

TEST_F(Window, ViewGivesBackExactlyTheTextSet)
{
    const QString text = Message::BonusLimit + u"\r\n\tend"_s;
    form.setText(hensaihyo, text);
    EXPECT_EQ(form.text(hensaihyo), text);
}

} // namespace
