#include "scenes/BattleTemplates.h"

#include <functional>
#include <mutex>
#include <string>

#include "area/Obstacle.h"
#include "area/ObstacleResources.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "foundation/Enums.h"
#include "scenes/BattleLayers.h"
#include "scenes/Looks.h"
#include "scenes/LooksTextures.h"

namespace Scenes {

using Constants::GroundTypes;
using Constants::ObstacleSizeType;
using engine::Color;
using engine::MaterialRef;
using engine::Object;
using engine::PrimitiveMesh;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

namespace {

Quat Yaw(float degrees) {
    return engine::AngleAxis(degrees, engine::VEC3_UP);
}

// Cells covered along x at yaw 0 (vertical placements turn the template).
float Length(ObstacleSizeType size) {
    // The square sizes return the same number here and in Depth. _1x1 has no case and takes the
    // default of one cell.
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
// Cells covered along z at yaw 0. Sizes of the form Nx1 fall to the default, so a new size that is
// deeper than one cell needs a case here as well as in Length.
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

// What the collider is: what bullets and sight lines meet, whatever the model shows.
enum class Kind { CRATE, WALL, ROCK };

// Sight lines run at 1.0 above the ground: anything that looks like cover stands
// clear of them, or it hides nobody.
constexpr float COVER_HEIGHT = 1.2f;

float Height(Kind kind) {
    return kind == Kind::ROCK ? COVER_HEIGHT + 0.1f : COVER_HEIGHT;
}

// The model inside a footprint of x by z units (the collider's own size).
using Model = std::function<void(Object& root, float x, float z)>;

// ---------------------------------------------------------------- materials

struct Surfaces {
    MaterialRef crate;
    // Serves for more than crates: drum hoops, tank tracks, the gun and the roof beams are drawn
    // with it as well.
    MaterialRef crateTrim;
    MaterialRef bags;
    MaterialRef wall;
    MaterialRef wallCap;
    MaterialRef rock;
    MaterialRef rockCap;
    // Covers the tank wreck in the desert palette and the concrete barrier in the grass palette,
    // where it is a concrete texture.
    MaterialRef metal;
    // Also paints the hay bales, for which the grass palette sets a straw-coloured bark texture.
    MaterialRef drum;
    MaterialRef drumAlt;
    MaterialRef leaves;
    MaterialRef leavesDark;
    MaterialRef bark;
    MaterialRef snow;
};

// The texture's own name is passed again as the last argument, the place where Grounds passes the
// ground's name.
MaterialRef Tex(const char* texture, Color tint, Vec2 repeat = Vec2(1.0f)) {
    return Looks::Surface(texture, tint, repeat, texture);
}

// ---------------------------------------------------------------- model pieces

void Crate(Object& root, const Vec3& centre, const Vec3& size, const Surfaces& s, float yaw = 0.0f) {
    // The pivot carries position and yaw, so the pieces below are laid out in the crate's own
    // unturned space. The centre is the middle of the box: a crate 0.8 high needs y 0.4 to stand
    // on the ground.
    Object& crate = Looks::Pivot(root, "Crate", centre, Yaw(yaw));
    Looks::Part(crate, "Box", PrimitiveMesh::BOX, Vec3(0.0f), size, s.crate);
    // Dark battens round the edges make the box read as a crate from above.
    const float t = 0.06f;
    for (float sx : {-1.0f, 1.0f}) {
        for (float sz : {-1.0f, 1.0f}) {
            // Posts are pulled in by 0.4 of their thickness rather than 0.5, so they stand out
            // from the faces: 0.03 - 0.024 = 0.006 units. Flush faces would lie in the same plane
            // and flicker.
            Looks::Part(crate, "Corner", PrimitiveMesh::BOX,
                        Vec3(sx * (size.x * 0.5f - t * 0.4f), 0.0f, sz * (size.z * 0.5f - t * 0.4f)),
                        Vec3(t, size.y + 0.01f, t), s.crateTrim);
        }
    }
    // A frame round the lid and the foot.
    for (float sy : {-1.0f, 1.0f}) {
        // The same small overhang as at the corners: with a height of 0.8 the upper band sits at
        // 0.376 and its top reaches 0.406.
        const float y = sy * (size.y * 0.5f - t * 0.4f);
        for (float sz : {-1.0f, 1.0f}) {
            // This band runs along x, at the front or back edge.
            Looks::Part(crate, "Band", PrimitiveMesh::BOX, Vec3(0.0f, y, sz * (size.z * 0.5f - t * 0.4f)),
                        Vec3(size.x + 0.01f, t, t), s.crateTrim);
            // Here sz is the sign for x: the band runs along z at the left or right edge. One pass
            // of the inner loop thus gives two of the four sides.
            Looks::Part(crate, "Band", PrimitiveMesh::BOX, Vec3(sz * (size.x * 0.5f - t * 0.4f), y, 0.0f),
                        Vec3(t, t, size.z + 0.01f), s.crateTrim);
        }
    }
    // A batten across the lid.
    Looks::Part(crate, "Batten", PrimitiveMesh::BOX, Vec3(0.0f, size.y * 0.5f, 0.0f),
                Vec3(size.x * 0.98f, 0.03f, 0.1f), s.crateTrim, Yaw(45.0f));
}

// A crate with a smaller one on its lid: as high as cover must be.
void CrateStack(Object& root, float x, float z, const Surfaces& s) {
    Crate(root, Vec3(0.0f, 0.4f, 0.0f), Vec3(x, 0.8f, z), s);
    Crate(root, Vec3(0.02f, 0.8f + (COVER_HEIGHT - 0.8f) * 0.5f, -0.03f),
          Vec3(x * 0.72f, COVER_HEIGHT - 0.8f, z * 0.72f), s, 9.0f);
}

// Staggered rows of stuffed bags along x, `rows` high.
void Sandbags(Object& root, float length, float depth, int rows, const Surfaces& s) {
    const float bagLength = 0.56f;
    // The rows share 1.15 units whatever their number. With 4 rows each is 0.2875 high, and the
    // top bags, being drawn oversize, end at about 1.2, the height of the wall collider.
    const float bagHeight = 1.15f / static_cast<float>(rows);
    for (int r = 0; r < rows; ++r) {
        // Odd rows move half a bag along, 0.28 units, so that joints don't line up.
        float shift = (r % 2) * bagLength * 0.5f;
        float inset = r == rows - 1 ? 0.06f : 0.0f;
        // Whole bags only, the fraction is dropped. For a length of 1.9 the bottom row holds 1.9 /
        // 0.56 = 3.39, so 3 bags, and the next row 1.62 / 0.56 = 2.89, so 2. A length too short
        // for one bag leaves the row empty.
        int count = static_cast<int>((length - shift - inset * 2.0f) / bagLength);
        // The space left over is split between both ends. In the bottom row of a 1.9 length 0.22
        // is left, so the row starts at -0.95 + 0.11 = -0.84 and the bags are centred at -0.56, 0
        // and 0.56.
        float start =
            -length * 0.5f + shift + inset + (length - shift - inset * 2.0f - bagLength * count) * 0.5f;
        for (int i = 0; i < count; ++i) {
            // Bags are larger than their slots, 1.08 times in length and 1.25 times in height, so
            // that the rounded shapes overlap and close the gaps. Each row is 0.04 thinner than
            // the one below.
            Looks::Part(root, "Bag", PrimitiveMesh::SPHERE,
                        Vec3(start + bagLength * (static_cast<float>(i) + 0.5f),
                             bagHeight * (static_cast<float>(r) + 0.55f), 0.0f),
                        Vec3(bagLength * 1.08f, bagHeight * 1.25f, depth - r * 0.04f), s.bags);
        }
    }
}

// A standing drum `height` high (the cylinder's y scale is half its height).
void Drum(Object& root, const Vec3& base, const MaterialRef& paint, const Surfaces& s, bool snowy,
          float height = 0.76f) {
    Looks::Part(root, "Drum", PrimitiveMesh::CYLINDER, base + Vec3(0.0f, height * 0.5f, 0.0f),
                Vec3(0.5f, height * 0.5f, 0.5f), paint);
    for (float y : {0.33f, 0.68f}) {
        Looks::Part(root, "Hoop", PrimitiveMesh::CYLINDER, base + Vec3(0.0f, y * height, 0.0f),
                    Vec3(0.52f, 0.02f, 0.52f), s.crateTrim);
    }
    if (snowy)
        Looks::Part(root, "Snow", PrimitiveMesh::SPHERE, base + Vec3(0.0f, height + 0.01f, 0.0f),
                    Vec3(0.48f, 0.1f, 0.48f), s.snow);
}

void Boulders(Object& root, float x, float z, const Surfaces& s, bool capped) {
    struct Stone {
        Vec3 at;
        Vec3 size;
    };
    // Squat, tilted lumps rather than balls.
    const Stone stones[] = {
        {Vec3(-0.16f, 0.0f, -0.1f), Vec3(0.66f, 1.55f, 0.52f)},
        {Vec3(0.25f, 0.0f, 0.22f), Vec3(0.5f, 1.1f, 0.4f)},
        {Vec3(0.3f, 0.0f, -0.28f), Vec3(0.34f, 0.62f, 0.3f)},
        {Vec3(-0.3f, 0.0f, 0.3f), Vec3(0.26f, 0.4f, 0.22f)},
    };
    float tilt = 0.0f;
    for (const Stone& st : stones) {
        Vec3 size(st.size.x * x, st.size.y, st.size.z * z);
        tilt += 37.0f;
        Looks::Part(root, "Rock", PrimitiveMesh::SPHERE, Vec3(st.at.x * x, size.y * 0.36f, st.at.z * z), size,
                    s.rock, Yaw(tilt) * engine::AngleAxis(8.0f, engine::VEC3_FORWARD));
        if (capped) {
            Looks::Part(root, "Cap", PrimitiveMesh::SPHERE, Vec3(st.at.x * x, size.y * 0.8f, st.at.z * z),
                        Vec3(size.x * 0.75f, size.y * 0.22f, size.z * 0.75f), s.rockCap);
        }
    }
}

// The base is the point on the ground, and the scale applies to offsets and sizes alike, so the
// tree keeps its proportions.
void Tree(Object& root, const Vec3& base, float scale, const Surfaces& s) {
    Looks::Part(root, "Trunk", PrimitiveMesh::CYLINDER, base + Vec3(0.0f, 0.7f * scale, 0.0f),
                Vec3(0.26f * scale, 0.7f * scale, 0.26f * scale), s.bark);
    // Centres at scale 1. The lowest leaves reach down to about 1.1, below the trunk's top at 1.4,
    // so trunk and crown meet without a gap.
    const Vec3 blobs[] = {{0.0f, 1.85f, 0.0f},
                          {-0.45f, 1.6f, 0.2f},
                          {0.42f, 1.65f, -0.15f},
                          {0.05f, 1.55f, 0.48f},
                          {0.1f, 2.25f, -0.05f}};
    int i = 0;
    for (const Vec3& b : blobs) {
        // The first blob is the core of the crown and larger than the others around it.
        float d = (i == 0 ? 1.5f : 1.05f) * scale;
        Looks::Part(root, "Leaves", PrimitiveMesh::SPHERE, base + b * scale, Vec3(d, d * 0.85f, d),
                    i % 2 == 0 ? s.leaves : s.leavesDark);
        ++i;
    }
}

// A fir: stacked, shrinking layers of branches with snow on each.
void Pine(Object& root, const Vec3& base, float scale, const Surfaces& s) {
    Looks::Part(root, "Trunk", PrimitiveMesh::CYLINDER, base + Vec3(0.0f, 0.4f * scale, 0.0f),
                Vec3(0.2f * scale, 0.4f * scale, 0.2f * scale), s.bark);
    for (int i = 0; i < 4; ++i) {
        // Runs from 0 at the lowest layer to 1 at the top one, which makes the widths 1.4, 1.1,
        // 0.8 and 0.5 times the scale. The 3 is the layer count less one and has to follow it.
        float t = static_cast<float>(i) / 3.0f;
        float w = (1.4f - 0.9f * t) * scale;
        float y = (0.75f + 0.5f * static_cast<float>(i)) * scale;
        // Layers are 0.55 high and 0.5 apart, so neighbours overlap slightly and the tree stays
        // closed.
        Looks::Part(root, "Branches", PrimitiveMesh::SPHERE, base + Vec3(0.0f, y, 0.0f),
                    Vec3(w, 0.55f * scale, w), i % 2 == 0 ? s.leaves : s.leavesDark);
        Looks::Part(root, "Snow", PrimitiveMesh::SPHERE, base + Vec3(0.0f, y + 0.16f * scale, 0.0f),
                    Vec3(w * 0.7f, 0.22f * scale, w * 0.7f), s.snow);
    }
}

void TankWreck(Object& root, float x, float z, const Surfaces& s) {
    Object& tank = Looks::Pivot(root, "Wreck", Vec3(0.0f), Yaw(12.0f));
    float hullX = x * 0.6f;
    float hullZ = z * 0.86f;
    Looks::Part(tank, "Hull", PrimitiveMesh::BOX, Vec3(0.0f, 0.42f, 0.0f), Vec3(hullX, 0.42f, hullZ),
                s.metal);
    Looks::Part(tank, "Glacis", PrimitiveMesh::BOX, Vec3(0.0f, 0.5f, hullZ * 0.47f),
                Vec3(hullX * 0.96f, 0.32f, 0.3f), s.metal, engine::AngleAxis(-35.0f, engine::VEC3_RIGHT));
    for (float side : {-1.0f, 1.0f}) {
        Looks::Part(tank, "Track", PrimitiveMesh::BOX, Vec3(side * (hullX * 0.5f + 0.2f), 0.25f, 0.0f),
                    Vec3(0.38f, 0.5f, hullZ * 1.04f), s.crateTrim);
        for (int w = 0; w < 4; ++w) {
            Looks::Part(tank, "Wheel", PrimitiveMesh::CYLINDER,
                        Vec3(side * (hullX * 0.5f + 0.4f), 0.24f,
                             -hullZ * 0.38f + hullZ * 0.25f * static_cast<float>(w)),
                        Vec3(0.36f, 0.03f, 0.36f), s.metal, engine::AngleAxis(90.0f, engine::VEC3_FORWARD));
        }
    }
    // The turret sits on a raised ring, so the wreck is as high as other cover.
    Looks::Part(tank, "Turret Ring", PrimitiveMesh::CYLINDER, Vec3(0.0f, 0.76f, -0.1f),
                Vec3(hullX * 0.55f, 0.14f, hullX * 0.55f), s.crateTrim);
    Object& turret = Looks::Pivot(tank, "Turret", Vec3(0.0f, 0.98f, -0.1f), Yaw(-35.0f));
    Looks::Part(turret, "Turret", PrimitiveMesh::BOX, Vec3(0.0f, 0.12f, 0.0f),
                Vec3(hullX * 0.7f, 0.3f, hullZ * 0.42f), s.metal);
    Looks::Part(turret, "Hatch", PrimitiveMesh::CYLINDER, Vec3(-0.15f, 0.3f, -0.1f), Vec3(0.3f, 0.04f, 0.3f),
                s.crateTrim);
    Looks::Part(turret, "Gun", PrimitiveMesh::CYLINDER, Vec3(0.0f, 0.14f, hullZ * 0.5f),
                Vec3(0.12f, hullZ * 0.32f, 0.12f), s.crateTrim, engine::AngleAxis(84.0f, engine::VEC3_RIGHT));
}

// ---------------------------------------------------------------- folders

struct Entry {
    // Without the folder, which RegisterFolder puts in front.
    const char* name;
    ObstacleSizeType size;
    // Picks the collider's height and, for walls, its depth. It need not match the look: the tank
    // wreck and the trees are ROCK.
    Kind kind;
    Model model;
};

// Everything the builder needs is captured by value, because it may run after the table of entries
// is gone.
engine::TemplateRef MakeObstacle(const std::string& name, ObstacleSizeType size, Kind kind, Model model) {
    return engine::MakeTemplate(name, [size, kind, model](Object& root) {
        root.SetTag("Obstacle");
        root.SetLayer(BattleLayers::OBSTACLE);
        root.AddComponent<Game::Obstacle>(size);
        // A little inside the footprint, so that neighbouring free cells stay walkable.
        const float x = Length(size) - 0.1f;
        const float z = Depth(size) - 0.1f;
        const float h = Height(kind);
        // Walls are at most half a unit deep and stand in the middle of their cell. A 4x1 wall
        // gets a box of 3.9 by 0.5, where a crate or rock would keep the full 0.9.
        const float colliderZ = kind == Kind::WALL ? std::min(z, 0.5f) : z;
        auto& box = root.AddComponent<engine::BoxCollider>(Vec3(x, h, colliderZ));
        // Raises the box by half its height so that it stands on the ground, as the obstacle's
        // origin is at y 0. A wall's centre is at 0.6.
        box.SetCenter(Vec3(0.0f, h / 2.0f, 0.0f));
        Looks::ContactShadow(root, Vec2(x + 0.45f, colliderZ + 0.45f));
        // The model gets the collider's depth, not the footprint's: a wall model sees z as 0.5.
        model(root, x, colliderZ);
    });
}

void RegisterFolder(const std::string& folder, const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
        // The size given beside the template is the same value its builder hands to
        // Game::Obstacle, so the two agree. The template's name becomes, for example, "Desert
        // Sandbags 2x1".
        Game::ObstacleResources::Register(
            folder, {MakeObstacle(folder + " " + e.name, e.size, e.kind, e.model), e.size});
    }
}

Surfaces DesertSurfaces() {
    Surfaces s;
    s.crate = Tex(Looks::WOOD_TEXTURE, Color(0.80f, 0.66f, 0.44f, 1));
    s.crateTrim = Tex(Looks::METAL_TEXTURE, Color(0.34f, 0.30f, 0.24f, 1));
    s.bags = Tex(Looks::SANDBAG_TEXTURE, Color(0.84f, 0.74f, 0.54f, 1));
    s.wall = Tex(Looks::CONCRETE_TEXTURE, Color(0.86f, 0.72f, 0.52f, 1), Vec2(1.0f, 2.0f));
    s.wallCap = Tex(Looks::CONCRETE_TEXTURE, Color(0.74f, 0.60f, 0.42f, 1));
    s.rock = Tex(Looks::ROCK_TEXTURE, Color(0.72f, 0.58f, 0.44f, 1));
    s.rockCap = s.rock;
    s.metal = Tex(Looks::METAL_TEXTURE, Color(0.56f, 0.50f, 0.36f, 1));
    s.drum = Tex(Looks::METAL_TEXTURE, Color(0.62f, 0.22f, 0.16f, 1));
    s.drumAlt = Tex(Looks::METAL_TEXTURE, Color(0.24f, 0.36f, 0.56f, 1));
    s.leaves = Tex(Looks::LEAVES_TEXTURE, Color(0.42f, 0.52f, 0.24f, 1));
    s.leavesDark = s.leaves;
    s.bark = Tex(Looks::BARK_TEXTURE, Color(0.5f, 0.38f, 0.26f, 1));
    s.snow = s.wallCap;
    return s;
}

Surfaces GrassSurfaces() {
    Surfaces s;
    s.crate = Tex(Looks::WOOD_TEXTURE, Color(0.66f, 0.46f, 0.27f, 1));
    s.crateTrim = Tex(Looks::METAL_TEXTURE, Color(0.25f, 0.22f, 0.2f, 1));
    s.bags = Tex(Looks::SANDBAG_TEXTURE, Color(0.62f, 0.60f, 0.44f, 1));
    s.wall = Tex(Looks::BRICK_TEXTURE, Color(0.74f, 0.46f, 0.36f, 1), Vec2(1.0f, 2.0f));
    s.wallCap = Tex(Looks::CONCRETE_TEXTURE, Color(0.66f, 0.66f, 0.64f, 1));
    s.rock = Tex(Looks::ROCK_TEXTURE, Color(0.58f, 0.58f, 0.56f, 1));
    // A leaf texture, which makes the caps on the boulders read as moss.
    s.rockCap = Tex(Looks::LEAVES_TEXTURE, Color(0.36f, 0.52f, 0.22f, 1));
    s.metal = Tex(Looks::CONCRETE_TEXTURE, Color(0.70f, 0.70f, 0.68f, 1));
    s.drum = Tex(Looks::BARK_TEXTURE, Color(0.92f, 0.78f, 0.42f, 1));
    s.drumAlt = s.drum;
    s.leaves = Tex(Looks::LEAVES_TEXTURE, Color(0.34f, 0.56f, 0.22f, 1));
    s.leavesDark = Tex(Looks::LEAVES_TEXTURE, Color(0.24f, 0.44f, 0.18f, 1));
    s.bark = Tex(Looks::BARK_TEXTURE, Color(0.46f, 0.34f, 0.22f, 1));
    s.snow = s.wallCap;
    return s;
}

Surfaces SnowSurfaces() {
    Surfaces s;
    s.crate = Tex(Looks::WOOD_TEXTURE, Color(0.52f, 0.40f, 0.30f, 1));
    s.crateTrim = Tex(Looks::METAL_TEXTURE, Color(0.22f, 0.22f, 0.24f, 1));
    s.bags = Tex(Looks::SANDBAG_TEXTURE, Color(0.66f, 0.64f, 0.56f, 1));
    // Brick texture in a pale blue, used for the blocks of the ice wall.
    s.wall = Tex(Looks::BRICK_TEXTURE, Color(0.78f, 0.86f, 0.94f, 1), Vec2(1.0f, 2.0f));
    s.wallCap = Tex(Looks::CONCRETE_TEXTURE, Color(0.62f, 0.64f, 0.68f, 1), Vec2(1.0f, 2.0f));
    s.rock = Tex(Looks::ROCK_TEXTURE, Color(0.52f, 0.55f, 0.60f, 1));
    // Has to be set before rockCap, which copies it on the next line.
    s.snow = Tex(Looks::SNOW_COVER_TEXTURE, Color(0.86f, 0.89f, 0.94f, 1));
    s.rockCap = s.snow;
    s.metal = s.wallCap;
    s.drum = Tex(Looks::METAL_TEXTURE, Color(0.36f, 0.42f, 0.26f, 1));
    s.drumAlt = Tex(Looks::METAL_TEXTURE, Color(0.66f, 0.2f, 0.14f, 1));
    s.leaves = Tex(Looks::LEAVES_TEXTURE, Color(0.18f, 0.36f, 0.26f, 1));
    s.leavesDark = Tex(Looks::LEAVES_TEXTURE, Color(0.13f, 0.28f, 0.21f, 1));
    s.bark = Tex(Looks::BARK_TEXTURE, Color(0.36f, 0.28f, 0.22f, 1));
    return s;
}

void RegisterDesert() {
    const Surfaces s = DesertSurfaces();
    auto sandbags = [s](Object& r, float x, float z) { Sandbags(r, x, z, 4, s); };
    RegisterFolder(
        "Desert",
        {{"Ammo Crate 1x1", ObstacleSizeType::_1x1, Kind::CRATE,
          [s](Object& r, float x, float z) { CrateStack(r, x, z, s); }},
         {"Sandbags 2x1", ObstacleSizeType::_2x1, Kind::WALL, sandbags},
         {"Adobe Wall 3x1", ObstacleSizeType::_3x1, Kind::WALL,
          [s](Object& r, float x, float z) {
              Looks::Part(r, "Wall", PrimitiveMesh::BOX, Vec3(0.0f, 0.6f, 0.0f), Vec3(x, 1.2f, z), s.wall);
              Looks::Part(r, "Cap", PrimitiveMesh::BOX, Vec3(0.0f, 1.24f, 0.0f),
                          Vec3(x + 0.06f, 0.1f, z + 0.08f), s.wallCap);
              // Roof beams poking out and fallen lumps at the foot.
              for (float bx : {-0.38f, 0.0f, 0.38f}) {
                  Looks::Part(r, "Beam", PrimitiveMesh::CYLINDER, Vec3(bx * x, 1.02f, 0.0f),
                              Vec3(0.09f, z * 0.6f + 0.08f, 0.09f), s.crateTrim,
                              engine::AngleAxis(90.0f, engine::VEC3_RIGHT));
              }
              Looks::Part(r, "Rubble", PrimitiveMesh::BOX, Vec3(x * 0.3f, 0.07f, z * 0.62f),
                          Vec3(0.22f, 0.14f, 0.18f), s.wallCap, Yaw(25.0f));
          }},
         {"Sandbags 4x1", ObstacleSizeType::_4x1, Kind::WALL, sandbags},
         {"Supplies 2x2", ObstacleSizeType::_2x2, Kind::CRATE,
          [s](Object& r, float x, float z) {
              Crate(r, Vec3(-x * 0.24f, COVER_HEIGHT * 0.5f, -z * 0.24f), Vec3(0.86f, COVER_HEIGHT, 0.86f),
                    s, 4.0f);
              Crate(r, Vec3(x * 0.26f, 0.3f, -z * 0.26f), Vec3(0.72f, 0.6f, 0.72f), s, -12.0f);
              Crate(r, Vec3(x * 0.25f, 0.9f, -z * 0.27f), Vec3(0.62f, 0.6f, 0.62f), s, 7.0f);
              Drum(r, Vec3(x * 0.26f, 0.0f, z * 0.26f), s.drum, s, false, COVER_HEIGHT);
              Drum(r, Vec3(-x * 0.05f, 0.0f, z * 0.3f), s.drumAlt, s, false);
          }},
         {"Boulders 2x2", ObstacleSizeType::_2x2, Kind::ROCK,
          [s](Object& r, float x, float z) { Boulders(r, x, z, s, false); }},
         {"Tank Wreck 3x3", ObstacleSizeType::_3x3, Kind::ROCK,
          [s](Object& r, float x, float z) { TankWreck(r, x, z, s); }}});
}

void RegisterSemiGrass() {
    const Surfaces s = GrassSurfaces();
    RegisterFolder(
        "Semi Grass",
        {{"Wood Crate 1x1", ObstacleSizeType::_1x1, Kind::CRATE,
          [s](Object& r, float x, float z) { CrateStack(r, x, z, s); }},
         {"Concrete Barrier 2x1", ObstacleSizeType::_2x1, Kind::WALL,
          [s](Object& r, float x, float z) {
              Looks::Part(r, "Base", PrimitiveMesh::BOX, Vec3(0.0f, 0.2f, 0.0f), Vec3(x, 0.4f, z), s.metal);
              Looks::Part(r, "Top", PrimitiveMesh::BOX, Vec3(0.0f, 0.8f, 0.0f), Vec3(x, 0.8f, z * 0.55f),
                          s.metal);
              Looks::Part(r, "Stripe", PrimitiveMesh::BOX, Vec3(0.0f, 0.97f, 0.0f),
                          Vec3(x + 0.01f, 0.1f, z * 0.56f), Looks::Painted(Looks::Paint::SKIN_YELLOW));
          }},
         {"Brick Wall 3x1", ObstacleSizeType::_3x1, Kind::WALL,
          [s](Object& r, float x, float z) {
              Looks::Part(r, "Wall", PrimitiveMesh::BOX, Vec3(0.0f, 0.6f, 0.0f), Vec3(x, 1.2f, z * 0.8f),
                          s.wall);
              Looks::Part(r, "Cap", PrimitiveMesh::BOX, Vec3(0.0f, 1.23f, 0.0f), Vec3(x + 0.06f, 0.08f, z),
                          s.wallCap);
              for (float px : {-0.5f, 0.5f})
                  Looks::Part(r, "Pier", PrimitiveMesh::BOX, Vec3(px * (x - 0.2f), 0.6f, 0.0f),
                              Vec3(0.22f, 1.2f, z), s.wall);
          }},
         {"Hedge 4x1", ObstacleSizeType::_4x1, Kind::WALL,
          [s](Object& r, float x, float z) {
              Looks::Part(r, "Hedge", PrimitiveMesh::BOX, Vec3(0.0f, 0.5f, 0.0f), Vec3(x, 1.0f, z),
                          s.leavesDark);
              for (int i = 0; i < 6; ++i) {
                  float bx = -x * 0.42f + x * 0.168f * static_cast<float>(i);
                  Looks::Part(r, "Bush", PrimitiveMesh::SPHERE, Vec3(bx, 1.0f, 0.0f),
                              Vec3(0.8f, 0.5f, z + 0.1f), i % 2 == 0 ? s.leaves : s.leavesDark);
              }
          }},
         {"Hay Bales 2x2", ObstacleSizeType::_2x2, Kind::CRATE,
          [s](Object& r, float x, float z) {
              // Two on the ground, one across them, one beside.
              const Vec3 bales[] = {
                  {-0.24f, 0.38f, -0.22f}, {0.26f, 0.38f, -0.2f}, {0.0f, 0.38f, 0.26f}, {0.02f, 0.98f, -0.2f}};
              float yaw = 0.0f;
              for (const Vec3& b : bales) {
                  Looks::Part(r, "Bale", PrimitiveMesh::CYLINDER, Vec3(b.x * x, b.y, b.z * z),
                              Vec3(0.76f, 0.42f, 0.76f), s.drum,
                              Yaw(yaw) * engine::AngleAxis(90.0f, engine::VEC3_FORWARD));
                  yaw += 55.0f;
              }
          }},
         {"Mossy Boulders 2x2", ObstacleSizeType::_2x2, Kind::ROCK,
          [s](Object& r, float x, float z) { Boulders(r, x, z, s, true); }},
         {"Oak Tree 3x3", ObstacleSizeType::_3x3, Kind::ROCK, [s](Object& r, float x, float z) {
              Tree(r, Vec3(-x * 0.12f, 0.0f, 0.05f * z), 1.0f, s);
              Looks::Part(r, "Bush", PrimitiveMesh::SPHERE, Vec3(x * 0.3f, 0.3f, -z * 0.3f),
                          Vec3(0.8f, 0.6f, 0.8f), s.leaves);
              Looks::Part(r, "Bush", PrimitiveMesh::SPHERE, Vec3(x * 0.32f, 0.25f, z * 0.28f),
                          Vec3(0.6f, 0.5f, 0.6f), s.leavesDark);
              Looks::Part(r, "Stone", PrimitiveMesh::SPHERE, Vec3(-x * 0.36f, 0.15f, -z * 0.34f),
                          Vec3(0.5f, 0.35f, 0.45f), s.rock);
          }}});
}

void RegisterSnow() {
    const Surfaces s = SnowSurfaces();
    auto snowCap = [s](Object& r, float y, float x, float z) {
        Looks::Part(r, "Snow", PrimitiveMesh::SPHERE, Vec3(0.0f, y, 0.0f), Vec3(x, 0.16f, z), s.snow);
    };
    RegisterFolder(
        "Snow", {{"Snowy Crate 1x1", ObstacleSizeType::_1x1, Kind::CRATE,
                  [s, snowCap](Object& r, float x, float z) {
                      CrateStack(r, x, z, s);
                      snowCap(r, COVER_HEIGHT + 0.02f, x * 0.7f, z * 0.7f);
                  }},
                 {"Snowy Sandbags 2x1", ObstacleSizeType::_2x1, Kind::WALL,
                  [s, snowCap](Object& r, float x, float z) {
                      Sandbags(r, x, z, 4, s);
                      snowCap(r, 1.18f, x * 0.85f, z * 0.8f);
                  }},
                 {"Ice Block Wall 3x1", ObstacleSizeType::_3x1, Kind::WALL,
                  [s, snowCap](Object& r, float x, float z) {
                      Looks::Part(r, "Wall", PrimitiveMesh::BOX, Vec3(0.0f, 0.6f, 0.0f), Vec3(x, 1.2f, z),
                                  s.wall);
                      snowCap(r, 1.2f, x + 0.06f, z + 0.12f);
                  }},
                 {"Snowy Concrete Wall 4x1", ObstacleSizeType::_4x1, Kind::WALL,
                  [s, snowCap](Object& r, float x, float z) {
                      Looks::Part(r, "Wall", PrimitiveMesh::BOX, Vec3(0.0f, 0.6f, 0.0f),
                                  Vec3(x, 1.2f, z * 0.8f), s.wallCap);
                      for (float px : {-0.5f, 0.0f, 0.5f})
                          Looks::Part(r, "Post", PrimitiveMesh::BOX, Vec3(px * (x - 0.2f), 0.6f, 0.0f),
                                      Vec3(0.2f, 1.2f, z), s.wallCap);
                      snowCap(r, 1.2f, x + 0.04f, z + 0.1f);
                  }},
                 {"Fuel Drums 2x2", ObstacleSizeType::_2x2, Kind::CRATE,
                  [s](Object& r, float x, float z) {
                      const Vec3 at[] = {
                          {-0.25f, 0, -0.25f}, {0.25f, 0, -0.22f}, {-0.2f, 0, 0.26f}, {0.28f, 0, 0.28f}};
                      int i = 0;
                      for (const Vec3& a : at)
                          Drum(r, Vec3(a.x * x, 0.0f, a.z * z), i++ % 3 == 1 ? s.drumAlt : s.drum, s, true,
                               COVER_HEIGHT);
                  }},
                 {"Snowy Rocks 2x2", ObstacleSizeType::_2x2, Kind::ROCK,
                  [s](Object& r, float x, float z) { Boulders(r, x, z, s, true); }},
                 {"Pine Trees 3x3", ObstacleSizeType::_3x3, Kind::ROCK, [s](Object& r, float x, float z) {
                      Pine(r, Vec3(-x * 0.2f, 0.0f, -z * 0.15f), 1.05f, s);
                      Pine(r, Vec3(x * 0.26f, 0.0f, z * 0.22f), 0.8f, s);
                  }}});
}

// The light that reaches everywhere, coloured by what the ground throws back.
void Ambient(Object& root, GroundTypes ground) {
    // The settings live on the ground object, so choosing a ground also chooses the ambient light.
    auto& settings = root.AddComponent<engine::RenderSettings>();
    // The sky colour for all grounds but snow, which replaces it below.
    settings.ambientSkyColor = Color(0.32f, 0.35f, 0.42f, 1.0f);
    settings.ambientIntensity = 1.0f;
    // There is no default: a ground type without a case would keep the component's own ground
    // colour.
    switch (ground) {
        case GroundTypes::DESERT:
            settings.ambientGroundColor = Color(0.42f, 0.34f, 0.24f, 1.0f);
            break;
        case GroundTypes::ASPHALT:
            settings.ambientGroundColor = Color(0.22f, 0.22f, 0.23f, 1.0f);
            break;
        case GroundTypes::GRASS:
        case GroundTypes::SEMI_GRASS:
            settings.ambientGroundColor = Color(0.24f, 0.30f, 0.18f, 1.0f);
            break;
        case GroundTypes::SNOW:
            settings.ambientSkyColor = Color(0.34f, 0.38f, 0.46f, 1.0f);
            settings.ambientGroundColor = Color(0.40f, 0.42f, 0.47f, 1.0f);
            break;
        case GroundTypes::DIRT:
            settings.ambientGroundColor = Color(0.30f, 0.24f, 0.18f, 1.0f);
            break;
    }
    settings.shadowDistance = 60.0f;
}

}  // namespace

void BattleTemplates::RegisterObstacles() {
    // Later calls do nothing, so the folders are not filled twice, and threads that arrive
    // together wait until the first has finished.
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterDesert();
        RegisterSemiGrass();
        RegisterSnow();
    });
}

