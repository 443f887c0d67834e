#include "presentation/Tutorial.h"

#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "areas/Almacen.h"
#include "areas/GeneradorAire.h"
#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "areas/MenuHabitacion.h"
#include "areas/Restaurante.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "guests/GestorNave.h"
#include "inventory/GestorTraducciones.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "inventory/Language.h"
#include "planets/GeneradorCristales.h"
#include "planets/GeneradorGrid.h"
#include "platform/Log.h"
#include "presentation/Ajustes.h"
#include "presentation/Controles.h"
#include "presentation/Efectos.h"
#include "presentation/Interfaz.h"
#include "presentation/Musica.h"
#include "presentation/PunteroTutorial.h"
#include "presentation/SoundIds.h"
#include "production/GestorMaquinaMuebles.h"
#include "production/Invernadero.h"
#include "rewards/GestorADS.h"
#include "startup/MenuInicial.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Tutorial, Inst)

namespace {

// Written both to the save and to the live inventory by NuevaPartida.
constexpr float kOroInicial = 700;
constexpr int kHabitacionSiguiente = 1;  // the room whose arrow the room lesson ends on
constexpr float kMiradaHabitacion = 3;  // metres south of room 0 the camera looks from, so the room sits mid-screen

// Pointer numbers of Objetos that a returning player sees again.
enum Objeto : int {
    kFlechaAlmacen = 2,
    kFlechaHabitacion = 4,
    kFlechaInvernadero = 7,
    kPistaZona = 17,
    kFlechaMaqMadera = 21,
    kFlechaMaqMuebles = 22,
    kFlechaRecoger = 25,
};

constexpr int kRetratoSaludo = 1;  // the portrait the main dialogue opens with

// The air notice: said once, the first time open rooms outnumber the guests the air lets in.
constexpr const char* kAire = "Aire";  // saved as "Tuto" + this word
constexpr int kEventoAire = 19;
constexpr int kPasoAire = 26;

}  // namespace

// ---------------------------------------------------------------- start

void Tutorial::Start() {
    WroldTimeAPI* w = WroldTimeAPI::Inst;
    if (w && w->Primero == 0) NuevaPartida();
    Volver();
    if (SavedGame::GetInt(Clave(kAire)) != 1) StartCoroutine(AvisoAire());
}

Routine Tutorial::AvisoAire() {
    co_await Until([this] { return AireEscaso() && Libre(); });
    SavedGame::SetInt(Clave(kAire), 1);
    pasoAntes_ = Paso;
    Cambio(kEventoAire);
}

bool Tutorial::AireEscaso() const {
    const GestorHabitaciones* g = GestorHabitaciones::Inst;
    const GeneradorAire* aire = GeneradorAire::Inst;
    if (!g || !aire) return false;
    int abiertas = 0;
    for (const Habitacion* h : g->ListaHabitaciones)
        if (h && h->NivelHabitacion > 0) ++abiertas;
    return abiertas > aire->MaxO2;
}

// No lesson under way and nothing over the hotel: the room lesson taught, no dialogue up, and the
// camera free (no menu open, no trip away).
bool Tutorial::Libre() const {
    const WroldTimeAPI* w = WroldTimeAPI::Inst;
    const Controles* c = Controles::Instance;
    return w && w->Primero == 1 && w->Habitacion && c && c->Moverse &&
           !(DialogoPrincipal && DialogoPrincipal->activeSelf());
}

void Tutorial::NuevaPartida() {
    VerDialogo(DialogoPrincipal, false);
    TodosBotones(false);
    TapAreas(false);
    for (size_t k = 0; k < Objetos.size(); ++k) Ver(static_cast<int>(k), false);
    for (auto* d : {&DialogoAlmacen, &DialogoHabitacion, &DialogoSemillas, &DialogoInvernadero, &DialogoMaqMad,
                    &DialogoPlanetas})
        VerDialogo(*d, false);

    if (Inventario* inv = Inventario::Inst) inv->PonerDinero(kOroInicial);
    else SavedGame::SetFloat(keys::kDinero, kOroInicial);
    StartCoroutine(MineralesACero());

    if (Controles* c = Controles::Instance) c->EmpezarTuto();
    if (Inter) Inter->TutoAct();
    if (TutorialIdioma) TutorialIdioma->SetActive(true);
    if (Controles* c = Controles::Instance) c->Moverse = false;
    if (Musica::Inst) Musica::Inst->PauseSong();
}

