#include "platform/FileError.h"

#include <fmt/format.h>

#include <cerrno>

namespace pebblenix {

FileError::FileError(int code, Path path)
    : std::runtime_error(describeError(code)), code_(code), path_(std::move(path)) {}

bool FileError::isMissing() const {
    return code_ == ENOENT || code_ == ENOTDIR;
}

bool FileError::isPermissionDenied() const {
    return code_ == EACCES || code_ == EPERM;
}

bool FileError::isOutOfSpace() const {
    return code_ == ENOSPC || code_ == EDQUOT;
}

std::string describeError(int code) {
    switch (code) {
    case ENOENT: return "파일이나 폴더가 없습니다.";
    case EACCES:
    case EPERM: return "접근 권한이 없습니다.";
    case ENOSPC:
    case EDQUOT: return "디스크 공간이 부족합니다.";
    case EEXIST: return "같은 이름의 항목이 이미 있습니다.";
    case EROFS: return "읽기 전용 디스크입니다.";
    case EIO: return "디스크를 읽거나 쓰는 중 오류가 발생했습니다.";
    case ENOTDIR: return "폴더가 아닙니다.";
    case EISDIR:
    case ENXIO: return "일반 파일이 아닙니다.";
    case ENOTEMPTY: return "폴더가 비어 있지 않습니다.";
    case EBUSY:
    case ETXTBSY: return "사용 중인 항목입니다.";
    case EXDEV: return "다른 볼륨에 걸쳐 있는 항목입니다.";
    case ELOOP: return "심볼릭 링크를 따라갈 수 없습니다.";
    case ENAMETOOLONG: return "이름이 너무 깁니다.";
    case EFBIG: return "파일이 너무 큽니다.";
    case ENOTSUP: return "이 볼륨에서는 지원하지 않는 작업입니다.";
    case ENODEV:
    case ENOTCONN:
    case ESTALE:
    case ETIMEDOUT: return "볼륨에 연결할 수 없습니다.";
    default: return fmt::format("파일 작업을 마치지 못했습니다. (오류 {})", code);
    }
}

} // namespace pebblenix
