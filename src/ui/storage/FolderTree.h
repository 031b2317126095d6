#pragma once

#include "scanner/StorageScanResult.h"
#include "ui/support/KeyedListModel.h"

#include <QSet>

#include <memory>

namespace pebblenix {

struct FolderRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString sizeText MEMBER sizeText CONSTANT)
    Q_PROPERTY(QString countText MEMBER countText CONSTANT)
    Q_PROPERTY(double fraction MEMBER fraction CONSTANT)
    Q_PROPERTY(int depth MEMBER depth CONSTANT)
    Q_PROPERTY(bool isRemainder MEMBER isRemainder CONSTANT)
    Q_PROPERTY(bool isExpandable MEMBER isExpandable CONSTANT)
    Q_PROPERTY(bool isExpanded MEMBER isExpanded CONSTANT)
    Q_PROPERTY(bool closesTree MEMBER closesTree CONSTANT)

public:
    QString key;
    QString name;
    QString sizeText;
    QString countText;
    /// The share of its tree's root.
    double fraction = 0;
    int depth = 0;
    bool isRemainder = false;
    bool isExpandable = false;
    bool isExpanded = false;
    bool closesTree = false;

    bool operator==(const FolderRow&) const = default;
};

/// The folder trees of a measurement as one list of the rows that are open. The roots start open, and a
/// folder stays as the user left it from one measurement to the next.
class FolderTree {
public:
    ListModel* list() { return &rows_; }
    const std::vector<FolderRow>& rows() const { return rows_.rows(); }

    /// Null shows nothing.
    void show(std::shared_ptr<const StorageScanResult> result);
    void toggle(const QString& key);

private:
    void listRows();
    void append(std::vector<FolderRow>& rows, const DirectoryNode& node, int depth,
                std::int64_t rootBytes) const;

    std::shared_ptr<const StorageScanResult> result_;
    /// The closed roots and the open folders below them.
    QSet<QString> toggled_;
    KeyedListModel<FolderRow> rows_;
};

} // namespace pebblenix
