#pragma once

#include "scanner/LargeFileQuery.h"

#include <array>

namespace pebblenix {

enum class SizeFilter { any, mb100, mb500, gb1 };
enum class AgeFilter { any, sixMonths, oneYear, twoYears };
enum class KindFilter { all, videos, archives, diskImages, documents };

struct LargeFileFilters {
    // Each in the order of its enumeration.
    static constexpr std::array sizeTitles{"모든 크기", "100MB 이상", "500MB 이상", "1GB 이상"};
    static constexpr std::array ageTitles{"모든 날짜", "6개월 넘게 수정 안 함", "1년 넘게 수정 안 함",
                                          "2년 넘게 수정 안 함"};
    static constexpr std::array kindTitles{"모든 형식", "동영상", "압축 파일", "디스크 이미지·설치 파일",
                                           "문서"};

    SizeFilter size = SizeFilter::any;
    AgeFilter age = AgeFilter::any;
    KindFilter kind = KindFilter::all;

    LargeFileQuery query(Date now) const;

    bool operator==(const LargeFileFilters&) const = default;
};

} // namespace pebblenix
