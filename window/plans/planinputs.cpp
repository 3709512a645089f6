#include "planinputs.h"

#include "fieldrow.h"
#include "fieldset.h"
#include "planfields.h"
#include "planstart.h"
#include "repaymentlist.h"
#include "wrappinglabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QSet>

PlanInputs::PlanInputs(const QString& name, QObject* parent) : QObject(parent), name_(QStringLiteral("プラン") + name)
{
    fields_ = new FieldSet(InfosOf(PlanFields()), name_ + u' ', this);
    connect(fields_, &FieldSet::choiceChanged, this, &PlanInputs::ChoiceChanged);
    connect(fields_, &FieldSet::changed, this, &PlanInputs::Changed);
    repayments_ = new RepaymentList(name_);
    repayments_->setObjectName(QStringLiteral("repayments"));
    connect(repayments_, &RepaymentList::changed, this, &PlanInputs::changed);
    for (const auto& [line, name] : {std::pair{Beside::SwitchNote, QStringLiteral("switchNote")},
                                     {Beside::PaperMonthly, QStringLiteral("paperMonthly")},
                                     {Beside::PaperBonus, QStringLiteral("paperBonus")}}) {
        QLabel* note = notes_[line] = new WrappingLabel;
        note->setObjectName(name);
        note->hide();
    }
    for (const ColumnRow& row : ColumnRows()) {
        LaidOut laid;
        QList<QWidget*> lines;
        for (const ColumnLine& line : row.lines) {
            laid.lines << std::pair{Line(line), line};
            lines << laid.lines.back().first;
        }
        laid.message = new WrappingLabel;
        laid.message->setObjectName(QStringLiteral("message"));
        laid.message->hide();
        laid.row = FieldLines(lines << laid.message);
        AlignCaptions(row);
        laidOut_ << laid;
        rows_ << InputRow{row.label, laid.row};
    }
}

// A line's fields side by side, each with its words; or one of the
// column's own pieces.
QWidget* PlanInputs::Line(const ColumnLine& line)
{
    switch (line.beside) {
    case Beside::SwitchNote:
    case Beside::PaperMonthly:
    case Beside::PaperBonus: return notes_.value(line.beside);
    case Beside::Repayments: return repayments_;
    case Beside::Nothing: break;
    }
    QList<QWidget*> pieces;
    for (const PlanField field : line.fields)
        pieces << fields_->Pieces(field);
    return FieldRow(pieces);
}

// The lines of a row that each begin with words, their fields lined up
// behind them: 「毎月返済分」 and 「ボーナス返済分」.
void PlanInputs::AlignCaptions(const ColumnRow& row)
{
    QList<QWidget*> captions;
    for (const ColumnLine& line : row.lines)
        if (!line.fields.isEmpty())
            captions << fields_->Pieces(line.fields.front()).front();
    if (captions.size() < 2 || captions.contains(nullptr))
        return;
    int width = 0;
    for (QWidget* caption : captions) {
        if (!qobject_cast<QLabel*>(caption))
            return;
        width = std::max(width, caption->sizeHint().width());
    }
    for (QWidget* caption : captions)
        caption->setMinimumWidth(width);
}

