/*
 * Reads models from scene tables and bakes their meshes on demand. A table's items give the shape
 * and the parts, and its named entries set the fields. Parts load through the same codec, so
 * groups nest, and errors gain the item or key they came from on the way up. Checks that span
 * several values run last, in `validate`.
 */
#include "platform/render/model/model.h"

#include <fmt/core.h>

#include "platform/render/model/mesh.h"

namespace holdout {
namespace {

constexpr int fewestSides = 3;
constexpr int mostSides = 64;

template <class T>
T loaded(const Value& value, Resolver& resolver) {
    T field{};
    Codec<T>::load(field, value, resolver);
    return field;
}

/// One number stands for all of a vector's components.
template <class Vector>
Vector uniformOrVector(const Value& value, Resolver& resolver) {
    // A size of 2 becomes 2, 2, 2.
    return value.isNumber() ? Vector{value.asFloat()} : loaded<Vector>(value, resolver);
}

void loadEntry(Model& model, std::string_view key, const Value& value, Resolver& resolver) {
    if (key == "position") {
        model.pose.position = loaded<Vec3>(value, resolver);
    } else if (key == "size" || key == "scale") {
        // Both keys multiply into the scale, so their order does not matter: size 2 with scale 1,
        // 3, 1 gives 2, 6, 2.
        model.pose.scale *= uniformOrVector<Vec3>(value, resolver);
    } else if (key == "color") {
        model.color = loaded<Color>(value, resolver);
    } else if (key == "rotation") {
        model.pose.rotation = loaded<Quat>(value, resolver);
    } else if (key == "joint") {
        // The model holds `joint` and `text` as views and does not own the characters, which must
        // outlive it.
        model.joint = value.asText();
    } else if (key == "mirror") {
        model.isMirrored = value.asBool();
    } else if (key == "glow") {
        model.glows = value.asBool();
    } else if (key == "sides") {
        model.sides = value.asInt();
    } else if (key == "taper") {
        model.taper = uniformOrVector<Vec2>(value, resolver);
    } else if (key == "squareness") {
        model.squareness = clamp01(value.asFloat());
    } else if (key == "thickness") {
        model.thickness = value.asFloat();
    } else if (key == "rings" || key == "outline") {
        model.points = loaded<std::vector<float>>(value, resolver);
    } else if (key == "text") {
        model.text = value.asText();
    } else {
        throw DataError("a model has no such key");
    }
}

void loadParts(Model& model, std::span<const Value> items, Resolver& resolver) {
    model.parts.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        try {
            // A false item is skipped, so a scene can leave a part out by a condition. It still
            // counts in the index that an error reports.
            if (!items[i].isFalse()) model.parts.push_back(loaded<Shared<Model>>(items[i], resolver));
        } catch (const DataError& error) {
            throwInItem(i, error);
        }
    }
}

// Zero passes as the number of sides, since it leaves the choice to the shape.
void validate(const Model& model) {
    if (model.sides != 0 && (model.sides < fewestSides || model.sides > mostSides)) {
        throw DataError(fmt::format("sides must be from {} to {}", fewestSides, mostSides));
    }
    const std::size_t numbers = model.points.size();
    if (model.shape == ModelShape::Loft && (numbers < 8 || numbers % 4 != 0)) {
        throw DataError("a loft needs at least two rings of four numbers each");
    }
    if (model.shape == ModelShape::Prism && (numbers < 6 || numbers % 2 != 0)) {
        throw DataError("a prism needs at least three corners of two numbers each");
    }
}

}  // namespace

const Mesh& Model::mesh() const {
    // Later changes to the model do not reach a mesh that is already made. If `bake` throws,
    // nothing is kept and the next call tries again, so too many joints show up here and not at
    // loading.
    if (!mesh_) mesh_ = bake(*this);
    return *mesh_;
}

void Codec<Model>::load(Model& model, const Value& value, Resolver& resolver) {
    const Table& table = value.asTable();
    // A leading text names the shape. Without one the table is a group, and its first item is
    // already a part.
    if (!table.items.empty() && table.items.front().isText()) {
        model.shape = loaded<ModelShape>(table.items.front(), resolver);
        const bool hasParts = table.items.size() > 1;
        if (hasParts && model.shape != ModelShape::Group) throw DataError("only a group can have parts");
        loadParts(model, table.items.subspan(1), resolver);
    } else {
        loadParts(model, table.items, resolver);
    }
    for (const Table::Entry& entry : table.entries) {
        try {
            loadEntry(model, entry.key, entry.value, resolver);
        } catch (const DataError& error) {
            throw DataError(entry.key, error);
        }
    }
    validate(model);
}

// Reports the shape alone, not the fields or parts.
Reading Codec<Model>::read(const Model& model) {
    return Codec<ModelShape>::read(model.shape);
}

}  // namespace holdout
