#include "ui/files/LargeFileFilters.h"

#include <QDateTime>

namespace pebblenix {
namespace {

std::set<std::string> extensionsOf(KindFilter kind) {
    switch (kind) {
    case KindFilter::all: break;
    case KindFilter::videos:
        return {"mov", "mp4", "m4v", "avi", "mkv", "webm", "wmv", "mpg", "mpeg", "mts", "m2ts"};
    case KindFilter::archives: return {"zip", "rar", "7z", "tar", "gz", "tgz", "bz2", "xz", "zst"};
    case KindFilter::diskImages: return {"dmg", "iso", "img", "sparseimage", "vmdk", "vdi", "qcow2"};
    case KindFilter::documents:
        return {"pdf",   "doc",     "docx", "xls", "xlsx", "ppt", "pptx",
                "pages", "numbers", "key",  "hwp", "hwpx", "epub"};
    }
    return {};
}

Date monthsBefore(Date date, int months) {
    const QDateTime local = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(secondsSince1970(date)));
    return dateFromFileTime(local.addMonths(-months).toSecsSinceEpoch(), 0);
}

} // namespace

LargeFileQuery LargeFileFilters::query(Date now) const {
    constexpr std::array<std::int64_t, 4> minimumBytes{0, 100'000'000, 500'000'000, 1'000'000'000};
    constexpr std::array minimumMonths{0, 6, 12, 24};
    LargeFileQuery query{.minBytes = minimumBytes.at(static_cast<std::size_t>(size)),
                         .extensions = extensionsOf(kind)};
    if (age != AgeFilter::any)
        query.modifiedBefore = monthsBefore(now, minimumMonths.at(static_cast<std::size_t>(age)));
    return query;
}

} // namespace pebblenix
