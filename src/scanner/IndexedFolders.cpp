#include "scanner/IndexedFolders.h"

#include <stdexcept>

namespace pebblenix {
namespace {

/// The names between the slashes of `relative`, which may be empty.
template <class Use>
void forEachName(std::string_view relative, const Use& use) {
    while (!relative.empty()) {
        const std::size_t slash = relative.find('/');
        use(relative.substr(0, slash));
        relative = slash == std::string_view::npos ? std::string_view() : relative.substr(slash + 1);
    }
}

} // namespace

std::size_t IndexedFolders::keyOf(Node parent, std::string_view name) {
    return std::hash<std::string_view>()(name) ^ (std::size_t{parent} * 0x9E3779B97F4A7C15ULL);
}

IndexedFolders::Node IndexedFolders::top(const Path& path) {
    return child(none, path.string());
}

IndexedFolders::Node IndexedFolders::findChild(Node parent, std::string_view name) const {
    for (auto [place, last] = byName_.equal_range(keyOf(parent, name)); place != last; ++place) {
        const Slot& slot = slots_[place->second];
        if (slot.parent == parent && slot.text == name)
            return place->second;
    }
    return none;
}

IndexedFolders::Node IndexedFolders::child(Node parent, std::string_view name) {
    const Node known = findChild(parent, name);
    return known != none ? known : add(parent, name);
}

IndexedFolders::Node IndexedFolders::add(Node parent, std::string_view name) {
    if (slots_.size() >= none)
        throw std::length_error("too many folders");
    const Node node = end();
    Slot& slot = slots_.emplace_back(Slot{.parent = parent, .text = std::string(name)});
    if (parent != none) {
        Slot& above = slots_[parent];
        slot.nextSibling = above.firstChild;
        if (above.firstChild != none)
            slots_[above.firstChild].previousSibling = node;
        above.firstChild = node;
    }
    byName_.emplace(keyOf(parent, name), node);
    return node;
}

IndexedFolders::Node IndexedFolders::place(const Path* root, const Path& path) {
    if (!root)
        return top(path);
    Node node = top(*root);
    forEachName(path.relativeTo(*root), [&](std::string_view name) { node = child(node, name); });
    return node;
}

IndexedFolders::Node IndexedFolders::find(const Path* root, const Path& path) const {
    if (!root)
        return findTop(path);
    Node node = findTop(*root);
    forEachName(path.relativeTo(*root), [&](std::string_view name) {
        if (node != none)
            node = findChild(node, name);
    });
    return node;
}

Path IndexedFolders::path(Node node) const {
    std::vector<std::string_view> chain;
    for (Node at = node; at != none; at = slots_[at].parent)
        chain.push_back(slots_[at].text);
    return pathOfChain(chain);
}

std::vector<IndexedFolders::Node> IndexedFolders::children(Node node) const {
    std::vector<Node> found;
    for (Node at = slots_[node].firstChild; at != none; at = slots_[at].nextSibling)
        found.push_back(at);
    return found;
}

FolderEntry& IndexedFolders::entry(Node node) {
    Slot& slot = slots_[node];
    if (slot.state == State::bare) {
        slot.state = State::withEntry;
        ++entries_;
    }
    return slot.entry;
}

void IndexedFolders::remove(Node node) {
    Slot& gone = slots_[node];
    if (gone.previousSibling != none)
        slots_[gone.previousSibling].nextSibling = gone.nextSibling;
    else if (gone.parent != none)
        slots_[gone.parent].firstChild = gone.nextSibling;
    if (gone.nextSibling != none)
        slots_[gone.nextSibling].previousSibling = gone.previousSibling;

    std::vector<Node> below{node};
    while (!below.empty()) {
        const Node at = below.back();
        below.pop_back();
        Slot& slot = slots_[at];
        for (Node inner = slot.firstChild; inner != none; inner = slots_[inner].nextSibling)
            below.push_back(inner);
        for (auto [place, last] = byName_.equal_range(keyOf(slot.parent, slot.text)); place != last;
             ++place) {
            if (place->second == at) {
                byName_.erase(place);
                break;
            }
        }
        entries_ -= slot.state == State::withEntry ? 1 : 0;
        ++removed_;
        slot = Slot{.parent = slot.parent, .state = State::removed};
    }
}

void IndexedFolders::compact() {
    if (removed_ == 0)
        return;
    std::vector<Node> renumbered(slots_.size(), none);
    std::vector<Slot> kept;
    kept.reserve(slots_.size() - removed_);
    for (Node node = 0; node < end(); ++node) {
        Slot& slot = slots_[node];
        if (slot.state == State::removed)
            continue;
        renumbered[node] = static_cast<Node>(kept.size());
        kept.push_back({.parent = slot.parent == none ? none : renumbered[slot.parent],
                        .state = slot.state,
                        .text = std::move(slot.text),
                        .entry = std::move(slot.entry)});
    }
    slots_.clear();
    byName_.clear();
    removed_ = 0;
    reserve(kept.size());
    for (Slot& slot : kept) {
        const State state = slot.state;
        const Node node = add(slot.parent, slot.text);
        slots_[node].state = state;
        slots_[node].entry = std::move(slot.entry);
    }
}

void IndexedFolders::reserve(std::size_t nodes) {
    slots_.reserve(nodes);
    byName_.reserve(nodes);
}

bool IndexedFolders::operator==(const IndexedFolders& other) const {
    if (entries_ != other.entries_)
        return false;
    // Each node matched with the same folder of the other tree, parents first. As many entries on both sides
    // and each of this one found equal in the other leave none of the other unmatched.
    std::vector<Node> match(slots_.size(), none);
    for (Node node = 0; node < end(); ++node) {
        const Slot& slot = slots_[node];
        if (slot.state == State::removed || (slot.parent != none && match[slot.parent] == none)) {
            if (slot.state == State::withEntry)
                return false;
            continue;
        }
        match[node] = other.findChild(slot.parent == none ? none : match[slot.parent], slot.text);
        const bool hasOther = match[node] != none && other.hasEntry(match[node]);
        if (hasEntry(node) != hasOther || (hasOther && slot.entry != other.entryOf(match[node])))
            return false;
    }
    return true;
}

} // namespace pebblenix
