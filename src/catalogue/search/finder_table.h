#pragma once

#include <QStringList>

#include "model/knot_data.h"

namespace tovrel {

/// The catalogue numbers that the guided finder recommends for the sum of its three answers; none for other sums.
QStringList RecommendedNumbers(int sum);

/// The result panel, 3 to 9, in which the knots of a sum are shown.
int FinderPanelOf(int sum);

/// The knots with exactly these catalogue numbers, in their order. A number without a knot is left out.
KnotList KnotsByNumber(const KnotList& knots, const QStringList& numbers);

}  // namespace tovrel
