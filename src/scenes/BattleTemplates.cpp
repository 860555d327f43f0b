#include "scenes/BattleTemplates.h"

#include <mutex>
#include <string>

#include "area/Obstacle.h"
#include "area/ObstacleResources.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Enums.h"
#include "scenes/BattleLayers.h"

namespace Scenes {

using Constants::ObstacleSizeType;
using engine::Color;
using engine::Vec3;

namespace {

// A box part of a model, placed in the template's local frame.
void Part(engine::Object& root, const std::string& name, engine::PrimitiveMesh mesh, const Vec3& position,
          const Vec3& scale, const engine::MaterialRef& material) {
    engine::Object& part = root.GetEngine().CreateObject(name, &root.GetTransform());
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalScale(scale);
    part.AddComponent<engine::MeshRenderer>(mesh, material);
    part.SetLayer(root.Layer());
}

struct Look {
    engine::MaterialRef crate;
    engine::MaterialRef crateBand;
    engine::MaterialRef wall;
    engine::MaterialRef wallCap;
    engine::MaterialRef rock;
};

// Cells covered along x at yaw 0 (vertical placements turn the template).
float Length(ObstacleSizeType size) {
    switch (size) {
        case ObstacleSizeType::_2x1:
            return 2.0f;
        case ObstacleSizeType::_3x1:
            return 3.0f;
        case ObstacleSizeType::_4x1:
            return 4.0f;
        case ObstacleSizeType::_2x2:
            return 2.0f;
        case ObstacleSizeType::_3x3:
            return 3.0f;
        default:
            return 1.0f;
    }
}
float Depth(ObstacleSizeType size) {
    switch (size) {
        case ObstacleSizeType::_2x2:
            return 2.0f;
        case ObstacleSizeType::_3x3:
            return 3.0f;
        default:
            return 1.0f;
    }
}

enum class Kind { CRATE, WALL, ROCK };

engine::TemplateRef MakeObstacle(const std::string& name, ObstacleSizeType size, Kind kind,
                                 const Look& look) {
    return engine::MakeTemplate(name, [size, kind, look](engine::Object& root) {
        root.SetTag("Obstacle");
        root.SetLayer(BattleLayers::OBSTACLE);
        root.AddComponent<Game::Obstacle>(size);
        // A little inside the footprint, so that neighbouring free cells stay walkable.
        const float x = Length(size) - 0.1f;
        const float z = Depth(size) - 0.1f;
        const float h = kind == Kind::WALL ? 1.2f : (kind == Kind::ROCK ? 0.9f : 0.8f);
        auto& box =
            root.AddComponent<engine::BoxCollider>(Vec3(x, h, kind == Kind::WALL ? std::min(z, 0.5f) : z));
        box.SetCenter(Vec3(0.0f, h / 2.0f, 0.0f));
        switch (kind) {
            case Kind::CRATE:
                Part(root, "Crate", engine::PrimitiveMesh::BOX, Vec3(0, h / 2, 0), Vec3(x, h, z), look.crate);
                Part(root, "Band", engine::PrimitiveMesh::BOX, Vec3(0, h / 2, 0),
                     Vec3(x + 0.02f, 0.12f, z + 0.02f), look.crateBand);
                break;
            case Kind::WALL:
                Part(root, "Wall", engine::PrimitiveMesh::BOX, Vec3(0, h / 2, 0),
                     Vec3(x, h, std::min(z, 0.5f)), look.wall);
                Part(root, "Cap", engine::PrimitiveMesh::BOX, Vec3(0, h + 0.05f, 0),
                     Vec3(x + 0.05f, 0.1f, 0.6f), look.wallCap);
                break;
            case Kind::ROCK:
                Part(root, "Rock", engine::PrimitiveMesh::SPHERE, Vec3(0, h / 2, 0), Vec3(x, h * 1.4f, z),
                     look.rock);
                break;
        }
    });
}

void RegisterFolder(const std::string& folder, const Look& look) {
    struct Entry {
        const char* name;
        ObstacleSizeType size;
        Kind kind;
    };
    const Entry entries[] = {
        {"Crate 1x1", ObstacleSizeType::_1x1, Kind::CRATE},  {"Wall 2x1", ObstacleSizeType::_2x1, Kind::WALL},
        {"Wall 3x1", ObstacleSizeType::_3x1, Kind::WALL},    {"Wall 4x1", ObstacleSizeType::_4x1, Kind::WALL},
        {"Crates 2x2", ObstacleSizeType::_2x2, Kind::CRATE}, {"Rock 2x2", ObstacleSizeType::_2x2, Kind::ROCK},
        {"Rock 3x3", ObstacleSizeType::_3x3, Kind::ROCK},
    };
    for (const Entry& e : entries) {
        Game::ObstacleResources::Register(
            folder, {MakeObstacle(folder + " " + e.name, e.size, e.kind, look), e.size});
    }
}

}  // namespace

void BattleTemplates::RegisterObstacles() {
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::Material;
        RegisterFolder("Desert", {Material::Create(Color(0.76f, 0.6f, 0.38f, 1), "Desert Crate"),
                                  Material::Create(Color(0.45f, 0.33f, 0.2f, 1), "Desert Band"),
                                  Material::Create(Color(0.86f, 0.74f, 0.52f, 1), "Sandstone"),
                                  Material::Create(Color(0.74f, 0.62f, 0.42f, 1), "Sandstone Cap"),
                                  Material::Create(Color(0.7f, 0.52f, 0.34f, 1), "Desert Rock")});
        RegisterFolder("Semi Grass", {Material::Create(Color(0.55f, 0.38f, 0.2f, 1), "Wood Crate"),
                                      Material::Create(Color(0.3f, 0.2f, 0.1f, 1), "Wood Band"),
                                      Material::Create(Color(0.62f, 0.62f, 0.6f, 1), "Concrete"),
                                      Material::Create(Color(0.52f, 0.52f, 0.5f, 1), "Concrete Cap"),
                                      Material::Create(Color(0.48f, 0.5f, 0.47f, 1), "Grey Rock")});
        RegisterFolder("Snow", {Material::Create(Color(0.5f, 0.4f, 0.3f, 1), "Frozen Crate"),
                                Material::Create(Color(0.92f, 0.95f, 1.0f, 1), "Snow Cap"),
                                Material::Create(Color(0.78f, 0.82f, 0.88f, 1), "Ice Wall"),
                                Material::Create(Color(0.95f, 0.97f, 1.0f, 1), "Snow Wall Cap"),
                                Material::Create(Color(0.86f, 0.9f, 0.95f, 1), "Snow Rock")});
    });
}

