// Every caption and initial text is drawn whole, whatever interface font the
// desktop gives: the ink a control draws is compared, pixel by pixel, with
// the ink of the same text drawn with room to spare.
#include "fonts.h"
#include "form1.h"
#include "qstringprinter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using namespace Qt::StringLiterals;

// How many pixels the text changes in the control's picture.
template <typename Control>
int InkPixels(Control& control)
{
    const QString text = control.text();
    const QImage with = control.grab().toImage();
    control.setText(QString());
    const QImage without = control.grab().toImage();
    control.setText(text);
    int changed = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x)
            changed += with.pixel(x, y) != without.pixel(x, y);
    }
    return changed;
}

// The same kind of control, text, font and look, with 100 pixels to spare on
// each side and 20 above and below, so that the text moves by whole pixels.
template <typename Control>
std::unique_ptr<Control> Roomy(const Control& control)
{
    auto copy = std::make_unique<Control>(control.text());
    copy->setFont(control.font());
    copy->setPalette(control.palette());
    copy->resize(control.size() + QSize(200, 40));
    if constexpr (std::is_same_v<Control, QLineEdit>) {
        copy->setAlignment(control.alignment());
        copy->setReadOnly(control.isReadOnly());
    } else if constexpr (std::is_same_v<Control, QLabel>) {
        copy->setAlignment(control.alignment());
    }
    return copy;
}

// The controls of one kind whose text is drawn short, with what they draw
// and what the text needs.
template <typename Control>
QStringList Clipped(const QWidget& window)
{
    QStringList clipped;
    for (Control* control : window.findChildren<Control*>()) {
        if (control->text().isEmpty())
            continue;
        const int drawn = InkPixels(*control);
        const int needed = InkPixels(*Roomy(*control));
        if (drawn < needed)
            clipped.append(control->objectName() + u" \""_s + control->text() + u"\" "_s + QString::number(drawn)
                           + u" of "_s + QString::number(needed) + u" pixels"_s);
    }
    return clipped;
}

struct FontCase {
    const char* name;
    QFont font;
};

QFont Sized(int points)
{
    QFont font = QApplication::font();
    font.setPointSize(points);
    return font;
}

QFont LatinOnly()
{
#ifdef Q_OS_WIN
    QFont font(u"Tahoma"_s);
#else
    QFont font(u"DejaVu Sans"_s);
#endif
    font.setPointSize(QApplication::font().pointSize());
    return font;
}

// A window made while the application has the case's interface font.
class FontFit : public ::testing::Test {
protected:
    void TearDown() override { QApplication::setFont(desktopFont); }

    std::unique_ptr<Form1> ShownWith(const QFont& font)
    {
        QApplication::setFont(font);
        auto form = std::make_unique<Form1>(QStringList{directory.path()});
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus(); // no blinking cursor in the pictures
        return form;
    }

    const QFont desktopFont = QApplication::font();
    QTemporaryDir directory;
};

TEST_F(FontFit, NoCaptionOrInitialTextIsClipped)
{
    const FontCase cases[] = {
        {"the desktop's font", QApplication::font()},
        {"11 points, as GNOME gives", Sized(11)},
        {"14 points", Sized(14)},
        {"a Latin-only family", LatinOnly()},
    };
    for (const FontCase& fontCase : cases) {
        SCOPED_TRACE(fontCase.name);
        const std::unique_ptr<Form1> form = ShownWith(fontCase.font);
        EXPECT_EQ(Clipped<QLabel>(*form), QStringList());
        EXPECT_EQ(Clipped<QPushButton>(*form), QStringList());
        EXPECT_EQ(Clipped<QLineEdit>(*form), QStringList());
    }
}

// The desktop's font stays where the boxes hold it; the designed 9-point
// gothic takes over only where they do not.
TEST_F(FontFit, TheDesignedFontTakesOverOnlyWhereTheDesktopsDoesNotFit)
{
    QFont small = DesignedInterfaceFont(); // at 8 points it fits on every system
    small.setPointSize(8);
    const std::unique_ptr<Form1> fitting = ShownWith(small);
    EXPECT_EQ(fitting->font().toString().toStdString(), small.toString().toStdString());
    EXPECT_EQ(fitting->findChild<QWidget*>(u"Command1"_s)->font().pointSize(), 8);

    const std::unique_ptr<Form1> large = ShownWith(Sized(14));
    EXPECT_EQ(large->font().toString().toStdString(), DesignedInterfaceFont().toString().toStdString());
    for (const QString& control : {u"Label3"_s, u"Command2"_s, u"Text5(0)"_s})
        EXPECT_EQ(large->findChild<QWidget*>(control)->font().pointSize(), 9) << control.toStdString();
    EXPECT_EQ(large->findChild<QWidget*>(u"hensaihyo"_s)->font().toString().toStdString(),
              ScheduleFont().toString().toStdString()); // its own
}

#ifndef Q_OS_WIN // 39 windows: over a minute under Wine, where the cases above try the same rule
// Across desktop font sizes from roomy to too large: the window keeps the
// desktop's font exactly when every text is drawn whole in it, and takes the
// designed font otherwise. What is drawn whole is judged by the pixels of
// the shown window, given the desktop's font back where it took the
// designed one.
TEST_F(FontFit, TheDesignedFontTakesOverExactlyWhereTheDesktopsWouldClip)
{
    QList<QFont> desktops;
    for (const QFont& family : {QApplication::font(), DesignedInterfaceFont(), LatinOnly()}) {
        for (int pixels = 8; pixels <= 20; ++pixels) {
            desktops.append(family);
            desktops.last().setPixelSize(pixels);
        }
    }
    for (const QFont& desktop : desktops) {
        SCOPED_TRACE(desktop.toString().toStdString());
        const std::unique_ptr<Form1> form = ShownWith(desktop);
        const bool kept = form->font() == desktop;
        for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->objectName() != u"hensaihyo"_s)
                control->setFont(desktop);
        }
        QApplication::processEvents();
        const bool clipped = !Clipped<QLabel>(*form).isEmpty() || !Clipped<QPushButton>(*form).isEmpty()
            || !Clipped<QLineEdit>(*form).isEmpty();
        EXPECT_EQ(kept, !clipped);
    }
}
#endif

// Run under a desktop theme, the suite is told the size of the font that
// the theme's settings name: a theme that did not load gives Qt's own 9
// points instead, and the cases would not try the desktop at all.
#ifndef Q_OS_WIN
TEST(DesktopTheme, GivesTheFontItsSettingsName)
{
    const int expected = qEnvironmentVariableIntValue("NUMORIKA_DESKTOP_FONT_SIZE");
    if (expected == 0)
        GTEST_SKIP() << "run without a desktop theme";
    EXPECT_EQ(QApplication::font().pointSize(), expected) << QApplication::font().toString().toStdString();
}
#endif

} // namespace
