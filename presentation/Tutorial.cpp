#include "presentation/Tutorial.h"

#include <cmath>
#include <string>
#include <string_view>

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
#include "presentation/SoundIds.h"
#include "production/Invernadero.h"
#include "rewards/GestorADS.h"
#include "startup/MenuInicial.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Tutorial, Inst)

namespace {

constexpr float kOroInicial = 700;
constexpr int kHabitacionSiguiente = 1;  // the room whose arrow the room lesson ends on
constexpr float kMiradaHabitacion = 3;  // metres south of room 0 the camera looks from, so the room sits mid-screen

// The guide's portraits by expression.
constexpr int kRetratoNeutro = 0, kRetratoSaludo = 1, kRetratoExplica = 2, kRetratoMina = 3, kRetratoSorpresa = 4,
              kRetratoOrgullo = 7, kRetratoAlegre = 8;

// Pointer numbers of Objetos.
enum Objeto : int {
    kFlechaAlmacen = 2,
    kFlechaHabitacion = 4,
    kPistaPestanaSemillas = 5,
    kPistaPlaneta = 6,
    kFlechaInvernadero = 7,
    kPistaSemillas = 8,
    kPistaRegar = 9,
    kPistaAlmacen = 10,
    kPistaMuebles = 11,
    kPistaMejorar = 12,
    kPistaCifras = 13,
    kPistaTaladro = 14,
    kPistaPlanetas = 15,
    kPistaZona = 17,
    kPistaNave = 18,
    kBrilloZona = 19,
    kPistaPestanaMinar = 20,
    kFlechaMaqMadera = 21,
    kFlechaMaqMuebles = 22,
};

// Button numbers of Botones.
enum Boton : int {
    kBotonZona = 1,
    kBotonesHabitacionDesde = 11,
    kBotonesHabitacionHasta = 20,
    kBotonCerrarHabitacion = 32,
    kBotonSemilla0 = 22,
    kBotonSemilla1 = 23,
    kBotonRegar = 24,
    kBotonesInvernaderoHasta = 29,
    kBotonCerrarInvernadero = 34,
};

}  // namespace

// ---------------------------------------------------------------- start

void Tutorial::Start() {
    WroldTimeAPI* w = WroldTimeAPI::Inst;
    if (w && w->Primero == 0) NuevaPartida();
    Volver();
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
    if (w->Invernadero == 2) Ver(kFlechaInvernadero, true);
    if (w->Invernadero == 4) {
        if (!w->MaqMad) Ver(kFlechaMaqMadera, true);
        else if (!w->MaqMue) Ver(kFlechaMaqMuebles, true);
    }
}

// ---------------------------------------------------------------- language

void Tutorial::Idiom(int i) {
    if (i < 0 || i >= kLanguageCount) {
        Log::Warn("Tutorial.Idiom: " + std::to_string(i) + " is not a language");
        return;
    }
    SavedGame::SetInt(keys::kIdioma, i);
    if (Inventario::Inst) Inventario::Inst->Idioma = i;
    if (TutorialIdioma) TutorialIdioma->SetActive(false);
    if (TransFondo) TransFondo->SetActive(true);
    if (ajus) {
        for (size_t k = 0; k < ajus->ImIdiomas.size(); ++k)
            if (ajus->ImIdiomas[k] && k < ajus->IdiomasDes.size()) ajus->ImIdiomas[k]->sprite = ajus->IdiomasDes[k];
        const auto sel = static_cast<size_t>(i);
        if (sel < ajus->ImIdiomas.size() && ajus->ImIdiomas[sel] && sel < ajus->IdiomasSel.size())
            ajus->ImIdiomas[sel]->sprite = ajus->IdiomasSel[sel];
        ajus->CambioIdioma(i);
    }
    if ((i == kJapanese || i == kKorean) && GestorTraducciones::Inst) {
        GestorTraducciones::Inst->CambioIdiomas();
        GestorTraducciones::Inst->CambioIdiomasTuto();
    }
}

void Tutorial::MostrarPrincipal() {
    VerDialogo(DialogoPrincipal, true);
    VerRetrato(true);
    Principal(Paso);
    Retrato(kRetratoSaludo);
    SonidoPaso();
}

// ---------------------------------------------------------------- continue button