// Reparenting a widget puts its fields last in the window's Tab order:
// once the window holds them, they go back into reading order.
void PlanInputs::OrderTabs()
{
    QList<QWidget*> order;
    for (const ColumnRow& row : ColumnRows())
        for (const ColumnLine& line : row.lines) {
            if (line.beside == Beside::Repayments)
                order << repayments_->TabOrder();
            for (const PlanField field : line.fields)
                order << fields_->Field(field);
        }
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

PlanTexts PlanInputs::Texts() const
{
    PlanTexts texts;
    fields_->ReadInto(PlanFields(), texts);
    texts.repayments = repayments_->Texts();
    return texts;
}

void PlanInputs::SetTexts(const PlanTexts& texts)
{
    const QSignalBlocker blocker(this);
    fields_->SetFrom(PlanFields(), texts);
    underWay_ = ChoicesOf(texts).underWay;
    repayments_->SetTexts(texts.repayments);
    ShowRows();
    ShowWhatEmptyMeans(texts);
}

// A plan turned into a loan under way pays next from today on, not on the
// first payment a new loan was typed with.
void PlanInputs::ChoiceChanged()
{
    const bool underWay = ChoicesOf(Texts()).underWay;
    if (underWay && !underWay_)
        if (auto* next = qobject_cast<QLineEdit*>(fields_->Field(PlanField::NextPayment))) {
            const QString moved = NextPaymentOnOrAfter(next->text(), QDate::currentDate());
            if (moved != next->text())
                next->setText(moved);
        }
    underWay_ = underWay;
    ShowRows();
}

void PlanInputs::Changed()
{
    emit changed();
}

void PlanInputs::ShowWhatEmptyMeans(const PlanTexts& texts)
{
    fields_->ShowWhatEmptyMeans(PlanFields(), texts);
}

void PlanInputs::SetShown(bool shown)
{
    shown_ = shown;
    ShowRows();
}

void PlanInputs::SetRefinancing(bool refinancing)
{
    if (refinancing == refinancing_)
        return;
    refinancing_ = refinancing;
    ShowRows();
}

// The fields the plan's choices use, and each row and line with one in use.
void PlanInputs::ShowRows()
{
    fields_->ShowChoices(ChoicesOf(Texts(), refinancing_));
    for (const LaidOut& laid : std::as_const(laidOut_)) {
        bool rowUsed = false;
        for (const auto& [widget, line] : laid.lines) {
            bool lineUsed = line.beside == Beside::Repayments;
            for (const PlanField field : line.fields)
                lineUsed = lineUsed || fields_->Used(field);
            if (line.beside == Beside::Nothing)
                widget->setVisible(lineUsed);
            rowUsed = rowUsed || lineUsed;
        }
        laid.row->setVisible(shown_ && rowUsed);
    }
    emit rowsShown();
}

void PlanInputs::SetNote(Beside line, const QString& note)
{
    QLabel* label = notes_.value(line);
    label->setText(note);
    label->setVisible(!note.isEmpty());
}

void PlanInputs::SetRepaymentNotes(const QStringList& notes)
{
    repayments_->SetNotes(notes);
}

int PlanInputs::RowOf(PlanField field) const
{
    for (qsizetype at = 0; at < laidOut_.size(); ++at)
        for (const auto& [widget, line] : laidOut_[at].lines)
            if (line.fields.contains(field))
                return int(at);
    return -1;
}

FieldMessages PlanInputs::ShowMessages(const FieldMessages& messages)
{
    QHash<int, QStringList> texts;
    QHash<PlanField, int> wrong;
    FieldMessages left;
    QList<FieldMessages> ofRepayments(repayments_->Texts().size());
    for (const FieldMessage& message : messages) {
        if (message.repayment >= 0 && message.repayment < ofRepayments.size()) {
            ofRepayments[message.repayment] << message;
            continue;
        }
        const QList<PlanField> marked = MarkedBy(message.field);
        const int row = marked.isEmpty() ? -1 : RowOf(marked.front());
        if (row < 0) {
            left << message;
            continue;
        }
        texts[row] << message.text;
        for (const PlanField field : marked)
            wrong.insert(field, row);
    }
    for (qsizetype at = 0; at < laidOut_.size(); ++at) {
        laidOut_[at].message->setText(texts.value(int(at)).join(u'\n'));
        laidOut_[at].message->setVisible(texts.contains(int(at)));
    }
    for (const PlanFieldRow& row : PlanFields()) {
        const PlanField field = row.info.field;
        MarkWrong(*fields_->Field(field),
                  wrong.contains(field) ? texts.value(wrong.value(field)).join(u' ') : QString());
    }
    repayments_->ShowMessages(ofRepayments);
    return left;
}
