#pragma once

#include "platform/Trash.h"
#include "scanner/DuplicateGroup.h"
#include "scanner/HashCache.h"

#include <functional>
#include <memory>
#include <stop_token>

namespace pebblenix {

enum class DuplicateStage { sizing, quickHash, fullHash };

struct DuplicateProgress {
    DuplicateStage stage = DuplicateStage::sizing;
    std::int64_t done = 0;
    std::int64_t total = 0;

    bool operator==(const DuplicateProgress&) const = default;
};

struct DuplicateResult {
    std::vector<DuplicateGroup> groups;
    std::vector<Path> unreadable;
    /// Both lists are empty then.
    bool cancelled = false;
};

/// Finds identical files by size, then by a digest of their heads, then by one of their whole content.
/// Several searches may use one finder at once. Nothing here throws.
struct DuplicateFinder {
    /// Called from several threads, but by one at a time. May be empty.
    using ProgressHandler = std::function<void(const DuplicateProgress&)>;

    /// Files in it take no part: a copy kept there would be lost when it is emptied.
    Trash trash;
    /// Each of these three counts as 1 when it is less.
    std::int64_t minBytes = 1'048'576;
    std::int64_t concurrency = 4;
    std::int64_t headBytes = 65'536;
    /// May be null. Finders that share one must agree on `headBytes`.
    std::shared_ptr<HashCache> cache;

    /// Leaves out files inside packages and further names of one file.
    DuplicateResult find(const std::vector<ScannedFile>& files, const ProgressHandler& progress = {},
                         const std::stop_token& stop = {}) const;

    /// Reads all anew and gives, in their order, the candidates that are other regular files with the
    /// keeper's content. Every doubt shortens the answer; a keeper that is a link leaves it empty.
    std::vector<Path> reverify(const Path& keeper, const std::vector<Path>& candidates,
                               const std::optional<std::string>& expectedDigest,
                               const std::stop_token& stop = {}) const;
};

} // namespace pebblenix
