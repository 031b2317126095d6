#pragma once

#include "core/FileFingerprint.h"

#include <array>

namespace pebblenix {

/// How sure it is that an item belongs to an application and may go, from most to least.
enum class AppLeftoverTier { certain, review, protectedItem };

/// Where in the Library folder an item lives.
enum class LeftoverKind {
    applicationSupport,
    caches,
    preferences,
    container,
    savedState,
    httpStorage,
    webKit,
    applicationScripts,
    logs,
    groupContainer,
    launchAgent,
};

inline constexpr std::array allLeftoverKinds{
    LeftoverKind::applicationSupport,
    LeftoverKind::caches,
    LeftoverKind::preferences,
    LeftoverKind::container,
    LeftoverKind::savedState,
    LeftoverKind::httpStorage,
    LeftoverKind::webKit,
    LeftoverKind::applicationScripts,
    LeftoverKind::logs,
    LeftoverKind::groupContainer,
    LeftoverKind::launchAgent,
};

std::string_view title(LeftoverKind kind);
/// The name of the kind's folder in the Library folder.
std::string_view libraryFolder(LeftoverKind kind);
/// What follows the identifier in the name of an entry of this kind; mostly nothing.
std::string_view entrySuffix(LeftoverKind kind);
bool isKnownLibraryFolder(std::string_view name);

/// One file or folder that an application keeps in the Library folder. Its path identifies it.
struct AppLeftover {
    Path url;
    LeftoverKind kind = LeftoverKind::applicationSupport;
    AppLeftoverTier tier = AppLeftoverTier::protectedItem;
    /// A Korean sentence that explains the tier.
    std::string reason;
    std::optional<std::int64_t> bytes;
    /// False when all or part of the item cannot be read: `bytes` is then at most a lower bound.
    bool readable = false;
    std::optional<FileFingerprint> fingerprint;

    const std::string& id() const { return url.string(); }
    bool isSelectable() const { return tier != AppLeftoverTier::protectedItem && fingerprint; }

    bool operator==(const AppLeftover&) const = default;
};

} // namespace pebblenix
