#pragma once

#include "borrowinglimit.h"
#include "homeprice.h"
#include "incomelimit.h"

#include <QVariantMap>

#include <optional>

// 借入可能額's inputs as typed, as the window keeps them between runs: each
// way's texts and the way shown.
struct BorrowingTexts {
    BorrowingInputs budget;
    IncomeTexts income;
    HomeTexts home;
    int tab = 0;
    bool operator==(const BorrowingTexts&) const = default;
};

// The texts under named keys, with the version they are written in.
QVariantMap BorrowingTextsMap(const BorrowingTexts& texts);

// The texts a map holds, each missing key keeping its text in `defaults`;
// nothing where the map is empty or of a later version. A map without a
// version is the first, whose keys are these.
std::optional<BorrowingTexts> ReadBorrowingTexts(const QVariantMap& map, const BorrowingTexts& defaults);
