#pragma once

#include <QString>

#include <initializer_list>

class QLabel;
class QLineEdit;
class QWidget;

// The pieces the tool windows' fields are made of (返済プラン比較 and
// 借入可能額).

// Widgets in a row, words between the fields, the rest of the row empty.
QWidget* FieldRow(std::initializer_list<QWidget*> widgets);

// Words beside a field: a unit, or the text that joins two fields.
QLabel* UnitLabel(const QString& text);

// A field that takes what the user types, shown half-width, named for the
// tests and for a screen reader, about `width` pixels wide.
QLineEdit* TypedField(const QString& name, const QString& accessibleName, int width);
