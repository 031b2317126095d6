#include "desktop/WebFileAccessProvider.h"

#include "desktop/FilePanel.h"
#include "platform/FileStatus.h"

#include <QFileDialog>

namespace pebblenix {

void WebFileAccessProvider::chooseFolder(FolderChosen chosen) {
    const auto configure = [](QFileDialog& panel) {
        panel.setFileMode(QFileDialog::Directory);
        panel.setOption(QFileDialog::ShowDirsOnly);
        panel.setLabelText(QFileDialog::Accept, "스캔할 폴더 선택");
    };
    showFilePanel(configure, std::move(chosen));
}

std::optional<Path> WebFileAccessProvider::folder(const std::string& path) const {
    Path stored(path);
    if (!isDirectory(stored, FollowLink::yes))
        return std::nullopt;
    return stored;
}

} // namespace pebblenix