Routine Tutorial::MineralesACero() {
    co_await EndOfFrame();
    for (int m = 0; m < 2; ++m) {
        if (Inventario* inv = Inventario::Inst) inv->PonerMineral(m, 0);
        else SavedGame::SetInt(keys::Mineral(m), 0);
    }
}

// Each test on its own: a returning player sees again the pointer of every lesson still to come.
void Tutorial::Volver() {
    const WroldTimeAPI* w = WroldTimeAPI::Inst;
    if (!w) return;
    if (w->Primero == 1 && !w->Habitacion) Ver(kFlechaHabitacion, true);
    if (w->Guia || w->GuiaSemillas) Ver(kPistaZona, true);
    if (!w->Almacen && w->Taladro) Ver(kFlechaAlmacen, true);
    // The greenhouse is pointed at from the warehouse lesson's end until its lesson starts, and again
    // once seeds were dug; between the watering and the first harvest its collect button is.
    if ((w->Almacen && w->Invernadero == 0) || w->Invernadero == 2) Ver(kFlechaInvernadero, true);
    if (w->Invernadero == 3) Ver(kFlechaRecoger, true);
    if (w->Invernadero == 4) {
        if (!w->MaqMad) Ver(kFlechaMaqMadera, true);
        else if (!w->MaqMue) Ver(kFlechaMaqMuebles, true);
    }
}

// ---------------------------------------------------------------- language

void Tutorial::Idiom(int i) {
    // An index outside the language list would be saved and then used to look up every text, so it
    // is refused before anything changes.
    if (i < 0 || i >= kLanguageCount) {
        Log::Warn("Tutorial.Idiom: " + std::to_string(i) + " is not a language");
        return;
    }
    SavedGame::SetInt(keys::kIdioma, i);
    if (Inventario::Inst) Inventario::Inst->Idioma = i;
    // The transition covers the screen while texts and fonts change; MostrarPrincipal opens the
    // dialogue when it ends.
    if (TutorialIdioma) TutorialIdioma->SetActive(false);
    if (TransFondo) TransFondo->SetActive(true);
    if (ajus) {
        // Every language button first gets its unselected picture and then the chosen one its
        // selected picture; in the opposite order the loop would wipe out the selection. Each list
        // is checked by its own length, as they may differ.
        for (size_t k = 0; k < ajus->ImIdiomas.size(); ++k)
            if (ajus->ImIdiomas[k] && k < ajus->IdiomasDes.size()) ajus->ImIdiomas[k]->sprite = ajus->IdiomasDes[k];
        const auto sel = static_cast<size_t>(i);
        if (sel < ajus->ImIdiomas.size() && ajus->ImIdiomas[sel] && sel < ajus->IdiomasSel.size())
            ajus->ImIdiomas[sel]->sprite = ajus->IdiomasSel[sel];
        ajus->CambioIdioma(i);
    }
    // Japanese and Korean have fonts of their own, while the other names in the language panel
    // share font 0, so these two need the labels switched as well.
    if ((i == kJapanese || i == kKorean) && GestorTraducciones::Inst) {
        GestorTraducciones::Inst->CambioIdiomas();
        GestorTraducciones::Inst->CambioIdiomasTuto();
    }
}

void Tutorial::MostrarPrincipal() {
    VerDialogo(DialogoPrincipal, true);
    VerRetrato(true);
    // In a new game `Paso` is still 0 here, so text 0 appears and the first press takes case 0.
    Principal(Paso);
    Retrato(kRetratoSaludo);
    SonidoPaso();
}

// ---------------------------------------------------------------- continue button

// What the button does at each step is the step table's (data/tutorial.json, "continuar"); a step
// without a row is one where the guide waits for the player to act.
void Tutorial::FuncionBotonPrincipal() {
    if (Pulsar) return;
    if (Efectos::Inst) Efectos::Inst->Sonido2D(sound::kButton, 0.5f);
    Ejecutar(PasosContinuar, Paso);
    StopCoroutine(activar_);
    activar_ = StartCoroutine(Activar());
}

Routine Tutorial::Activar() {
    Pulsar = true;
    co_await Seconds(kEspera);
    Pulsar = false;
}

