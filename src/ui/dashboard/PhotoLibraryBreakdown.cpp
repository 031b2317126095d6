#include "ui/dashboard/PhotoLibraryBreakdown.h"

#include "platform/ByteSum.h"

namespace pebblenix {
namespace {

PhotoLibraryBreakdown::Row rowOf(const LibrarySummary& summary, std::string_view id, std::string_view title,
                                 std::initializer_list<PhotoCategory> categories) {
    PhotoLibraryBreakdown::Row row{.id = id, .title = title};
    for (const PhotoCategory category : categories) {
        if (const auto found = summary.byCategory.find(category); found != summary.byCategory.end()) {
            row.count += found->second.count;
            row.bytes = addBytes(row.bytes, found->second.estimatedBytes);
        }
    }
    return row;
}

} // namespace

PhotoLibraryBreakdown::PhotoLibraryBreakdown(const LibrarySummary& summary)
    : rows{rowOf(summary, "photos", "사진", {PhotoCategory::regularPhoto, PhotoCategory::livePhoto}),
           rowOf(summary, "videos", "동영상", {PhotoCategory::video, PhotoCategory::largeVideo}),
           rowOf(summary, "screenshots", "스크린샷", {PhotoCategory::screenshot})},
      totalCount(summary.totalAssets), totalBytes(summary.totalEstimatedBytes) {}

} // namespace pebblenix
