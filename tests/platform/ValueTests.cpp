#include "platform/ByteSum.h"
#include "platform/Format.h"
#include "platform/Mounts.h"
#include "platform/Parallel.h"
#include "platform/Text.h"
#include "platform/Uuid.h"
#include "support/TemporaryHome.h"

#include <gmock/gmock.h>

#include <atomic>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;

constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();

TEST(Path, IsTakenApartByWholeComponents) {
    const Path path("/home/민지/Report.Final.PDF/");
    EXPECT_EQ(path.parent(), Path("/home/민지"));
    EXPECT_EQ(path.stem(), "Report.Final");
    EXPECT_EQ(path.extension(), "pdf");
    EXPECT_EQ(Path("/home/.profile").extension(), "");
    EXPECT_EQ(path.relativeTo(Path("/home")), "민지/Report.Final.PDF");
    EXPECT_TRUE(path.liesBelow(Path("/")));
    EXPECT_FALSE(Path("/home/user2/x").liesIn(Path("/home/user")));
    EXPECT_FALSE(path.liesIn(Path()));
    EXPECT_EQ(Path("/../a/./b//../c").standardized(), Path("/a/c"));
}

TEST(Path, IsJoinedTheSameInStorageThatHeldAnotherPath) {
    Path used("/home/민지/a much longer name than the one that follows.txt");
    EXPECT_EQ(Path("/home").joined("b.txt", std::move(used).takeBytes()), Path("/home/b.txt"));
    EXPECT_EQ(Path("/").joined("b", "xyz"), Path("/b"));
}

TEST(Path, NamesNothingWhenItHoldsNul) {
    EXPECT_STREQ(Path(std::string("/home\0/x", 8)).c_str(), "");
}

TEST(Date, EqualsItselfAfterBeingStoredAsANumber) {
    for (const std::int64_t seconds :
         {-5'000'000'000L, -1L, 0L, 1'798'000'123L, 6'999'999'999L, 9'000'000'000L, largest}) {
        for (const std::uint32_t nanoseconds : {0U, 1'999U, 123'456'789U, 999'999'999U}) {
            const Date date = dateFromFileTime(seconds, nanoseconds);
            EXPECT_EQ(dateFromSecondsSince1970(secondsSince1970(date)), date)
                << seconds << '.' << nanoseconds;
            EXPECT_EQ(dateFromSecondsSince2001(secondsSince2001(date)), date)
                << seconds << '.' << nanoseconds;
        }
    }
    EXPECT_EQ(secondsSince1970(dateFromSecondsSince2001(0.5)), 978'307'200.5);
    EXPECT_EQ(dateFromSecondsSince2001(1e300), dateFromFileTime(largest, 0));
}

TEST(Format, WritesSizesInDecimalUnitsAndNeverAThousandOfOne) {
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {0, "0바이트"},   {999, "999바이트"},   {1000, "1KB"},        {12'345, "12KB"},
        {999'500, "1MB"}, {3'400'000, "3.4MB"}, {999'950'000, "1GB"}, {1'250'000'000, "1.25GB"},
        {-2000, "-2KB"},  {largest, "9.22EB"}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(formatBytes(bytes), text);
}

TEST(Format, WritesCountsAndDatesInKorean) {
    EXPECT_EQ(formatCount(-123'456), "-123,456");
    EXPECT_EQ(formatCount(1'234'567), "1,234,567");
    const auto date =
        dateFromLocalTime({.tm_min = 5, .tm_hour = 12, .tm_mday = 9, .tm_mon = 2, .tm_year = 126});
    EXPECT_EQ(formatDateTime(date.value()), "2026년 3월 9일 오후 12:05");
    EXPECT_FALSE(dateFromLocalTime({.tm_mday = 30, .tm_mon = 1, .tm_year = 126}));
}

TEST(Text, OrdersNamesForAKoreanReader) {
    const std::string decomposedNa = "\u1102\u1161\u11B7";
    const std::vector<std::string> ordered{"_x", "2",  "10",  "가", "나",  decomposedNa,
                                           "다", "a2", "A10", "b",  "\xFF"};
    std::vector<std::string> names(ordered.rbegin(), ordered.rend());
    std::ranges::sort(names, nameLess);
    EXPECT_EQ(names, ordered);
}

TEST(ByteSum, Saturates) {
    EXPECT_EQ(sumBytes(std::vector<std::int64_t>{largest, 1, 5}), largest);
    EXPECT_EQ(multiplyBytes(largest, -2), -largest - 1);
}

TEST(Uuid, ReadsOnlyItsOwnForm) {
    const Uuid id = Uuid::random();
    EXPECT_NE(id, Uuid::random());
    EXPECT_EQ(Uuid::parse(lowercased(id.text())), id);
    EXPECT_FALSE(Uuid::parse("../../../" + id.text().substr(9)));
}

TEST(Parallel, VisitsEveryIndexOnceAndPassesOnAFailure) {
    std::vector<std::atomic<int>> visits(500);
    forEachInParallel(visits.size(), 4, {}, [&](std::size_t index) { ++visits[index]; });
    EXPECT_EQ(std::count(visits.begin(), visits.end(), 1), 500);
    EXPECT_THROW(forEachInParallel(9, 4, {}, [](std::size_t) { throw std::range_error(""); }),
                 std::range_error);
}

TEST(Mounts, ListsEachRealVolumeOnce) {
    const auto table = parseMountTable("21 27 0:20 / /proc rw - proc proc rw\n"
                                       "27 1 254:0 / / rw shared:1 - ext4 /dev/vda rw\n"
                                       "28 27 254:0 /srv /mnt/again rw - ext4 /dev/vda rw\n"
                                       "29 27 8:1 / /boot/efi rw - vfat /dev/sda1 rw\n"
                                       "30 27 8:17 /photos /home/me/photos rw - exfat /dev/sdb1 rw\n"
                                       "31 27 8:17 / /media/me/My\\040Disk rw - exfat /dev/sdb1 rw\n"
                                       "32 27 0:51 / /mnt/nas rw - cifs //nas/share rw\n"
                                       "33 27 0:52 / /run/user/1000 rw - tmpfs tmpfs rw\n"
                                       "damaged - line\n");
    std::vector<std::string> points;
    for (const Mount& mount : userVisibleMounts(table))
        points.push_back(mount.point.string());
    EXPECT_THAT(points, ElementsAre("/", "/media/me/My Disk", "/mnt/nas"));
    EXPECT_EQ(userVisibleMounts({}).at(0).point, Path("/"));
}

} // namespace
} // namespace pebblenix::test
