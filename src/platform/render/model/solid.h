#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/core/maths.h"

namespace holdout {

struct Model;

/// A closed surface of convex faces that all wind the same way.
class Solid {
public:
    using Corner = std::uint32_t;

    std::vector<Vec3> points;

    /// A corner that repeats the one before it is left out, so a quad may narrow to a triangle.
    void addFace(std::span<const Corner> corners);
    void addFace(std::initializer_list<Corner> corners) { addFace({corners.begin(), corners.size()}); }

    std::size_t faceCount() const { return faceStarts_.size() - 1; }
    std::span<const Corner> face(std::size_t index) const;
    /// Perpendicular to the face and as long as twice its area.
    Vec3 areaVector(std::size_t index) const;

    /// Reverses the faces if their area vectors point inward, as they do after mirroring.
    void turnOutward();

private:
    std::vector<Corner> corners_;
    std::vector<std::size_t> faceStarts_{0};
};

/// The surface of one shape, before the shape's pose is applied.
Solid solidOf(const Model& shape);

}  // namespace holdout
