#include "fieldset.h"

#include "fieldrow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The longest text a field of the row's kind takes, which it shows whole.
QString LongestOf(const FieldInfo& row)
{
    if (row.kindFor)
        return Longest::Yen; // the widest of what it may take
    switch (row.kind) {
    case FieldKind::Yen: return Longest::Yen;
    case FieldKind::Percent: return Longest::Percent;
    case FieldKind::Date: return Longest::Date;
    case FieldKind::Month: return Longest::YearMonth;
    case FieldKind::RateTable: return QStringLiteral("6年目 1.5、11年目 2、16年目 2.5");
    case FieldKind::Count: break;
    case FieldKind::Choice: return {};
    }
    switch (row.range) {
    case Range::Payments:
    case Range::PaymentAfter: return Longest::Payment;
    case Range::Day: return QString::number(row.largest);
    default: return Longest::Years;
    }
}

// The code a box ticked or not stands for.
QString CodeTicked(const FieldInfo& row, bool ticked)
{
    for (const auto& [words, code] : row.options())
        if ((code == QLatin1String(row.tickedCode)) == ticked)
            return code;
    return {};
}

} // namespace

FieldSet::FieldSet(const QList<const FieldInfo*>& rows, const QString& spokenPrefix, QObject* parent)
    : QObject(parent), spokenPrefix_(spokenPrefix)
{
    for (const FieldInfo* row : rows) {
        Entry entry{row, Make(*row)};
        // Words that change with the choices get their labels even while empty.
        if (!row->words.caption.isEmpty() || row->wordsFor)
            entry.caption = UnitLabel(row->words.caption);
        if (!row->words.unit.isEmpty() || row->wordsFor)
            entry.unit = UnitLabel(row->words.unit);
        entries_ << entry;
        fields_.insert(row->field, entry.field);
    }
    // Named before they are laid out: a choice's row names it for a
    // screen reader by the name it has then.
    ShowWords(PlanChoices{});
}

QWidget* FieldSet::Make(const FieldInfo& row)
{
    const QString key = QLatin1String(row.key);
    if (row.kind == FieldKind::Choice && row.tickedCode) {
        auto* box = new QCheckBox(row.tickWords);
        box->setObjectName(key);
        connect(box, &QCheckBox::toggled, this, [this] {
            emit choiceChanged();
            emit changed();
        });
        return box;
    }
    if (row.kind == FieldKind::Choice) {
        auto* choice = new QComboBox;
        choice->setObjectName(key);
        for (const auto& [words, code] : row.options())
            choice->addItem(words, code);
        connect(choice, &QComboBox::currentIndexChanged, this, [this] {
            emit choiceChanged();
            emit changed();
        });
        return choice;
    }
    QLineEdit* line = TypedField(key, QString(), LongestOf(row));
    line->setPlaceholderText(row.placeholder);
    connect(line, &QLineEdit::textChanged, this, &FieldSet::changed);
    return line;
}

const FieldSet::Entry* FieldSet::EntryOf(PlanField field) const
{
    for (const Entry& entry : entries_)
        if (entry.row->field == field)
            return &entry;
    return nullptr;
}

QList<QWidget*> FieldSet::Pieces(PlanField field) const
{
    const Entry* entry = EntryOf(field);
    if (!entry)
        return {};
    QList<QWidget*> pieces;
    if (entry->caption)
        pieces << entry->caption;
    pieces << entry->field;
    if (entry->unit)
        pieces << entry->unit;
    return pieces;
}

QList<QWidget*> FieldSet::Fields() const
{
    QList<QWidget*> fields;
    for (const Entry& entry : entries_)
        fields << entry.field;
    return fields;
}

QString FieldSet::TextIn(const Entry& entry) const
{
    if (const auto* box = qobject_cast<QCheckBox*>(entry.field))
        return CodeTicked(*entry.row, box->isChecked());
    if (const auto* choice = qobject_cast<QComboBox*>(entry.field))
        return choice->currentData().toString();
    return static_cast<QLineEdit*>(entry.field)->text();
}

void FieldSet::SetText(const Entry& entry, const QString& text)
{
    if (auto* box = qobject_cast<QCheckBox*>(entry.field)) {
        // A code this version does not know reads as the first option.
        const auto options = entry.row->options();
        bool known = false;
        for (const auto& [words, code] : options)
            known = known || code == text;
        box->setChecked((known ? text : options.front().second) == QLatin1String(entry.row->tickedCode));
    } else if (auto* choice = qobject_cast<QComboBox*>(entry.field)) {
        choice->setCurrentIndex(std::max(0, choice->findData(text)));
    } else {
        static_cast<QLineEdit*>(entry.field)->setText(text);
    }
}

void FieldSet::SetPlaceholder(PlanField field, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(Field(field)))
        line->setPlaceholderText(text);
}

void FieldSet::ShowWords(const PlanChoices& choices)
{
    for (Entry& entry : entries_) {
        const FieldWords words = WordsOf(*entry.row, choices);
        entry.field->setAccessibleName(spokenPrefix_ + words.spoken);
        if (!words.tip.isEmpty() || entry.row->wordsFor)
            Describe(*entry.field, words.tip);
        if (entry.caption)
            entry.caption->setText(words.caption);
        if (entry.unit)
            entry.unit->setText(words.unit);
    }
}

void FieldSet::ShowChoices(const PlanChoices& choices)
{
    ShowWords(choices);
    for (Entry& entry : entries_) {
        entry.used = IsUsed(*entry.row, choices);
        entry.field->setVisible(entry.used);
        for (QLabel* label : {entry.caption, entry.unit})
            if (label)
                label->setVisible(entry.used && !label->text().isEmpty());
    }
}

bool FieldSet::Used(PlanField field) const
{
    const Entry* entry = EntryOf(field);
    return entry && entry->used;
}
