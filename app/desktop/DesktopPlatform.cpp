/*
 * Builds the desktop's services around an opened saved game and hands them out as one Platform of
 * pointers.
 */
#include "app/desktop/DesktopPlatform.h"

#include "app/desktop/MixerAudio.h"
#include "platform/Log.h"

namespace nebula {
namespace {

// Falls back to RecordingAudio when the mixer can't open, so the game gets a backend either way
// and the log says why.
std::unique_ptr<AudioBackend> OpenAudio() {
    std::string why;
    if (auto mixer = MixerAudio::Open(why)) return mixer;
    Log::Info("audio: " + why + "; the game runs silently");
    return std::make_unique<RecordingAudio>();
}

}  // namespace

// Members are initialised in the header's order, so settings is filled before http reads its
// timeout and user agent; s is already moved from by then.
DesktopPlatform::DesktopPlatform(std::unique_ptr<SaveFile> saveFile, const std::filesystem::path& dataDir,
                                 Settings s)
    : settings(std::move(s)),
      save(std::move(saveFile)),
      http(MakeCurlHttpClient(settings.httpTimeoutMs, settings.userAgent)),
      notifications(dataDir / "notifications.json"),
      audio(OpenAudio()) {}

// The pointers lead to members of this object, which must outlive the view.
Platform DesktopPlatform::View() {
    return Platform{&save->store(), save.get(), &clock,     http.get(),  &ads,
                    &notifications, &review,    &analytics, audio.get(), settings, settingsFile};
}

}  // namespace nebula
