#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <variant>

// 物件価格から: what a home needs to be borrowed, and whether a limit
// reaches it.

// The window's fields as typed; amounts as buyers write them ("3,500万").
struct HomeTexts {
    QString kind = QStringLiteral("used"); // used (中古), new (新築): the costs' usual share
    QString price;
    QString downPayment = QStringLiteral("0");
    QString costs; // yen, or a share of the price ("7%"); empty: the kind's usual share
    bool operator==(const HomeTexts&) const = default;
};

struct HomeNeed {
    qint64 price;
    qint64 downPayment;
    qint64 costs;                    // in yen, the share's fraction of a yen left out
    std::optional<int> costsPercent; // thousandths of a percent, where given as a share
    bool costsByKind;
    qint64 loan;        // price + costs − down payment, rounded up to whole 万円; 0 at least
    qint64 loanToValue; // the loan over the price in tenths of a percent, rounded up
};

// The usual share of the price that the costs take, in thousandths of a
// percent: 7 % for a pre-owned home, 4 % for a new one.
int DefaultCostsPercent(const QString& kind);

// What the home needs, or a sentence for each wrong field, naming it.
std::variant<HomeNeed, QStringList> FindHomeNeed(const HomeTexts& texts);

// The loan needed against a limit, both whole 万円 in yen: "あとN万円
// 足りません" or "N万円の余裕があります".
QString AgainstLimit(qint64 need, qint64 limit);
