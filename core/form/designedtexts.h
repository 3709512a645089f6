#pragma once

#include <QList>
#include <QString>

// A field and the text it holds when the window is created.
struct DesignedText {
    QString field;
    QString text;
};

// Every field the logic uses, with its initial text.
const QList<DesignedText>& DesignedTexts();

// The initial text of one field; empty for a name that is not a field.
QString InitialText(const QString& field);
