#pragma once
// Record and replay of a session. A recording holds what a session receives from outside, at the
// seam where it arrives: the events the program hands the game (each frame's time step, touches,
// window events, launches and quits) and, between them, what the platform's services answered (the
// device clock, the network time, adverts, review and analytics, the launch's seed). It starts from a
// copy of the save as it was at launch and carries the saved state's changes after every event and
// a checksum of the whole saved state every game minute, so a replay that feeds the same answers
// through the same seam can say at which frame, and in which keys, it stopped being the same game.
//
// The game sees neither side: a Grabadora wraps a platform's services and hands out a Platform that
// reads through them; a Reproductora hands out one whose services answer from the file.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Store.h"
#include "platform/Platform.h"

namespace nebula {

namespace grabacion {
inline constexpr uint32_t kFormato = 1;  // raise it with any change of what a file holds
inline constexpr const char* kExtension = ".nir";
}  // namespace grabacion

// An event of the window program's own input (mouse, touch screen, keys, text), reduced to numbers:
// the platform layer knows no SDL, the program turns these back into its events.
struct EventoVentana {
    uint32_t tipo = 0;
    int32_t a = 0, b = 0, c = 0, d = 0;
    float x = 0, y = 0;
    std::string texto;
    bool operator==(const EventoVentana&) const = default;
};

// One thing the session received, in the order it came. Each starts a new step of the recording;
// what the services answer until the next one belongs to it.
struct Evento {
    enum class Tipo : uint8_t { Fotograma, Lanzar, Salir, Foco, Toque, Pulsar, Ventana, Superficie, Importar };
    enum Fase : uint8_t { kPulsa, kMueve, kSuelta };
    Tipo tipo = Tipo::Fotograma;
    double dt = 0;          // Fotograma: the frame's time step
    std::string texto;      // Lanzar: the scene ("" for the loading scene); Pulsar: the widget's path
    bool si = false;        // Foco: gained
    uint8_t fase = kPulsa;  // Toque
    int dedo = 0;           // Toque
    Vec2 punto;             // Toque: screen pixels
    EventoVentana ventana;  // Ventana
    int ancho = 0, alto = 0;  // Superficie: the drawable in pixels
    float px = 1, py = 1;     // Superficie: pixels per window point
    std::vector<Store::Entry> entradas;  // Importar: the document the save took
};

struct CabeceraGrabacion {
    std::string programa;  // the version of the program that recorded
    std::string origen;    // "window" or "monkey": which program fed the events
    uint64_t datos = 0;    // fingerprint of the scene data (HuellaDatos)
    Settings ajustes;
    std::string archivoAjustes;
    int ancho = 1280, alto = 720;  // the screen at launch
    std::string nota;              // what the recording is of, shown when it is replayed
    std::vector<Store::Entry> inicio;  // the save as it was at launch
};

// A fingerprint of every JSON file of a scene data folder: a replay on other data is refused.
uint64_t HuellaDatos(const std::string& carpeta);

namespace grabacion {
class Flujo;
class Observado;
struct Grabados;
struct Reproducidos;
}  // namespace grabacion

class Grabadora final {
public:
    // Records a session on `interior`; the save's contents now are the starting copy.
    Grabadora(Platform interior, CabeceraGrabacion cabecera);
    ~Grabadora();
    Grabadora(const Grabadora&) = delete;
    Grabadora& operator=(const Grabadora&) = delete;

    // The platform the game is to read through.
    Platform View();

    void Fotograma(double dt);
    void Lanzar(const std::string& escena);
    void Semilla(uint64_t seed);  // after a launch: the seed it took
    void Salir();
    void Foco(bool ganado);
    void Toque(uint8_t fase, int dedo, Vec2 p);
    void Pulsar(const std::string& ruta);
    void Ventana(const EventoVentana& e);
    void Superficie(int ancho, int alto, float px, float py);
    void Importar(const std::vector<Store::Entry>& entradas);
    // Whether the program kept a press for itself (its advert panel): returns `tomado`.
    bool Interceptado(bool tomado);

