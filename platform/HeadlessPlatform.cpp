#include "platform/Platform.h"

namespace nebula {

HeadlessPlatform::HeadlessPlatform(const std::string& storePath)
    : store(OpenSqliteStore(storePath)), http([this] { return trueTime.Now(); }) {}

Platform HeadlessPlatform::View() {
    return Platform{store.get(), &clock, &http, &ads, &notifications, &review, &analytics, &audio, settings};
}

}  // namespace nebula
