#include "data/RecordChange.h"

#include "data/SaveLoad.h"

namespace GameData {

RecordChange::RecordChange() {
    if (Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance()) {
        saveLoad->BeginChange();
        isOpen_ = true;
    }
}

RecordChange::~RecordChange() {
    Commit();
}

void RecordChange::Commit() {
    if (!isOpen_) return;
    isOpen_ = false;
    if (Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance()) saveLoad->EndChange();
}

}  // namespace GameData
