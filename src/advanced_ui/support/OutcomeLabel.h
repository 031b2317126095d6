#pragma once

#include "core/trash/TrashRunReport.h"

#include <QStringList>

namespace pebblenix {

std::string outcomeLabel(const TrashOutcome& outcome);

/// The name and the outcome of each of the first `limit` items that were skipped or failed.
QStringList problemLines(const TrashRunReport& report, std::size_t limit);
/// Those, after the notice of the items that the run's journal lacks.
QStringList resultLines(const TrashRunReport& report, std::size_t limit);

} // namespace pebblenix
