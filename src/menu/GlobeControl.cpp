#include "menu/GlobeControl.h"

#include "data/CountriesDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/GlobeSurface.h"
#include "foundation/GameConstants.h"
#include "menu/ButtonChangeGlobeStatus.h"
#include "menu/GlobeAtlas.h"
#include "menu/GlobeFlags.h"
#include "menu/PanelCountryInfo.h"

namespace Menu {

using Constants::CountryStatus;
using Constants::GlobeStatus;
using GameData::CountriesDataControl;

namespace {
constexpr int TARGETS = Constants::GameConstants::TOTAL_TARGET_COUNTRY;
}

void GlobeControl::Start() {
    if (atlas == nullptr) atlas = &GlobeAtlas::Default();
    if (!isSet_) PaintAuthored();
}

void GlobeControl::PaintAuthored() {
    if (globe == nullptr || atlas == nullptr) return;
    std::vector<engine::Color> palette(1, sea);
    for (const AtlasCountry& c : atlas->Countries()) {
        if (c.id >= static_cast<int>(palette.size())) palette.resize(static_cast<size_t>(c.id) + 1, authoredLand);
        palette[static_cast<size_t>(c.id)] = authoredLand;
    }
    globe->SetPalette(std::move(palette));
}

void GlobeControl::SetColor(uint16_t id, const engine::Color& colour) {
    if (globe != nullptr) globe->SetPaletteColor(id, colour);
}

engine::Color GlobeControl::MaterialOf(const std::string& countryName) const {
    if (globe == nullptr || atlas == nullptr) return engine::Color(0.0f);
    const AtlasCountry* c = atlas->FindByName(countryName);
    return c == nullptr ? engine::Color(0.0f) : globe->PaletteColor(static_cast<uint16_t>(c->id));
}

void GlobeControl::SetGlobe() {
    if (isSet_) return;
    if (atlas == nullptr) atlas = &GlobeAtlas::Default();
    PaintAuthored();
    if (globeFlags != nullptr) globeFlags->LoadGlobeFlagSprites();
    CreateCameraPositionObjects();
    SetDefaultAndHeroCountries();
    for (const auto& [name, id] : unarmedZone) SetColor(id, matUnarmedZone);
    isSet_ = true;
    ShowGlobeHero();
}

void GlobeControl::CreateCameraPositionObjects() {
    if (globe == nullptr || atlas == nullptr) return;
    engine::Engine& e = GetEngine();
    engine::Object& parent = e.CreateObject("DUMMIES PARENT", &globe->GetGameObject().GetTransform());
    dummyCamPosObjects.clear();
    const auto& views = atlas->Viewpoints();
    for (size_t i = 0; i < views.size(); ++i) {
        engine::Object& d = e.CreateObject("Dummy " + std::to_string(i), &parent.GetTransform());
        d.GetTransform().SetLocalPosition(views[i].position);
        dummyCamPosObjects.push_back(&d);
    }
}

void GlobeControl::SetDefaultAndHeroCountries() {
    const CountriesDataControl& cdc = CountriesDataControl::Instance();
    const auto& countries = atlas->Countries();
    // Last to first, as the authored list was walked.
    for (auto it = countries.rbegin(); it != countries.rend(); ++it) {
        const AtlasCountry& c = *it;
        const auto id = static_cast<uint16_t>(c.id);
        int i = cdc.GetCountryIndexFromName(c.name, false);
        if (i < 0) {
            // The power list holds the first 100; the others are "out of list".
            bool known = cdc.GetCountryIndexFromName(c.name, true) >= 0;
            if (known) {
                outOfListCountries[c.name] = id;
                if (globeFlags != nullptr) globeFlags->unarmedCountries.push_back(c.name);
            } else {
                unarmedZone[c.name] = id;
            }
            continue;
        }
        if (i >= TARGETS) {
            outOfListCountries[c.name] = id;
            if (globeFlags != nullptr) globeFlags->unarmedCountries.push_back(c.name);
            continue;
        }
        allCountries[c.name] = id;
        if (cdc.GetCountryStatus(i) == CountryStatus::CONQUERED) {
            heroConqueredCountries[c.name] = id;
            if (globeFlags != nullptr) globeFlags->conqueredCountryHero.push_back(c.name);
        } else {
            heroUnconqueredCountries[c.name] = id;
            if (globeFlags != nullptr) globeFlags->unconqueredCountries.push_back(c.name);
        }
    }
}

void GlobeControl::Update() {
    if (!isSet_) return;
    const float dt = GetTime().deltaTime;
    if (IsRotateGlobe && globe != nullptr) {
        auto& t = globe->GetGameObject().GetTransform();
        t.SetLocalRotation(t.LocalRotation() * engine::AngleAxis(defaultRotateSpeed * dt, engine::VEC3_UP));
    }
    if (stars != nullptr) {
        auto& t = stars->GetTransform();
        t.SetLocalRotation(t.LocalRotation() * engine::AngleAxis(-0.5f * defaultRotateSpeed * dt, engine::VEC3_UP));
    }
}

void GlobeControl::SetCountriesAndFlagsOnline() {
    if (isOnlineSetsFilled_) {
        if (buttonChangeGlobeStatus != nullptr) buttonChangeGlobeStatus->ChangeButton(GlobeStatus::ONLINE);
        return;
    }
    isOnlineSetsFilled_ = true;
    const CountriesDataControl& cdc = CountriesDataControl::Instance();
    const int playerFlag = GameData::HeroDataControl::Instance().HERO_DATA.PLAYER_FLAG_INDEX;
    const int nations = static_cast<int>(cdc.ALPHABETICAL.size());
    for (const GameData::ConqueredData& d : cdc.CONQUERED_DATA_ONLINE) {
        if (d.CONQUERED_TIME == -1) continue;
        // Entries come from other players: only valid ones may name a country.
        if (d.COUNTRY_INDEX < 0 || d.COUNTRY_INDEX >= TARGETS || d.HERO_FLAG_INDEX < 0 || d.HERO_FLAG_INDEX >= nations)
            continue;
        auto it = allCountries.find(cdc.GetCountryNameFromIndex(d.COUNTRY_INDEX, false));
        if (it == allCountries.end()) continue;
        if (d.HERO_FLAG_INDEX == playerFlag) {
            onlineHeroFlagConqueredCountries.insert(*it);
        } else {
            onlineConqueredCountries.insert(*it);
        }
        if (d.HERO_FLAG_INDEX == cdc.LeaderCountryIndexOnline) onlineLeaderConqueredCountries.insert(*it);
    }
    if (buttonChangeGlobeStatus != nullptr) buttonChangeGlobeStatus->ChangeButton(GlobeStatus::ONLINE);
}

void GlobeControl::SetCountryListMaterials(const CountrySet& set, const engine::Color& material) {
    for (const auto& [name, id] : set) SetColor(id, material);
}

void GlobeControl::ShowGlobeHero() {
    SetCountryListMaterials(allCountries, matDefaultCountry);
    SetCountryListMaterials(heroConqueredCountries, matHeroConqueredCountries);
    HighlightSelectedAgain(false);
    if (globeFlags != nullptr) globeFlags->ShowHeroFlagsAll();
    globeStatusCurrent_ = GlobeStatus::HERO_ALL;
}

void GlobeControl::ShowGlobeHeroConquered() {
    ShowGlobeHero();
    if (globeFlags != nullptr) globeFlags->ShowHeroFlagsConquered();
    globeStatusCurrent_ = GlobeStatus::HERO_CONQUERED;
}

void GlobeControl::ShowGlobeOnline() {
    SetCountryListMaterials(allCountries, matDefaultCountry);
    SetCountryListMaterials(onlineConqueredCountries, matOnlineConqueredCountries);
    SetCountryListMaterials(onlineLeaderConqueredCountries, matLeaderConqueredCountries);
    HighlightSelectedAgain(true);
    const CountriesDataControl& cdc = CountriesDataControl::Instance();
    if (GameData::HeroDataControl::Instance().HERO_DATA.PLAYER_FLAG_INDEX != cdc.LeaderCountryIndexOnline)
        SetCountryListMaterials(onlineHeroFlagConqueredCountries, matHeroConqueredCountries);
    if (globeFlags != nullptr) globeFlags->ShowOnlineFlags();
    globeStatusCurrent_ = GlobeStatus::ONLINE;
}

void GlobeControl::HighlightSelectedAgain(bool online) {
    if (!isCountrySelected) return;
    SetSelectedCountryMaterial(false);
    if (auto* info = PanelCountryInfo::Instance()) {
        info->ShowConquerorName(online);
        info->SetCountryNames(online);
    }
}

void GlobeControl::SetSelectedCountryMaterial(bool isResetLastCountry) {
    if (hasLastSelected_ && isResetLastCountry) ResetSelectedCountry();
    auto it = allCountries.find(selectedCountryName);
    if (it == allCountries.end() || globe == nullptr) return;
    lastSelectedCountry = it->second;
    // Re-highlighting the same country after a view change keeps what the view gave it.
    matLastSelectedCountry = globe->PaletteColor(it->second);
    if (matLastSelectedCountry == matSelectedCountry && hasLastSelected_) return;
    hasLastSelected_ = true;
    SetColor(it->second, matSelectedCountry);
}

void GlobeControl::ResetSelectedCountry() {
    if (hasLastSelected_) SetColor(lastSelectedCountry, matLastSelectedCountry);
    hasLastSelected_ = false;
    isCountrySelected = false;
    if (globeFlags != nullptr) {
        globeFlags->isCountrySelected = false;
        switch (globeStatusCurrent_) {
            case GlobeStatus::ONLINE: globeFlags->ShowOnlineFlags(); break;
            case GlobeStatus::HERO_ALL: globeFlags->ShowHeroFlagsAll(); break;
            case GlobeStatus::HERO_CONQUERED: globeFlags->ShowHeroFlagsConquered(); break;
        }
    }
}

engine::Object* GlobeControl::SelectCountry(int countryIndex) {
    // 100 (the first battle) and anything else outside the targets has no viewpoint.
    if (countryIndex < 0 || countryIndex >= static_cast<int>(dummyCamPosObjects.size()) || atlas == nullptr)
        return nullptr;
    selectedCountryName = atlas->Viewpoints()[static_cast<size_t>(countryIndex)].targetCountry;
    SetSelectedCountryMaterial(true);
    if (globeFlags != nullptr) globeFlags->SetTargetFlag(countryIndex);
    isCountrySelected = true;
    return dummyCamPosObjects[static_cast<size_t>(countryIndex)];
}

}  // namespace Menu
