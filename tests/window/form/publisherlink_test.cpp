#include "form1.h"
#include "pngimage.h"
#include "publisherurl.h"
#include "urlrecorder.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

using namespace Qt::StringLiterals;

class PublisherLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void Click(const QString& name) { QTest::mouseClick(form.findChild<QWidget*>(name), Qt::LeftButton); }
    // The banner shows only in a taller window; the X server makes it so
    // when it answers, which a loaded machine may delay.
    void MakeTaller()
    {
        form.resize(form.width(), 470);
        ASSERT_TRUE(QTest::qWaitFor([this] { return form.windowHandle()->height() == 470; }));
    }

    UrlRecorder recorder{{u"http"_s, u"https"_s}}; // stands in for the browser
    QTemporaryDir directory;
    Form1 form{QStringList{directory.path()}};
};

TEST_F(PublisherLink, NameAndBannerEachOpenThePublishersPage)
{
    Click(u"Label7"_s);
    MakeTaller();
    Click(u"Picture1"_s);
    Click(u"Label7"_s);
    EXPECT_EQ(recorder.opened, (QList<QUrl>{QUrl(PublisherUrl), QUrl(PublisherUrl), QUrl(PublisherUrl)}));
}

TEST_F(PublisherLink, NameShowsTheSizeAllPointerInWindowTextOverTheWindow)
{
    auto* label = form.findChild<QLabel*>(u"Label7"_s);
    EXPECT_EQ(label->text(), u"ズイレム"_s);
    EXPECT_EQ(label->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_FALSE(label->autoFillBackground());
    EXPECT_EQ(label->foregroundRole(), QPalette::WindowText);
    auto* banner = form.findChild<QLabel*>(u"Picture1"_s);
    EXPECT_EQ(banner->pixmap().size(), QSize(200, 52));
}

// The banner is drawn at 1x on ordinary screens and from its @2x file,
// twice as dense, on any denser one.
TEST(Banner, IsDrawnForTheScreensRatio)
{
    const std::tuple<qreal, QSize, qreal> cases[] = {
        {1.0, {200, 52}, 1.0}, {1.25, {400, 104}, 2.0}, {2.0, {400, 104}, 2.0}, {3.0, {400, 104}, 2.0}};
    for (const auto& [screenRatio, pixels, pixmapRatio] : cases) {
        const QPixmap banner = ReadPngForRatio(u":/banner.png"_s, screenRatio);
        EXPECT_EQ(banner.size(), pixels) << screenRatio;
        EXPECT_EQ(banner.devicePixelRatio(), pixmapRatio) << screenRatio;
        EXPECT_EQ(banner.deviceIndependentSize().toSize(), QSize(200, 52)) << screenRatio;
    }
}

// Only a left press released inside the name or the banner is a click.
TEST_F(PublisherLink, OnlyALeftClickInsideOpensThePage)
{
    MakeTaller();
    struct Case {
        const char* name;
        Qt::MouseButton button;
        QPoint release;
        bool opens;
    };
    const Case cases[] = {
        {"left", Qt::LeftButton, {5, 5}, true},
        {"right", Qt::RightButton, {5, 5}, false},
        {"middle", Qt::MiddleButton, {5, 5}, false},
        {"left, released above", Qt::LeftButton, {5, -3}, false},
        {"left, released to the right", Qt::LeftButton, {400, 5}, false},
    };
    for (const QString& control : {u"Label7"_s, u"Picture1"_s}) {
        QWidget* widget = form.findChild<QWidget*>(control);
        for (const Case& c : cases) {
            recorder.opened.clear();
            QTest::mousePress(widget, c.button, {}, QPoint(5, 5));
            QTest::mouseRelease(widget, c.button, {}, c.release);
            EXPECT_EQ(recorder.opened.size(), c.opens ? 1 : 0) << control.toStdString() << ": " << c.name;
        }
        // A button pressed elsewhere and released here, after a click, is no second click.
        recorder.opened.clear();
        QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(recorder.opened.isEmpty()) << control.toStdString() << ": a release alone";
    }
}

TEST_F(PublisherLink, APressThatLeavesTheLabelIsNoClick)
{
    QWidget* label = form.findChild<QWidget*>(u"Label7"_s);
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-40, -40));
    EXPECT_TRUE(recorder.opened.isEmpty());
}

} // namespace
