/*
 * Wipes the saved game in Awake, before any Start runs.
 */
#include "startup/Reset.h"

#include "core/SavedGame.h"

namespace nebula {

void Reset::Awake() { SavedGame::DeleteAll(); }

}  // namespace nebula
