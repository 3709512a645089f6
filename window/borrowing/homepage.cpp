#include "homepage.h"

#include "borrowingchoices.h"
#include "pagefields.h"
#include "toolwindow.h"
#include "typedvalues.h"
#include "yen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

HomePage::HomePage(QWidget* parent) : QWidget(parent)
{
    auto* inputs = new QGroupBox(QStringLiteral("物件と資金"));
    auto* inputForm = new QFormLayout(inputs);
    kind_ = new QComboBox;
    kind_->setObjectName(QStringLiteral("kind"));
    kind_->setAccessibleName(QStringLiteral("物件の種類"));
    for (const Option<HomeKind>& option : HomeKindOptions())
        kind_->addItem(option.label, option.code);
    price_ = InputField(QStringLiteral("price"), QStringLiteral("物件価格"));
    price_->setPlaceholderText(QStringLiteral("例: 3,500万"));
    downPayment_ = InputField(QStringLiteral("downPayment"), QStringLiteral("頭金"));
    downPayment_->setText(QStringLiteral("0"));
    costs_ = InputField(QStringLiteral("costs"), QStringLiteral("諸費用（円、または物件価格の％）"));
    AddRow(*inputForm, QStringLiteral("物件の種類"),
           beside_.Row(WithUnit(kind_, QString()), {{QStringLiteral("物件の種類"), {kind_}}}));
    AddRow(*inputForm, QStringLiteral("物件価格"),
           beside_.Row(WithUnit(price_, QStringLiteral("円")), {{QStringLiteral("物件価格"), {price_}}}));
    AddRow(*inputForm, QStringLiteral("頭金"),
           beside_.Row(WithUnit(downPayment_, QStringLiteral("円")), {{QStringLiteral("頭金"), {downPayment_}}}));
    AddRow(*inputForm, QStringLiteral("諸費用"),
           beside_.Row(WithUnit(costs_, QStringLiteral("円、または「5%」のように割合で")),
                       {{QStringLiteral("諸費用"), {costs_}}}));
    inputForm->addRow(QString(), SmallNote(QStringLiteral("諸費用が空欄なら、物件価格の7%（中古）か4%（新築）です。")));
    for (QLineEdit* field : {price_, downPayment_, costs_})
        connect(field, &QLineEdit::textChanged, this, &HomePage::Recalculate);
    connect(kind_, &QComboBox::currentIndexChanged, this, &HomePage::Recalculate);

    auto* results = new QGroupBox(QStringLiteral("必要な借入"));
    auto* resultForm = new QFormLayout(results);
    costsResult_ = ResultField(QStringLiteral("costsResult"), QStringLiteral("諸費用"));
    needed_ = ResultField(QStringLiteral("needed"), QStringLiteral("必要な借入額"));
    loanToValue_ = ResultField(QStringLiteral("loanToValue"), QStringLiteral("融資率"));
    againstIncome_ = ResultField(QStringLiteral("againstIncome"), QStringLiteral("年収からの借入可能額と比べて"));
    againstBudget_ =
        ResultField(QStringLiteral("againstBudget"), QStringLiteral("毎月の返済額からの借入可能額と比べて"));
    for (QLineEdit* against : {againstIncome_, againstBudget_})
        against->setMinimumWidth(320); // "9,999,999万円：あと9,999,999万円足りません"
    AddRow(*resultForm, QStringLiteral("諸費用"), costsResult_);
    AddRow(*resultForm, QStringLiteral("必要な借入額"), needed_);
    AddRow(*resultForm, QStringLiteral("融資率（借入額÷物件価格）"), loanToValue_);
    AddRow(*resultForm, QStringLiteral("年収からの借入可能額と比べて"), againstIncome_);
    AddRow(*resultForm, QStringLiteral("毎月の返済額からの借入可能額と比べて"), againstBudget_);

    notice_ = CreateNotice(QStringLiteral("homeNotice"));
    LayOutPage(*this, inputs, results, notice_);
    Recalculate();
}

// Leaves need_ alone and does not emit changed(), so a slot on changed() can call this without
// starting another round.
void HomePage::SetLimits(std::optional<qint64> fromIncome, std::optional<qint64> fromBudget)
{
    fromIncome_ = fromIncome;
    fromBudget_ = fromBudget;
    ShowAgainst();
}

void HomePage::SetTexts(const HomeTexts& texts)
{
    const QSignalBlocker blockers[] = {QSignalBlocker(kind_), QSignalBlocker(price_), QSignalBlocker(downPayment_),
                                       QSignalBlocker(costs_)};
    ChooseCode(*kind_, texts.kind);
    price_->setText(texts.price);
    downPayment_->setText(texts.downPayment);
    costs_->setText(texts.costs);
    Recalculate();
}

HomeTexts HomePage::Texts() const
{
    return {kind_->currentData().toString(), price_->text(), downPayment_->text(), costs_->text()};
}

// A need of zero counts as no choice, as there is nothing to borrow. The bonus part is 0, and the
// empty rate and term leave the form's own in place.
std::optional<ChosenLoan> HomePage::Chosen() const
{
    if (!need_ || need_->loan == 0)
        return std::nullopt;
    return ChosenLoan{QStringLiteral("必要な借入額"), need_->loan, 0, QString(), QString(), QString()};
}

void HomePage::Recalculate()
{
    costs_->setPlaceholderText(PercentText(DefaultCostsPercent(kind_->currentData().toString())));
    const std::variant<HomeNeed, QStringList> found = FindHomeNeed(Texts());
    const HomeNeed* need = std::get_if<HomeNeed>(&found);
    need_ = need ? std::optional(*need) : std::nullopt;
    if (!need) {
        SetNotice(*notice_, beside_.Show(std::get<QStringList>(found)).join(u'\n'));
        for (QLineEdit* result : {costsResult_, needed_, loanToValue_})
            result->clear();
    } else {
        beside_.Show({});
        SetNotice(*notice_, need->loan == 0 ? QStringLiteral("頭金で足りるため、借入は要りません。") : QString());
        costsResult_->setText(YenText(need->costs)
                              + (need->costsPercent
                                     ? QStringLiteral("（物件価格の%1）").arg(PercentText(*need->costsPercent))
                                     : QString()));
        needed_->setText(InManAndYen(need->loan));
        loanToValue_->setText(TenthsPercentText(need->loanToValue));
    }
    ShowAgainst();
    emit changed();
}

void HomePage::ShowAgainst()
{
    const auto against = [this](QLineEdit* field, const std::optional<qint64>& limit, const QString& way) {
        if (!need_)
            field->clear();
        // A way that found nothing to lend (a monthly payment of 0, as the
        // form gives before any 計算) is one still to be filled in.
        else if (!limit || *limit == 0)
            field->setText(QStringLiteral("「%1」の入力を済ませてください").arg(way));
        else
            field->setText(ManYen(double(*limit)) + QStringLiteral("：") + AgainstLimit(need_->loan, *limit));
    };
    against(againstIncome_, fromIncome_, QStringLiteral("年収から"));
    against(againstBudget_, fromBudget_, QStringLiteral("毎月の返済額から"));
}
