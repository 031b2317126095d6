#include "CommandLine.h"
#include "Commands.h"
#include "photos_core/PhotoIndexStore.h"
#include "photos_core/similarity/SimilarityAnalyzer.h"
#include "photos_core/similarity/SimilarityIndexer.h"

#include <fmt/core.h>

namespace pebblenix::bench {

void group(const Arguments& arguments) {
    const auto snapshot = PhotoIndexStore{arguments.folder() / "photo-index.json"}.load();
    if (!snapshot)
        throw std::runtime_error("the folder holds no readable photo index");
    const SimilarityIndexer indexer{
        .thumbnails = std::make_shared<NoThumbnails>(),
        .cache = std::make_shared<SignatureCache>(arguments.folder() / "similarity-cache.json")};
    const SimilarityIndexResult indexed = indexer.index(snapshot->assets);

    std::vector<SimilarGroup> groups;
    timed([&] { groups = SimilarityAnalyzer::analyze(snapshot->assets, indexed.signatures); });
    fmt::print("groups={}\n", groups.size());
}

} // namespace pebblenix::bench
