#include "photo_library/media/FFmpeg.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include <dlfcn.h>

namespace pebblenix {
namespace {

void* load(std::string_view library, int version) {
    const std::string file = fmt::format("lib{}.so.{}", library, version);
    if (void* handle = ::dlopen(file.c_str(), RTLD_LAZY))
        return handle;
    throw std::runtime_error(fmt::format("동영상을 읽는 데 필요한 {} 파일을 열 수 없습니다.", file));
}

} // namespace

void* ffmpegFunction(const char* name) {
    // A library also answers for those that it needs: avcodec and avutil.
    static const std::array libraries{load("avformat", LIBAVFORMAT_VERSION_MAJOR),
                                      load("swscale", LIBSWSCALE_VERSION_MAJOR)};
    for (void* library : libraries)
        if (void* function = ::dlsym(library, name))
            return function;
    throw std::runtime_error(fmt::format("동영상을 읽는 데 필요한 {} 함수가 없습니다.", name));
}

} // namespace pebblenix