// Ends the greenhouse lesson's lock on the clocks: every clock button works again, but only the
// first slot's clock is shown. Waiting for the end of the frame lets it have the last word over
// changes made earlier in the frame.
Routine Tutorial::RelojesInvernadero() {
    co_await EndOfFrame();
    Invernadero* inv = Invernadero::Inst;
    if (!inv) co_return;
    for (CronometroSlider& c : inv->Cronometros)
        if (c.Boton) c.Boton->interactable = true;
    if (!inv->Cronometros.empty() && inv->Cronometros[0].CronGame) inv->Cronometros[0].CronGame->SetActive(true);
}

// ---------------------------------------------------------------- events

// The events' rows are the step table's "eventos"; an event without a row does nothing.
void Tutorial::Cambio(int i) { Ejecutar(PasosEventos, i); }

// ---------------------------------------------------------------- the step table's interpreter

namespace {

// In the order of tutorial::kBanderas; the last, the greenhouse's stage, is a number.
constexpr bool WroldTimeAPI::* kBanderas[] = {
    &WroldTimeAPI::Habitacion, &WroldTimeAPI::Mejora, &WroldTimeAPI::Guia,         &WroldTimeAPI::Taladro,
    &WroldTimeAPI::Almacen,    &WroldTimeAPI::Semilla, &WroldTimeAPI::GuiaSemillas, &WroldTimeAPI::MaqMad,
    &WroldTimeAPI::MaqMue,
};
static_assert(std::size(kBanderas) + 1 == tutorial::kBanderas.size());
constexpr int kEtapaInvernadero = static_cast<int>(std::size(kBanderas));

void PonerBandera(WroldTimeAPI& w, int que, int valor) {
    if (que == kEtapaInvernadero) w.Invernadero = valor;
    else w.*kBanderas[que] = valor != 0;
}

bool LeerBandera(const WroldTimeAPI& w, int que) {
    return que == kEtapaInvernadero ? w.Invernadero != 0 : w.*kBanderas[que];
}

}  // namespace

// In the order of tutorial::kEtiquetas and tutorial::kDialogos.
Ref<nebula::Text>& Tutorial::Etiqueta(int que) {
    Ref<nebula::Text>* const etiquetas[] = {&TextoPrincipal, &TextoAlmacen,     &TextoHabitacion,
                                            &TextoSemillas,  &TextoInvernadero, &TextoMaqMad};
    static_assert(std::size(etiquetas) == tutorial::kEtiquetas.size());
    return *etiquetas[que];
}

Ref<GameObject>& Tutorial::Dialogo(int que) {
    Ref<GameObject>* const dialogos[] = {&DialogoPrincipal, &DialogoAlmacen, &DialogoHabitacion, &DialogoSemillas,
                                         &DialogoInvernadero, &DialogoMaqMad, &DialogoPlanetas};
    static_assert(std::size(dialogos) == tutorial::kDialogos.size());
    return *dialogos[que];
}

void Tutorial::Ejecutar(const std::map<int, TutorialPaso>& tabla, int k) {
    const auto fila = tabla.find(k);
    if (fila == tabla.end()) return;
    for (const TutorialAccion& a : fila->second) Hacer(a);
}

void Tutorial::Hacer(const TutorialAccion& a) {
    using Op = TutorialAccion::Op;
    WroldTimeAPI* w = WroldTimeAPI::Inst;
    if (a.si >= 0 && (!w || LeerBandera(*w, a.si) != a.siValor)) return;
    const bool on = a.n != 0;
    switch (a.op) {
        case Op::Texto: Poner(Etiqueta(a.que), a.delPaso ? Paso : a.n); break;
        case Op::Retrato:
            if (a.que == 0) Retrato(a.n);
            else if (ImagenSemillas && static_cast<size_t>(a.n) < Reacciones.size())
                ImagenSemillas->sprite = Reacciones[static_cast<size_t>(a.n)];
            break;
        case Op::Mostrar: Ver(a.n, true); break;
        case Op::Ocultar: Ver(a.n, false); break;
        case Op::Abrir: VerDialogo(Dialogo(a.que), true); break;
        case Op::Cerrar: VerDialogo(Dialogo(a.que), false); break;
        case Op::Cara: VerRetrato(on); break;
        case Op::Toques: Toques(on); break;
        case Op::Continuar:
            if (BotonPrincipal) BotonPrincipal->interactable = true;
            break;
        case Op::Activar:
        case Op::Desactivar: {
            const bool activo = a.op == Op::Activar;
            if (a.todos) TodosBotones(activo);
            else BotonesActivos(a.n, a.hasta, activo);
            break;
        }
        case Op::Zonas: TapAreas(on); break;
        case Op::Camara:
            if (Controles::Instance) Controles::Instance->Moverse = on;
            break;
        case Op::Paso: Paso = a.n; break;
        case Op::Siguiente: ++Paso; break;
        case Op::Bandera:
            if (w) {
                PonerBandera(*w, a.que, a.n);
                SavedGame::SetInt(Clave(tutorial::kBanderas[static_cast<size_t>(a.que)]), a.n);
            }
            break;
        case Op::Campo:
            if (w) PonerBandera(*w, a.que, a.n);
            break;
        case Op::Clave: SavedGame::SetInt(Clave(tutorial::kBanderas[static_cast<size_t>(a.que)]), a.n); break;
        case Op::Relojes: CronometrosInvernadero(false, on); break;
        case Op::Sonido: SonidoPaso(); break;
        case Op::Hacer: Operacion(a.que); break;
    }
}

