#pragma once

#include "planfields.h"

#include <QHash>
#include <QList>
#include <QObject>

class QLabel;
class QWidget;

// The widgets of the table's fields for one plan, or one 繰上返済 line: for
// each row a line to type in, a list to choose from or a box to tick, with
// the words before and after it. Each is named for the tests by its row's
// key and for a screen reader by its words; which show, and what they say,
// follow the plan's choices.
// The rows of a table as the fields' widgets take them.
template <typename Row>
QList<const FieldInfo*> InfosOf(const QList<Row>& rows)
{
    QList<const FieldInfo*> infos;
    for (const Row& row : rows)
        infos << &row.info;
    return infos;
}

class FieldSet : public QObject {
    Q_OBJECT

public:
    // `spokenPrefix` names each field for a screen reader: 「プランA 」, or a
    // line's 「プランA 繰上返済1」.
    FieldSet(const QList<const FieldInfo*>& rows, const QString& spokenPrefix, QObject* parent = nullptr);

    QWidget* Field(PlanField field) const { return fields_.value(field); }
    // The field with its words, as they stand in a row.
    QList<QWidget*> Pieces(PlanField field) const;
    // Every field, in the table's order, as Tab goes through them.
    QList<QWidget*> Fields() const;

    // The fields' texts into `texts`, and `texts` into the fields. A text
    // two fields keep (a plan's first or next payment) is the one of the
    // field in use.
    template <typename Row, typename Texts>
    void ReadInto(const QList<Row>& rows, Texts& texts) const;
    template <typename Row, typename Texts>
    void SetFrom(const QList<Row>& rows, const Texts& texts);
    // What an empty field stands for, as the other fields now say it.
    template <typename Row, typename Texts>
    void ShowWhatEmptyMeans(const QList<Row>& rows, const Texts& texts);

    // Shows the fields the choices use, with the words they have there;
    // call once the fields are laid out.
    void ShowChoices(const PlanChoices& choices);
    bool Used(PlanField field) const;

signals:
    void changed();
    // A choice changed, before `changed`: what shows may change with it.
    void choiceChanged();

private:
    struct Entry {
        const FieldInfo* row = nullptr;
        QWidget* field = nullptr;
        QLabel* caption = nullptr;
        QLabel* unit = nullptr;
        bool used = true;
    };

    QWidget* Make(const FieldInfo& row);
    void ShowWords(const PlanChoices& choices);
    QString TextIn(const Entry& entry) const;
    void SetText(const Entry& entry, const QString& text);
    const Entry* EntryOf(PlanField field) const;
    void SetPlaceholder(PlanField field, const QString& text);

    QString spokenPrefix_;
    QList<Entry> entries_;
    QHash<PlanField, QWidget*> fields_;
};

template <typename Row, typename Texts>
void FieldSet::ReadInto(const QList<Row>& rows, Texts& texts) const
{
    for (const Row& row : rows)
        if (const Entry* entry = EntryOf(row.info.field); entry && (row.info.inFile || entry->used))
            row.text(texts) = TextIn(*entry);
}

template <typename Row, typename Texts>
void FieldSet::SetFrom(const QList<Row>& rows, const Texts& texts)
{
    const QSignalBlocker blocker(this);
    for (const Row& row : rows)
        if (const Entry* entry = EntryOf(row.info.field))
            SetText(*entry, TextOf(row, texts));
}

template <typename Row, typename Texts>
void FieldSet::ShowWhatEmptyMeans(const QList<Row>& rows, const Texts& texts)
{
    // Where the other fields do not say it yet, the example stays.
    for (const Row& row : rows)
        if (row.emptyMeans) {
            const QString means = row.emptyMeans(texts);
            SetPlaceholder(row.info.field, means.isEmpty() ? row.info.placeholder : means);
        }
}
