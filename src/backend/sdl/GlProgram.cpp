/*
 * Builds one GLSL program from a vertex and a fragment source and remembers its uniform locations
 * by name. Build compiles both stages, links them and leaves program_ at 0 on failure, with the
 * reason in `error`. It must succeed before Location gives useful answers, and the program must be
 * in use before a uniform is set.
 */
#include "backend/sdl/GlProgram.h"

#include <vector>

namespace engine {

namespace {
GLuint Compile(GLenum stage, const char* source, const std::string& defines, std::string& error) {
    GLuint shader = glCreateShader(stage);
    std::string text(source);
    if (!defines.empty()) {
        // GLSL wants #version ahead of other code, so the defines go in after the first newline:
        // if that is at index 16, they start at 17. A source without a newline gets them at its
        // end.
        size_t line = text.find('\n');
        text.insert(line == std::string::npos ? text.size() : line + 1, defines);
    }
    const char* code = text.c_str();
    glShaderSource(shader, 1, &code, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        GLint len = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed char, so that an empty log still reads as a terminated string.
        std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
        glGetShaderInfoLog(shader, len, nullptr, log.data());
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

GlProgram::~GlProgram() {
    if (program_ != 0) glDeleteProgram(program_);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error,
                      const std::string& defines) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, defines, error);
    if (vs == 0) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, defines, error);
    if (fs == 0) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // The shaders are still attached, so GL only marks them here and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        GLint len = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
        glGetProgramInfoLog(program_, len, nullptr, log.data());
        error = std::string("link: ") + log.data();
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

GLint GlProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint loc = glGetUniformLocation(program_, name);
    // A name the program does not use is stored too, as -1; GL ignores uniform calls on that
    // location.
    locations_.emplace(name, loc);
    return loc;
}

}  // namespace engine
