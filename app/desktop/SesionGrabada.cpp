/*
 * Turns window events into flat records and back, and runs a recording session around a recorder
 * that wraps the platform. Each frame's time step goes through Fotograma, which passes it to the
 * recorder, and TrasFotograma then saves once enough play time has built up. An empty archivo_
 * means that nothing is written to disk, while Fotograma goes on feeding the recorder. Grabar sets
 * or clears that path during the session, and Terminar does the last save.
 */
#include "app/desktop/SesionGrabada.h"

#include <cmath>
#include <ctime>
#include <filesystem>

#include "platform/Log.h"

namespace nebula {

// The record's number fields are shared between event types: `a` is a mouse button, a key code or
// half of a finger id, depending on `tipo`. ASdl reads the same layout, so a field moved here must
// move there too.
std::optional<EventoVentana> DeSdl(const SDL_Event& e) {
    EventoVentana v;
    v.tipo = e.type;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            v.a = e.button.button;
            v.b = static_cast<int32_t>(e.button.which);
            v.x = static_cast<float>(e.button.x);
            v.y = static_cast<float>(e.button.y);
            return v;
        case SDL_MOUSEMOTION:
            v.b = static_cast<int32_t>(e.motion.which);
            v.x = static_cast<float>(e.motion.x);
            v.y = static_cast<float>(e.motion.y);
            return v;
        case SDL_MOUSEWHEEL:
            v.b = static_cast<int32_t>(e.wheel.which);
            v.c = static_cast<int32_t>(e.wheel.direction);
            // The vertical scroll amount travels in `x`, and ASdl puts it back in preciseY.
            v.x = e.wheel.preciseY;
            return v;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A finger id has 64 bits and the record's integers 32, so the low half goes in `a`
            // and the high half in `d`.
            v.a = static_cast<int32_t>(e.tfinger.fingerId);
            v.d = static_cast<int32_t>(e.tfinger.fingerId >> 32);
            v.x = e.tfinger.x;
            v.y = e.tfinger.y;
            return v;
        case SDL_TEXTINPUT:
            v.texto = e.text.text;
            return v;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            v.a = e.key.keysym.sym;
            v.b = e.key.repeat;
            return v;
        default:
            return std::nullopt;
    }
}

SDL_Event ASdl(const EventoVentana& v) {
    // Zeroed first, so whatever the record does not hold, such as the timestamp, reads as 0. An
    // unhandled type gives an event with only its type set.
    SDL_Event e{};
    e.type = v.tipo;
    switch (v.tipo) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            e.button.button = static_cast<Uint8>(v.a);
            e.button.which = static_cast<Uint32>(v.b);
            e.button.x = static_cast<Sint32>(v.x);
            e.button.y = static_cast<Sint32>(v.y);
            break;
        case SDL_MOUSEMOTION:
            e.motion.which = static_cast<Uint32>(v.b);
            e.motion.x = static_cast<Sint32>(v.x);
            e.motion.y = static_cast<Sint32>(v.y);
            break;
        case SDL_MOUSEWHEEL:
            e.wheel.which = static_cast<Uint32>(v.b);
            e.wheel.direction = static_cast<Uint32>(v.c);
            e.wheel.preciseY = v.x;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Each half passes through uint32_t before widening: a low half of 0x80000000 is
            // negative as an int32_t, and its sign extension would set all the upper bits and wipe
            // out the high half.
            e.tfinger.fingerId = static_cast<SDL_FingerID>((static_cast<uint64_t>(static_cast<uint32_t>(v.d)) << 32) |
                                                           static_cast<uint32_t>(v.a));
            e.tfinger.x = v.x;
            e.tfinger.y = v.y;
            break;
        case SDL_TEXTINPUT:
            // The event's text is a fixed array, so longer text is cut to fit, with its terminator
            // kept.
            SDL_strlcpy(e.text.text, v.texto.c_str(), sizeof e.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            e.key.keysym.sym = v.a;
            e.key.repeat = static_cast<Uint8>(v.b);
            break;
        default:
            break;
    }
    return e;
}

SesionGrabada::SesionGrabada(Platform interior, CabeceraGrabacion cabecera, std::string archivo, std::string carpeta)
    : grabadora_(std::move(interior), std::move(cabecera)), archivo_(std::move(archivo)), carpeta_(std::move(carpeta)) {}

double SesionGrabada::Fotograma(double dt) {
    // A step of 1/60 s becomes 0.016667. The caller must run the game with the returned value,
    // since that is what the recorder was given.
    dt = std::round(dt * 1e6) / 1e6;
    grabadora_.Fotograma(dt);
    desdeGuardado_ += dt;
    return dt;
}

void SesionGrabada::TrasFotograma() {
    if (archivo_.empty() || desdeGuardado_ < 60) return;
    // Reset before the attempt, so after a failed write the next try comes another 60 seconds of
    // play later, not on every frame.
    desdeGuardado_ = 0;
    try {
        grabadora_.Guardar(archivo_, false);
    } catch (const std::exception& e) {
        Log::Warn(std::string("recording: ") + e.what());
    }
}

std::string SesionGrabada::Grabar(bool si) {
    if (!si) {
        if (archivo_.empty()) return "";
        std::error_code ec;
        // With an error code, a file that was never written or cannot be removed does not throw.
        std::filesystem::remove(archivo_, ec);
        Log::Info("recording: this session is not kept (" + archivo_ + " removed)");
        archivo_.clear();
        return "";
    }
    // Asking again while a file is set keeps that file and does not start a second one.
    if (!archivo_.empty()) return archivo_;
    std::error_code ec;
    std::filesystem::create_directories(carpeta_, ec);
    // The file is named by the machine's time only; nothing of the game depends on it.
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    archivo_ = (std::filesystem::path(carpeta_) / (std::string("session-") + stamp + grabacion::kExtension)).string();
    desdeGuardado_ = 60;  // written at the next frame, so the file is there at once
    Log::Info("recording: this session is kept in " + archivo_);
    return archivo_;
}

// Returns "" both when no file was set and when the last write failed; the log tells the two
// apart.
std::string SesionGrabada::Terminar() {
    if (archivo_.empty()) return "";
    try {
        grabadora_.Guardar(archivo_, true);
    } catch (const std::exception& e) {
        Log::Error(std::string("recording: ") + e.what());
        return "";
    }
    Log::Info("recording: the session (" + std::to_string(grabadora_.Fotogramas()) + " frames) is in " + archivo_);
    return archivo_;
}

}  // namespace nebula
