#pragma once

#include "ui/support/KeyedListModel.h"

namespace pebblenix {

class PhotosViewModel;
struct PhotoGroupRow;

/// One line of thumbnails. It holds only its place in the shown tab, and reads the rest when a view asks.
struct PhotoLine {
    Q_GADGET
    Q_PROPERTY(bool opensCard MEMBER opensCard)
    Q_PROPERTY(bool closesCard MEMBER closesCard)
    Q_PROPERTY(QString groupKey READ groupKey)
    Q_PROPERTY(QString groupTitle READ groupTitle)
    Q_PROPERTY(QVariantList cells READ cells)

public:
    /// Null outside a group, and then the texts are empty.
    const PhotoGroupRow* group() const;
    QString groupKey() const;
    QString groupTitle() const;
    /// Of `PhotoCell`s.
    QVariantList cells() const;

    const PhotosViewModel* photos = nullptr;
    std::size_t groupIndex = 0;
    /// Among the group's members, or the tab's assets.
    std::size_t begin = 0;
    std::size_t end = 0;
    bool opensCard = false;
    bool closesCard = false;
};

/// The groups or the assets of the shown tab, broken into lines so that one lazy list shows either. Lines
/// change in place, so the view keeps its delegates and its scroll position.
class PhotoLines final : public ListModel {
public:
    /// Follows `photos`, which must outlive it.
    explicit PhotoLines(const PhotosViewModel& photos);

    int count() const override { return count_; }

    /// Without a column there are no lines.
    void setColumns(int columns);
    /// -1 when the group is not listed on the shown tab.
    int firstLineOf(const QString& groupKey) const;

private:
    const void* rowAt(int place) const override { return &lines_[place]; }

    std::vector<PhotoLine> breakIntoLines() const;
    void rebuild();
    void setCount(int count);
    void announceContents();

    const PhotosViewModel& photos_;
    int columns_ = 0;
    std::vector<PhotoLine> lines_;
    /// What the views know of; never more than there are lines.
    int count_ = 0;
};

} // namespace pebblenix
