#pragma once
// The primitive meshes on the GPU, drawn instanced: every instance brings its
// own model and normal matrices, colours and material switches.
#include <epoxy/gl.h>

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshData.h"

namespace engine {

// One instance as the mesh shaders read it (attributes 3..13).
struct MeshInstanceData {
    Mat4 model;
    glm::mat3 normal;
    Color color;
    Color emission;
    Vec4 params;  // unlit, receive shadows, alpha cutoff, -
    Vec4 uvTransform;
};

class GlMeshes {
public:
    GlMeshes() = default;
    ~GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;

    void Create();
    // Uploads instances for the draws that follow.
    void UploadInstances(const std::vector<MeshInstanceData>& instances);
    // Draws `count` uploaded instances from `first` on.
    void Draw(PrimitiveMesh mesh, size_t first, size_t count);

private:
    struct Gpu {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        GLsizei indexCount = 0;
    };
    std::array<Gpu, 8> meshes_{};
    GLuint instanceBuffer_ = 0;
    size_t instanceCapacity_ = 0;
};

}  // namespace engine