// The steps that reach other parts of the game, in the order of tutorial::kOperaciones.
void Tutorial::Operacion(int que) {
    WroldTimeAPI* w = WroldTimeAPI::Inst;
    switch (que) {
        case 0:  // terminarBienvenida
            if (w) {
                w->Primero = 1;
                SavedGame::SetInt(keys::kPrimero, 1);
            }
            break;
        case 1:  // saltarRecompensa
            if (MenuInicial::Inst) MenuInicial::Inst->SaltarRecompensa();
            break;
        case 2:  // regaloDiario
            SacarAnuncios();
            break;
        case 3:  // flechaRestaurante
            if (Restaurante::Inst) Restaurante::Inst->MostrarFlecha();
            break;
        case 4:  // despegarNave
            if (GestorNave::Inst) GestorNave::Inst->HacerAnimacionDespegar();
            break;
        case 5:  // guardarFecha
            if (w) {
                w->GuardarFechaNueva();
                w->Recogido = true;
                w->GuardarFecha();
            }
            break;
        case 6:  // mirarHabitacion0
            MirarHabitacion0();
            break;
        case 7:  // bajarMenuHabitacion
            if (MenuHabitacion::Inst) MenuHabitacion::Inst->Bajar();
            break;
        case 8:  // flechaHabitacion1
            FlechaHabitacionSiguiente();
            break;
        case 9:  // empezarMina
            if (GeneradorCristales::Inst) GeneradorCristales::Inst->EmpezarTuto2();
            break;
        case 10:  // rejillaSinFin
            if (GeneradorGrid::Inst) GeneradorGrid::Inst->Fin = false;
            break;
        case 11:  // seguirRejilla
            if (GeneradorGrid::Inst) GeneradorGrid::Inst->SeguirTuto();
            break;
        case 12:  // relojesInvernadero
            StartCoroutine(RelojesInvernadero());
            break;
        case 13:  // pasoAnterior
            Paso = pasoAntes_;
            break;
        case 14:  // maderaPrimerCofre
            MaderaPrimerCofre();
            break;
        default: break;
    }
    static_assert(tutorial::kOperaciones.size() == 15);
}

// The first harvest can make less wood than the cheapest chest costs: the furniture lesson that
// follows would wait on wood the player cannot have yet, so the guide adds what is short.
void Tutorial::MaderaPrimerCofre() {
    const GestorMaquinaMuebles* m = GestorMaquinaMuebles::Inst;
    Inventario* inv = Inventario::Inst;
    if (!m || !inv) return;
    const int falta = m->caracteristicas[0].RecursosNecesarios - inv->Madera;
    const int tope = Almacen::Inst ? Almacen::Inst->MaxMadera : inv->Madera + falta;
    if (falta > 0) inv->SumarMadera(falta, tope, Fuente::MaquinaMadera);
}

// The gift timer belongs to the advert manager, which a game may not have.
void Tutorial::SacarAnuncios() {
    // The gift timer belongs to the advert manager, which a test's scene may not have.
    if (GestorADS::Inst) GestorADS::Inst->SacarADS();
}

// Once room 0 is done, the next room shows its arrow while it is still closed.
void Tutorial::FlechaHabitacionSiguiente() {
    GestorHabitaciones* g = GestorHabitaciones::Inst;
    if (!g || g->ListaHabitaciones.size() <= kHabitacionSiguiente) return;
    Habitacion* h = g->ListaHabitaciones[kHabitacionSiguiente];
    if (h && h->NivelHabitacion == 0 && h->Flecha) h->Flecha->SetActive(true);
}

