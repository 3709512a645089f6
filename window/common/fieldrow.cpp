#include "fieldrow.h"

#include "halfwidthdigits.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

QWidget* FieldRow(std::initializer_list<QWidget*> widgets)
{
    return FieldRow(QList<QWidget*>(widgets));
}

QWidget* FieldRow(const QList<QWidget*>& widgets)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch(1);
    for (QWidget* widget : widgets)
        if (auto* choice = qobject_cast<QComboBox*>(widget); choice && !choice->accessibleName().isEmpty())
            LabelForScreenReaders(*choice);
    return row;
}

void LabelForScreenReaders(QComboBox& choice)
{
    auto* label = new QLabel(choice.accessibleName(), choice.parentWidget());
    label->setObjectName(QStringLiteral("screenReaderLabel"));
    label->setBuddy(&choice);
    label->hide();
}

QWidget* FieldLines(std::initializer_list<QWidget*> lines)
{
    return FieldLines(QList<QWidget*>(lines));
}

QWidget* FieldLines(const QList<QWidget*>& lines)
{
    auto* block = new QWidget;
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    for (QWidget* line : lines)
        layout->addWidget(line);
    return block;
}

namespace {

const char* const PlainDescription = "plainDescription";

} // namespace

void Describe(QWidget& field, const QString& description)
{
    field.setToolTip(description);
    field.setProperty(PlainDescription, description);
    if (!field.property("wrong").toBool())
        field.setAccessibleDescription(description);
    else
        field.setProperty("wrongMessage", QVariant()); // the next MarkWrong says both again
}

void MarkWrong(QWidget& field, const QString& message)
{
    // Said already: nothing to tell a screen reader again.
    static const char* const said = "wrongMessage";
    if (field.property(said).isValid() && field.property(said).toString() == message
        && field.property(PlainDescription).isValid())
        return;
    field.setProperty(said, message);
    if (!field.property(PlainDescription).isValid())
        field.setProperty(PlainDescription, field.accessibleDescription());
    const QString description = field.property(PlainDescription).toString();
    field.setAccessibleDescription(message.isEmpty()           ? description
                                       : description.isEmpty() ? message
                                                               : message + u' ' + description);
    if (message.isEmpty() == !field.property("wrong").toBool())
        return;
    field.setProperty("wrong", !message.isEmpty());
    if (message.isEmpty()) {
        field.setPalette(QPalette());
        return;
    }
    // The field's own colour, tinted red: in a light or a dark palette.
    const QColor base =
        (field.parentWidget() ? field.parentWidget()->palette() : field.palette()).color(QPalette::Base);
    const QColor red(230, 40, 40);
    const double mix = 0.25;
    QPalette tinted;
    tinted.setColor(QPalette::Base,
                    QColor::fromRgbF(float(base.redF() * (1 - mix) + red.redF() * mix),
                                     float(base.greenF() * (1 - mix) + red.greenF() * mix),
                                     float(base.blueF() * (1 - mix) + red.blueF() * mix)));
    field.setPalette(tinted);
}

QLabel* UnitLabel(const QString& text)
{
    return new QLabel(text);
}

int WidthToShow(const QLineEdit& field, const QString& text)
{
    // As QLineEdit measures itself: the text, its margins and the cursor's
    // room inside, then the style's frame around.
    const QMargins margins = field.textMargins();
    const int inner = field.fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 2 * 2 + 1;
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    option.features = QStyleOptionFrame::None;
    return field.style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, field.fontMetrics().height()), &field)
        .width();
}

QLineEdit* TypedField(const QString& name, const QString& accessibleName, const QString& longest)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    field->setValidator(new HalfWidthDigits(field));
    field->setFixedWidth(WidthToShow(*field, longest));
    return field;
}
