#pragma once

#include <cstdint>
#include <string>

namespace pebblenix::test {

/// The content of an ".icns" file: a white ring on a rounded square of the colour 0xRRGGBB.
std::string iconFile(std::uint32_t color);

} // namespace pebblenix::test
