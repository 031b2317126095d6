#pragma once

#include <QString>

#include <functional>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace pebblenix::test {

/// Runs the event loop until `condition` holds. False when it still does not after half a minute.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

} // namespace pebblenix::test
