#include "repaymentlist.h"

#include "fieldrow.h"
#include "planchoices.h"
#include "wrappinglabel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

RepaymentLine::RepaymentLine(const QString& plan, int number, QWidget* parent)
    : QWidget(parent), name_(plan + QStringLiteral(" 繰上返済%1").arg(number))
{
    timing_ = new QComboBox;
    for (const Option<RepaymentTiming>& option : TimingOptions())
        timing_->addItem(option.label, option.code);
    timing_->setAccessibleName(name_ + QStringLiteral("の時期"));
    afterPayment_ = Field(QStringLiteral("afterPayment"), QStringLiteral("の回"), Longest::Payment);
    month_ = Field(QStringLiteral("month"), QStringLiteral("の年月"), Longest::YearMonth);
    month_->setPlaceholderText(QStringLiteral("2030/6"));
    everyYears_ = Field(QStringLiteral("everyYears"), QStringLiteral("の間隔（年）"), Longest::Years);
    fromYear_ = Field(QStringLiteral("fromYear"), QStringLiteral("の始めの年"), Longest::Years);
    toYear_ = Field(QStringLiteral("toYear"), QStringLiteral("の終わりの年"), Longest::Years);
    afterBox_ = FieldRow({UnitLabel(QStringLiteral("第")), afterPayment_, UnitLabel(QStringLiteral("回の後"))});
    monthBox_ = FieldRow({month_, UnitLabel(QStringLiteral("の返済の後"))});
    everyBox_ = FieldRow({everyYears_, UnitLabel(QStringLiteral("年ごと")), fromYear_, UnitLabel(QStringLiteral("〜")),
                          toYear_, UnitLabel(QStringLiteral("年目"))});
    amount_ = Field(QStringLiteral("amount"), QStringLiteral("の金額"), Longest::Yen);
    // For a repayment, N年目 is the end of that year.
    const QString yearEnds = QStringLiteral("繰上返済の「N年目」は、その年の最後の回の後です（5年目なら第60回の後）。");
    for (QLineEdit* field : {fromYear_, toYear_}) {
        field->setToolTip(yearEnds);
        field->setAccessibleDescription(yearEnds);
    }
    amount_->setPlaceholderText(QStringLiteral("100万"));
    effect_ = new QComboBox;
    for (const Option<RepaymentKind>& option : EffectOptions())
        effect_->addItem(option.label, option.code);
    effect_->setAccessibleName(name_ + QStringLiteral("の型"));
    remove_ = new QPushButton(QStringLiteral("×"));
    QPushButton* remove = remove_;
    remove->setObjectName(QStringLiteral("remove"));
    remove->setAccessibleName(name_ + QStringLiteral("を削除"));
    remove->setToolTip(QStringLiteral("この繰上返済を削除"));
    remove->setFixedWidth(remove->fontMetrics().horizontalAdvance(QStringLiteral("××")) + 8);
    note_ = new WrappingLabel;
    note_->setObjectName(QStringLiteral("note"));
    note_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setSpacing(1);
    auto* when = new QHBoxLayout;
    when->setSpacing(2);
    when->addWidget(timing_);
    when->addWidget(afterBox_);
    when->addWidget(monthBox_);
    when->addWidget(everyBox_);
    when->addStretch(1);
    layout->addLayout(when);
    layout->addWidget(FieldRow({amount_, UnitLabel(QStringLiteral("円")), effect_, remove}));
    layout->addWidget(note_);
    LabelForScreenReaders(*timing_);

    connect(timing_, &QComboBox::currentIndexChanged, this, [this] {
        ShowTiming();
        emit changed();
    });
    connect(effect_, &QComboBox::currentIndexChanged, this, &RepaymentLine::changed);
    connect(remove, &QPushButton::clicked, this, [this] { emit removeRequested(this); });
    ShowTiming();
}