void Tutorial::FuncionBotonPrincipal() {
    if (Pulsar) return;
    if (Efectos::Inst) Efectos::Inst->Sonido2D(sound::kButton, 0.5f);
    WroldTimeAPI* w = WroldTimeAPI::Inst;
    switch (Paso) {
        case 0:
            Principal(1);
            Retrato(kRetratoExplica);
            Ver(kPistaNave, true);
            Paso = 1;
            break;
        case 1:
            Principal(2);
            Toques(false);
            Retrato(kRetratoNeutro);
            Ver(kPistaNave, false);
            Ver(kBrilloZona, true);
            Ver(kPistaZona, true);
            if (Controles::Instance) Controles::Instance->Moverse = true;
            BotonActivo(kBotonZona, true);
            Paso = 2;
            break;
        case 3:
            Toques(true);
            Principal(4);
            Retrato(kRetratoOrgullo);
            Paso = 4;
            break;
        case 4:
            if (w) {
                w->Primero = 1;
                SavedGame::SetInt(keys::kPrimero, 1);
            }
            VerDialogo(DialogoPrincipal, false);
            if (MenuInicial::Inst) MenuInicial::Inst->SaltarRecompensa();
            TapAreas(true);
            TodosBotones(true);
            // The gift timer belongs to the advert manager, which a test's scene may not have.
            if (GestorADS::Inst) GestorADS::Inst->SacarADS();
            if (Restaurante::Inst) Restaurante::Inst->MostrarFlecha();
            if (GestorNave::Inst) GestorNave::Inst->HacerAnimacionDespegar();
            if (w) {
                w->GuardarFechaNueva();
                w->Recogido = true;
                w->GuardarFecha();
            }
            Ver(kFlechaHabitacion, true);
            MirarHabitacion0();
            break;
        case 5:
            Poner(TextoHabitacion, 6);
            Ver(kPistaMuebles, false);
            Paso = 6;
            break;
        case 6:
            Ver(kPistaMejorar, true);
            Poner(TextoHabitacion, 7);
            Paso = 7;
            break;
        case 7:
            Ver(kPistaMejorar, false);
            Ver(kPistaCifras, true);
            Poner(TextoHabitacion, 8);
            Paso = 8;
            break;
        case 8:
            Ver(kPistaCifras, false);
            Poner(TextoHabitacion, 9);
            Paso = 9;
            break;
        case 9: {
            VerDialogo(DialogoHabitacion, false);
            if (MenuHabitacion::Inst) MenuHabitacion::Inst->Bajar();
            if (w) Bandera("Habitacion", w->Habitacion, true);
            BotonActivo(kBotonCerrarHabitacion, true);
            BotonesActivos(kBotonesHabitacionDesde, kBotonesHabitacionHasta, true);
            VerDialogo(DialogoPrincipal, false);
            GestorHabitaciones* g = GestorHabitaciones::Inst;
            if (g && g->ListaHabitaciones.size() > kHabitacionSiguiente) {
                Habitacion* h = g->ListaHabitaciones[kHabitacionSiguiente];
                if (h && h->NivelHabitacion == 0 && h->Flecha) h->Flecha->SetActive(true);
            }
            Paso = 10;
            break;
        }
        case 10:
            VerDialogo(DialogoPrincipal, false);
            VerDialogo(DialogoAlmacen, false);
            Ver(kPistaZona, true);
            if (w) {
                Bandera("Mejora", w->Mejora, true);
                Bandera("Guia", w->Guia, true);
            }
            break;
        case 11:
        case 12:
        case 13:
            Principal(Paso + 1);
            ++Paso;
            break;
        case 14:
            VerDialogo(DialogoPrincipal, false);
            if (GeneradorCristales::Inst) GeneradorCristales::Inst->EmpezarTuto2();
            Paso = 15;
            break;
        case 16:
            VerDialogo(DialogoPrincipal, false);
            VerDialogo(DialogoAlmacen, false);
            if (w) Bandera("Almacen", w->Almacen, true);
            Ver(kPistaAlmacen, false);
            break;
        case 17:
            VerDialogo(DialogoPrincipal, false);
            VerDialogo(DialogoInvernadero, false);
            if (w) {
                Bandera("GuiaSemillas", w->GuiaSemillas, true);
                w->Invernadero = 1;
            }
            SavedGame::SetInt(Clave("Invernadero"), 1);
            Ver(kPistaPlanetas, true);
            break;
        case 18:
        case 19:
            Poner(TextoSemillas, Paso + 1);
            ++Paso;
            break;
        case 20:
            if (GeneradorGrid::Inst) GeneradorGrid::Inst->Fin = false;
            VerDialogo(DialogoPrincipal, false);
            VerDialogo(DialogoSemillas, false);
            break;
        case 21:
            if (GeneradorGrid::Inst) GeneradorGrid::Inst->CasEmpezar();
            VerDialogo(DialogoPrincipal, false);
            VerDialogo(DialogoSemillas, false);
            break;
        case 23:
            VerDialogo(DialogoPrincipal, false);
            VerDialogo(DialogoInvernadero, false);
            BotonActivo(kBotonCerrarInvernadero, true);
            BotonesActivos(kBotonSemilla0, kBotonesInvernaderoHasta, true);
            CronometrosInvernadero(false, false);
            StartCoroutine(RelojesInvernadero());
            if (w) w->Invernadero = 3;
            break;
        case 24:
            VerDialogo(DialogoPrincipal, false);
            VerDialogo(DialogoInvernadero, false);
            Ver(kFlechaMaqMadera, true);
            break;
        case 25:
            VerDialogo(DialogoPrincipal, false);
            VerDialogo(DialogoMaqMad, false);
            break;
        default:  // 2, 15, 22: the guide waits for the player to act
            break;
    }
    StopCoroutine(activar_);
    activar_ = StartCoroutine(Activar());
}

