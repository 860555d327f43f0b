// area --screen WxH [--country N] [--seed N] [--no-obstacles] [--json]: builds
// the battle area as the battle does (camera size, environment and obstacles,
// grid, safety, spawn points, borders, hero start) and dumps it.
#include <cmath>
#include <iostream>

#include <nlohmann/json.hpp>

#include "BattleSession.h"
#include "Commands.h"
#include "area/AreaControl.h"
#include "area/EnvironmentControl.h"
#include "area/ObstacleCreator.h"
#include "battle/CameraControl.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "foundation/Constants.h"
#include "navigation/AreaData.h"
#include "navigation/Grid.h"

namespace sim {

namespace {

// Shown when the options can't be parsed or --screen is missing. Parse has its own lists of names,
// so a new option goes into both.
constexpr const char* USAGE = "area --screen WxH [--country N] [--seed N] [--no-obstacles] [--json]";

// The heading of the rotated forward vector around the vertical axis, in degrees from +z towards
// +x: a forward of (1, 0, 0) gives atan2(1, 0) = 90. Tilt up or down is lost.
float Yaw(const engine::Quat& rotation) {
    engine::Vec3 f = rotation * engine::VEC3_FORWARD;
    float yaw = std::atan2(f.x, f.z) * engine::RAD2DEG;
    // -0 reads badly in a dump.
    return std::fabs(yaw) < 1e-4f ? 0.0f : yaw;
}

nlohmann::ordered_json AreaJson() {
    using nlohmann::ordered_json;
    const auto& area = *AStar::AreaData::Instance();
    const auto& control = *Game::AreaControl::Instance();
    const auto* cam = Game::CameraControl::Instance();
    ordered_json out = ordered_json::object();
    // The size the area is fitted to; the view itself may show more round it.
    out["orthographicSize"] = cam != nullptr ? cam->AreaOrthographicSize() : 0.0f;
    out["area"] = {{"width", area.AreaDimension.x}, {"depth", area.AreaDimension.y}};
    out["grid"] = {{"countX", area.GridCountX},
                   {"countY", area.GridCountY},
                   {"countInPerArea", area.GridCountInPerArea},
                   {"gridLength", area.GridLenght},
                   {"characterAreaDimension", area.CharacterAreaDimension},
                   {"checkControlRayLength", area.CheckControlRayLenght},
                   {"diagonal", area.AreaDiagonalDistance},
                   {"worldBottomLeft", ToJson(area.WorldBottomLeft)},
                   {"worldTopRight", ToJson(area.WorldTopRight)}};
    ordered_json values = ordered_json::array();
    ordered_json safety = ordered_json::array();
    for (int x = 0; x < area.GridCountX; ++x) {
        ordered_json vx = ordered_json::array();
        ordered_json sx = ordered_json::array();
        for (int y = 0; y < area.GridCountY; ++y) {
            vx.push_back(static_cast<int>(area.GetGridValue(x, y)));
            sx.push_back(area.GridSafety(x, y));
        }
        values.push_back(std::move(vx));
        safety.push_back(std::move(sx));
    }
    out["values"] = std::move(values);
    out["safety"] = std::move(safety);
    ordered_json spawns = ordered_json::array();
    for (const auto& s : control.enemyCreateDatas) {
        spawns.push_back({{"position", ToJson(s.CREATE_POS)}, {"yaw", Yaw(s.ROTATION)}});
    }
    out["spawns"] = std::move(spawns);
    const auto& b = control.borderPositions;
    out["borders"] = {{"RIGHT", ToJson(b.RIGHT)},
                      {"LEFT", ToJson(b.LEFT)},
                      {"TOP", ToJson(b.TOP)},
                      {"BOTTOM", ToJson(b.BOTTOM)}};
    out["heroCreatePos"] = ToJson(control.HeroCreatePos());
    ordered_json ring = ordered_json::array();
    for (const auto& c : area.SniperMoveGrids)
        ring.push_back(ToJson(c));
    out["sniperRing"] = std::move(ring);
    ordered_json obstacles = ordered_json::array();
    if (const auto* env = Game::EnvironmentControl::Instance();
        env != nullptr && env->obstacleCreator != nullptr) {
        for (const auto& o : env->obstacleCreator->placedObstacles) {
            ordered_json item = ordered_json::object();
            item["template"] = o.templateName;
            item["size"] = std::string(Constants::EnumName(o.size));
            item["direction"] = std::string(Constants::EnumName(o.direction));
            item["anchor"] = ToJson(o.anchor);
            ordered_json cells = ordered_json::array();
            for (const auto& c : o.cells)
                cells.push_back(ToJson(c));
            item["cells"] = std::move(cells);
            item["position"] = ToJson(o.position);
            item["yaw"] = o.yaw;
            ordered_json colliders = ordered_json::array();
            if (const engine::Object* obj = o.object.Get()) {
                for (const auto* box : obj->GetComponentsInChildren<engine::BoxCollider>(true)) {
                    const engine::Transform& t = box->GetTransform();
                    const engine::Vec3 scale = t.LossyScale();
                    colliders.push_back(
                        {{"center", ToJson(t.Position() + t.Rotation() * (box->Center() * scale))},
                         {"halfExtents", ToJson(box->Size() * scale * 0.5f)},
                         {"yaw", Yaw(t.Rotation())}});
                }
            }
            item["colliders"] = std::move(colliders);
            obstacles.push_back(std::move(item));
        }
    }
    out["obstacles"] = std::move(obstacles);
    return out;
}

// Prints from the JSON instead of the game's objects, so both outputs show the same numbers. The
// keys must match those of AreaJson, since operator[] on a const JSON object doesn't allow a
// missing key.
void PrintTable(const nlohmann::ordered_json& a) {
    std::cout << "orthographic size  " << a["orthographicSize"].get<float>() << "\n"
              << "area               " << a["area"]["width"].get<float>() << " x "
              << a["area"]["depth"].get<float>() << "\n"
              << "grid               " << a["grid"]["countX"].get<int>() << " x "
              << a["grid"]["countY"].get<int>() << " cells, " << a["grid"]["countInPerArea"].get<int>()
              << " per unit\n"
              << "spawn points       " << a["spawns"].size() << "\n"
              << "sniper ring        " << a["sniperRing"].size() << " cells\n"
              << "obstacles          " << a["obstacles"].size() << "\n";
    for (const auto& o : a["obstacles"]) {
        std::cout << "  " << o["template"].get<std::string>() << "  " << o["direction"].get<std::string>()
                  << " at (" << o["anchor"][0].get<int>() << ", " << o["anchor"][1].get<int>() << ")\n";
    }
    const auto& h = a["heroCreatePos"];
    std::cout << "hero start         (" << h[0].get<float>() << ", " << h[1].get<float>() << ", "
              << h[2].get<float>() << ")\n";
}

}  // namespace

// The arguments are checked before the session is built, so a mistyped option fails without
// loading a battle.
int AreaCommand(CommandArgs& args) {
    std::string error;
    if (!args.Parse({"json", "no-obstacles"}, {"screen", "country", "seed"}, error)) {
        return Fail(args.command, error + " (usage: " + USAGE + ")");
    }
    if (!args.positionals.empty())
        return Fail(args.command, "unexpected argument \"" + args.positionals[0] + "\"");
    auto screen = args.Option("screen");
    int width = 0;
    int height = 0;
    if (!screen) return Fail(args.command, std::string("--screen WxH is required (usage: ") + USAGE + ")");
    if (!ParseScreen(*screen, width, height))
        return Fail(args.command, "bad --screen \"" + *screen + "\" (want WxH)");
    int country = Constants::GameConstants::TOTAL_TARGET_COUNTRY;
    int seed = 1;
    if (!args.IntOption("country", country, error) || !args.IntOption("seed", seed, error)) {
        return Fail(args.command, error);
    }
    // The upper bound is included because it stands for the first battle. The text spells out 100
    // and has to follow TOTAL_TARGET_COUNTRY if that changes.
    if (country < 0 || country > Constants::GameConstants::TOTAL_TARGET_COUNTRY) {
        return Fail(args.command, "--country must be 0..100 (100 is the first battle)");
    }
    // Checked before the cast below, which would turn -1 into 18446744073709551615.
    if (seed < 0) return Fail(args.command, "--seed must not be negative");

    BattleSession session(static_cast<uint64_t>(seed), width, height);
    if (!session.Error().empty()) return Fail(args.command, session.Error());
    session.SelectCountry(country);
    // e refers to an engine reached through session, so it may be used only while session lives.
    engine::Engine& e = session.Engine();
    e.LoadScene(Constants::SceneIndex::GAME);
    // The battle's own build order, without the hero and the panels.
    if (auto* cam = Game::CameraControl::Instance()) cam->SetCameraOrthographicSize();
    // Looked up after the load, since these objects belong to the battle scene.
    auto* env = Game::EnvironmentControl::Instance();
    auto* area = Game::AreaControl::Instance();
    if (env == nullptr || area == nullptr) return Fail(args.command, "the battle scene has no area");
    // The count has to be 0 before SetEnvironment and CreateArea run; afterwards it would come too
    // late for the obstacles and the grid.
    if (args.Has("no-obstacles") && env->obstacleCreator != nullptr)
        env->obstacleCreator->testObstacleCount = 0;
    env->SetEnvironment();
    area->CreateArea();

    nlohmann::ordered_json out = AreaJson();
    // dump without an indent writes the whole object on one line, handy for feeding another
    // program.
    if (args.Has("json")) {
        std::cout << out.dump() << std::endl;
    } else {
        PrintTable(out);
    }
    return EXIT_OK;
}

}  // namespace sim
