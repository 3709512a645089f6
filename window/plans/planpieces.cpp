#include "planpieces.h"

#include "comparison.h"
#include "planchart.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

QLabel* BoldLabel(const QString& text)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* PlanNameLabel(int plan, bool dark)
{
    QLabel* name = BoldLabel(PlanName(plan));
    QPalette palette = name->palette();
    palette.setColor(QPalette::WindowText, PlanColour(plan, dark));
    name->setPalette(palette);
    return name;
}

QPushButton* PlanButton(int plan, const QString& text, const QString& name, const QString& accessibleName)
{
    const QChar letter(u'A' + plan);
    auto* button = new QPushButton(text);
    button->setObjectName(name + letter);
    button->setAccessibleName(accessibleName.arg(letter));
    return button;
}

int ButtonSpacing()
{
    const int spacing =
        QApplication::style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
    return spacing >= 0 ? spacing : 6;
}
