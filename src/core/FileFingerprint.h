#pragma once

#include "platform/Date.h"
#include "platform/HeldItem.h"

#include <nlohmann/json_fwd.hpp>

namespace pebblenix {

/// What is compared again just before a removal. Any difference means that the item changed.
struct FileFingerprint {
    enum class Kind { file, directory };

    Kind kind = Kind::file;
    /// 0 for a folder.
    std::int64_t size = 0;
    std::optional<Date> modifiedAt;
    std::optional<std::string> fileID;
    /// A folder's immediate entries.
    std::optional<std::int64_t> entryCount;

    /// Of the item itself, never of a link's target. Throws `FileError`.
    static FileFingerprint capture(const Path& url);
    static std::optional<FileFingerprint> tryCapture(const Path& url);
    /// Through the folder that holds the item.
    static FileFingerprint capture(const HeldItem& item);

    nlohmann::json toJson() const;
    /// Throws as a decoder for `decodeJson` does.
    static FileFingerprint fromJson(const nlohmann::json& json);

    bool operator==(const FileFingerprint&) const = default;
};

/// `url` held through its folder below `root`, while it is still the item of `fingerprint`.
std::optional<HeldItem> holdUnchanged(const Path& root, const Path& url, const FileFingerprint& fingerprint);

} // namespace pebblenix
