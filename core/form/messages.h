#pragma once

#include <QString>

// The fixed texts through which the commands speak to the user.
namespace Message {
inline const QString CrLf = QStringLiteral("\r\n");

// Shown in the four result fields after a failed calculation.
inline const QString Error = QStringLiteral("エラー");

// The schedule view's text while there is nothing to complain about.
inline const QString ScheduleTitle = QStringLiteral("返済票");

// Opens every complaint in the schedule view.
inline const QString ErrorMark = QStringLiteral("('Д`)エラー");

inline const QString ErrorLine = ErrorMark + CrLf;

inline const QString BonusLimit = ErrorMark + CrLf + QStringLiteral("ボーナス払いは借入額の５０％以内です。");

// Put before the schedule when hensai.csv was saved elsewhere than beside
// the program, naming the folder as the user knows it.
inline QString SavedIn(const QString& folder)
{
    return QStringLiteral("hensai.csv を ") + folder + QStringLiteral(" に保存しました。") + CrLf;
}

// Put before the schedule when hensai.csv could not be saved.
inline const QString SaveFailed = ErrorMark + CrLf + QStringLiteral("hensai.csv に保存できませんでした。") + CrLf;
} // namespace Message
