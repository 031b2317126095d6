#include "ui/photos/PhotoLines.h"

#include "ui/photos/PhotoCell.h"
#include "ui/photos/PhotosViewModel.h"
#include "ui/support/QtText.h"

#include <algorithm>

namespace pebblenix {

const PhotoGroupRow* PhotoLine::group() const {
    const auto rows = photos->rows(photos->tab());
    return groupIndex < rows.size() ? &rows[groupIndex] : nullptr;
}

QString PhotoLine::groupKey() const {
    return group() ? rowKey(group()->id) : QString();
}

QString PhotoLine::groupTitle() const {
    return group() ? composeText("{}장 · {}", group()->assetIDs.size(), group()->reclaimText()) : QString();
}

QVariantList PhotoLine::cells() const {
    const PhotoGroupRow* row = group();
    const std::vector<PhotoAssetInfo>& flatAssets = photos->flatAssets(photos->tab());
    // A view may ask between a change of the library and the new lines.
    const std::size_t available = row ? row->assetIDs.size() : flatAssets.size();

    QVariantList cells;
    for (std::size_t place = begin; place < std::min(end, available); ++place) {
        const PhotoAssetInfo& asset =
            row ? *photos->assetIndex().at(row->assetIDs[place]) : flatAssets[place];
        const bool isSelected = photos->selection().contains(asset.id);
        cells << QVariant::fromValue(row ? PhotoCell::inGroup(asset, *row, isSelected)
                                         : PhotoCell::inTab(asset, photos->tab(), isSelected));
    }
    return cells;
}

PhotoLines::PhotoLines(const PhotosViewModel& photos)
    : ListModel(PhotoLine::staticMetaObject), photos_(photos) {
    connect(&photos, &PhotosViewModel::libraryChanged, this, &PhotoLines::rebuild);
    connect(&photos, &PhotosViewModel::tabChanged, this, &PhotoLines::rebuild);
    connect(&photos, &PhotosViewModel::selectionChanged, this, &PhotoLines::announceContents);
}

void PhotoLines::setColumns(int columns) {
    if (std::exchange(columns_, columns) != columns)
        rebuild();
}

int PhotoLines::firstLineOf(const QString& groupKey) const {
    const auto line = std::ranges::find(lines_, groupKey, &PhotoLine::groupKey);
    return line == lines_.end() ? -1 : static_cast<int>(line - lines_.begin());
}

std::vector<PhotoLine> PhotoLines::breakIntoLines() const {
    if (columns_ < 1)
        return {};
    std::vector<PhotoLine> lines;
    const auto addCard = [&](std::size_t groupIndex, std::size_t cellCount) {
        for (std::size_t begin = 0; begin < cellCount; begin += columns_) {
            lines.push_back({.photos = &photos_,
                             .groupIndex = groupIndex,
                             .begin = begin,
                             .end = begin + columns_,
                             .opensCard = begin == 0,
                             .closesCard = begin + columns_ >= cellCount});
        }
    };
    const auto groups = visibleRows(photos_.rows(photos_.tab())).shown;
    for (std::size_t groupIndex = 0; groupIndex < groups.size(); ++groupIndex)
        addCard(groupIndex, groups[groupIndex].assetIDs.size());
    addCard(0, photos_.flatAssets(photos_.tab()).size());
    return lines;
}

void PhotoLines::rebuild() {
    std::vector<PhotoLine> lines = breakIntoLines();
    const int newCount = static_cast<int>(lines.size());
    setCount(std::min(count_, newCount));
    lines_ = std::move(lines);
    announceContents();
    setCount(newCount);
}

void PhotoLines::setCount(int count) {
    if (count == count_)
        return;
    if (count < count_) {
        beginRemoveRows({}, count, count_ - 1);
        count_ = count;
        endRemoveRows();
    } else {
        beginInsertRows({}, count_, count - 1);
        count_ = count;
        endInsertRows();
    }
    Q_EMIT countChanged();
}

void PhotoLines::announceContents() {
    if (count_ > 0)
        Q_EMIT dataChanged(index(0), index(count_ - 1));
}

} // namespace pebblenix
