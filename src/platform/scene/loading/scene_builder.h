#pragma once

#include <memory>
#include <vector>

#include "platform/scene/codec.h"
#include "platform/scene/loading/name_index.h"

namespace holdout {

/// Turns records into objects in two passes: first every object and component, then their fields, so that
/// a reference may point anywhere. It runs no callback. Its functions throw `DataError`.
class SceneBuilder final : private Resolver {
public:
    static void buildScene(Scene& scene);
    static Object& buildCopy(const Template& original, Object& parent);

private:
    /// Templates are checked when the scene is loaded, and not again when a copy that holds one is made.
    enum class Purpose { Scene, Check, Copy };

    struct Unfilled {
        Component* component;
        const Table* record;
        NameIndex::Node node;
    };

    SceneBuilder(Scene& scene, Purpose purpose, std::shared_ptr<NameIndex> names, int& budget)
        : scene_(scene), purpose_(purpose), names_(std::move(names)), budget_(budget) {}

    Object& object(std::string_view name) override;
    Template templateOf(const Table& record) override;
    std::shared_ptr<const void>& shared(const Table& table, const std::type_info& type) override;

    Object& buildTemplate(const Table& record, Object& parent);
    Object& addObject(const Table& record, Object& parent, NameIndex::Node parentNode);
    void addEntries(std::span<const Value> entries, Object& object, NameIndex::Node node);
    void addComponent(const Table& record, Object& object, NameIndex::Node node);
    void setProperty(Object& object, const Table::Entry& entry);
    void fillFields();
    void check(const Table& record);

    Scene& scene_;
    Purpose purpose_;
    std::shared_ptr<NameIndex> names_;
    int& budget_;  ///< Entries left: a few tables that contain each other twice could describe billions.
    std::vector<Unfilled> unfilled_;
    NameIndex::Node current_ = 0;
    bool reachedOutside_ = false;
};

}  // namespace holdout
