#pragma once

#include "platform/render/gpu/gl_name.h"
#include "platform/render/gpu/view.h"

namespace holdout {

/// The depths of what the sun sees around the eye, for telling what lies in shadow.
class ShadowMap {
public:
    ShadowMap();

    /// The sun's view of the `range` metres in front of an eye, with the light travelling along `travel`.
    View sunView(const View& eye, const Vec3& eyeForward, const Vec3& travel, float range) const;
    /// From world space to the map's texture coordinates and depth, each 0..1.
    static Mat4 textureMatrix(const View& sun);
    /// Metres to move a point toward the sun before it is looked up, which keeps a face from shadowing
    /// itself.
    static float surfaceOffset(const View& sun);

    /// Makes the map the target of drawing, cleared.
    void beginCasting() const;
    void bindTexture(int unit) const;

private:
    GlName texture_{GlKind::Texture};
    GlName framebuffer_{GlKind::Framebuffer};
};

}  // namespace holdout
