#pragma once
// The window program's side of a recording: every session in the window is recorded from launch
// (in memory, compressed), and written to a file when asked: `--record FILE`, or the settings
// window's "record this session", which keeps the session from its launch on. The window loop
// tells it what it hands the game; the game reads the platform through it.
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "platform/Grabacion.h"

namespace nebula {

// The window input the game's input bridge takes, as a recording keeps it; other events give none.
std::optional<EventoVentana> DeSdl(const SDL_Event& e);
SDL_Event ASdl(const EventoVentana& e);

class SesionGrabada final {
public:
    // `archivo`: where --record writes (empty: nowhere until the player asks). `carpeta`: where the
    // settings window's recordings go.
    SesionGrabada(Platform interior, CabeceraGrabacion cabecera, std::string archivo, std::string carpeta);

    Grabadora& grabadora() { return grabadora_; }
    Platform View() { return grabadora_.View(); }

    // The time step as the game will get it: whole microseconds, which a recording keeps compactly.
    double Fotograma(double dt);
    // Writes the file once a minute of play, so that a crash keeps most of the session.
    void TrasFotograma();
    // Switched on: the session is written to a new file in the recordings folder (named there and
    // returned); off: nothing is written, and the file of this session is removed.
    std::string Grabar(bool si);
    bool Grabando() const { return !archivo_.empty(); }
    // At quit: the recording is finished and written. Returns the file, or "" when nothing was kept.
    std::string Terminar();

private:
    Grabadora grabadora_;
    std::string archivo_, carpeta_;
    double desdeGuardado_ = 0;
};

}  // namespace nebula
