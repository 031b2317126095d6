#pragma once

#include "platform/Path.h"

#include <QString>

#include <fmt/format.h>

#include <optional>

namespace pebblenix {

/// For display only: Hangul is composed, and bytes that are not UTF-8 become replacement characters.
QString displayText(std::string_view bytes);
/// Empty for nothing.
QString displayTextOrEmpty(const std::optional<std::string>& bytes);
QString displayName(const Path& path);
QString displayPath(const Path& path);
/// With the home folder written "~", as people write it.
QString displayPathFromHome(const Path& path, const Path& home);

/// Composes a text for display. Unlike with `QString::arg`, no argument is ever read as a pattern.
template <class... Arguments>
QString composeText(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
    return displayText(fmt::format(pattern, std::forward<Arguments>(arguments)...));
}

/// A key by which a view can name the row of these bytes. Different bytes give different keys.
QString rowKey(std::string_view bytes);

} // namespace pebblenix