std::array<engine::TemplateRef, 6> BattleTemplates::Grounds() {
    const Color colours[6] = {
        Color(0.76f, 0.64f, 0.42f, 1),  // DESERT
        Color(0.3f, 0.3f, 0.32f, 1),    // ASPHALT
        Color(0.36f, 0.6f, 0.27f, 1),   // GRASS
        Color(0.5f, 0.6f, 0.35f, 1),    // SEMI_GRASS
        Color(0.84f, 0.87f, 0.92f, 1),  // SNOW
        Color(0.5f, 0.38f, 0.26f, 1),   // DIRT
    };
    std::array<engine::TemplateRef, 6> out;
    for (size_t i = 0; i < out.size(); ++i) {
        std::string name =
            "Ground " + std::string(Constants::EnumName(static_cast<Constants::GroundTypes>(i)));
        auto material = engine::Material::Create(colours[i], name);
        out[i] = engine::MakeTemplate(name, [material](engine::Object& root) {
            root.SetTag("Ground");
            root.SetLayer(BattleLayers::GROUND);
            root.GetTransform().SetLocalScale(Vec3(60.0f, 1.0f, 60.0f));
            auto& mesh = root.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::PLANE, material);
            mesh.castShadows = false;
        });
    }
    return out;
}

engine::TemplateRef BattleTemplates::Border() {
    static const engine::TemplateRef border = engine::MakeTemplate("Border", [](engine::Object& root) {
        root.SetTag("Border");
        root.SetLayer(BattleLayers::BORDER);
        root.AddComponent<engine::BoxCollider>(Vec3(1.0f));
    });
    return border;
}

engine::TemplateRef BattleTemplates::Hero() {
    static const engine::TemplateRef hero = engine::MakeTemplate("Hero", [](engine::Object& root) {
        root.SetTag("Hero");
        root.SetLayer(BattleLayers::HERO);
        auto skin = engine::Material::Create(Color(0.2f, 0.35f, 0.8f, 1), "Skin");
        Part(root, "Body", engine::PrimitiveMesh::CAPSULE, Vec3(0, 0.55f, 0), Vec3(0.5f, 0.55f, 0.5f), skin);
        Part(root, "Head", engine::PrimitiveMesh::SPHERE, Vec3(0, 1.25f, 0), Vec3(0.32f), skin);
    });
    return hero;
}

std::vector<engine::MaterialRef> BattleTemplates::SkinMaterials() {
    const Color colours[] = {
        Color(0.2f, 0.35f, 0.8f, 1),   Color(0.25f, 0.6f, 0.25f, 1),  Color(0.12f, 0.12f, 0.12f, 1),
        Color(0.75f, 0.15f, 0.15f, 1), Color(0.55f, 0.55f, 0.55f, 1), Color(0.92f, 0.92f, 0.92f, 1),
        Color(0.45f, 0.3f, 0.18f, 1),  Color(0.42f, 0.45f, 0.2f, 1),  Color(0.9f, 0.8f, 0.2f, 1),
    };
    std::vector<engine::MaterialRef> out;
    for (size_t i = 0; i < std::size(colours); ++i) {
        out.push_back(engine::Material::Create(
            colours[i], "Skin " + std::string(Constants::EnumName(static_cast<Constants::SKINS>(i)))));
    }
    return out;
}

}  // namespace Scenes