QLineEdit* RepaymentLine::Field(const QString& name, const QString& accessibleName, const QString& longest)
{
    QLineEdit* field = TypedField(name, name_ + accessibleName, longest);
    connect(field, &QLineEdit::textChanged, this, &RepaymentLine::changed);
    return field;
}

void RepaymentLine::ShowTiming()
{
    const RepaymentTiming timing = ValueOf(TimingOptions(), timing_->currentData().toString());
    afterBox_->setVisible(timing == RepaymentTiming::AfterPayment);
    monthBox_->setVisible(timing == RepaymentTiming::InMonth);
    everyBox_->setVisible(timing == RepaymentTiming::Recurring);
}

RepaymentTexts RepaymentLine::Texts() const
{
    return {timing_->currentData().toString(),
            afterPayment_->text(),
            month_->text(),
            everyYears_->text(),
            fromYear_->text(),
            toYear_->text(),
            amount_->text(),
            effect_->currentData().toString()};
}

void RepaymentLine::SetTexts(const RepaymentTexts& texts)
{
    const QSignalBlocker blocker(this);
    timing_->setCurrentIndex(std::max(0, timing_->findData(texts.timing)));
    afterPayment_->setText(texts.afterPayment);
    month_->setText(texts.month);
    everyYears_->setText(texts.everyYears);
    fromYear_->setText(texts.fromYear);
    toYear_->setText(texts.toYear);
    amount_->setText(texts.amount);
    effect_->setCurrentIndex(std::max(0, effect_->findData(texts.effect)));
    ShowTiming();
}

QList<QWidget*> RepaymentLine::TabOrder() const
{
    return {timing_, afterPayment_, month_, everyYears_, fromYear_, toYear_, amount_, effect_, remove_};
}

void RepaymentLine::FocusFirst()
{
    timing_->setFocus();
}

void RepaymentLine::SetNote(const QString& note)
{
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
}

// What is wrong takes the note's place: a line that is wrong has no note.
void RepaymentLine::ShowMessages(const FieldMessages& messages)
{
    QHash<QLineEdit*, QStringList> wrong;
    for (const FieldMessage& message : messages)
        for (QLineEdit* field : FieldsOf(message.field))
            wrong[field] << message.text;
    for (QLineEdit* field : {afterPayment_, month_, everyYears_, fromYear_, toYear_, amount_})
        MarkWrong(*field, wrong.value(field).join(u' '));
    if (!messages.isEmpty())
        SetNote(TextsOf(messages).join(u'\n'));
}

QList<QLineEdit*> RepaymentLine::FieldsOf(PlanField field) const
{
    switch (field) {
    case PlanField::RepaymentAmount: return {amount_};
    case PlanField::RepaymentAfter: return {afterPayment_};
    case PlanField::RepaymentMonth: return {month_};
    case PlanField::RepaymentEvery: return {everyYears_};
    case PlanField::RepaymentYears: return {fromYear_, toYear_};
    default: return {};
    }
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
    while (previous != add_ && previous->focusPolicy() == Qt::NoFocus)
        previous = previous->previousInFocusChain();
    lines_->addWidget(line);
    for (QWidget* field : line->TabOrder()) {
        setTabOrder(previous, field);
        previous = field;
    }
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
    emit changed();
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
        line->hide();
        line->disconnect(this);
        line->deleteLater();
    }
    while (list_.size() < texts.size())
        Add();
    for (qsizetype i = 0; i < texts.size(); ++i)
        list_[i]->SetTexts(texts[i]);
}

void RepaymentList::SetNotes(const QStringList& notes)
{
    for (qsizetype i = 0; i < list_.size(); ++i)
        list_[i]->SetNote(i < notes.size() ? notes[i] : QString());
}

void RepaymentList::ShowMessages(const QList<FieldMessages>& messages)
{
    for (qsizetype i = 0; i < list_.size(); ++i)
        list_[i]->ShowMessages(i < messages.size() ? messages[i] : FieldMessages());
}
