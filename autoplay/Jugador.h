#pragma once
// The patient player of the autoplayer: plays a new game through the operations the game's buttons
// and taps call, in sessions spread over the day (morning, lunch, evening, a late look), and keeps
// the game closed in between, so offline earnings, their cap and the timers on trusted time are part
// of every day. It records the hotel's state every game minute into the report.
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/Estrategia.h"
#include "autoplay/Informe.h"
#include "autoplay/Libro.h"
#include "autoplay/Partida.h"
#include "core/History.h"

namespace nebula::autoplay {

struct OpcionesJuego {
    double dias = 1;
    uint64_t seed = 1;
    std::string estrategia = "greedy";
    std::string informe;    // report folder; empty: none written
    std::string datos;      // scene data folder; empty: the built-in one
    std::string guardado = ":memory:";
    double dt = 0.25;       // seconds per frame while the hotel runs (at 0.5 a walking guest can miss its seat)
    bool barra = false;     // a progress bar on stderr
};

struct Resultado {
    bool cargo = true;                  // every launch reached the game scene
    std::vector<std::string> fallosLibro;
    std::vector<std::string> atascos;  // guests, robots and ships beyond their phase's bound (among fallosLibro too)
    std::vector<Tramo> callejones;
    int64_t minutos = 0;
    int sesiones = 0;
    int viajes = 0;                     // planet trips played to their end
    int anuncios = 0;                   // adverts watched (gifts, the welcome-back doubling, battery)
    int compradosTienda = 0;            // pieces bought in the shop
    int logros = 0, logrosReclamados = 0;
    std::vector<std::string> notas;     // what the player could not do, once each
    std::vector<std::string> enOferta;  // the steps on offer at the end, with what each lacks
    std::vector<std::string> lecciones, leccionesPendientes;  // the guide's lessons done and not
    int leccionesPrimeraSesion = 0;     // lessons done by the end of the first session
    // The hotel's history at the end and the totals the statistics panel makes of it, so the
    // report and the panel read the same numbers.
    std::vector<HistoryRow> historia;
    std::vector<std::pair<std::string, double>> totales;
    bool Bien() const { return cargo && fallosLibro.empty() && callejones.empty(); }
};

class Jugador {
public:
    explicit Jugador(const OpcionesJuego& o);
    ~Jugador();
    Resultado Jugar();
    const Resumidor& resumen() const { return resumen_; }

private:
    // ---- time ----
    bool Abrir();
    void Cerrar();
    void Frame(double dt);
    void Correr(double segundos, double dt);
    int64_t MinutoAhora();
    int64_t MinutoFin() const;
    void Registrar();
    void Barra(const Fila& f);  // the progress bar, when it is on
    void RellenarCerrado(int64_t hasta, double oroCierre, double ganado, double segundosFuera);

    // ---- play ----
    void Bienvenida();
    bool Apertura();  // the guide's opening of a new game, then its day's gift and the room lesson
    bool Tocar(const std::string& layer);
    void Sesion(double segundos);
    void Actuar();
    std::vector<Paso> Pasos();
    bool Comprar();
    void Carencias(const std::vector<Paso>& pasos, double oro);  // notes what each step lacks now
    void ReclamarLogros();
    void Amueblar();
    void Producir();
    std::vector<int> PlantasReservadas() const;  // plants the rungs on offer take, by type
    void CerrarMenus();
    // ---- trips (Expedicion.cpp) ----
    // Of the planets on offer, the one whose minerals alone finish the due final payment nearest to
    // done, else the one the next few rungs lack most (up to the warehouse's cap); −1 when none lacks
    // an open planet's minerals.
    int PlanetaNecesario(int abiertos);
    int PlanetasAbiertos() const;  // planets the hangar offers
    int PlanetaSemillas(int abiertos) const;  // where a seed trip goes
    void Tutoria();                // presses the guide's continue button while its dialogue is up
    bool Partir(int planeta, bool semillas);
    void Volver(const std::string& boton);
    // A trip played through; false when it did not end in time (trips then stop for the run). One
    // that could not set off is noted and returns true: it is tried again at a later look.
    bool Minar(int planeta);
    bool Excavar(int planeta);
    void Viajar();
    void Regalo();  // the gift offered for an advert, taken when it slides in
    void Tienda();  // the furniture shop, once a game day
    void Lecciones(std::vector<std::string>& hechas, std::vector<std::string>& pendientes) const;
    // Something the player could not do as the game offered it: logged, and kept for the summary.
    void Nota(const std::string& texto);
    bool Llamar(const std::string& path, int argumento = -1);
    Fila Estado();

    OpcionesJuego o_;
    std::unique_ptr<Estrategia> estrategia_;
    Partida partida_;
    DateTime inicio_, fin_;
    Resultado r_;
    Resumidor resumen_;
    std::ofstream csv_;
    libro::Libro libro_;
    double cobroAntes_ = 0;
    double ganado_ = 0;        // gold the frames added (guests' payments), the cap's clamping aside
    double sinExplicar_ = 0;   // gold a frame changed beyond what the hotel's tally paid
    double ausencia_ = 0;      // gold collected on the welcome-back screen (its advert's doubling too)
    double regalos_ = 0;       // gold of the gifts taken for adverts
    double* fuenteEnCurso_ = nullptr;  // where an advert's reward goes while one is awaited
    int anuncios_ = 0, compradosTienda_ = 0;
    bool tiendaVista_ = false;  // the shop was looked at in this session
    // What each step on offer lacked the last time it could not be bought, by step name; a purchase
    // takes its entry as the currency that gated it.
    std::map<std::string, std::string> carencias_;
    bool faltaMadera_ = false;  // since the last chest, the machine stood idle with too little wood for one
    bool faltanGemas_ = false;  // since the last shop buy, a piece worth buying cost more gems than held
    long servidos_ = 0;        // guests served in earlier launches
    int64_t siguienteMinuto_ = 0;
    bool rellenando_ = false;  // between a return and the filling in of the minutes away
    Fila ultima_;
    double ultimaCompraMin_ = 0;
    int actos_ = 0;
    static constexpr int kViajesPorSesion = 3;
    int viajesSesion_ = 0;
    bool semillasSesion_ = false;  // a seed trip was made in this session
    bool viajesPosibles_ = true;  // off once a trip could not be played to its end
    double gastoViajes_ = 0;
    std::vector<std::string> avisados_;  // operations that failed, logged once each
    int ultimoPorcentaje_ = -1;
};

}  // namespace nebula::autoplay
