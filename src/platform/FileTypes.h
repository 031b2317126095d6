#pragma once

#include <string_view>

namespace pebblenix {

/// `document` takes in plain text, PDF, presentations and spreadsheets.
enum class ContentType { image, movie, audio, sourceCode, document, unknown };

/// What a lower-case extension stands for, by a fixed table: the same on every machine.
ContentType contentTypeOf(std::string_view extension);

} // namespace pebblenix