// ---------------------------------------------------------------- helpers

// The flags' keys come from the catalogue, whose prefix is this class's own.
std::string Tutorial::Clave(const char* palabra) const {
    // Stops the build if the prefix here and the catalogue's ever differ, since keys written under
    // one would not be found under the other.
    static_assert(std::string_view(Text) == std::string_view(keys::kTutoPrefix));
    return keys::Tuto(palabra);
}

// Changes the live flag and its saved key together, so `Bandera("Guia", w->Guia, false)` clears
// the field and stores 0 under "TutoGuia". Word and field are passed separately and have to name
// the same flag; callers check `w` before taking the reference.
void Tutorial::Bandera(const char* palabra, bool& campo, bool valor) {
    campo = valor;
    SavedGame::SetInt(Clave(palabra), valor ? 1 : 0);
}

// Looks up by language first and then by text number, with language 0 when there is no inventory.
// A missing language or text gives an empty string, held in a static so that the returned
// reference stays valid.
const std::string& Tutorial::Texto(int k) const {
    static const std::string none;
    const int idioma = Inventario::Inst ? Inventario::Inst->Idioma : 0;
    if (idioma < 0 || static_cast<size_t>(idioma) >= DialogosTexto.size()) return none;
    const auto& textos = DialogosTexto[static_cast<size_t>(idioma)].Texto;
    return k >= 0 && static_cast<size_t>(k) < textos.size() ? textos[static_cast<size_t>(k)] : none;
}

void Tutorial::Principal(int k) { Poner(TextoPrincipal, k); }

// The label type needs its namespace here because the class's own constant `Text` hides it.
void Tutorial::Poner(const Ref<nebula::Text>& label, int k) {
    if (label) label->text = Texto(k);
}

void Tutorial::Retrato(int k) {
    if (ImagenAlien && k >= 0 && static_cast<size_t>(k) < Reacciones.size())
        ImagenAlien->sprite = Reacciones[static_cast<size_t>(k)];
}

void Tutorial::VerRetrato(bool on) {
    if (ImagenAlien) ImagenAlien->gameObject().SetActive(on);
}

// The button's image takes the taps; without them the button is dimmed so that it reads as waiting.
void Tutorial::Toques(bool on) {
    if (!ImagenBoton) return;
    ImagenBoton->raycastTarget = on;
    ImagenBoton->color.a = on ? 1.0f : 0.35f;
}

// Numbers past the end and empty entries are ignored, so a lesson can name a pointer that the
// scene does not have.
void Tutorial::Ver(int objeto, bool on) {
    if (objeto < 0 || static_cast<size_t>(objeto) >= Objetos.size()) return;
    if (const Ref<GameObject>& o = Objetos[static_cast<size_t>(objeto)]) o->SetActive(on);
}

bool Tutorial::Apunta(int k) const {
    if (k < 0 || static_cast<size_t>(k) >= Objetos.size() || !Objetos[static_cast<size_t>(k)]) return false;
    const auto* p = Objetos[static_cast<size_t>(k)]->GetComponent<PunteroTutorial>();
    return p && p->Apunta();
}

void Tutorial::VerDialogo(const Ref<GameObject>& d, bool on) {
    if (!d) return;
    // The place is chosen at every opening, as the crystal field may have come or gone since the
    // last one. Lesson boxes keep the place they were built at.
    if (on && d == DialogoPrincipal) Colocar();
    d->SetActive(on);
}

// The dialogue stands at the top, clear of the menus that rise from below; over the crystal field,
// whose drill works near the top, it stands at the bottom instead.
void Tutorial::Colocar() {
    auto* rt = DialogoPrincipal ? DialogoPrincipal->GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    const GeneradorCristales* campo = GeneradorCristales::Inst;
    // The air notice points at the counters at the top, which the dialogue must leave in sight.
    const bool abajo = (campo && campo->Juego && campo->Juego->activeInHierarchy()) || Paso == kPasoAire;
    const float y = std::fabs(rt->anchoredPosition.y);
    rt->anchorMin = rt->anchorMax = {0.5f, abajo ? 0.0f : 1.0f};
    rt->anchoredPosition.y = abajo ? y : -y;
}

