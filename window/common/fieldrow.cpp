/*
 * Makes small building blocks for input rows: a margin-free row of widgets, a unit label and a
 * validated text field.
 */
#include "fieldrow.h"

#include "halfwidthdigits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

QWidget* FieldRow(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    // Takes the spare width, keeping the widgets together at the left.
    layout->addStretch(1);
    return row;
}

QLabel* UnitLabel(const QString& text)
{
    return new QLabel(text);
}

// The field may grow to one and a half times its width. Multiplying first matters in whole
// numbers: 75 gives 225 / 2 = 112.
QLineEdit* TypedField(const QString& name, const QString& accessibleName, int width)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    field->setValidator(new HalfWidthDigits(field));
    field->setMinimumWidth(width);
    field->setMaximumWidth(width * 3 / 2);
    return field;
}
