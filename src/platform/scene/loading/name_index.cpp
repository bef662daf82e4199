/*
 * Finds objects by path in a list of names sorted by hash, text and node. `open` numbers the
 * objects and `seal` sorts the names, after which `find` looks up the first name of a path near
 * the asking node, or in an outer index, and takes the rest step by step from there.
 */
#include "platform/scene/loading/name_index.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/scene/value.h"

namespace holdout {
namespace {

std::string_view takeFirstName(std::string_view& path) {
    const std::string_view name = path.substr(0, path.find('/'));
    // "a/b" leaves "b". A last name has no slash to remove, so for "b" the 2 is limited to 1 and
    // the path ends up empty.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
}

}  // namespace

NameIndex::Node NameIndex::open(Object& object, std::string_view name, Node parent) {
    const auto node = static_cast<Node>(nodes_.size());
    // Until `close` sets the real end, the subtree is the node alone.
    nodes_.push_back({object, parent, node + 1});
    if (!name.empty()) names_.push_back({std::hash<std::string_view>()(name), name, node});
    return node;
}

void NameIndex::seal() {
    std::ranges::sort(names_);
}

NameIndex::Match NameIndex::find(std::string_view path, Node from) const {
    std::string_view rest = path;
    const std::string_view first = takeFirstName(rest);
    Place place = first == "." || first == ".." ? step(first, from) : nearest(first, from);
    while (!rest.empty()) place = place.index->step(takeFirstName(rest), place.node);

    // The node counts in the index where the search ended, which can be an outer one.
    const Ref<Object>& object = place.index->nodes_[place.node].object;
    if (!object) throw DataError(fmt::format("'{}' is gone", path));
    return {*object, place.index != this};
}

NameIndex::Place NameIndex::nearest(std::string_view name, Node from) const {
    // Most names are given once, and then the nearest is the only one, from wherever it is seen.
    const std::size_t hash = std::hash<std::string_view>()(name);
    // Node 0 sorts before all others of the same name, so this lands on the first of them.
    const auto first = std::ranges::lower_bound(names_, Name{hash, name, 0});
    const auto isNamed = [&](auto each) { return each != names_.end() && each->text == name; };
    if (!isNamed(first)) {
        if (outer_) return outer_->nearest(name, holder_);
        throw DataError(fmt::format("no object is named '{}'", name));
    }
    if (!isNamed(first + 1)) return {this, first->node};

    // Widens the search one parent at a time. If 2 and 6 share a name, 3 asks and its parent 1
    // spans 1 to 4, then 3 itself has no match, 1 yields 2, and 6 is never considered.
    for (Node top = from;; top = nodes_[top].parent) {
        if (const std::optional<Node> node = only(name, top, nodes_[top].end)) return {this, *node};
        if (top == 0) break;
    }
    if (outer_) return outer_->nearest(name, holder_);
    throw DataError(fmt::format("no object is named '{}'", name));
}

NameIndex::Place NameIndex::step(std::string_view name, Node from) const {
    if (name == ".") return {this, from};
    if (name == "..") {
        if (from == 0) throw DataError("'..' leads out of the scene or template");
        return {this, nodes_[from].parent};
    }
    // Searches the whole subtree, not just direct children, but leaves out `from` itself.
    if (const std::optional<Node> node = only(name, from + 1, nodes_[from].end)) return {this, *node};
    throw DataError(fmt::format("no object named '{}' lies at that place of the path", name));
}

std::optional<NameIndex::Node> NameIndex::only(std::string_view name, Node first, Node end) const {
    const auto match =
        std::ranges::lower_bound(names_, Name{std::hash<std::string_view>()(name), name, first});
    const auto isInRange = [&](auto each) {
        return each != names_.end() && each->node < end && each->text == name;
    };
    // Equal names are sorted by node, so those in the range are neighbours and a look at the next
    // one reveals a duplicate.
    if (!isInRange(match)) return std::nullopt;
    if (isInRange(match + 1)) {
        throw DataError(fmt::format("several objects are named '{}': use a path or another name", name));
    }
    return match->node;
}

}  // namespace holdout
