/*
 * Flattens a tree of models into one mesh of chunks, signs and joint names. `collect` walks the
 * tree, handing matrix, colour, joint and glow down, and gathers pieces in their final places.
 * `finish` must come after it, because the choice of chunks depends on the bounds and joints of
 * the whole mesh. It then sorts the pieces by chunk and size and writes their triangles, so that a
 * chunk is one run of indices and its larger shapes are a prefix of that run.
 */
#include "platform/render/model/mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "platform/render/model/model.h"
#include "platform/render/model/solid.h"
#include "platform/render/packed_color.h"
#include "platform/render/transform.h"

namespace holdout {
namespace {

constexpr float chunkWidth = 16;     ///< Metres.
constexpr float floorHeight = 0.2F;  ///< Metres. Floors get chunks of their own, which need cast no shadow.

/// A box that grows to hold what is added to it.
struct Envelope {
    // Starts inside out, so that the first point sets both ends. An envelope that got no points is
    // still inside out, and `bounds` then returns a default box.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    void add(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void add(const Bounds& other) {
        add(other.center - other.extents);
        add(other.center + other.extents);
    }
    Bounds bounds() const {
        return min.x <= max.x ? Bounds{(min + max) / 2.0F, (max - min) / 2.0F} : Bounds{};
    }
};

/// What a group hands down to its parts.
struct Inheritance {
    Mat4 matrix{1};
    Color color{1};
    std::string_view joint;
    bool glows = false;
    // Set while an odd number of mirrorings applies, which is also when the matrix has been
    // flipped by them.
    bool swapsSides = false;
};

/// One shape in its final place.
struct Piece {
    Solid solid;
    Color color;
    bool glows;
    std::int8_t joint;
    Bounds bounds;
    float size;
    // Translucent, floor, wide, then the cell's x and z. Sorting by it puts solid chunks ahead of
    // translucent ones.
    std::tuple<bool, bool, bool, int, int> chunkKey{};
};

// Turns "LeftHand" into "RightHand" and back. Only the first match is replaced, and a name with
// neither word stays as it is.
std::string withSidesSwapped(std::string name) {
    constexpr std::string_view left = "Left";
    constexpr std::string_view right = "Right";
    if (const auto at = name.find(left); at != std::string::npos) return name.replace(at, left.size(), right);
    if (const auto at = name.find(right); at != std::string::npos)
        return name.replace(at, right.size(), left);
    return name;
}

// Gives a unit cube the root of 6 / 4, about 1.22 metres.
float coveringSize(const Solid& solid) {
    float area = 0;
    for (std::size_t i = 0; i < solid.faceCount(); ++i) area += glm::length(solid.areaVector(i)) / 2;
    // A convex solid covers a quarter of its surface, on average over all directions.
    return std::sqrt(area / 4);
}

class Baker {
public:
    explicit Baker(Mesh& mesh) : mesh_(mesh) {}

    void collect(const Model& model, Inheritance inherited) {
        // The nearest colour and joint win, but glow cannot be switched off further down.
        inherited.color = model.color.value_or(inherited.color);
        inherited.glows = inherited.glows || model.glows;
        if (!model.joint.empty()) inherited.joint = model.joint;
        collectOnce(model, inherited);
        if (!model.isMirrored) return;
        // Flips the x axis of the parent's space, before the model's own pose is applied: a part
        // at x = 0.3 gets a twin at x = -0.3. A mirrored model inside a mirrored group swaps its
        // sides back.
        inherited.matrix[0] *= -1;
        inherited.swapsSides = !inherited.swapsSides;
        collectOnce(model, inherited);
    }

