#include "platform/FileTypes.h"

#include <initializer_list>
#include <unordered_map>

namespace pebblenix {
namespace {

using TypeTable = std::unordered_map<std::string_view, ContentType>;

TypeTable makeTable() {
    TypeTable table;
    const auto add = [&](ContentType type, std::initializer_list<std::string_view> extensions) {
        for (const std::string_view extension : extensions)
            table.emplace(extension, type);
    };
    add(ContentType::image,
        {"jpg", "jpeg", "jpe", "jfif", "png",  "gif", "heic", "heif", "hif", "avif", "webp", "jxl", "jp2",
         "tif", "tiff", "bmp", "ico",  "icns", "svg", "svgz", "psd",  "xcf", "tga",  "exr",  "hdr", "pbm",
         "pgm", "ppm",  "dng", "raw",  "cr2",  "cr3", "crw",  "nef",  "nrw", "arw",  "sr2",  "srf", "orf",
         "raf", "rw2",  "rwl", "pef",  "srw",  "x3f", "3fr",  "erf",  "iiq", "mrw"});
    // "ts" is left to source code, which it far more often is.
    add(ContentType::movie, {"mov",  "qt",  "mp4", "m4v",  "avi", "mkv", "webm", "wmv", "asf", "flv", "mpg",
                             "mpeg", "m2v", "mts", "m2ts", "vob", "3gp", "3g2",  "ogv", "dv",  "mxf"});
    add(ContentType::audio,
        {"mp3", "mp2",  "m4a", "m4b", "m4p",  "m4r", "aac", "ac3", "wav", "aif", "aiff", "aifc",
         "caf", "flac", "ogg", "oga", "opus", "wma", "ape", "mka", "amr", "au",  "mid",  "midi"});
    add(ContentType::sourceCode,
        {"c",     "h",    "cc", "cpp", "cxx", "hh",  "hpp", "hxx", "m",    "mm",  "s",
         "swift", "java", "kt", "cs",  "go",  "rs",  "js",  "mjs", "jsx",  "ts",  "tsx",
         "py",    "rb",   "pl", "pm",  "php", "lua", "r",   "sh",  "bash", "zsh", "qml"});
    add(ContentType::document,
        {"pdf",  "txt",  "text", "log",   "md",   "markdown", "rst",  "tex",  "rtf", "csv",
         "tsv",  "html", "htm",  "xhtml", "css",  "xml",      "json", "yaml", "yml", "toml",
         "ini",  "vcf",  "ics",  "srt",   "vtt",  "ppt",      "pptx", "pptm", "pps", "ppsx",
         "potx", "odp",  "xls",  "xlsx",  "xlsm", "xlsb",     "xltx", "ods"});
    return table;
}

} // namespace

ContentType contentTypeOf(std::string_view extension) {
    static const TypeTable table = makeTable();
    const auto found = table.find(extension);
    return found == table.end() ? ContentType::unknown : found->second;
}

} // namespace pebblenix
