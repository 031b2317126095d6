#pragma once

#include "robustness/Trial.h"

namespace pebblenix::test {

enum class Syntax { json, jsonLines, keyValueLines, nulSeparated, xml, binaryPropertyList };

/// `genuine` with a few changes: to its bytes, or to its structure so that it mostly still parses.
std::string mutated(std::string genuine, Syntax syntax, Dice& dice);

} // namespace pebblenix::test
