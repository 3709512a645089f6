#pragma once

#include "form1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// A Form1 shown and active on the test's X server, saving into a folder of
// its own, with the steps a user takes.
class ShownForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(directory.isValid());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.activateWindow(); // Xvfb has no window manager to do it
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    template <typename T = QWidget>
    T* Control(const QString& name)
    {
        T* control = form.findChild<T*>(name);
        EXPECT_TRUE(control) << name.toStdString();
        return control;
    }
    void Click(const QString& button) { QTest::mouseClick(Control(button), Qt::LeftButton); }
    void Type(const QString& field, const QString& text)
    {
        auto* edit = Control<QLineEdit>(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    QString FocusName() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    QTemporaryDir directory;
    Form1 form{QStringList{directory.path()}};
};
