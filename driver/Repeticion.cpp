/*
 * Pulls events from the Reproductora one at a time and turns each into the matching call on the
 * application or a hook, until Siguiente yields nothing. Focus, touch, press and window events are
 * dropped while the application is not running; launches, quits, resizes and imports go through
 * regardless.
 */
#include "driver/Repeticion.h"

#include "core/UI.h"
#include "platform/Log.h"

namespace nebula {

bool Reproducir(Reproductora& r, Application& app, const GanchosReplay& g) {
    while (const std::optional<Evento> ev = r.Siguiente()) {
        switch (ev->tipo) {
            case Evento::Tipo::Fotograma: {
                // Stays false without an esperar hook, so trasFotograma then receives false.
                bool dibujar = false;
                // A stop here leaves this frame's event consumed but not stepped.
                if (g.esperar && !g.esperar(ev->dt, dibujar)) return false;
                if (app.Running() && g.antesDelFotograma) g.antesDelFotograma();
                try {
                    // A std::exception from the step ends neither the replay nor this frame:
                    // TickAnuncios and trasFotograma still run after it.
                    app.Step(ev->dt);
                } catch (const std::exception& e) {
                    Log::Error(std::string("frame: ") + e.what());  // as the session went on after it
                }
                r.TickAnuncios(ev->dt);
                if (g.trasFotograma) g.trasFotograma(dibujar);
                break;
            }
            case Evento::Tipo::Lanzar:
                // Set before Launch, so that the launch takes the recorded seed.
                app.SetSeed(r.SemillaDelLanzamiento());
                app.Launch(ev->texto);
                break;
            case Evento::Tipo::Salir:
                app.Quit();
                break;
            case Evento::Tipo::Foco:
                if (!app.Running()) break;
                if (g.foco) g.foco(ev->si);
                app.SetFocus(ev->si);
                break;
            case Evento::Tipo::Toque:
                if (!app.Running()) break;
                // Any phase other than kPulsa and kMueve counts as a release.
                if (ev->fase == Evento::kPulsa) app.engine().input.Press(ev->dedo, ev->punto);
                else if (ev->fase == Evento::kMueve) app.engine().input.Move(ev->dedo, ev->punto);
                else app.engine().input.Release(ev->dedo, ev->punto);
                break;
            case Evento::Tipo::Pulsar:
                if (!app.Running()) break;
                app.engine().ui().Press(ev->texto);
                app.CommitSaves();  // a press outside a frame is one group, as it was recorded
                break;
            case Evento::Tipo::Ventana:
                if (app.Running() && g.ventana) g.ventana(ev->ventana);
                break;
            case Evento::Tipo::Superficie:
                if (g.superficie) g.superficie(ev->ancho, ev->alto, ev->px, ev->py);
                app.Resize(ev->ancho, ev->alto);
                break;
            case Evento::Tipo::Importar:
                r.Importar(ev->entradas);
                break;
        }
    }
    return true;
}

}  // namespace nebula
