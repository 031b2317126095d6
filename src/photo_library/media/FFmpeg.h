#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/parseutils.h>
#include <libswscale/swscale.h>
}

/// The FFmpeg function of that name: `FFMPEG(av_frame_alloc)()`. The libraries bring a hundred others with
/// them, so they are loaded at the first call and not at the program's start.
#define FFMPEG(function) reinterpret_cast<decltype(&function)>(pebblenix::ffmpegFunction(#function))

namespace pebblenix {

/// Throws when the libraries are not installed. Callable from any thread.
void* ffmpegFunction(const char* name);

template <class Object>
struct AvRelease {
    void (*release)(Object**) = nullptr;

    void operator()(Object* object) const { release(&object); }
};

template <class Object>
using AvPointer = std::unique_ptr<Object, AvRelease<Object>>;

/// Owns an FFmpeg object, whose `release` function takes the address of the pointer.
template <class Object>
AvPointer<Object> owned(Object* object, void (*release)(Object**)) {
    return {object, {release}};
}

} // namespace pebblenix
