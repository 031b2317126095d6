#pragma once

#include "platform/Date.h"

#include <string>

namespace pebblenix {

/// "2026-03-09T05:05:01.250000Z"; without the fraction for a whole second.
std::string isoText(Date date);
/// The exact date that `isoText` was given; nothing for any other text.
std::optional<Date> dateFromIsoText(const std::string& text);

} // namespace pebblenix
