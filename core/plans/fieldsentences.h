#pragma once

#include "planfields.h"

#include <QString>
#include <QStringList>

// The sentences of a field that does not read, or reads outside its range,
// made from its row: one sentence for each rule, whichever field it is of.

// 「借入額は、「3500万」や「35,000,000」のように円で入れてください。」: how to
// write what the field takes.
QString FormatSentence(FieldKind kind, const QString& name);

// 「固定期間は、1年から50年までで入れてください。」: the range the value must
// be in, as the row counts it.
QString RangeSentence(const FieldInfo& row, FieldKind kind, const QString& name, qint64 least, qint64 largest);

// The largest value a row takes, its kind's where it gives none.
qint64 LargestOf(const FieldInfo& row, FieldKind kind);

// 「金利の上げ幅と金利の上限を入れると計算します。」
QString NeededSentence(const QStringList& names);

// 「ボーナス返済の最終回は、…」: a loan under way's bonus part ends in a
// bonus month between its next payment and its last.
QString BonusLastSentence();

// 「初回返済日は、2026年2月30日という日がありません。あり得る日付で入れてください。」
QString NoSuchDaySentence(const QString& name, const QString& day);
