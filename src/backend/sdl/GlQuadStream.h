#pragma once
// Quads streamed to the GPU every frame (particles, sprites, text, interface),
// drawn in the order they were added; consecutive quads that share a texture
// and blending go out in one draw.
#include <epoxy/gl.h>

#include <initializer_list>
#include <vector>

namespace engine {

enum class QuadBlend { ALPHA, ADDITIVE };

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
    // Four vertices (floatsPerVertex floats each), going round the quad.
    void Add(GLuint texture, QuadBlend blend, const float* vertices);
    size_t QuadCount() const { return quads_; }
    int FloatsPerVertex() const { return floatsPerVertex_; }
    // Uploads and draws everything added since Clear with the bound program;
    // returns the number of draw calls.
    int Draw();

private:
    struct Batch {
        GLuint texture;
        QuadBlend blend;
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
