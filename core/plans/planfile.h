#pragma once

#include "plantexts.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <variant>

// The plans A, B and C of the comparison; an empty column has none.
using PlanSet = std::array<std::optional<PlanTexts>, 3>;

inline const QString PlanFileSuffix = QStringLiteral("numorika-plans");

// The plans as a file of their own: JSON in UTF-8, with its kind and
// version, each plan as it was typed.
QByteArray PlanFileBytes(const PlanSet& plans);

// The plans a file holds, or one sentence on why it cannot be read: it is
// damaged, of a later version, or not a plan file.
std::variant<PlanSet, QString> ReadPlanFile(const QByteArray& bytes);