std::array<engine::TemplateRef, 6> BattleTemplates::Grounds() {
    std::array<engine::TemplateRef, 6> out;
    for (size_t i = 0; i < out.size(); ++i) {
        // The array index is the enum's numeric value, so callers can look up a ground by its
        // type. This needs GroundTypes to run from 0 without gaps, and the array size to follow
        // any new value.
        const auto ground = static_cast<GroundTypes>(i);
        std::string name = "Ground " + std::string(Constants::EnumName(ground));
        // The plane is 10 units across before the template's scale of 60.
        auto material = Looks::Surface(Looks::GroundTexture(ground), Color(1.0f),
                                       Vec2(600.0f / Looks::GROUND_TILE_UNITS), name);
        // The material is made once per template and captured, so the objects built from it use
        // the same one.
        out[i] = engine::MakeTemplate(name, [material, ground](Object& root) {
            // The ground comes first in every battle: the pictures it and everything
            // on it are drawn with are made known here.
            Looks::RegisterTextures(root.GetEngine());
            root.SetTag("Ground");
            root.SetLayer(BattleLayers::GROUND);
            // The texture repeat above is worked out from this scale, 10 * 60 = 600 units; change
            // both together or the tiles change size.
            root.GetTransform().SetLocalScale(Vec3(60.0f, 1.0f, 60.0f));
            auto& mesh = root.AddComponent<engine::MeshRenderer>(PrimitiveMesh::PLANE, material);
            mesh.castShadows = false;
            Ambient(root, ground);
        });
    }
    return out;
}

