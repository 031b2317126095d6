#pragma once

#include "scanner/FolderEntry.h"

#include <limits>
#include <unordered_map>

namespace pebblenix {

/// The folders of a measurement, each kept by its name below the folder that holds it, so that a deep folder
/// costs what its name does and not what its whole path does. A folder is a node, which may have an entry;
/// the folders on the way to one are nodes too. The nodes where the tree begins, its tops, are kept by their
/// whole paths. A node keeps its number while it is in the tree, and its number is higher than its parent's.
class IndexedFolders {
public:
    using Node = std::uint32_t;
    static constexpr Node none = std::numeric_limits<Node>::max();

    /// The top at `path`, made when it is missing.
    Node top(const Path& path);
    Node findTop(const Path& path) const { return findChild(none, path.string()); }
    /// The folder `name` directly in `parent`, made when it is missing.
    Node child(Node parent, std::string_view name);
    /// With `none` for the parent, the top whose path is `name`.
    Node findChild(Node parent, std::string_view name) const;
    /// The node of `path`, which lies in the top `root`, made with the nodes on the way where they are
    /// missing; without a root, `path` is a top of its own.
    Node place(const Path* root, const Path& path);
    Node find(const Path* root, const Path& path) const;

    Node parent(Node node) const { return slots_[node].parent; }
    /// Its name, or for a top its whole path.
    std::string_view name(Node node) const { return slots_[node].text; }
    /// Made anew at each call, in the time that its length takes.
    Path path(Node node) const;
    /// Those directly in it, in no particular order.
    std::vector<Node> children(Node node) const;

    bool hasEntry(Node node) const { return slots_[node].state == State::withEntry; }
    /// Its entry, which it is given, empty, when it has none.
    FolderEntry& entry(Node node);
    /// It must have one.
    const FolderEntry& entryOf(Node node) const { return slots_[node].entry; }

    /// Takes the node out with all below it. Their numbers are not given again before `compact`.
    void remove(Node node);
    /// Numbers the nodes anew, without the gaps that removals left, in the same order.
    void compact();

    /// The numbers in use lie below this one.
    Node end() const { return static_cast<Node>(slots_.size()); }
    bool contains(Node node) const { return node < end() && slots_[node].state != State::removed; }
    /// How many nodes have an entry.
    std::size_t entryCount() const { return entries_; }
    bool empty() const { return entries_ == 0; }
    void reserve(std::size_t nodes);

    /// Calls `use(node, entry)` for every node with an entry, parents before those below them.
    template <class Use>
    void forEachEntry(const Use& use) const {
        for (Node node = 0; node < end(); ++node) {
            if (hasEntry(node))
                use(node, slots_[node].entry);
        }
    }

    /// Whether both hold the same folders with the same entries.
    bool operator==(const IndexedFolders& other) const;

private:
    enum class State : std::uint8_t { removed, bare, withEntry };

    struct Slot {
        Node parent = none;
        Node firstChild = none;
        Node nextSibling = none;
        Node previousSibling = none;
        State state = State::bare;
        std::string text;
        FolderEntry entry;
    };

    static std::size_t keyOf(Node parent, std::string_view name);
    Node add(Node parent, std::string_view name);

    std::vector<Slot> slots_;
    /// The nodes by their parent and name; the tops by their paths.
    std::unordered_multimap<std::size_t, Node> byName_;
    std::size_t entries_ = 0;
    std::size_t removed_ = 0;
};

} // namespace pebblenix
