/*
 * Creates the one shared set of hooks on first use.
 */
#include "data/DataEvents.h"

namespace GameData {

DataEvents& DataEvents::Current() {
    static DataEvents events;
    return events;
}

}  // namespace GameData