Routine Tutorial::Activar() {
    Pulsar = true;
    co_await Seconds(kEspera);
    Pulsar = false;
}

Routine Tutorial::RelojesInvernadero() {
    co_await EndOfFrame();
    Invernadero* inv = Invernadero::Inst;
    if (!inv) co_return;
    for (CronometroSlider& c : inv->Cronometros)
        if (c.Boton) c.Boton->interactable = true;
    if (!inv->Cronometros.empty() && inv->Cronometros[0].CronGame) inv->Cronometros[0].CronGame->SetActive(true);
}

// ---------------------------------------------------------------- events

void Tutorial::Cambio(int i) {
    WroldTimeAPI* w = WroldTimeAPI::Inst;
    switch (i) {
        case 0:
            ++Paso;
            Principal(Paso);
            Retrato(kRetratoAlegre);
            Ver(kPistaZona, false);
            Toques(true);
            break;
        case 1:
            Paso = 5;
            Ver(kPistaMuebles, true);
            VerDialogo(DialogoPrincipal, true);
            VerDialogo(DialogoHabitacion, true);
            VerRetrato(false);
            Poner(TextoHabitacion, 5);
            Ver(kFlechaHabitacion, false);
            BotonActivo(kBotonCerrarHabitacion, false);
            BotonesActivos(kBotonesHabitacionDesde, kBotonesHabitacionHasta, false);
            break;
        case 2:
            Paso = 10;
            VerDialogo(DialogoPrincipal, true);
            VerDialogo(DialogoAlmacen, true);
            VerRetrato(false);
            Poner(TextoAlmacen, 10);
            break;
        case 3:
            Paso = 11;
            Ver(kPistaPestanaSemillas, false);
            Ver(kPistaPlaneta, false);
            Ver(kPistaPestanaMinar, false);
            Ver(kPistaTaladro, true);
            VerDialogo(DialogoPrincipal, true);
            VerRetrato(true);
            Principal(11);
            if (BotonPrincipal) BotonPrincipal->interactable = true;
            Toques(true);
            Retrato(kRetratoMina);
            break;
        case 4:
            VerDialogo(DialogoPrincipal, true);
            VerRetrato(true);
            Principal(Paso);
            Retrato(kRetratoMina);
            Paso = 14;
            SonidoPaso();
            break;
        case 5:
            Ver(kPistaTaladro, false);
            if (w) {
                Bandera("Taladro", w->Taladro, true);
                Bandera("Mejora", w->Mejora, true);
                Bandera("Guia", w->Guia, false);
                if (!w->Almacen) Ver(kFlechaAlmacen, true);
            }
            break;
        case 6:
            Ver(kPistaAlmacen, true);
            Ver(kFlechaAlmacen, false);
            Paso = 16;
            VerDialogo(DialogoPrincipal, true);
            VerDialogo(DialogoAlmacen, true);
            VerRetrato(false);
            Poner(TextoAlmacen, 16);
            break;
        case 7:
            Paso = 17;
            VerDialogo(DialogoPrincipal, true);
            VerDialogo(DialogoInvernadero, true);
            VerRetrato(false);
            Poner(TextoInvernadero, 17);
            break;
        case 8:
            Ver(kPistaPestanaSemillas, false);
            Ver(kPistaPlaneta, false);
            Ver(kPistaPestanaMinar, false);
            Paso = 18;
            VerDialogo(DialogoSemillas, true);
            Poner(TextoSemillas, 18);
            VerDialogo(DialogoPrincipal, true);
            VerRetrato(false);
            Toques(true);
            break;
        case 9:
            Paso = 15;
            if (ImagenSemillas && static_cast<size_t>(kRetratoSorpresa) < Reacciones.size())
                ImagenSemillas->sprite = Reacciones[kRetratoSorpresa];
            Poner(TextoSemillas, 15);
            VerDialogo(DialogoSemillas, true);
            VerDialogo(DialogoPrincipal, true);
            SonidoPaso();
            Paso = 21;
            break;
        case 10:
            if (w) {
                Bandera("Semilla", w->Semilla, true);
                Bandera("GuiaSemillas", w->GuiaSemillas, false);
                w->Invernadero = 2;
            }
            SavedGame::SetInt(Clave("Invernadero"), 2);
            Ver(kFlechaInvernadero, true);
            break;
        case 11:
            Ver(kFlechaInvernadero, false);
            VerDialogo(DialogoInvernadero, true);
            Paso = 21;
            Poner(TextoInvernadero, 21);
            Ver(kPistaSemillas, true);
            BotonActivo(kBotonCerrarInvernadero, false);
            BotonesActivos(kBotonRegar, kBotonesInvernaderoHasta, false);
            CronometrosInvernadero(false, true);
            break;
        case 12:
            Ver(kPistaSemillas, false);
            Paso = 22;
            Poner(TextoInvernadero, 22);
            Ver(kPistaRegar, true);
            BotonActivo(kBotonRegar, true);
            BotonActivo(kBotonSemilla0, false);
            BotonActivo(kBotonSemilla1, false);
            // Only the key: the stage itself moves on when the lesson's last step is read.
            SavedGame::SetInt(Clave("Invernadero"), 3);
            break;
        case 13:
            BotonActivo(kBotonRegar, false);
            Ver(kPistaRegar, false);
            Paso = 23;
            Poner(TextoInvernadero, 23);
            VerDialogo(DialogoPrincipal, true);
            VerRetrato(false);
            break;
        case 14:
            VerDialogo(DialogoInvernadero, true);
            Paso = 24;
            Poner(TextoInvernadero, 24);
            VerDialogo(DialogoPrincipal, true);
            VerRetrato(false);
            if (w) w->Invernadero = 4;
            SavedGame::SetInt(Clave("Invernadero"), 4);
            break;
        case 15:
            Ver(kFlechaMaqMadera, false);
            SavedGame::SetInt(Clave("MaqMad"), 1);
            break;
        case 16:
            if (w) w->MaqMad = true;
            Ver(kFlechaMaqMuebles, true);
            VerDialogo(DialogoMaqMad, true);
            VerDialogo(DialogoPrincipal, true);
            VerRetrato(false);
            Paso = 25;
            Poner(TextoMaqMad, 25);
            Toques(true);
            break;
        case 17:
            Ver(kFlechaMaqMuebles, false);
            if (w) Bandera("MaqMue", w->MaqMue, true);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- helpers

// The flags' keys come from the catalogue, whose prefix is this class's own.
std::string Tutorial::Clave(const char* palabra) const {
    static_assert(std::string_view(Text) == std::string_view(keys::kTutoPrefix));
    return keys::Tuto(palabra);
}

void Tutorial::Bandera(const char* palabra, bool& campo, bool valor) {
    campo = valor;
    SavedGame::SetInt(Clave(palabra), valor ? 1 : 0);
}

const std::string& Tutorial::Texto(int k) const {
    static const std::string none;
    const int idioma = Inventario::Inst ? Inventario::Inst->Idioma : 0;
    if (idioma < 0 || static_cast<size_t>(idioma) >= DialogosTexto.size()) return none;
    const auto& textos = DialogosTexto[static_cast<size_t>(idioma)].Texto;
    return k >= 0 && static_cast<size_t>(k) < textos.size() ? textos[static_cast<size_t>(k)] : none;
}

void Tutorial::Principal(int k) { Poner(TextoPrincipal, k); }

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

void Tutorial::Ver(int objeto, bool on) {
    if (objeto < 0 || static_cast<size_t>(objeto) >= Objetos.size()) return;
    if (const Ref<GameObject>& o = Objetos[static_cast<size_t>(objeto)]) o->SetActive(on);
}

void Tutorial::VerDialogo(const Ref<GameObject>& d, bool on) {
    if (!d) return;
    if (on && d == DialogoPrincipal) Colocar();
    d->SetActive(on);
}

// The dialogue stands at the top, clear of the menus that rise from below; over the crystal field,
// whose drill works near the top, it stands at the bottom instead.
void Tutorial::Colocar() {
    auto* rt = DialogoPrincipal ? DialogoPrincipal->GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    const GeneradorCristales* campo = GeneradorCristales::Inst;
    const bool abajo = campo && campo->Juego && campo->Juego->activeInHierarchy();
    const float y = std::fabs(rt->anchoredPosition.y);
    rt->anchorMin = rt->anchorMax = {0.5f, abajo ? 0.0f : 1.0f};
    rt->anchoredPosition.y = abajo ? y : -y;
}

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
}

}  // namespace nebula
