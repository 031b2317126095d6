#include "platform/FileStatus.h"
#include "platform/JsonReader.h"
#include "platform/StoredJson.h"
#include "support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace pebblenix::test {
namespace {

using Sample = std::pair<std::string, std::int64_t>;

constexpr std::int64_t sizeLimit = 64 << 20;

Sample readMembers(JsonReader& json) {
    Sample sample{"unset", 0};
    json.record(JsonReader::optional("text", [&] { sample.first = json.string(); }),
                JsonReader::required("count", [&] { sample.second = json.integer(); }));
    return sample;
}

std::optional<Sample> readSample(std::string_view text) {
    const TemporaryHome home;
    Sample sample;
    const bool isRead = JsonReader::readFile(home.write("file", text), sizeLimit,
                                             [&](JsonReader& json) { sample = readMembers(json); });
    return isRead ? std::optional(sample) : std::nullopt;
}

TEST(JsonReader, ReadsEscapesAndSkipsUnknownMembers) {
    const std::string text = R"( { "other" : [1.5e3, {"a": [true, false, null, "]"]}, {}], "co\u0075nt" : -7,
        "text" : "\/\"\\\n\u00e9\uD55C\ud83d\ude00글\u0000FF" } )";
    EXPECT_EQ(readSample(text), Sample("/\"\\\né한😀글\xFF", -7));
    EXPECT_EQ(readSample(R"({"text":null,"count":1})"), Sample("unset", 1));
}

TEST(JsonReader, LosesNothingBetweenThePiecesOfALargeFile) {
    const TemporaryHome home;
    std::vector<Sample> written;
    Json list;
    for (int i = 0; i < 400; ++i) {
        written.emplace_back(std::string(static_cast<std::size_t>(i) * 10, i % 9 ? '/' : '\xFF'), i);
        list.push_back({{"text", written.back().first}, {"count", i}});
    }
    writeStoredJson(home / "file", list, JsonStyle::pretty);

    std::vector<Sample> read;
    const auto readList = [&](JsonReader& json) { json.array([&] { read.push_back(readMembers(json)); }); };
    EXPECT_TRUE(JsonReader::readFile(home / "file", sizeLimit, readList));
    EXPECT_TRUE(read == written);

    // Not a byte more than its format's bound, however well formed.
    const std::int64_t size = fileStatus(home / "file").size;
    read.clear();
    EXPECT_TRUE(JsonReader::readFile(home / "file", size, readList));
    EXPECT_FALSE(JsonReader::readFile(home / "file", size - 1, readList));
}

TEST(JsonReader, RefusesMalformedAndTruncatedText) {
    std::vector<std::string> texts{R"({})",
                                   R"({"count":null})",
                                   R"({"count":"1"})",
                                   R"({"count":1.5})",
                                   R"({"count":9223372036854775808})",
                                   R"({"count":1,})",
                                   R"({"count":1} x)",
                                   R"({"count":1,"x":nan})",
                                   R"({"count":1,"text":"\ud83d"})",
                                   R"({"count":1,"text":"\u12g4"})",
                                   R"({"count":1,"text":"\q"})",
                                   R"({"count":1,"x":)" + std::string(1'000'000, '[')};
    const std::string whole = R"({"count":12,"text":"a\n\ud83d\ude00","x":[true]})";
    for (std::size_t length = 0; length < whole.size(); ++length)
        texts.push_back(whole.substr(0, length));

    for (const std::string& text : texts)
        EXPECT_FALSE(readSample(text)) << text.substr(0, 60);
}

} // namespace
} // namespace pebblenix::test
