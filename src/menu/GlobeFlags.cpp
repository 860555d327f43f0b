#include "menu/GlobeFlags.h"

#include "data/CountriesDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/GlobeSurface.h"
#include "menu/FlagSprites.h"
#include "menu/GlobeAtlas.h"

namespace Menu {

using GameData::CountriesDataControl;

void GlobeFlags::CreateMarkers() {
    if (globe == nullptr) return;
    if (atlas == nullptr) atlas = &GlobeAtlas::Default();
    engine::Engine& e = GetEngine();
    engine::Object& parent = e.CreateObject("Globe Flags", &globe->GetGameObject().GetTransform());
    const float height = flagWidth * 0.75f;
    for (const std::string& name : CountriesDataControl::Instance().ALPHABETICAL) {
        const AtlasCountry* c = atlas->FindByName(name);
        if (c == nullptr) continue;
        engine::Object& marker = e.CreateObject(name, &parent.GetTransform());
        // Lifted a little so the border lines never cut through the flag.
        marker.GetTransform().SetLocalPosition(engine::DirectionFromLatLon(c->latitude, c->longitude) *
                                               (globe->radius * 1.004f + height * 0.5f));
        auto& b = marker.AddComponent<engine::Billboard>(FlagSprites::GetSprite(name), engine::Color(1.0f),
                                                         engine::Vec2(flagWidth, height));
        b.sortingOrder = 1;
        allFlags[name] = &marker;
    }
}

void GlobeFlags::LoadGlobeFlagSprites() {
    spFlags.clear();
    for (const auto& [name, marker] : allFlags) spFlags[name] = FlagSprites::GetSprite(name);
    const int flag = GameData::HeroDataControl::Instance().HERO_DATA.PLAYER_FLAG_INDEX;
    spriteHeroFlag = FlagSprites::GetSprite(CountriesDataControl::Instance().GetCountryNameFromIndex(flag, true));
}

void GlobeFlags::SetSprite(const std::string& country, const std::string& sprite) {
    auto it = allFlags.find(country);
    if (it == allFlags.end()) return;
    if (auto* b = it->second->GetComponent<engine::SpriteRenderer>()) b->sprite = sprite;
}

std::string GlobeFlags::ShownSprite(const std::string& country) const {
    auto it = allFlags.find(country);
    if (it == allFlags.end()) return {};
    const auto* b = it->second->GetComponent<engine::SpriteRenderer>();
    return b != nullptr ? b->sprite : std::string();
}

bool GlobeFlags::IsSeen(const std::string& country) const {
    auto it = allFlags.find(country);
    if (it == allFlags.end() || !it->second->ActiveSelf()) return false;
    const auto* b = it->second->GetComponent<engine::SpriteRenderer>();
    return b != nullptr && b->Enabled();
}

void GlobeFlags::ShowDefaultFlags(bool isShow) {
    for (const auto& [name, marker] : allFlags) {
        auto sp = spFlags.find(name);
        SetSprite(name, sp != spFlags.end() ? sp->second : FlagSprites::GetSprite(name));
        marker->SetActive(isShow);
    }
}

void GlobeFlags::ShowHeroFlagsAll() {
    ShowDefaultFlags(true);
    for (const std::string& name : conqueredCountryHero) SetSprite(name, spriteHeroFlag);
}

void GlobeFlags::ShowHeroFlagsConquered() {
    ShowDefaultFlags(false);
    for (const std::string& name : conqueredCountryHero) {
        SetSprite(name, spriteHeroFlag);
        if (auto it = allFlags.find(name); it != allFlags.end()) it->second->SetActive(true);
    }
    if (isCountrySelected) {
        if (auto it = allFlags.find(selectedCountryName); it != allFlags.end()) it->second->SetActive(true);
    }
}

void GlobeFlags::ShowOnlineFlags() {
    ShowDefaultFlags(true);
    for (const auto& [country, holder] : CountriesDataControl::Instance().ConqueredCountriesByConquerorOnline) {
        // Names from the arena are used only when both are countries we know.
        auto sp = spFlags.find(holder);
        if (sp == spFlags.end() || allFlags.find(country) == allFlags.end()) continue;
        SetSprite(country, sp->second);
    }
}

void GlobeFlags::SetTargetFlag(int countryIndex) {
    const std::string name = CountriesDataControl::Instance().GetCountryNameFromIndex(countryIndex, false);
    if (name.empty()) return;
    selectedCountryName = name;
    if (auto it = allFlags.find(name); it != allFlags.end()) it->second->SetActive(true);
    isCountrySelected = true;
}

void GlobeFlags::LateUpdate() {
    const engine::Camera* cam = engine::Camera::Main(GetEngine());
    if (cam == nullptr || globe == nullptr) return;
    const engine::Vec3 eye = cam->GetTransform().Position();
    const engine::Vec3 centre = globe->GetGameObject().GetTransform().Position();
    for (const auto& [name, marker] : allFlags) {
        if (!marker->ActiveSelf()) continue;
        const engine::Vec3 p = marker->GetTransform().Position();
        auto* b = marker->GetComponent<engine::SpriteRenderer>();
        // Past the horizon seen from the eye, the globe stands in front of the flag.
        if (b != nullptr) b->SetEnabled(glm::dot(p - centre, eye - p) > 0.0f);
    }
}

}  // namespace Menu
