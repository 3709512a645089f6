/*
 * Holds the table of fields with their starting texts and looks single entries up in it. The
 * memory field stores fill themselves from the same table, so a field added here reaches them as
 * well.
 */
#include "designedtexts.h"

#include "fieldnames.h"
#include "messages.h"

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const QList<DesignedText>& DesignedTexts()
{
    // One field a line, in the window's tab order.
    // clang-format off
    static const QList<DesignedText> texts = {
        {Field::Text5_0, QStringLiteral("13700000")},
        {Field::Text1_1, QStringLiteral("1.75")},
        {Field::Text3, QStringLiteral("35")},
        {Field::Text2, QStringLiteral("0")},
        {Field::Text4, QStringLiteral("0")},
        {Field::Text7, QStringLiteral("200000")},
        {Field::Text6_1, QStringLiteral("0")},
        {Field::Text8, QStringLiteral("0")},
        {Field::Text9, QStringLiteral("2007")},
        {Field::Text10, QStringLiteral("1")},
        {Field::Text11, QStringLiteral("28")},
        {Field::hensaihyo, Message::ScheduleTitle},
        {Field::Text12, QStringLiteral("0")},
    };
    // clang-format on
    return texts;
}

QString InitialText(const QString& field)
{
    // A linear search that compares names exactly, including case.
    for (const auto& designed : DesignedTexts()) {
        if (designed.field == field)
            return designed.text;
    }
    return {};
}
