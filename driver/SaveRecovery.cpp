/*
 * Tries to open the save and, only when it proves damaged or missing and a backup is known,
 * restores that backup; other problems come back as text in error.
 */
#include "driver/SaveRecovery.h"

#include "platform/Log.h"
#include "platform/SaveFile.h"

namespace nebula {

bool RestoreBackupIfDamaged(const std::string& savePath, std::string& error) {
    SaveProblem problem;
    // The opened SaveFile is a temporary, destroyed once this condition is evaluated.
    if (SaveFile::Open(savePath, problem)) {
        Log::Info("saved game " + savePath + " opens as it is; no backup restored");
        return true;
    }
    const bool lost = problem.kind == SaveProblem::Kind::Damaged || problem.kind == SaveProblem::Kind::Missing;
    if (!lost || !problem.backup) {
        error = problem.words;
        return false;
    }
    try {
        RestoreBackup(savePath, *problem.backup);  // logs what it did
    } catch (const std::exception& e) {
        error = std::string("the backup could not be restored: ") + e.what();
        return false;
    }
    return true;
}

}  // namespace nebula
