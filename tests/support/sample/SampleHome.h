#pragma once

#include "platform/Places.h"
#include "support/SampleApplications.h"
#include "support/media/SamplePhotos.h"

// The makings of a throw-away home that looks lived in. A test adds only the parts it needs.
namespace pebblenix::test {

/// Small files of every storage category but applications, among them one named `<b>x #1 %2.txt`.
void addSampleFiles(const Places& places);

/// Seven files of 60 to 520 MB, of every kind and age that the large-files screen filters by. Their space is
/// reserved, not written. The largest is "Movies/제주 여행 원본.mov"; one lies in the protected "Library".
void addSampleLargeFiles(const Places& places);

/// Three groups of identical files of 3, 2 and 2 copies, all below "Documents".
void addSampleDuplicates(const Places& places);

/// Every part, the photos and the applications included.
void makeSampleHome(const Places& places);

} // namespace pebblenix::test
