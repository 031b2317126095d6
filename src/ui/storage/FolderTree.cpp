#include "ui/storage/FolderTree.h"

#include "platform/Format.h"
#include "ui/support/QtText.h"

namespace pebblenix {
namespace {

QString nameOf(const DirectoryNode& node, int depth) {
    if (node.isRemainder())
        return composeText("그 외 폴더 {}개", formatCount(node.remainderCount));
    return depth == 0 ? displayPath(node.url) : displayText(node.name);
}

} // namespace

void FolderTree::show(std::shared_ptr<const StorageScanResult> result) {
    result_ = std::move(result);
    listRows();
}

void FolderTree::toggle(const QString& key) {
    const FolderRow* row = rows_.find(key);
    if (!row || !row->isExpandable)
        return;
    if (!toggled_.remove(key))
        toggled_.insert(key);
    listRows();
}

void FolderTree::listRows() {
    std::vector<FolderRow> rows;
    if (result_) {
        for (const DirectoryNode& root : result_->trees) {
            append(rows, root, 0, root.totalBytes);
            rows.back().closesTree = true;
        }
    }
    rows_.setRows(std::move(rows));
}

void FolderTree::append(std::vector<FolderRow>& rows, const DirectoryNode& node, int depth,
                        std::int64_t rootBytes) const {
    const QString key = rowKey(node.id());
    const bool isExpandable = !node.children.empty();
    const bool isExpanded = isExpandable && toggled_.contains(key) != (depth == 0);
    rows.push_back({
        .key = key,
        .name = nameOf(node, depth),
        .sizeText = displayText(formatBytes(node.totalBytes)),
        .countText = composeText("파일 {}개", formatCount(node.fileCount)),
        .fraction = rootBytes > 0 ? static_cast<double>(node.totalBytes) / static_cast<double>(rootBytes) : 0,
        .depth = depth,
        .isRemainder = node.isRemainder(),
        .isExpandable = isExpandable,
        .isExpanded = isExpanded,
    });
    if (isExpanded) {
        for (const DirectoryNode& child : node.children)
            append(rows, child, depth + 1, rootBytes);
    }
}

} // namespace pebblenix
