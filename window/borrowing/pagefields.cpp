#include "pagefields.h"

#include "fieldrow.h"
#include "halfwidthdigits.h"
#include "yen.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

QLineEdit* InputField(const QString& name, const QString& accessibleName)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    field->setAlignment(Qt::AlignRight);
    field->setValidator(new HalfWidthDigits(field));
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field->setMaximumWidth(160);
    return field;
}

QLineEdit* ResultField(const QString& name, const QString& accessibleName)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    field->setAlignment(Qt::AlignRight);
    field->setReadOnly(true);
    field->setMinimumWidth(230);
    return field;
}

QWidget* WithUnit(QWidget* field, const QString& unit)
{
    return FieldRow({field, UnitLabel(unit)});
}

QString InManAndYen(qint64 yen)
{
    return ManYen(double(yen)) + QStringLiteral("（") + Yen(double(yen)) + QStringLiteral("）");
}

void AddRow(QFormLayout& form, const QString& label, QWidget* field)
{
    auto* text = new QLabel(label);
    text->setBuddy(field);
    form.addRow(text, field);
}
