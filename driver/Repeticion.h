#pragma once
// Plays a recorded session's events into an application, through the same calls the recording
// program made: frames, launches (with the seed each took), quits, focus, touches and presses. The
// window's own input (SDL events) and its pacing are the desktop program's, handed in as hooks.
#include <functional>

#include "driver/Application.h"
#include "platform/Grabacion.h"

namespace nebula {

struct GanchosReplay {
    std::function<void(const EventoVentana&)> ventana;          // the window's input, to its input bridge
    std::function<void(int, int, float, float)> superficie;     // the drawable's size and pixel ratios
    std::function<void(bool)> foco;                             // before the application hears of it
    std::function<void()> antesDelFotograma;                    // each frame, before it steps
    // Each frame, before it steps: false stops the replay (the window was closed); `dibujar` says
    // whether the frame is drawn.
    std::function<bool(double dt, bool& dibujar)> esperar;
    std::function<void(bool dibujar)> trasFotograma;
};

// Until the recording ends or differs (see the Reproductora), or `esperar` stops it (false then).
bool Reproducir(Reproductora& r, Application& app, const GanchosReplay& g = {});

}  // namespace nebula