    void finish() {
        // `assignChunk` reads these bounds, so they are set before the loop.
        mesh_.bounds = whole_.bounds();
        std::vector<Piece*> order;
        for (Piece& piece : pieces_) {
            assignChunk(piece);
            order.push_back(&piece);
        }
        // The negated size puts the largest piece of a chunk first, as `indexCountDownTo` needs.
        // Equal pieces keep the order in which they were collected.
        std::ranges::stable_sort(order, {},
                                 [](const Piece* piece) { return std::pair(piece->chunkKey, -piece->size); });
        for (auto first = order.begin(); first != order.end();) {
            const auto last = std::find_if(first, order.end(), [&](const Piece* piece) {
                return piece->chunkKey != (*first)->chunkKey;
            });
            addChunk({first, last});
            first = last;
        }
    }

private:
    void collectOnce(const Model& model, Inheritance inherited) {
        inherited.matrix *= matrixOf(model.pose);
        if (model.shape == ModelShape::Group) {
            for (const Shared<Model>& part : model.parts) collect(*part, inherited);
        } else if (model.shape == ModelShape::Text) {
            addSign(model.text, inherited);
        } else {
            addPiece(solidOf(model), inherited);
        }
    }

    // Names are numbered from 1 in order of first use, because 0 means the renderer's own object.
    // With that one counted, 39 names fill the 40 places, and a fortieth name throws.
    std::int8_t jointIndex(const Inheritance& inherited) {
        if (inherited.joint.empty()) return 0;
        std::string name(inherited.joint);
        if (inherited.swapsSides) name = withSidesSwapped(name);
        std::vector<std::string>& names = mesh_.jointNames;
        const auto index = std::ranges::find(names, name) - names.begin();
        if (index == std::ssize(names)) names.push_back(name);
        if (names.size() >= Mesh::mostJoints) throw DataError("a model names too many joints");
        return static_cast<std::int8_t>(index + 1);
    }

    void addSign(std::string_view text, const Inheritance& inherited) {
        const Mat4& matrix = inherited.matrix;
        // Undoes the flip along the line of text, so that lettering on a mirrored part still reads
        // forward.
        const Vec3 right = Vec3{matrix[0]} * (inherited.swapsSides ? -1.0F : 1.0F);
        mesh_.signs.push_back({std::string(text), matrix[3], right, matrix[1], inherited.color,
                               inherited.glows, jointIndex(inherited)});
        // A rough box, with one capital's height of width per byte of text. It widens the mesh's
        // bounds but belongs to no chunk.
        whole_.add(transformed(matrix, Bounds{.extents = {static_cast<float>(text.size()) / 2, 1, 0}}));
    }

    void addPiece(Solid solid, const Inheritance& inherited) {
        Envelope envelope;
        for (Vec3& point : solid.points) {
            point = transformed(inherited.matrix, point);
            envelope.add(point);
        }
        // Comes after the transform, since a mirroring matrix reverses the winding of the faces.
        solid.turnOutward();
        // Measured on the transformed points, so in the model's final metres, and before `solid`
        // is moved away.
        const float size = coveringSize(solid);
        pieces_.push_back({std::move(solid), inherited.color, inherited.glows, jointIndex(inherited),
                           envelope.bounds(), size});
        whole_.add(envelope.bounds());
    }

    void assignChunk(Piece& piece) const {
        const auto isWide = [](const Bounds& bounds) {
            return std::max(bounds.extents.x, bounds.extents.z) > chunkWidth / 2;
        };
        const bool isTranslucent = piece.color.a < 1;
        // A mesh at most 16 metres wide, or one with joints, is split only into solid and
        // translucent.
        if (!isWide(mesh_.bounds) || !mesh_.jointNames.empty()) {
            piece.chunkKey = {isTranslucent, false, false, 0, 0};
            return;
        }
        // Floor rather than truncation keeps cells equally wide across zero: x = -3 falls in cell
        // -1 and x = 3 in cell 0.
        const Vec3 cell = glm::floor(piece.bounds.center / chunkWidth);
        const bool isFloor = piece.bounds.center.y + piece.bounds.extents.y <= floorHeight;
        // Pieces wider than a cell are kept apart, or they would stretch the bounds of the small
        // pieces around them and spoil their culling.
        piece.chunkKey = {isTranslucent, isFloor, isWide(piece.bounds), saturatingTruncate(cell.x),
                          saturatingTruncate(cell.z)};
    }

