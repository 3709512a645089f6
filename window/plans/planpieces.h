#pragma once

#include <QString>

class QLabel;
class QPushButton;

// The pieces the plan window's columns share: a plan's name in its colour,
// a heading, a button of one plan.

// 「プランA」 in bold, in the plan's colour for a light or a dark window.
QLabel* PlanNameLabel(int plan, bool dark);

QLabel* BoldLabel(const QString& text);

// A button for one plan: named for the tests by `name` and the plan's
// letter, for a screen reader by `accessibleName` with the letter for %1.
QPushButton* PlanButton(int plan, const QString& text, const QString& name, const QString& accessibleName);

// The style's room between two buttons side by side, where it gives one.
int ButtonSpacing();
