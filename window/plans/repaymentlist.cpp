#include "repaymentlist.h"

#include "fieldrow.h"
#include "fieldset.h"
#include "planfields.h"
#include "planlayout.h"
#include "wrappinglabel.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RepaymentLine::RepaymentLine(const QString& plan, int number, QWidget* parent) : QWidget(parent)
{
    const QString name = plan + u' ' + LineName(number - 1);
    fields_ = new FieldSet(InfosOf(LineFields()), name, this);
    connect(fields_, &FieldSet::choiceChanged, this, &RepaymentLine::ShowTiming);
    connect(fields_, &FieldSet::changed, this, &RepaymentLine::changed);
    remove_ = new QPushButton(QStringLiteral("×"));
    remove_->setObjectName(QStringLiteral("remove"));
    remove_->setAccessibleName(name + QStringLiteral("を削除"));
    remove_->setToolTip(QStringLiteral("この繰上返済を削除"));
    remove_->setFixedWidth(remove_->fontMetrics().horizontalAdvance(QStringLiteral("××")) + 8);
    connect(remove_, &QPushButton::clicked, this, [this] { emit removeRequested(this); });
    note_ = new WrappingLabel;
    note_->setObjectName(QStringLiteral("note"));
    note_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setSpacing(1);
    for (const ColumnLine& line : RepaymentLines()) {
        QList<QWidget*> pieces;
        for (const PlanField field : line.fields)
            pieces << fields_->Pieces(field);
        // × at the end of the line of how much.
        if (line.fields.contains(PlanField::Effect))
            pieces << remove_;
        layout->addWidget(FieldRow(pieces));
    }
    layout->addWidget(note_);
    ShowTiming();
}

void RepaymentLine::ShowTiming()
{
    fields_->ShowChoices(ChoicesOf(Texts()));
}

RepaymentTexts RepaymentLine::Texts() const
{
    RepaymentTexts texts;
    fields_->ReadInto(LineFields(), texts);
    return texts;
}

void RepaymentLine::SetTexts(const RepaymentTexts& texts)
{
    const QSignalBlocker blocker(this);
    fields_->SetFrom(LineFields(), texts);
    ShowTiming();
}

QList<QWidget*> RepaymentLine::TabOrder() const
{
    return fields_->Fields() << remove_;
}

void RepaymentLine::FocusFirst()
{
    fields_->Field(PlanField::Timing)->setFocus();
}

void RepaymentLine::SetNote(const QString& note)
{
    note_->setText(note);
    // An empty note is hidden and so takes no height in the line.
    note_->setVisible(!note.isEmpty());
}

// What is wrong takes the note's place: a line that is wrong has no note.
void RepaymentLine::ShowMessages(const FieldMessages& messages)
{
    QHash<PlanField, QStringList> wrong;
    for (const FieldMessage& message : messages)
        for (const PlanField field : MarkedBy(message.field))
            wrong[field] << message.text;
    for (const LineFieldRow& row : LineFields())
        if (row.info.kind != FieldKind::Choice)
            MarkWrong(*fields_->Field(row.info.field), wrong.value(row.info.field).join(u' '));
    if (!messages.isEmpty())
        SetNote(TextsOf(messages).join(u'\n'));
}

RepaymentList::RepaymentList(const QString& plan, QWidget* parent) : QWidget(parent), plan_(plan)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    lines_ = new QVBoxLayout;
    lines_->setSpacing(4);
    layout->addLayout(lines_);
    add_ = new QPushButton(QStringLiteral("繰上返済を追加"));
    add_->setObjectName(QStringLiteral("addRepayment"));
    add_->setAccessibleName(plan_ + QStringLiteral(" 繰上返済を追加"));
    connect(add_, &QPushButton::clicked, this, [this] {
        // Add stays silent because SetTexts uses it too, so the click announces the new line
        // itself. The focus then goes to its first field.
        RepaymentLine* line = Add();
        emit changed();
        line->FocusFirst();
    });
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(add_);
    addRow->addStretch(1);
    layout->addLayout(addRow);
}

RepaymentLine* RepaymentList::Add()
{
    auto* line = new RepaymentLine(plan_, int(list_.size()) + 1);
    list_ << line;
    // A line made after the window would come last in its Tab order: it
    // goes before 繰上返済を追加, where it stands.
    QWidget* previous = add_->previousInFocusChain();
    // Steps back over widgets that take no focus, such as labels. The focus chain is a ring, so
    // the test against add_ ends the walk if nothing suitable is found.
    while (previous != add_ && previous->focusPolicy() == Qt::NoFocus)
        previous = previous->previousInFocusChain();
    lines_->addWidget(line);
    for (QWidget* field : line->TabOrder()) {
        setTabOrder(previous, field);
        previous = field;
    }
    // Closes the gap: the button follows the new line's last field.
    setTabOrder(previous, add_);
    connect(line, &RepaymentLine::changed, this, &RepaymentList::changed);
    connect(line, &RepaymentLine::removeRequested, this, &RepaymentList::Remove);
    return line;
}

void RepaymentList::Remove(RepaymentLine* line)
{
    // The lines keep their numbers in order: the texts move up, the last
    // line goes.
    QList<RepaymentTexts> texts = Texts();
    texts.removeAt(list_.indexOf(line));
    SetTexts(texts);
    // SetTexts gives no signal of its own, so the removal is announced once here, when the list is
    // complete again.
    emit changed();
    // The clicked × may belong to the line that was just hidden; the button below is sure to
    // remain.
    add_->setFocus();
}

QList<QWidget*> RepaymentList::TabOrder() const
{
    QList<QWidget*> order;
    for (const RepaymentLine* line : list_)
        order << line->TabOrder();
    return order << add_;
}

QList<RepaymentTexts> RepaymentList::Texts() const
{
    QList<RepaymentTexts> texts;
    for (const RepaymentLine* line : list_)
        texts << line->Texts();
    return texts;
}

void RepaymentList::SetTexts(const QList<RepaymentTexts>& texts)
{
    // A line may be the one whose × is being handled: it goes when the
    // click is done.
    while (list_.size() > texts.size()) {
        RepaymentLine* line = list_.takeLast();
        // Deletion waits for the event loop, so the line is hidden and cut off from the list at
        // once; otherwise it would stay visible and could still report changes.
        line->hide();
        line->disconnect(this);
        line->deleteLater();
    }
    // After this both lists have the same length, which the loop below needs to match them by
    // index.
    while (list_.size() < texts.size())
        Add();
    for (qsizetype i = 0; i < texts.size(); ++i)
        list_[i]->SetTexts(texts[i]);
}

void RepaymentList::SetNotes(const QStringList& notes)
{
    // Notes belong to lines by position. Lines beyond the end of the notes get an empty one, so an
    // empty list clears them all.
    for (qsizetype i = 0; i < list_.size(); ++i)
        list_[i]->SetNote(i < notes.size() ? notes[i] : QString());
}

void RepaymentList::ShowMessages(const QList<FieldMessages>& messages)
{
    for (qsizetype i = 0; i < list_.size(); ++i)
        list_[i]->ShowMessages(i < messages.size() ? messages[i] : FieldMessages());
}
