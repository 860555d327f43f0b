/*
 * Gathers quads in CPU memory as raw floats, groups neighbours with equal state into batches, and
 * uploads and draws them all in one go. Create fixes the vertex layout and has to come before Add,
 * which reads its size from there. The usual round is Clear, many Adds, then Draw; Draw keeps the
 * data, so a second call without Clear repeats the same quads.
 */
#include "backend/sdl/GlQuadStream.h"

namespace engine {

GlQuadStream::~GlQuadStream() {
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
    if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
    if (ibo_ != 0) glDeleteBuffers(1, &ibo_);
}

void GlQuadStream::Create(std::initializer_list<Attribute> layout) {
    floatsPerVertex_ = 0;
    for (const Attribute& a : layout)
        floatsPerVertex_ += a.components;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    GLsizei stride = floatsPerVertex_ * static_cast<GLsizei>(sizeof(float));
    size_t offset = 0;
    for (const Attribute& a : layout) {
        glEnableVertexAttribArray(a.location);
        // The offset counts floats. A layout of 3, 2 and 4 components has a stride of 36 bytes and
        // attributes at bytes 0, 12 and 20.
        glVertexAttribPointer(a.location, a.components, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset * sizeof(float)));  // NOLINT: GL offset
        offset += static_cast<size_t>(a.components);
    }
    glBindVertexArray(0);
}

void GlQuadStream::Clear() {
    vertices_.clear();
    batches_.clear();
    quads_ = 0;
}

void GlQuadStream::Add(GLuint texture, QuadBlend blend, const float* vertices, int program) {
    vertices_.insert(vertices_.end(), vertices, vertices + 4 * floatsPerVertex_);
    // Only the last batch is compared, which keeps the drawing order: textures A, B, A make three
    // batches, not two.
    if (!batches_.empty() && batches_.back().texture == texture && batches_.back().blend == blend &&
        batches_.back().program == program) {
        ++batches_.back().quadCount;
    } else {
        batches_.push_back({texture, blend, program, quads_, 1});
    }
    ++quads_;
}

int GlQuadStream::Draw(const std::function<void(int program)>& useProgram) {
    if (quads_ == 0) return 0;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    size_t bytes = vertices_.size() * sizeof(float);
    // The storage is specified anew on every draw, even when the capacity stays, so the driver
    // need not wait for draws still reading the old one.
    if (bytes > vboCapacity_) vboCapacity_ = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    // The index pattern is the same for all quads, so the buffer is refilled only when it is too
    // short. Needing 10 quads writes indices for 20, that is 120 of them.
    if (quads_ > indexQuads_) {
        indexQuads_ = quads_ * 2;
        std::vector<GLuint> indices;
        indices.reserve(indexQuads_ * 6);
        for (GLuint q = 0; q < indexQuads_; ++q) {
            // Two triangles share the diagonal from corner 0 to corner 2: quad 2 has vertices 8 to
            // 11 and indices 8, 9, 10, 8, 10, 11.
            GLuint b = q * 4;
            indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                     indices.data(), GL_STATIC_DRAW);
    }
    glActiveTexture(GL_TEXTURE0);
    int draws = 0;
    // Differs from Add's default program 0, so the first such batch still calls useProgram.
    int bound = -1;
    for (const Batch& b : batches_) {
        if (useProgram && b.program != bound) {
            useProgram(b.program);
            bound = b.program;
        }
        glBindTexture(GL_TEXTURE_2D, b.texture);
        if (b.blend == QuadBlend::ADDITIVE) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        } else if (b.blend == QuadBlend::PREMULTIPLIED) {
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        // The start is a byte offset into the index buffer: a batch whose first quad is 3 begins
        // at 3 * 6 * 4 = 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(b.firstQuad * 6 * sizeof(GLuint)));  // NOLINT: GL offset
        ++draws;
    }
    glBindVertexArray(0);
    return draws;
}

}  // namespace engine
