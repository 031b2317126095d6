#pragma once

#include "photos_core/ThumbnailProviding.h"
#include "ui/photos/PhotoCell.h"

#include <QCache>
#include <QImage>
#include <QThreadPool>

namespace pebblenix {

/// Decodes the grids' square thumbnails on a few threads, and keeps those last used. Main thread only.
class ThumbnailLoader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the photos screen's model.")

public:
    using Loaded = std::function<void(const QImage&)>;

    static constexpr int maxThreads = 4;
    static constexpr qsizetype maxCachedBytes = 32'000'000;

    explicit ThumbnailLoader(std::shared_ptr<const ThumbnailProviding> provider);

    /// Calls `loaded` at once for a kept thumbnail, and never after a stop or for a photo that gives none.
    void load(const PhotoCell& photo, const std::stop_token& stop, Loaded loaded);

private:
    std::shared_ptr<const ThumbnailProviding> provider_;
    QCache<QString, QImage> cache_{maxCachedBytes};
    /// Ends first, and waits for its work.
    QThreadPool pool_;
};

} // namespace pebblenix
