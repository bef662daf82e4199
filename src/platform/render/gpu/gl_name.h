#pragma once

namespace holdout {

/// The kinds of object that the graphics library hands out names for.
enum class GlKind { Buffer, Texture, VertexArray, Framebuffer, Program };

/// Owns one name of the graphics library: made with the object, deleted with it. Needs a current context.
class GlName {
public:
    explicit GlName(GlKind kind);
    ~GlName();
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    unsigned id() const { return id_; }

private:
    GlKind kind_;
    unsigned id_ = 0;
};

}  // namespace holdout
