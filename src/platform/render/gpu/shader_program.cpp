#include "platform/render/gpu/shader_program.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace holdout {
namespace {

/// A shader object, which is only needed until the program is linked.
class Shader {
public:
    Shader(GLenum stage, const std::vector<const char*>& pieces, std::string_view programName)
        : id_(glCreateShader(stage)) {
        glShaderSource(id_, static_cast<GLsizei>(pieces.size()), pieces.data(), nullptr);
        glCompileShader(id_);
        GLint isCompiled = GL_FALSE;
        glGetShaderiv(id_, GL_COMPILE_STATUS, &isCompiled);
        if (isCompiled == GL_TRUE) return;
        const std::string log = infoLog();
        glDeleteShader(id_);
        throw std::runtime_error(fmt::format("the {} shader of \"{}\" does not compile: {}",
                                             stage == GL_VERTEX_SHADER ? "vertex" : "fragment", programName,
                                             log));
    }
    ~Shader() { glDeleteShader(id_); }
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    GLuint id() const { return id_; }

private:
    std::string infoLog() const {
        GLint length = 0;
        glGetShaderiv(id_, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetShaderInfoLog(id_, length, nullptr, log.data());
        return log;
    }

    GLuint id_;
};

std::string programLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    return log;
}

}  // namespace

ShaderProgram::ShaderProgram(const ShaderSource& source) {
    const Shader vertex(GL_VERTEX_SHADER, source.vertex, source.name);
    const Shader fragment(GL_FRAGMENT_SHADER, source.fragment, source.name);
    glAttachShader(program_.id(), vertex.id());
    glAttachShader(program_.id(), fragment.id());
    glLinkProgram(program_.id());
    glDetachShader(program_.id(), vertex.id());
    glDetachShader(program_.id(), fragment.id());
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program_.id(), GL_LINK_STATUS, &isLinked);
    if (isLinked != GL_TRUE) {
        throw std::runtime_error(
            fmt::format("the shaders of \"{}\" do not link: {}", source.name, programLog(program_.id())));
    }
}

void ShaderProgram::use() const {
    glUseProgram(program_.id());
}

int ShaderProgram::uniform(const char* name) const {
    return glGetUniformLocation(program_.id(), name);
}

void ShaderProgram::setSampler(const char* name, int unit) const {
    use();
    glUniform1i(uniform(name), unit);
}

}  // namespace holdout
