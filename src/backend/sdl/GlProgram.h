#pragma once
// One linked GLSL program with its uniform locations looked up once.
#include <epoxy/gl.h>

#include <map>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false with the compiler's log in `error`. `defines`
    // ("#define X 1\n" lines) go right after each source's #version line.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error,
               const std::string& defines = "");
    void Use() const { glUseProgram(program_); }
    GLuint Id() const { return program_; }

    GLint Location(const char* name);
    void Set(const char* name, int v) { glUniform1i(Location(name), v); }
    void Set(const char* name, float v) { glUniform1f(Location(name), v); }
    void Set(const char* name, const Vec2& v) { glUniform2f(Location(name), v.x, v.y); }
    void Set(const char* name, const Vec3& v) { glUniform3f(Location(name), v.x, v.y, v.z); }
    void Set(const char* name, const Vec4& v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
    void Set(const char* name, const Mat4& m) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &m[0][0]); }
    void SetArray(const char* name, const Vec4* values, int count) {
        glUniform4fv(Location(name), count, &values[0][0]);
    }

private:
    GLuint program_ = 0;
    std::map<std::string, GLint> locations_;
};

}  // namespace engine
