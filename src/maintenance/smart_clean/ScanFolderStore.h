#pragma once

#include "core/FileAccessProvider.h"
#include "platform/Places.h"
#include "platform/UserDefaults.h"

namespace pebblenix {

/// The folders in which smart clean looks for duplicates. Keeps no copy: every call reads the setting.
class ScanFolderStore {
public:
    enum class Eligibility {
        notADirectory,
        tooBroad,
        protectedLocation,
        alreadyCovered,
        eligible,
        notStored
    };

    static constexpr const char* key = "smartclean.duplicateFolders";

    ScanFolderStore(UserDefaults defaults, Places places)
        : defaults_(std::move(defaults)), places_(std::move(places)) {}

    Eligibility check(const Path& url) const;
    /// Registers an eligible folder by its resolved path, in place of those inside it. The answer is
    /// `notStored` when the setting cannot be written.
    Eligibility add(const Path& url) const;
    /// False when the setting cannot be written.
    bool remove(const Path& url) const;

    /// The registered folders that `access` still finds and that could still be registered as they stand.
    /// They become roots of deletion, so ask again right before each scan. The others stay stored.
    std::vector<Path> loadScanFolders(const FileAccessProvider& access) const;

private:
    std::vector<std::string> stored() const;
    /// Judges the place alone, whatever is registered.
    Eligibility checkPlace(const Path& resolved) const;

    UserDefaults defaults_;
    Places places_;
};

} // namespace pebblenix
