#pragma once

#include "core/ScannedFile.h"

namespace pebblenix {

/// Collects the `limit` largest of any number of files in bounded memory, without hard-link duplicates.
class TopFiles {
public:
    explicit TopFiles(std::size_t limit) : limit_(limit) {}

    void add(ScannedFile file);
    /// By allocated size, largest first; files of one size in the order in which they were added.
    std::vector<ScannedFile> result() &&;

private:
    void compact();

    std::size_t limit_;
    std::vector<ScannedFile> buffer_;
};

} // namespace pebblenix
