/*
 * Walks the tables of a loaded scene depth-first, adding an object or a component for each record
 * and queueing every component with its record and its node in the name index. Once the tree
 * stands, `fillFields` seals the index and loads the queued fields, which look names up from their
 * component's node. Copies of templates take the same path with a builder of their own, whose
 * index continues from the names that the template was made with. Errors gain context on the way
 * up: the key or class, then the object's path, then the file for a scene.
 */
#include "platform/scene/loading/scene_builder.h"

#include "platform/scene/loading/scene_data.h"
#include "platform/scene/registry.h"

namespace holdout {
namespace {

// The checks of templates draw on the same count as the scene around them, while each copy made
// later starts with a full one. The 500,001st entry throws.
constexpr int mostEntries = 500'000;

/// An error that already names its object, so that the objects above leave it alone.
class ObjectError : public DataError {
public:
    ObjectError(const Object& object, const std::exception& cause)
        : DataError(fmt::format("object '{}'", object.path()), cause) {}
};

}  // namespace

void SceneBuilder::buildScene(Scene& scene) {
    int budget = mostEntries;
    SceneBuilder builder(scene, Purpose::Scene, std::make_shared<NameIndex>(nullptr, 0), budget);
    try {
        const NameIndex::Node root = builder.names_->open(scene.root(), "", 0);
        builder.addEntries(scene.data().root().asList(), scene.root(), root);
        builder.names_->close(root);
        builder.fillFields();
    } catch (const DataError& error) {
        throw DataError(scene.data().file(), error);
    }
}

// The copy is appended as the last child, so cutting the list back to its old length drops exactly
// the half-built object: with 3 children before, a failed fourth is destroyed and the 3 remain.
Object& SceneBuilder::buildCopy(const Template& original, Object& parent) {
    int budget = mostEntries;
    const auto names = std::make_shared<NameIndex>(original.names_, original.holder_);
    const std::size_t siblings = parent.children_.size();
    try {
        return SceneBuilder(*original.scene_, Purpose::Copy, names, budget)
            .buildTemplate(*original.record_, parent);
    } catch (const DataError&) {
        parent.children_.resize(siblings);
        throw;
    }
}

Object& SceneBuilder::buildTemplate(const Table& record, Object& parent) {
    Object& copy = addObject(record, parent, 0);
    fillFields();
    return copy;
}

Object& SceneBuilder::addObject(const Table& record, Object& parent, NameIndex::Node parentNode) {
    const Value* named = record.find("name");
    const std::string_view name = named != nullptr ? named->asText() : "";
    Object& object = parent.addChild(name);
    const NameIndex::Node node = names_->open(object, name, parentNode);
    try {
        // Properties come before children because `addChild` copies `shown_` from its parent: once
        // `active = false` is applied here, the children start out hidden as well.
        for (const Table::Entry& entry : record.entries) setProperty(object, entry);
        addEntries(record.items, object, node);
    } catch (const ObjectError&) {
        throw;
    } catch (const DataError& error) {
        throw ObjectError(object, error);
    }
    names_->close(node);
    return object;
}

// The form of an entry decides its kind: `{"Lamp", range = 5}` is a component, `{name = "Door"}`
// an object, and a table with items only is a group whose contents go straight into the same
// object. `{}` counts as an empty group and adds nothing.
void SceneBuilder::addEntries(std::span<const Value> entries, Object& object, NameIndex::Node node) {
    for (const Value& entry : entries) {
        if (--budget_ < 0) throw DataError("too many objects");
        // Lets a scene write `condition and {...}`, which Lua evaluates to false when the
        // condition is false.
        if (entry.isFalse()) continue;

        const Table& record = entry.asTable();
        if (!record.items.empty() && record.items[0].isText()) {
            addComponent(record, object, node);
        } else if (record.entries.empty()) {
            addEntries(record.items, object, node);
        } else {
            addObject(record, object, node);
        }
    }
}

void SceneBuilder::addComponent(const Table& record, Object& object, NameIndex::Node node) {
    const ClassInfo& info = scene_.registry().named(record.items[0].asText());
    if (info.create == nullptr) throw DataError(fmt::format("{} is only a base class", info.name));
    // Item 1 is the class name, so a second item is a value that no field can claim.
    if (record.items.size() > 1)
        throw DataError(fmt::format("{} has a value without a field name", info.name));
    if (object.parent_ == nullptr) throw DataError(fmt::format("{} must be on an object", info.name));

    Component& component = *object.components_.emplace_back(info.create());
    component.object_ = &object;
    component.class_ = &info;
    // The raw pointer survives growth of `components_`, since that vector holds `unique_ptr`s.
    unfilled_.push_back({&component, &record, node});
    // Counted in checks alone, so making copies later does not raise the figures.
    if (purpose_ == Purpose::Check) ++scene_.data().templateComponents[info.name];
}

void SceneBuilder::setProperty(Object& object, const Table::Entry& entry) {
    const auto& [key, value] = entry;
    try {
        if (key == "position") {
            // Poses are written without `markMoved`: a new object starts with `moved_` set, so its
            // world pose is worked out on first use.
            loadBuiltIn(object.local_.position, value, *this);
        } else if (key == "rotation") {
            loadBuiltIn(object.local_.rotation, value, *this);
        } else if (key == "scale" && value.isNumber()) {
            object.local_.scale = Vec3(value.asFloat());
        } else if (key == "scale") {
            loadBuiltIn(object.local_.scale, value, *this);
        } else if (key == "active") {
            object.active_ = value.asBool();
            // `shown_` still holds the parent's state from `addChild`, so combining it with the
            // own switch covers the whole chain.
            object.shown_ = object.shown_ && object.active_;
        } else if (key == "tag") {
            object.setTag(value.asText());
        } else if (key == "layer") {
            object.setLayer(layerOf(value));
        } else if (key != "name") {
            // `name` is let through because `addObject` has already used it.
            throw DataError("an object has no such key");
        }
    } catch (const DataError& error) {
        throw DataError(fmt::format("key '{}'", key), error);
    }
}

void SceneBuilder::fillFields() {
    names_->seal();
    for (const auto& [component, record, node] : unfilled_) {
        // `loadField` calls back into `object` and `templateOf`, which resolve names from this
        // node.
        current_ = node;
        try {
            for (const Table::Entry& entry : record->entries) {
                if (entry.key == "enabled") {
                    component->enabled_ = entry.value.asBool();
                } else {
                    component->class_->loadField(component, entry, *this);
                }
            }
        } catch (const DataError& error) {
            throw ObjectError(component->object(), DataError(component->class_->name, error));
        }
    }
}

Object& SceneBuilder::object(std::string_view name) {
    const NameIndex::Match match = names_->find(name, current_);
    reachedOutside_ |= match.isOutside;
    return match.object;
}

Template SceneBuilder::templateOf(const Table& record) {
    if (purpose_ != Purpose::Copy && !scene_.data().soundTemplates.contains(&record)) check(record);

    // Keeps the index and the current node, so that a copy made later resolves names from the same
    // place.
    Template made;
    made.scene_ = &scene_;
    made.record_ = &record;
    made.names_ = names_;
    made.holder_ = current_;
    return made;
}

/// Builds the template once, outside the scene, and throws it away.
void SceneBuilder::check(const Table& record) {
    Object nowhere(scene_, "");
    // A builder of its own, with its own queue and current node, can run in the middle of the
    // caller's `fillFields` loop.
    SceneBuilder checker(scene_, Purpose::Check, std::make_shared<NameIndex>(names_, current_), budget_);
    checker.buildTemplate(record, nowhere);
    // A template that reached outside depends on where it is used, so it is not recorded and is
    // checked again at its next use. The flag also passes to the caller: if A holds B and B
    // reaches outside, neither is recorded.
    if (!checker.reachedOutside_) scene_.data().soundTemplates.insert(&record);
    reachedOutside_ |= checker.reachedOutside_;
}

// The first request for a pair creates a null pointer, which the caller can fill through the
// reference. The type is part of the key because one table may be loaded as several types.
// References into a `std::map` stay valid while other entries are added.
std::shared_ptr<const void>& SceneBuilder::shared(const Table& table, const std::type_info& type) {
    return scene_.data().shared[{&table, type}];
}

}  // namespace holdout
