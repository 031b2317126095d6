#pragma once

#include "desktop/FileManager.h"

namespace pebblenix::test {

/// Records what it was asked to show.
class FakeFileManager : public FileManager {
public:
    void reveal(const Path& item) override { revealed.push_back(item); }
    void openFolder(const Path& folder) override { opened.push_back(folder); }

    std::vector<Path> revealed;
    std::vector<Path> opened;
};

} // namespace pebblenix::test