    void addChunk(std::span<Piece* const> pieces) {
        Mesh::Chunk chunk{.isTranslucent = pieces.front()->color.a < 1, .firstIndex = indexCount()};
        Envelope envelope;
        for (const Piece* piece : pieces) {
            addTriangles(*piece);
            envelope.add(piece->bounds);
            // The count runs from the start of the chunk: shapes of 36, 36 and 24 indices are
            // stored as 36, 72 and 96.
            chunk.details.push_back({piece->size, indexCount() - chunk.firstIndex});
        }
        chunk.bounds = envelope.bounds();
        mesh_.chunks.push_back(std::move(chunk));
    }

    void addTriangles(const Piece& piece) {
        const Solid& solid = piece.solid;
        const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
        for (const Vec3& point : solid.points)
            mesh_.vertices.push_back({point, {}, piece.joint, packed(piece.color)});

        // Each face needs one corner to itself, to carry its normal. Where all are taken, one is copied.
        std::vector<bool> taken(solid.points.size());
        for (std::size_t face = 0; face < solid.faceCount(); ++face) {
            const std::span<const Solid::Corner> corners = solid.face(face);
            std::size_t own = 0;
            while (own + 1 < corners.size() && taken[corners[own]]) ++own;
            std::uint32_t carrier = base + corners[own];
            if (taken[corners[own]]) {
                // The copy takes over position, joint and colour. Its normal is then replaced,
                // unless the piece glows and normals stay zero.
                mesh_.vertices.push_back(mesh_.vertices[carrier]);
                carrier = static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
            }
            taken[corners[own]] = true;
            if (!piece.glows) mesh_.vertices[carrier].normal = packedDirection(solid.areaVector(face));

            const auto corner = [&](std::size_t step) {
                return base + corners[(own + step) % corners.size()];
            };
            // A fan around the carrier, which comes last in each triangle: a quad whose first
            // corner is free gives 1, 2, 0 and 2, 3, 0. This keeps the face's winding, and needs a
            // convex face.
            for (std::size_t step = 2; step < corners.size(); ++step) {
                mesh_.indices.insert(mesh_.indices.end(), {corner(step - 1), corner(step), carrier});
            }
        }
    }

    static std::array<std::int8_t, 3> packedDirection(const Vec3& vector) {
        const float length = glm::length(vector);
        // A face without area has no direction, so it points up instead of dividing by zero.
        // Scaling by 127 keeps both signs within eight bits.
        const Vec3 scaled = glm::round((length > 0 ? vector / length : worldUp) * 127.0F);
        return {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y),
                static_cast<std::int8_t>(scaled.z)};
    }

    std::uint32_t indexCount() const { return static_cast<std::uint32_t>(mesh_.indices.size()); }

    Mesh& mesh_;
    std::vector<Piece> pieces_;
    Envelope whole_;
};

}  // namespace

// A binary search that relies on the descending order of `details`. With sizes 4, 2 and 1 and
// counts 36, 72 and 96, asking for 2 gives 72 and asking for 5 gives 0.
std::uint32_t Mesh::Chunk::indexCountDownTo(float size) const {
    const auto end =
        std::ranges::partition_point(details, [&](const Detail& each) { return each.size >= size; });
    return end == details.begin() ? 0 : std::prev(end)->indexCount;
}

std::shared_ptr<const Mesh> bake(const Model& model) {
    static int lastSerial = 0;
    auto mesh = std::make_shared<Mesh>();
    // Counts from 1, so a baked mesh differs from a default one, whose serial is 0.
    mesh->serial = ++lastSerial;
    Baker baker(*mesh);
    baker.collect(model, {});
    baker.finish();
    return mesh;
}

}  // namespace holdout
