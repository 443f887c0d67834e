#include "platform/Platform.h"

namespace nebula {
namespace {

std::unique_ptr<SaveFile> OpenSave(const std::string& path) {
    SaveProblem problem;
    auto save = SaveFile::Open(path, problem);
    if (!save) {
        std::string message = problem.detail;
        if (problem.kind == SaveProblem::Kind::Damaged)
            message += problem.backup ? "; --restore-backup restores " + problem.backup->string()
                                      : "; there is no usable backup";
        throw StoreError(message, problem.words,
                         problem.kind == SaveProblem::Kind::Damaged ? StoreError::Kind::Damaged
                                                                    : StoreError::Kind::Other);
    }
    return save;
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(const std::string& storePath)
    : save(OpenSave(storePath)), store(&save->store()), http([this] { return trueTime.Now(); }) {
    // The scripted network (`net fail`) is down for the analytics too.
    analytics.SetNetworkProbe([this] { return http.GetMode() != ScriptedHttpClient::Mode::Fail; });
}

Platform HeadlessPlatform::View() {
    return Platform{store, save.get(), &clock, &http, &ads, &notifications, &review, &analytics, &audio, settings, ""};
}

}  // namespace nebula
