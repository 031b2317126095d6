#pragma once

#include "scanner/DuplicateSelection.h"

#include <QObject>

namespace pebblenix {

/// What the rows of both file lists show. Texts are made when a view asks, so long lists stay cheap.
struct FileRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString folder READ folder)
    Q_PROPERTY(QString dateText READ dateText)
    Q_PROPERTY(QString sizeText READ sizeText)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    static FileRow of(const ScannedFile& file, bool isSelected);

    QString name() const;
    QString folder() const;
    /// Empty when the date is unknown.
    QString dateText() const;
    QString sizeText() const;

    QString key;
    ScannedFile file;
    bool isSelected = false;

    bool operator==(const FileRow&) const = default;
};

struct LargeFileRow : FileRow {
    Q_GADGET
    Q_PROPERTY(QString protectionReason MEMBER protectionReason)

public:
    /// Empty when the file may be selected.
    QString protectionReason;

    bool operator==(const LargeFileRow&) const = default;
};

struct DuplicateRow : FileRow {
    Q_GADGET
    Q_PROPERTY(bool opensGroup MEMBER opensGroup)
    Q_PROPERTY(bool closesGroup MEMBER closesGroup)
    Q_PROPERTY(QString groupTitle READ groupTitle)

public:
    /// Every file of every group, in order.
    static std::vector<DuplicateRow> allOf(const DuplicateSelection& selection);

    QString groupTitle() const;

    std::string groupID;
    std::size_t groupSize = 0;
    /// The first file of a group is the one proposed to stay.
    bool opensGroup = false;
    bool closesGroup = false;

    bool operator==(const DuplicateRow&) const = default;
};

} // namespace pebblenix