engine::TemplateRef BattleTemplates::Border() {
    // Built on the first call and kept, so callers share one template. Grounds, by contrast, makes
    // new ones at each call.
    static const engine::TemplateRef border = engine::MakeTemplate("Border", [](Object& root) {
        root.SetTag("Border");
        root.SetLayer(BattleLayers::BORDER);
        // A unit cube with nothing to draw, so the scale given to a placed border is its size in
        // units.
        root.AddComponent<engine::BoxCollider>(Vec3(1.0f));
    });
    return border;
}

engine::TemplateRef BattleTemplates::Hero() {
    static const engine::TemplateRef hero = engine::MakeTemplate("Hero", [](Object& root) {
        root.SetTag("Hero");
        root.SetLayer(BattleLayers::HERO);
        auto skin = Looks::Painted(Looks::Paint::SKIN_BLUE);
        // The capsule is 2 units tall at scale 1, so the body runs from 0 to 1.1. The head starts
        // at 1.09 and overlaps it a little.
        Looks::Part(root, "Body", PrimitiveMesh::CAPSULE, Vec3(0, 0.55f, 0), Vec3(0.5f, 0.55f, 0.5f), skin);
        Looks::Part(root, "Head", PrimitiveMesh::SPHERE, Vec3(0, 1.25f, 0), Vec3(0.32f), skin);
    });
    return hero;
}

std::vector<engine::MaterialRef> BattleTemplates::SkinMaterials() {
    std::vector<engine::MaterialRef> out;
    // The result follows the order of ENTRIES, so position i belongs to the i-th skin listed
    // there.
    for (const auto& entry : Constants::EnumTraits<Constants::SKINS>::ENTRIES) {
        // Renaming a clone leaves the material that Painted returned with its own name. Each call
        // makes a new set of clones.
        auto m = Looks::Painted(Looks::SkinPaint(entry.value))->Clone();
        m->name = "Skin " + std::string(entry.name);
        out.push_back(m);
    }
    return out;
}

}  // namespace Scenes