    void Nota(std::string nota);
    // Writes the recording so far to `archivo` (through a temporary file, so a reader never sees half
    // of one); with `terminar` it is complete and nothing more is recorded. Throws on a failed write.
    void Guardar(const std::string& archivo, bool terminar);
    int64_t Fotogramas() const { return fotogramas_; }
    size_t Bytes() const;  // compressed so far

private:
    friend struct grabacion::Grabados;
    void Limite();  // the step before ends: its changes, the minute's checksum, answers that came

    CabeceraGrabacion cabecera_;
    Platform interior_;
    std::unique_ptr<grabacion::Flujo> flujo_;
    std::unique_ptr<grabacion::Observado> store_;
    std::unique_ptr<grabacion::Grabados> servicios_;
    std::map<std::string, uint32_t> claves_;  // keys by the number the recording gives them
    int64_t fotogramas_ = 0;
    double segundos_ = 0, siguienteMinuto_ = 60;
    bool control_ = false, terminada_ = false;
    double ultimoDt_ = -1;
};

// Where a replay stopped being the same game.
struct Diferencia {
    int64_t fotograma = 0;  // the frame replayed last when it was seen
    double segundos = 0;    // game time replayed by then
    std::string texto;      // what differed
};

// "frame N (game time HH:MM:SS.mmm): what differed".
std::string TextoDiferencia(const Diferencia& d);

class Reproductora final {
public:
    // Reads `archivo`. A file that is not a recording, or one made by another format or version of the
    // program (`programa`), or on other scene data (`datos`), is refused with a std::runtime_error
    // whose message says so.
    Reproductora(const std::string& archivo, const std::string& programa, uint64_t datos);
    ~Reproductora();
    Reproductora(const Reproductora&) = delete;
    Reproductora& operator=(const Reproductora&) = delete;

    const CabeceraGrabacion& cabecera() const { return cabecera_; }
    // The platform the replayed game reads through: a store that lives only in this run, holding the
    // save as it was at launch, and services that answer as they did.
    Platform View();

    // The next event to apply, once the saved state has been checked against the recording up to
    // here. Nothing at the end of the recording, or from the first difference on.
    std::optional<Evento> Siguiente();
    // After a Lanzar: the seed the launch took.
    uint64_t SemillaDelLanzamiento() const { return semilla_; }
    // Whether the program kept the press being replayed for itself.
    bool Interceptado();
    // Every frame's advert callbacks arrive here, as the program's tick delivered them.
    void TickAnuncios(double dt);
    // An Importar: the save takes the document, past the game, as the program's import did.
    void Importar(const std::vector<Store::Entry>& entradas);

    const std::optional<Diferencia>& diferencia() const { return diferencia_; }
    int64_t Fotogramas() const { return fotogramas_; }
    double Segundos() const { return segundos_; }
    bool Cortada() const { return cortada_; }  // the file ends before the recording was complete

private:
    friend struct grabacion::Reproducidos;
    void Comprobar();  // the step just replayed against its recorded changes and checksum
    void Diferir(std::string texto);

    CabeceraGrabacion cabecera_;
    std::string cuerpo_;
    size_t pos_ = 0;
    std::unique_ptr<SaveFile> save_;
    std::unique_ptr<grabacion::Observado> store_;
    std::unique_ptr<grabacion::Reproducidos> servicios_;
    std::map<std::string, Store::Entry> grabado_;  // the saved state as the recording has it
    std::vector<std::string> claves_;
    int64_t fotogramas_ = 0;
    double segundos_ = 0, ultimoDt_ = 0;
    int64_t relojGrabado_ = 0;
    uint64_t semilla_ = 0;
    std::deque<bool> intercepta_;
    std::optional<Diferencia> diferencia_;
    bool cortada_ = false, fin_ = false, empezada_ = false;
};

}  // namespace nebula