// Entries can be null, because the scene builder keeps a place for each path even when no button
// is found there.
void Tutorial::BotonActivo(int k, bool on) {
    if (k < 0 || static_cast<size_t>(k) >= Botones.size()) return;
    if (const Ref<Button>& b = Botones[static_cast<size_t>(k)]) b->interactable = on;
}

void Tutorial::BotonesActivos(int desde, int hasta, bool on) {
    for (int k = desde; k <= hasta; ++k) BotonActivo(k, on);
}

void Tutorial::TodosBotones(bool on) { BotonesActivos(0, static_cast<int>(Botones.size()) - 1, on); }

void Tutorial::TapAreas(bool on) {
    for (const Ref<Collider>& c : Coliders)
        if (c) c->SetEnabled(on);
}

// The two arguments are not symmetrical: `botones` sets the clock buttons either way, while
// `relojes` can only hide clocks. Passing true leaves each one as it was, so showing one is left
// to RelojesInvernadero.
void Tutorial::CronometrosInvernadero(bool botones, bool relojes) {
    Invernadero* inv = Invernadero::Inst;
    if (!inv) return;
    for (CronometroSlider& c : inv->Cronometros) {
        if (c.Boton) c.Boton->interactable = botones;
        if (!relojes && c.CronGame) c.CronGame->SetActive(false);
    }
}

// Room 0 lies at the hotel's west end, out of the entry view: the camera glides there so that the
// arrow the guide has just spoken of is in sight.
void Tutorial::MirarHabitacion0() {
    Controles* c = Controles::Instance;
    GestorHabitaciones* g = GestorHabitaciones::Inst;
    if (!c || !c->SeguirCamara || !g || g->ListaHabitaciones.empty() || !g->ListaHabitaciones[0]) return;
    const Vec3 sala = g->ListaHabitaciones[0]->gameObject().position();
    // Keeps the camera's present height and takes only x and z from the room: with room 0 at z =
    // 10 the camera glides to z = 7.
    c->DeslizarA({sala.x, c->SeguirCamara->localPosition.y, sala.z - kMiradaHabitacion});
}

void Tutorial::SonidoPaso() {
    if (Efectos::Inst) Efectos::Inst->Sonido2D(sound::kTutorialStep, 1);
}

// ---------------------------------------------------------------- reflection

void Tutorial::Reflect(Reflector& r) {
    r.Field("ajus", ajus);
    r.Field("Inter", Inter);
    r.Field("TutorialIdioma", TutorialIdioma);
    r.Field("TransFondo", TransFondo);
    r.Field("Objetos", Objetos);
    r.Field("Coliders", Coliders);
    r.Field("DialogosTexto", DialogosTexto);
    r.Field("TextoPrincipal", TextoPrincipal);
    r.Field("TextoAlmacen", TextoAlmacen);
    r.Field("TextoHabitacion", TextoHabitacion);
    r.Field("TextoSemillas", TextoSemillas);
    r.Field("TextoInvernadero", TextoInvernadero);
    r.Field("TextoMaqMad", TextoMaqMad);
    r.Field("DialogoPrincipal", DialogoPrincipal);
    r.Field("DialogoAlmacen", DialogoAlmacen);
    r.Field("DialogoHabitacion", DialogoHabitacion);
    r.Field("DialogoSemillas", DialogoSemillas);
    r.Field("DialogoInvernadero", DialogoInvernadero);
    r.Field("DialogoMaqMad", DialogoMaqMad);
    r.Field("DialogoPlanetas", DialogoPlanetas);
    r.Field("BotonPrincipal", BotonPrincipal);
    r.Field("ImagenAlien", ImagenAlien);
    r.Field("ImagenBoton", ImagenBoton);
    r.Field("ImagenSemillas", ImagenSemillas);
    r.Field("Reacciones", Reacciones);
    r.Field("Paso", Paso);
    r.Field("Botones", Botones);
    r.Field("Pulsar", Pulsar);
    r.Field("NumRec", NumRec);
    r.Method("FuncionBotonPrincipal", [this] { FuncionBotonPrincipal(); });
    r.Method("Cambio", [this](int i) { Cambio(i); });
    r.Method("Idiom", [this](int i) { Idiom(i); });
    r.Method("MostrarPrincipal", [this] { MostrarPrincipal(); });
    r.Method("Apunta", [this](int k) { return Apunta(k); });
}

}  // namespace nebula
