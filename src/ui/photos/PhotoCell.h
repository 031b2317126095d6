#pragma once

#include "photos_core/PhotoAssetInfo.h"
#include "ui/photos/PhotoTab.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pebblenix {

struct PhotoGroupRow;

/// One photo of a grid. A view hands it back whole to name the photo.
struct PhotoCell {
    Q_GADGET
    QML_VALUE_TYPE(photoCell)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(bool isKeeper MEMBER isKeeper)
    Q_PROPERTY(QString badge MEMBER badge)
    Q_PROPERTY(QString accessibilityText MEMBER accessibilityText)

public:
    static PhotoCell inGroup(const PhotoAssetInfo& asset, const PhotoGroupRow& group, bool isSelected);
    static PhotoCell inTab(const PhotoAssetInfo& asset, PhotoTab tab, bool isSelected);

    PhotoAssetID id;
    std::optional<Date> modificationDate;
    /// Empty outside a group.
    std::string groupID;
    bool isSelected = false;
    bool isKeeper = false;
    /// Why the keeper stays, or how long a video is; else empty.
    QString badge;
    QString accessibilityText;
};

/// "62:05", without hours. Empty for what is no length.
QString durationText(double seconds);

} // namespace pebblenix
