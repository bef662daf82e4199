#include "platform/render/gpu/shadow_map.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <stdexcept>

#include "platform/render/gpu/gl_layout.h"

namespace holdout {
namespace {

constexpr int texelsAcross = 2048;
/// Metres beyond the lit area, toward the sun, where a caster may still throw a shadow into it.
constexpr float casterReach = 80;
/// The share of the range that the map reaches to each side of its centre.
constexpr float halfWidthShare = 0.6F;
constexpr float surfaceOffsetTexels = 1.5F;

}  // namespace

ShadowMap::ShadowMap() {
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, texelsAcross, texelsAcross, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    setSampling(GL_LINEAR, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_.id(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the GL driver cannot draw into a depth texture, which shadows need");
}

View ShadowMap::sunView(const View& eye, const Vec3& eyeForward, const Vec3& travel, float range) const {
    const Quat rotation = lookRotation(travel, std::abs(travel.y) > 0.99F ? worldForward : worldUp);
    const float halfWidth = range * halfWidthShare;
    // Whole texels across the light, so that edges keep still while the eye moves.
    const float texel = 2 * halfWidth / texelsAcross;
    Vec3 local = glm::conjugate(rotation) * (eye.eye + eyeForward * (range / 2));
    local = Vec3{glm::round(Vec2{local} / texel) * texel, local.z};
    return parallelView(rotation * local, rotation, {halfWidth, halfWidth, halfWidth + casterReach},
                        texelsAcross);
}

Mat4 ShadowMap::textureMatrix(const View& sun) {
    Mat4 toTexture{0.5F};
    toTexture[3] = glm::vec4{0.5F, 0.5F, 0.5F, 1};
    return toTexture * sun.viewProjection;
}

float ShadowMap::surfaceOffset(const View& sun) {
    return surfaceOffsetTexels / sun.focalLength;
}

void ShadowMap::beginCasting() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glViewport(0, 0, texelsAcross, texelsAcross);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::bindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture_.id());
}

}  // namespace holdout
