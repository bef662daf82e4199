/*
 * Turns a ShaderSource into a linked GL program within one constructor, where a failure to compile
 * or link becomes an exception carrying the driver's log. Each stage is compiled into a temporary
 * Shader that lasts until that constructor ends, so only program_ outlives it. The calls here need
 * a GL context current on the calling thread.
 */
#include "platform/render/gpu/shader_program.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace holdout {
namespace {

/// What the compiler said of a shader, or the linker of a program, read by that object's own two functions.
template <class GetNumber, class GetLog>
std::string infoLog(GLuint id, GetNumber getNumber, GetLog getLog) {
    GLint length = 0;
    getNumber(id, GL_INFO_LOG_LENGTH, &length);
    // A length of 0 means there is no log, and the buffer still gets one character.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    getLog(id, length, nullptr, log.data());
    return log;
}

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
        const std::string log = infoLog(id_, glGetShaderiv, glGetShaderInfoLog);
        // A destructor does not run for an object whose constructor throws, so the shader is
        // deleted here, once its log has been read.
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
    GLuint id_;
};

}  // namespace

ShaderProgram::ShaderProgram(const ShaderSource& source) {
    const Shader vertex(GL_VERTEX_SHADER, source.vertex, source.name);
    const Shader fragment(GL_FRAGMENT_SHADER, source.fragment, source.name);
    glAttachShader(program_.id(), vertex.id());
    glAttachShader(program_.id(), fragment.id());
    glLinkProgram(program_.id());
    // GL keeps a deleted shader for as long as it is attached, so detaching lets both go when this
    // constructor ends.
    glDetachShader(program_.id(), vertex.id());
    glDetachShader(program_.id(), fragment.id());
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program_.id(), GL_LINK_STATUS, &isLinked);
    if (isLinked != GL_TRUE) {
        throw std::runtime_error(fmt::format("the shaders of \"{}\" do not link: {}", source.name,
                                             infoLog(program_.id(), glGetProgramiv, glGetProgramInfoLog)));
    }
}

void ShaderProgram::use() const {
    glUseProgram(program_.id());
}

int ShaderProgram::uniform(const char* name) const {
    return glGetUniformLocation(program_.id(), name);
}

// glUniform1i writes to the program in use, hence the call to use(), and this program stays in use
// afterwards. The program keeps the value, so setting it once is enough.
void ShaderProgram::setSampler(const char* name, int unit) const {
    use();
    glUniform1i(uniform(name), unit);
}

}  // namespace holdout
