#pragma once

#include "platform/File.h"

#include <functional>

namespace pebblenix {

/// Reads a stored file value by value and a piece at a time, for those too large to pass through a `Json`.
/// Every function ends the reading when the text holds anything else than it asks for.
class JsonReader {
public:
    /// Lets `readValue` read the file's one value. False when the file is missing, unreadable, malformed or
    /// larger than `sizeLimit`, holds a string far longer than any path, or needs more memory than there is.
    [[nodiscard]] static bool readFile(const Path& path, std::int64_t sizeLimit,
                                       const std::function<void(JsonReader&)>& readValue);

    /// Calls `readValue` with each member's name, which is valid until it reads the value, as it must.
    template <class ReadValue>
    void object(ReadValue readValue) {
        std::string unescaped;
        sequence('{', '}', [&] {
            const std::string_view name = quoted(unescaped);
            expect(':');
            readValue(name);
        });
    }

    template <class ReadValue>
    struct Member {
        std::string_view name;
        ReadValue readValue;
        bool isRequired = false;
        bool wasRead = false;
    };

    template <class ReadValue>
    static Member<ReadValue> required(std::string_view name, ReadValue readValue) {
        return {.name = name, .readValue = readValue, .isRequired = true};
    }

    /// A null counts as missing.
    template <class ReadValue>
    static Member<ReadValue> optional(std::string_view name, ReadValue readValue) {
        return {.name = name, .readValue = readValue};
    }

    /// Reads an object with these members, in any order; others are skipped.
    template <class... ReadValue>
    void record(Member<ReadValue>... members) {
        object([&](std::string_view name) {
            if (!(readIfNamed(members, name) || ...))
                skipValue(0);
        });
        require(((members.wasRead || !members.isRequired) && ...));
    }

    /// Calls `readValue` at each element.
    template <class ReadValue>
    void array(ReadValue readValue) {
        sequence('[', ']', readValue);
    }

    /// With the bytes that are not UTF-8 restored.
    std::string string();
    std::int64_t integer();
    std::uint64_t unsignedInteger();
    double number();

    /// Reads the comma within an array whose elements come in pairs.
    void comma() { expect(','); }

    static void require(bool isWellFormed) {
        if (!isWellFormed)
            fail();
    }

private:
    JsonReader(File file, std::int64_t sizeLimit);

    template <class ReadValue>
    bool readIfNamed(Member<ReadValue>& member, std::string_view name) {
        if (name != member.name)
            return false;
        if (member.isRequired || !takeWord("null"))
            member.readValue();
        member.wasRead = true;
        return true;
    }

    template <class ReadItem>
    void sequence(char opening, char closing, ReadItem readItem) {
        expect(opening);
        if (take(closing))
            return;
        do {
            refill();
            readItem();
        } while (take(','));
        expect(closing);
    }

    [[noreturn]] static void fail();
    /// Makes sure that `rest_` holds all up to the next item of an array or object.
    void refill();
    /// The next character that is no white space, left unread; NUL at the end.
    char peek();
    bool take(char character);
    bool takeWord(std::string_view word);
    void expect(char character) { require(take(character)); }
    template <class Number>
    Number parsed();
    /// A view of the text or, when the string has escapes, of `unescaped`.
    std::string_view quoted(std::string& unescaped);
    std::string_view plainRun();
    void appendEscape(std::string& out);
    char32_t codeUnit();
    void skipValue(int depth);

    File file_;
    /// What may still be read: the file may grow while it is read.
    std::int64_t unreadLimit_;
    bool isFileRead_ = false;
    std::string buffer_;
    /// The unread part of `buffer_`.
    std::string_view rest_;
};

} // namespace pebblenix
