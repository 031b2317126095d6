#include "support/sample/SampleHome.h"

#include "platform/File.h"
#include "platform/FileSystem.h"
#include "support/TemporaryHome.h"

#include <system_error>

#include <fcntl.h>

namespace pebblenix::test {
namespace {

constexpr std::int64_t kilobyte = 1000;
constexpr std::int64_t megabyte = 1000 * kilobyte;

struct SampleFile {
    const char* path;
    std::int64_t bytes;
    int daysOld;
};

/// The file takes up its whole size on the disk. It begins with its path, so that no two are alike.
void reserve(const Places& places, const SampleFile& sample) {
    const Path path = places.home / sample.path;
    createDirectories(path.parent());
    File file = File::create(path);
    file.write(sample.path);
    if (const int error = ::posix_fallocate(file.descriptor(), 0, sample.bytes))
        throw std::system_error(error, std::generic_category(), path.string());
    file.setModificationDate(currentDate() - std::chrono::days(sample.daysOld));
}

} // namespace

void addSampleFiles(const Places& places) {
    constexpr SampleFile files[] = {
        {"Desktop/할 일.txt", 2 * kilobyte, 1},
        {"Desktop/<b>x #1 %2.txt", 12 * kilobyte, 3},
        {"Desktop/로고 시안.png", 5400 * kilobyte, 6},
        {"Desktop/명함 스캔.jpg", 3100 * kilobyte, 44},
        {"Documents/이력서.hwp", 340 * kilobyte, 120},
        {"Documents/가계부/올해 가계부.xlsx", 780 * kilobyte, 2},
        {"Documents/가계부/작년 가계부.xlsx", 910 * kilobyte, 370},
        {"Documents/업무/회의록/주간 회의.docx", 96 * kilobyte, 5},
        {"Documents/업무/신제품 발표.pptx", 14 * megabyte, 30},
        {"Downloads/등본 발급 안내.pdf", 620 * kilobyte, 12},
        {"Downloads/글꼴 모음.zip", 9 * megabyte, 200},
        {"Movies/첫걸음.mp4", 21 * megabyte, 500},
        {"Music/새벽 산책/01 첫차.mp3", 7200 * kilobyte, 260},
        {"Music/새벽 산책/02 골목길.mp3", 6100 * kilobyte, 260},
        {"Music/음성 메모/기타 연습.m4a", 3900 * kilobyte, 18},
        {"Projects/날씨 앱/main.cpp", 8 * kilobyte, 9},
        {"Projects/날씨 앱/관측 자료.sqlite", 4600 * kilobyte, 9},
    };
    for (const SampleFile& file : files)
        reserve(places, file);
}

void addSampleLargeFiles(const Places& places) {
    constexpr SampleFile files[] = {
        {"Movies/제주 여행 원본.mov", 520 * megabyte, 400},
        {"Downloads/설치 디스크.iso", 190 * megabyte, 800},
        {"Library/Mail/보관 메일.mbox", 140 * megabyte, 20},
        {"Downloads/옛 노트북 백업.zip", 125 * megabyte, 1100},
        {"Documents/학위 논문 스캔본.pdf", 110 * megabyte, 220},
        {"Movies/온라인 강의 3주차.mp4", 85 * megabyte, 14},
        {"Music/공연 실황.flac", 60 * megabyte, 90},
    };
    for (const SampleFile& file : files)
        reserve(places, file);
}

void addSampleDuplicates(const Places& places) {
    const std::pair<std::size_t, std::vector<const char*>> groups[] = {
        {3200 * kilobyte, {"업무/사업 계획서.pdf", "업무/사업 계획서 (1).pdf", "보관/사업 계획서 최종.pdf"}},
        {2100 * kilobyte, {"가족/가족사진.jpg", "보관/가족사진 복사본.jpg"}},
        {1400 * kilobyte, {"집/전세 계약서.pdf", "보관/전세 계약서.pdf"}},
    };
    for (const auto& [bytes, copies] : groups) {
        const std::string content = noise(bytes, static_cast<unsigned>(bytes));
        for (const char* copy : copies)
            writeFile(places.home / "Documents" / copy, content);
    }
}

void makeSampleHome(const Places& places) {
    addSampleFiles(places);
    addSampleLargeFiles(places);
    addSampleDuplicates(places);
    addSamplePhotos(places);
    addSampleApplications(places);
}

} // namespace pebblenix::test
