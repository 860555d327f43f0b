#pragma once
// Quads streamed to the GPU every frame (particles, sprites, text, interface),
// drawn in the order they were added; consecutive quads that share a texture
// and blending go out in one draw.
#include <epoxy/gl.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace engine {

// PREMULTIPLIED: the colour is already multiplied by its alpha.
enum class QuadBlend { ALPHA, ADDITIVE, PREMULTIPLIED };

class GlQuadStream {
public:
    struct Attribute {
        GLuint location;
        GLint components;
    };

    GlQuadStream() = default;
    ~GlQuadStream();
    GlQuadStream(const GlQuadStream&) = delete;
    GlQuadStream& operator=(const GlQuadStream&) = delete;

    // Vertices are runs of floats in the order of `layout`.
    void Create(std::initializer_list<Attribute> layout);
    void Clear();
    // Four vertices (floatsPerVertex floats each), going round the quad; `program`
    // picks one of the caller's programs (see Draw).
    void Add(GLuint texture, QuadBlend blend, const float* vertices, int program = 0);
    size_t QuadCount() const { return quads_; }
    int FloatsPerVertex() const { return floatsPerVertex_; }
    // Uploads and draws everything added since Clear with the bound program, or
    // with what `useProgram` binds for each run of quads of one program; returns
    // the number of draw calls.
    int Draw(const std::function<void(int program)>& useProgram = {});

private:
    struct Batch {
        GLuint texture;
        QuadBlend blend;
        int program;
        size_t firstQuad;
        size_t quadCount;
    };

    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
    int floatsPerVertex_ = 0;
    size_t vboCapacity_ = 0;
    size_t indexQuads_ = 0;
    std::vector<float> vertices_;
    std::vector<Batch> batches_;
    size_t quads_ = 0;
};

}  // namespace engine
