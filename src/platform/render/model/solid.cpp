/*
 * Keeps the corners of all faces end to end in one array, with face i lying between start i and
 * start i + 1. The first start is 0 and the last is the array's end, so there is one more start
 * than there are faces.
 */
#include "platform/render/model/solid.h"

#include <algorithm>

namespace holdout {

void Solid::addFace(std::span<const Corner> corners) {
    // Starting from the last corner also drops a first corner equal to it: 4, 5, 6, 4 is kept as
    // 5, 6, 4. The list must not be empty.
    Corner previous = corners.back();
    for (Corner corner : corners) {
        if (corner != previous) corners_.push_back(corner);
        previous = corner;
    }
    // With fewer than three corners left there is no area, so the corners just added are taken
    // back and no face is made.
    if (corners_.size() - faceStarts_.back() >= 3) {
        faceStarts_.push_back(corners_.size());
    } else {
        corners_.resize(faceStarts_.back());
    }
}

std::span<const Solid::Corner> Solid::face(std::size_t index) const {
    return std::span(corners_).subspan(faceStarts_[index], faceStarts_[index + 1] - faceStarts_[index]);
}

Vec3 Solid::areaVector(std::size_t index) const {
    const std::span<const Corner> corners = face(index);
    const Vec3& first = points[corners[0]];
    Vec3 sum{0};
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum += glm::cross(points[corners[i - 1]] - first, points[corners[i]] - first);
    }
    return sum;
}

void Solid::turnOutward() {
    float volume = 0;
    for (std::size_t i = 0; i < faceCount(); ++i) {
        // Each term is six times the signed volume of the pyramid from the first point to the
        // face; only the sum's sign matters.
        volume += glm::dot(areaVector(i), points[face(i)[0]] - points[0]);
    }
    if (volume >= 0) return;
    for (std::size_t i = 0; i < faceCount(); ++i) {
        std::ranges::reverse(std::span(corners_).subspan(faceStarts_[i], face(i).size()));
    }
}

}  // namespace holdout
