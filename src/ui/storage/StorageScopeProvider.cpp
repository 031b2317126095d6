#include "ui/storage/StorageScopeProvider.h"

#include "platform/FileStatus.h"

namespace pebblenix {
namespace {

Path downloadsFolder(const Path& home) {
    return home / "Downloads";
}

} // namespace

std::optional<StorageScope> HomeScopeProvider::currentScope() const {
    StorageScope scope{.roots = {home_},
                       .downloadsRoot = downloadsFolder(home_),
                       .representsVolume = true,
                       .label = "홈 폴더"};
    if (itemExists(applications_)) {
        scope.roots.push_back(applications_);
        scope.label = "홈 폴더와 /Applications";
    }
    return scope;
}

void ChosenFolderScopeProvider::chooseScope(ScopeChosen chosen) {
    access_->chooseFolder([home = realHome_, chosen = std::move(chosen)](const std::optional<Path>& folder) {
        if (!folder) {
            chosen(std::nullopt);
            return;
        }
        chosen(StorageScope{.roots = {*folder},
                            .downloadsRoot = downloadsFolder(home),
                            .label = std::string(folder->name())});
    });
}

} // namespace pebblenix
