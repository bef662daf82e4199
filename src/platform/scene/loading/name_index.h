#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace holdout {

/// The names of the objects that one scene file or one copy of a template made, as they stood then.
/// Objects are numbered parents first, so that a subtree is a range of numbers.
class NameIndex {
public:
    using Node = std::uint32_t;

    /// `outer`, seen from its node `holder`, has the names that are not found here. It is null for a scene.
    NameIndex(std::shared_ptr<const NameIndex> outer, Node holder)
        : outer_(std::move(outer)), holder_(holder) {}

    /// Adds an object below `parent`, which the first one ignores. The name must outlive the index.
    Node open(Object& object, std::string_view name, Node parent);
    /// Ends the subtree of `node`.
    void close(Node node) { nodes_[node].end = static_cast<Node>(nodes_.size()); }
    /// Once, between the last `close` and the first `find`.
    void seal();

    struct Match {
        Object& object;
        bool isOutside;
    };

    /// Follows a path as seen from a node. Throws `DataError`.
    Match find(std::string_view path, Node from) const;

private:
    struct Place {
        const NameIndex* index;
        Node node;
    };

    struct Entry {
        Ref<Object> object;
        Node parent;
        Node end;
    };

    struct Name {
        std::size_t hash;  ///< First, so that sorting and searching seldom compare texts.
        std::string_view text;
        Node node;

        // The check reads the zero that a defaulted comparison is measured against as a null pointer.
        auto operator<=>(const Name& other) const = default;  // NOLINT(modernize-use-nullptr)
    };

    Place nearest(std::string_view name, Node from) const;
    Place step(std::string_view name, Node from) const;
    std::optional<Node> only(std::string_view name, Node first, Node end) const;

    std::shared_ptr<const NameIndex> outer_;
    Node holder_;
    std::vector<Entry> nodes_;
    std::vector<Name> names_;
};

}  // namespace holdout
