/*
 * Opens the save for a headless run and lends it out with the scripted services through a
 * Platform. A save that cannot be opened ends construction with a StoreError.
 */
#include "platform/Platform.h"

namespace nebula {
namespace {

std::unique_ptr<SaveFile> OpenSave(const std::string& path, bool newHotel) {
    SaveProblem problem;
    auto save = SaveFile::Open(path, problem, newHotel);
    if (!save) {
        std::string message = problem.detail;
        // Only these two kinds mention backups; the others keep the bare detail.
        const bool lost = problem.kind == SaveProblem::Kind::Damaged || problem.kind == SaveProblem::Kind::Missing;
        if (lost)
            message += problem.backup ? "; --restore-backup restores " + problem.backup->string()
                                      : "; there is no usable backup";
        if (problem.kind == SaveProblem::Kind::Missing) message += "; --new-game starts a new hotel (the backups are kept)";
        throw StoreError(message, problem.words, lost ? StoreError::Kind::Damaged : StoreError::Kind::Other);
    }
    return save;
}

}  // namespace

// OpenSave throws rather than return null, and save is declared before store, so the store
// initializer can dereference it.
HeadlessPlatform::HeadlessPlatform(const std::string& storePath, bool newHotel)
    : save(OpenSave(storePath, newHotel)), store(&save->store()), http([this] { return trueTime.Now(); }) {
    // The scripted network (`net fail`) is down for the analytics too.
    analytics.SetNetworkProbe([this] { return http.GetMode() != ScriptedHttpClient::Mode::Fail; });
}

// The pointers lead into this object, so it must outlive the view; the settings are copied.
Platform HeadlessPlatform::View() {
    return Platform{store, save.get(), &clock, &http, &ads, &notifications, &review, &analytics, &audio, settings, ""};
}

}  // namespace nebula
