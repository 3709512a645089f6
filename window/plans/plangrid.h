#pragma once

#include "planinputs.h"

#include <QList>

class QGridLayout;

// Lays the plans' input rows side by side in `grid`, a plan a column from
// column 1 and a row a grid row from row 1, each row labelled in column 0
// by the first plan's label. Gives the first grid row below the longest
// column, where what follows the fields begins, so that a new input row
// moves everything below it.
int AddInputColumns(QGridLayout& grid, const QList<QList<InputRow>>& columns);

// Shows the label of each input row that some plan shows, and hides the
// rest, so that a row no plan uses takes no room.
void ShowLabelsOfShownRows(QGridLayout& grid, int below);
