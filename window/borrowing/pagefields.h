#pragma once

#include "fieldrow.h"

#include <QString>
#include <QtGlobal>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// The pieces each way of 借入可能額 is made of.

// A field the user types into, right-aligned, named for the tests and for a
// screen reader, showing at least its longest text whole.
QLineEdit* InputField(const QString& name, const QString& accessibleName, const QString& longest = Longest::Yen);

// A field that shows an answer: read-only, wide enough for "3,557万円（35,570,000円）".
QLineEdit* ResultField(const QString& name, const QString& accessibleName);

// The field with its unit after it, the rest of the row empty.
QWidget* WithUnit(QWidget* field, const QString& unit);

// "3,557万円（35,570,000円）"
QString InManAndYen(qint64 yen);

// The choice of that code; a code it does not offer leaves it as it is.
void ChooseCode(QComboBox& choice, const QString& code);

// A labelled row whose label names the field for a screen reader too.
void AddRow(QFormLayout& form, const QString& label, QWidget* field);

// A line of words under a field that says what it takes, a little smaller.
QLabel* SmallNote(const QString& text);

// Tenths of a percent: 928 is "92.8%".
QString TenthsPercentText(qint64 tenths);

// A way's page: its inputs beside its results, its notice under them.
void LayOutPage(QWidget& page, QGroupBox* inputs, QGroupBox* results, QLabel* notice);
