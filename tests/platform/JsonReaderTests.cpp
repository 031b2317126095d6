#include "platform/JsonReader.h"
#include "platform/StoredJson.h"

#include <gmock/gmock.h>

namespace pebblenix::test {
namespace {

std::pair<std::string, std::int64_t> readSample(std::string_view text) {
    JsonReader json(text);
    std::pair<std::string, std::int64_t> sample{"unset", 0};
    json.record(JsonReader::optional("text", [&] { sample.first = json.string(); }),
                JsonReader::required("count", [&] { sample.second = json.integer(); }));
    json.finish();
    return sample;
}

TEST(JsonReader, ReadsEscapesAndSkipsUnknownMembers) {
    const std::string text = R"( { "other" : [1.5e3, {"a": [true, false, null, "]"]}, {}], "co\u0075nt" : -7,
        "text" : "\/\"\\\n\u00e9\uD55C\ud83d\ude00글\u0000FF" } )";
    EXPECT_THAT(readSample(text), testing::Pair("/\"\\\né한😀글\xFF", -7));
    EXPECT_THAT(readSample(R"({"text":null,"count":1})"), testing::Pair("unset", 1));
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
        EXPECT_THROW(readSample(text), MalformedJson) << text.substr(0, 60);
}

} // namespace
} // namespace pebblenix::test
