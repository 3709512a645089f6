#pragma once

#include <QList>
#include <QString>

#include <initializer_list>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// The pieces the tool windows' fields are made of (返済プラン比較 and
// 借入可能額).

// Widgets in a row, words between the fields, the rest of the row empty.
// Its choices are named for screen readers (LabelForScreenReaders).
QWidget* FieldRow(std::initializer_list<QWidget*> widgets);
QWidget* FieldRow(const QList<QWidget*>& widgets);

// On Linux a screen reader names a choice by the label whose buddy it is,
// and takes its accessible name for its current value: a choice placed
// among others (a plan's column, a row of fields) gets an unseen label of
// its own beside it, its accessible name. `choice` must have its parent.
void LabelForScreenReaders(QComboBox& choice);

// Rows of fields one under the other, as one row of the grid.
QWidget* FieldLines(std::initializer_list<QWidget*> lines);
QWidget* FieldLines(const QList<QWidget*>& lines);

// Marks a field a sentence says is wrong, and gives the sentence to a
// screen reader with it; an empty sentence takes the mark away.
void MarkWrong(QWidget& field, const QString& message);

// What a field is about, on hovering and for a screen reader: what the
// screen reader hears with a sentence MarkWrong gives it, and without.
void Describe(QWidget& field, const QString& description);

// Words beside a field: a unit, or the text that joins two fields.
QLabel* UnitLabel(const QString& text);

// The longest texts that kinds of fields take, which each field shows whole.
namespace Longest {
inline const QString Yen = QStringLiteral("999,999,999,999");
inline const QString Percent = QStringLiteral("99.999");
inline const QString Years = QStringLiteral("50");
inline const QString Date = QStringLiteral("2025/12/31");
inline const QString YearMonth = QStringLiteral("2025/12");
// A digit more than any count of payments: a fourth typed by mistake shows.
inline const QString Payment = QStringLiteral("9999");
} // namespace Longest

// The width at which `field` shows `text` whole, in its font and style.
int WidthToShow(const QLineEdit& field, const QString& text);

// A field that takes what the user types, shown half-width, named for the
// tests and for a screen reader, as wide as its longest text.
QLineEdit* TypedField(const QString& name, const QString& accessibleName, const QString& longest);
