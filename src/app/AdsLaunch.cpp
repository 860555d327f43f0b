#include "app/AdsLaunch.h"

#include "ads/AdsControl.h"
#include "ads/AdsSettings.h"
#include "data/SaveLoad.h"
#include "engine/storage/DataFolder.h"
#include "online/OnlineEvents.h"
#include "scenes/AdsObject.h"

namespace karvelon {

ADS::AdsControl& LaunchAds(engine::Engine& engine, const std::string& mode, bool headless) {
    ADS::AdsSettings settings;
    // The data folder the data owners use (tests give theirs), else the run's one.
    Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance();
    const engine::DataFolder folder = saveLoad != nullptr ? saveLoad->Folder() : engine::DataFolder();
    if (!folder.Root().empty()) settings = ADS::AdsSettings::LoadFile(folder.Root() / ADS::AdsSettings::FILE_NAME);
    // Nobody would see a house advertisement without a window.
    if (headless) settings.local.mode = ADS::LocalAdMode::INSTANT;
    ADS::AdsSettings::ParseMode(mode, settings.local.mode);

    // The player's switch first, so that nothing loads when it is off.
    if ((mode == "off" || mode == "on") && saveLoad != nullptr)
        saveLoad->SetBool(ADS::AdsControl::ADS_OFF_KEY, mode == "off");
    ADS::AdsControl& ads = Scenes::CreateAdsObject(engine, settings);
    ads.reportEvent = [](const std::string& name) { Online::OnlineEvents::Instance().LogEvent(name); };
    return ads;
}

}  // namespace karvelon
