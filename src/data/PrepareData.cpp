/*
 * Creates the persistence object on the first call and turns its state into a result the first
 * scene can act on. Later calls only report on the object already there.
 */
#include "data/PrepareData.h"

#include "data/DataChangeControl.h"
#include "data/GameDataLoader.h"

namespace GameData {

PrepareResult PrepareData(engine::Engine& engine, const DataSetup& setup) {
    PrepareResult result;
    if (Vossil::SaveLoad* existing = Vossil::SaveLoad::Instance(); existing != nullptr) {
        result.saveLoad = existing;
        // The setup is ignored here, and a failed first attempt is not repeated: its error is
        // returned again.
        result.error = existing->IsDataReady() ? "" : existing->DataError();
        return result;
    }
    Vossil::SaveLoad* saveLoad = nullptr;
    {
        // The loader and the change control must exist before SaveLoad wakes.
        engine::Engine::ConstructionScope scope(engine);
        engine::Object& object = engine.CreateObject("SaveLoad");
        auto& loader = object.AddComponent<GameDataLoader>(setup.gameStartValues);
        loader.gameStartValues = setup.gameStartValuesText;
        object.AddComponent<Vossil::DataChangeControl>();
        saveLoad = &object.AddComponent<Vossil::SaveLoad>(engine::DataFolder(setup.dataDir), setup.settings,
                                                          setup.developer);
    }
    result.saveLoad = saveLoad;
    if (!saveLoad->IsDataReady()) {
        // Ok() goes by the error text, so a failure without a message of its own needs this one.
        result.error =
            saveLoad->DataError().empty() ? "the game data could not be prepared" : saveLoad->DataError();
    }
    return result;
}

}  // namespace GameData
