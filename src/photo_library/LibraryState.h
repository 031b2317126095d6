#pragma once

#include "photo_library/LibraryFile.h"
#include "photos_core/PhotoLibraryChanges.h"

#include <map>

namespace pebblenix {

/// The stamp of every file of the library at one moment, by relative path.
class LibraryState {
public:
    using Stamps = std::map<std::string_view, std::string_view>;

    explicit LibraryState(const std::vector<LibraryFile>& files);

    void add(std::string_view path, std::string_view stamp);
    /// Valid until the next `add`.
    Stamps stamps() const;
    /// The same for the same files in the same order.
    ChangeToken token() const;

private:
    friend class LibraryStateStore;
    explicit LibraryState(std::string text) : text_(std::move(text)) {}

    /// Paths and stamps in turn, each ended by the one byte that neither can hold.
    std::string text_;
};

/// Keeps the latest few states, each in a file named by its token. Usable from any thread.
class LibraryStateStore {
public:
    explicit LibraryStateStore(Path folder) : folder_(std::move(folder)) {}

    /// Nothing when the state is no longer kept or its file is damaged.
    std::optional<LibraryState> load(const ChangeToken& token) const;
    /// The state's token; nothing when it could not be stored.
    std::optional<ChangeToken> save(const LibraryState& state) const;

private:
    void dropOldStates(const ChangeToken& newest) const;

    Path folder_;
};

} // namespace pebblenix
