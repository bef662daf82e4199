#pragma once

#include <string_view>
#include <vector>

#include "platform/render/gpu/gl_name.h"

namespace holdout {

/// The source of one program: a vertex and a fragment shader in GLSL ES 3.00, each in pieces that are
/// compiled as one text, so that programs can share a part.
struct ShaderSource {
    std::string_view name;  ///< For error messages.
    std::vector<const char*> vertex;
    std::vector<const char*> fragment;
};

/// A compiled and linked program.
class ShaderProgram {
public:
    /// Throws `std::runtime_error` with the compiler's or linker's log.
    explicit ShaderProgram(const ShaderSource& source);

    void use() const;
    /// Where a uniform lives; -1 if the program does not use it, which the library ignores when set.
    int uniform(const char* name) const;
    /// Points a sampler at a texture unit.
    void setSampler(const char* name, int unit) const;

private:
    GlName program_{GlKind::Program};
};

}  // namespace holdout
