#pragma once

#include "core/FileAccessProvider.h"
#include "ui/storage/StorageScope.h"

#include <memory>

namespace pebblenix {

/// Decides what is measured. Main thread only.
class StorageScopeProvider {
public:
    using ScopeChosen = std::function<void(std::optional<StorageScope>)>;

    virtual ~StorageScopeProvider() = default;

    /// The scope that is known without asking the user.
    virtual std::optional<StorageScope> currentScope() const = 0;
    /// `chosen` is called once, perhaps before this returns, with nothing when the user declines.
    virtual void chooseScope(ScopeChosen chosen) = 0;
};

/// The home folder and, where it exists, the applications folder.
class HomeScopeProvider final : public StorageScopeProvider {
public:
    HomeScopeProvider(Path home, Path applications)
        : home_(std::move(home)), applications_(std::move(applications)) {}

    std::optional<StorageScope> currentScope() const override;
    void chooseScope(ScopeChosen chosen) override { chosen(currentScope()); }

private:
    Path home_;
    Path applications_;
};

/// One folder, which the user picks for every measurement.
class ChosenFolderScopeProvider final : public StorageScopeProvider {
public:
    ChosenFolderScopeProvider(std::shared_ptr<FileAccessProvider> access, Path realHome)
        : access_(std::move(access)), realHome_(std::move(realHome)) {}

    std::optional<StorageScope> currentScope() const override { return std::nullopt; }
    void chooseScope(ScopeChosen chosen) override;

private:
    std::shared_ptr<FileAccessProvider> access_;
    Path realHome_;
};

} // namespace pebblenix
