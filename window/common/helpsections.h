#pragma once

#include <QString>

// The headings of 使い方 that F1 opens it at, each window at its own.
namespace HelpSection {
inline const QString Form = QStringLiteral("メインウィンドウ");
inline const QString Chart = QStringLiteral("グラフ");
inline const QString Prepayment = QStringLiteral("繰上返済");
inline const QString Plans = QStringLiteral("返済プラン比較");
inline const QString PlanMethod = QStringLiteral("返済プラン比較の計算方法");
inline const QString BudgetWay = QStringLiteral("毎月の返済額から");
inline const QString IncomeWay = QStringLiteral("年収から");
inline const QString HomeWay = QStringLiteral("物件価格から");
} // namespace HelpSection
