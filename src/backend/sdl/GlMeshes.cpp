/*
 * Uploads the primitive shapes once into static vertex and index buffers, then draws ranges of
 * them instanced from one stream buffer that all shapes share. Create needs a current GL context
 * and must run before the other calls. For each list of instances the order is UploadInstances,
 * then Draw as often as needed. An upload replaces the previous list, so the `first` and `count`
 * given to Draw index the latest upload.
 */
#include "backend/sdl/GlMeshes.h"

#include <cstddef>

namespace engine {

namespace {
struct Vertex {
    // Interleaved as the buffer holds it: position, normal and uv feed attributes 0, 1 and 2. The
    // attribute offsets come from offsetof, but the component counts in Create must follow any
    // change made here.
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

void* Offset(size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}  // NOLINT: GL takes offsets as pointers
}  // namespace

GlMeshes::~GlMeshes() {
    for (Gpu& g : meshes_) {
        if (g.vao != 0) glDeleteVertexArrays(1, &g.vao);
        if (g.vbo != 0) glDeleteBuffers(1, &g.vbo);
        if (g.ibo != 0) glDeleteBuffers(1, &g.ibo);
    }
    if (instanceBuffer_ != 0) glDeleteBuffers(1, &instanceBuffer_);
}

void GlMeshes::Create() {
    glGenBuffers(1, &instanceBuffer_);
    // Kinds 1 to 7 fill the slots of the same number; slot 0 keeps its zero names, which the
    // destructor skips.
    for (int kind = 1; kind < 8; ++kind) {
        const MeshData& data = MeshData::Primitive(static_cast<PrimitiveMesh>(kind));
        std::vector<Vertex> vertices(data.positions.size());
        for (size_t i = 0; i < vertices.size(); ++i)
            vertices[i] = {data.positions[i], data.normals[i], data.uvs[i]};
        Gpu& g = meshes_[static_cast<size_t>(kind)];
        glGenVertexArrays(1, &g.vao);
        glBindVertexArray(g.vao);
        glGenBuffers(1, &g.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                     vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
        glGenBuffers(1, &g.ibo);
        // The vertex array records the index buffer binding, so this has to happen while g.vao is
        // bound. Draw relies on it and binds only the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        g.indexCount = static_cast<GLsizei>(data.indices.size());
        // Eleven attributes per instance: four model columns, three normal columns and four
        // vectors. A divisor of 1 advances them once per instance instead of once per vertex.
        // Their pointers are left to Draw, because they depend on the first instance.
        for (GLuint a = 3; a <= 13; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    }
    glBindVertexArray(0);
}

void GlMeshes::UploadInstances(const std::vector<MeshInstanceData>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    size_t bytes = instances.size() * sizeof(MeshInstanceData);
    // Capacity is in bytes and never shrinks. Needing 1000 bytes with 800 at hand allocates 2000,
    // so a slowly growing list does not resize the buffer on every upload.
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    } else {
        // Orphan the old storage so the driver need not wait for the last frame's draws.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

void GlMeshes::Draw(PrimitiveMesh mesh, size_t first, size_t count) {
    if (mesh == PrimitiveMesh::NONE || count == 0) return;
    Gpu& g = meshes_[static_cast<size_t>(mesh)];
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const size_t stride = sizeof(MeshInstanceData);
    // The instanced draw call counts from instance 0, so the start is moved into the attribute
    // pointers instead: with `first` 5, base is five strides and the draw's instance 0 reads
    // element 5. The instance buffer must be bound at this point, since each pointer call captures
    // the bound buffer.
    size_t base = first * stride;
    for (GLuint c = 0; c < 4; ++c) {
        glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(base + offsetof(MeshInstanceData, model) + c * sizeof(Vec4)));
    }
    for (GLuint c = 0; c < 3; ++c) {
        glVertexAttribPointer(7 + c, 3, GL_FLOAT, GL_FALSE, stride,
                              Offset(base + offsetof(MeshInstanceData, normal) + c * sizeof(Vec3)));
    }
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(MeshInstanceData, color)));
    glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(MeshInstanceData, emission)));
    glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(MeshInstanceData, params)));
    glVertexAttribPointer(13, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(MeshInstanceData, uvTransform)));
    glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
}

}  // namespace engine
