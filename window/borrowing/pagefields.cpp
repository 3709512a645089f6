#include "pagefields.h"

#include "fieldrow.h"
#include "halfwidthdigits.h"
#include "wrappinglabel.h"
#include "yen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

QLineEdit* InputField(const QString& name, const QString& accessibleName, const QString& longest)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    field->setAlignment(Qt::AlignRight);
    field->setValidator(new HalfWidthDigits(field));
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    const int width = WidthToShow(*field, longest);
    field->setMinimumWidth(width);
    field->setMaximumWidth(std::max(width, 160));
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
    // A figure, not a field to type in: no frame, on whatever it stands on
    // (a tab's page is lighter than the window in some styles); still
    // reached with Tab, selectable, and heard as text.
    field->setFrame(false);
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    field->setPalette(colours);
    return field;
}

QWidget* WithUnit(QWidget* field, const QString& unit)
{
    return FieldRow({field, UnitLabel(unit)});
}

QString InManAndYen(qint64 yen)
{
    return ManYen(double(yen)) + QStringLiteral("（") + YenText(yen) + QStringLiteral("）");
}

void AddRow(QFormLayout& form, const QString& label, QWidget* field)
{
    auto* text = new QLabel(label);
    text->setBuddy(field);
    form.addRow(text, field);
}

QLabel* SmallNote(const QString& text)
{
    auto* note = new WrappingLabel;
    note->setText(text);
    QFont font = note->font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    note->setFont(font);
    return note;
}

// Expects zero or more. The digit after the point is always written, so 70 gives "7.0%" and 5
// gives "0.5%".
QString TenthsPercentText(qint64 tenths)
{
    return QStringLiteral("%1.%2%").arg(tenths / 10).arg(tenths % 10);
}

// Equal stretch factors share the width between the groups, and the stretch at the end takes spare
// height so that they stay at the top.
void LayOutPage(QWidget& page, QGroupBox* inputs, QGroupBox* results, QLabel* notice)
{
    auto* groups = new QHBoxLayout;
    groups->addWidget(inputs, 1);
    groups->addWidget(results, 1);
    auto* layout = new QVBoxLayout(&page);
    layout->addLayout(groups);
    layout->addWidget(notice);
    layout->addStretch(1);
}

void ChooseCode(QComboBox& choice, const QString& code)
{
    if (const int index = choice.findData(code); index >= 0)
        choice.setCurrentIndex(index);
}
