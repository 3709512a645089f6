#include "besidefields.h"

#include "fieldrow.h"
#include "wrappinglabel.h"

#include <QHash>

QWidget* BesideFields::Row(QWidget* row, const QList<Named>& named)
{
    auto* message = new WrappingLabel;
    message->setObjectName(QStringLiteral("message"));
    message->hide();
    lines_ << Line{named, message};
    return FieldLines({row, message});
}

QStringList BesideFields::Show(const QStringList& sentences)
{
    QStringList rest;
    QHash<QLabel*, QStringList> said;
    QHash<QWidget*, QString> wrong;
    for (const QString& sentence : sentences) {
        bool placed = false;
        for (const Line& line : std::as_const(lines_))
            for (const Named& named : line.named)
                if (!placed && sentence.startsWith(named.name + QStringLiteral("は、"))) {
                    said[line.message] << sentence;
                    for (QWidget* field : named.fields)
                        wrong[field] = sentence;
                    placed = true;
                }
        if (!placed)
            rest << sentence;
    }
    for (const Line& line : std::as_const(lines_)) {
        line.message->setText(said.value(line.message).join(u'\n'));
        line.message->setVisible(said.contains(line.message));
        for (const Named& named : line.named)
            for (QWidget* field : named.fields)
                MarkWrong(*field, wrong.value(field));
    }
    return rest;
}
