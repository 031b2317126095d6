#pragma once

#include "core/FileAccessProvider.h"

namespace pebblenix {

/// Folder access outside a sandbox: the desktop's folder panel, and no grants to hold.
class WebFileAccessProvider : public FileAccessProvider {
public:
    void chooseFolder(FolderChosen chosen) override;
    bool startAccessing(const Path&) override { return true; }
    void stopAccessing(const Path&) override {}
    std::optional<Path> folder(const std::string& path) const override;
};

} // namespace pebblenix
