#pragma once

#include <QString>
#include <QtGlobal>

class QFormLayout;
class QLineEdit;
class QWidget;

// The pieces each way of 借入可能額 is made of.

// A field the user types into, right-aligned, named for the tests and for a
// screen reader.
QLineEdit* InputField(const QString& name, const QString& accessibleName);

// A field that shows an answer: read-only, wide enough for "3,557万円（35,570,000円）".
QLineEdit* ResultField(const QString& name, const QString& accessibleName);

// The field with its unit after it, the rest of the row empty.
QWidget* WithUnit(QWidget* field, const QString& unit);

// "3,557万円（35,570,000円）"
QString InManAndYen(qint64 yen);

// A labelled row whose label names the field for a screen reader too.
void AddRow(QFormLayout& form, const QString& label, QWidget* field);
