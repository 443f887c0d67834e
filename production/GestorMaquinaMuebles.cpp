/*
 * Builds one chest at a time for wood and turns it into a random piece of furniture. ESTADO leads
 * the flow: 0 is the choice, 1 is building and 2 is ready, and Pagina shows the matching page.
 * EmpezarCofre goes from 0 to 1, FinCofre or AdelantarCofre from 1 to 2, and Recoger back to 0.
 * The saved kind and start date carry a chest across restarts. Fin waits for the end while
 * Contador only drives the labels, so opening the menu or regaining focus can re-time them from
 * the date.
 */
#include "production/GestorMaquinaMuebles.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "inventory/Inventario.h"
#include "inventory/Language.h"
#include "inventory/Keys.h"
#include "inventory/MenuInventario.h"
#include "platform/Log.h"
#include "presentation/Controles.h"
#include "presentation/Efectos.h"
#include "presentation/InterfazPrincipal.h"
#include "presentation/SoundIds.h"
#include "presentation/Tutorial.h"
#include "production/GestorMaquinaMadera.h"
#include "production/Tiempos.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GestorMaquinaMuebles, Inst)

namespace {

constexpr int kTutoCofre = 17;
// One row per chest kind, holding the percentages for rarity 0, 1 and 2. Each row must add up to
// 100, because Rareza gives whatever the first two leave to rarity 2. The last row never yields
// rarity 0.
constexpr int kOdds[3][3] = {{40, 40, 20}, {20, 40, 40}, {0, 40, 60}};

void Ver(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void GestorMaquinaMuebles::Pagina(int k, bool on) {
    if (k >= 0 && static_cast<size_t>(k) < Etapas.size()) Ver(Etapas[static_cast<size_t>(k)], on);
}

void GestorMaquinaMuebles::Start() {
    if (Maquinas.size() > 1) {
        Ver(Maquinas[1], true);
        Ver(Maquinas[0], false);
    }
    // The chest kind is also the row in kOdds, so there may be no more than three kinds.
    for (size_t k = 0; k < caracteristicas.size(); ++k) {
        CaracteristicasCofre& c = caracteristicas[k];
        for (size_t j = 0; j < 3; ++j) c.PorcentajeRareza[j] = kOdds[k][j];
        // Halved in place with the fraction cut off, so 3601 seconds become 1800. The labels and
        // the saved chest below both rely on the halved time.
        c.TiempoNecesario = static_cast<int>(0.5f * static_cast<float>(c.TiempoNecesario));
    }
    // All pages are hidden first, so the single page chosen below is the one that shows.
    for (GameObject* e : Etapas) Ver(e, false);
    for (CaracteristicasCofre& c : caracteristicas) {
        if (c.TextoTiempoNecesario) c.TextoTiempoNecesario->text = tiempos::EtiquetaCofre(c.TiempoNecesario);
        if (c.TextoRecursosNecesarios) c.TextoRecursosNecesarios->text = std::to_string(c.RecursosNecesarios);
        for (size_t j = 0; j < c.TextoPorcentajeRareza.size() && j < 3; ++j)
            if (c.TextoPorcentajeRareza[j]) c.TextoPorcentajeRareza[j]->text = std::to_string(c.PorcentajeRareza[j]) + "%";
    }
    const std::string texto = SavedGame::GetString(keys::kMaquinaMuebles);
    const auto leido = texto.empty() ? std::nullopt : tiempos::LeerTipoFecha(texto);
    if (!texto.empty() && (!leido || leido->tipo < 0 || leido->tipo >= static_cast<int>(caracteristicas.size())))
        Log::Warn("saved " + std::string(keys::kMaquinaMuebles) + " = \"" + texto +
                  "\" is no chest kind and date; the machine reads as idle");
    // Covers both an empty text, which is normal for an idle machine, and an unreadable one, which
    // has been logged above. The saved text is left as it is until a chest is started.
    if (!leido || leido->tipo < 0 || leido->tipo >= static_cast<int>(caracteristicas.size())) {
        ESTADO = 0;
        Pagina(0, true);
        return;
    }
    Tipo = leido->tipo;
    Fecha = leido->fecha;
    const int left = Restante(tiempos::Ahora());
    if (left < 1) {
        ESTADO = 2;
        Pagina(2, true);
        Senal(true);
    } else {
        ESTADO = 1;
        Pagina(1, true);
        // Only the wait is started here. The label countdown begins when Subir opens the menu.
        Fin = StartCoroutine(FinCofre(left));
    }
}

// Needs a valid Tipo and the Fecha that belongs to it, so callers use it only for a loaded or
// running chest.
int GestorMaquinaMuebles::Restante(DateTime now) const {
    return tiempos::Restante(caracteristicas[static_cast<size_t>(Tipo)].TiempoNecesario, now, Fecha);
}

void GestorMaquinaMuebles::Senal(bool on) {
    if (animMaq) animMaq->SetBool("Sacar", on);
    Ver(Exclamacion, on);
    RecogerYa = on;
    if (InterfazPrincipal::Inst) InterfazPrincipal::Inst->CheckAlerta();
}

// Joins type and series with a middle dot: "A" and "B" give "A · B". If one name is absent the
// other stands alone, and a language outside 0 to 5 gives an empty text.
std::string GestorMaquinaMuebles::NombreDe(int tipo, int clase, int idioma) const {
    auto de = [idioma](const std::vector<std::array<std::string, 6>>& tabla, int k) -> std::string {
        if (k < 0 || static_cast<size_t>(k) >= tabla.size() || idioma < 0 || idioma >= 6) return {};
        return tabla[static_cast<size_t>(k)][static_cast<size_t>(idioma)];
    };
    const std::string t = de(NombresTipo, tipo), c = de(NombresSerie, clase);
    return t.empty() || c.empty() ? t + c : t + " \u00b7 " + c;
}

// The state is compared first, so SetActive is called only when it has to change.
void GestorMaquinaMuebles::Update() {
    // After the first press ESTADO is 0 while the ready page still shows the piece won.
    if (Pieza && Pieza->activeSelf() != (ESTADO == 0)) Pieza->SetActive(ESTADO == 0);
}

// Brings a finished chest to the ready page. FinCofre uses it when the wait ends, and Subir when
// the time turns out to be over already.
void GestorMaquinaMuebles::Listo() {
    Pagina(1, false);
    ESTADO = 2;
    Pagina(2, true);
    Senal(true);
    if (ImaBoton && !SpriteBot.empty()) ImaBoton->sprite = SpriteBot[0];
}

void GestorMaquinaMuebles::EmpezarCofre(int Tip) {
    Inventario* inv = Inventario::Inst;
    // A chest is started only from the chest choice; a call while one is built would lose it.
    if (!inv || Tip < 0 || Tip >= static_cast<int>(caracteristicas.size()) || ESTADO != 0) return;
    const CaracteristicasCofre& c = caracteristicas[static_cast<size_t>(Tip)];
    // Checked before anything is spent or saved, so a refusal leaves the machine at the choice.
    if (inv->Madera < c.RecursosNecesarios) {
        tiempos::Sonido(sound::kRefused, 0.5f);
        Efectos::DestellarPrecio(c.TextoRecursosNecesarios);
        return;
    }
    if (WroldTimeAPI::Inst && !WroldTimeAPI::Inst->MaqMue && Tutorial::Inst) Tutorial::Inst->Cambio(kTutoCofre);
    Tipo = Tip;
    const DateTime now = tiempos::Ahora();
    inv->GastarMadera(c.RecursosNecesarios);
    if (GestorMaquinaMadera::Inst) GestorMaquinaMadera::Inst->QuitarMax();
    // Saved as soon as the wood is spent, so the chest is found again after a restart.
    SavedGame::SetString(keys::kMaquinaMuebles, tiempos::EscribirTipoFecha(Tipo, now));
    Fecha = now;
    Pagina(0, false);
    ESTADO = 1;
    Pagina(1, true);
    SegundosCofre = c.TiempoNecesario;
    StopCoroutine(Fin);
    Fin = StartCoroutine(FinCofre(SegundosCofre));
    // The menu is open here, so the labels start counting at once, and an earlier countdown must
    // not lower the same seconds too.
    StopCoroutine(Contador);
    Contador = StartCoroutine(Cont());
    tiempos::Sonido(sound::kMachine, 0.5f);
}

void GestorMaquinaMuebles::PonerTiempo(int s) {
    const int porGema = Inventario::Inst ? Inventario::Inst->GemasSegundos : Inventario::kSegundosPorGema;
    if (GemasTexto) GemasTexto->text = std::to_string(tiempos::GemasPara(s, porGema));
    if (CronometroTexto) CronometroTexto->text = tiempos::Etiqueta(s);
}

// Writes before it waits, so the labels are right immediately. From 2 it shows 2, 1 and 0, then
// ends when the value reaches -1.
Routine GestorMaquinaMuebles::Cont() {
    while (true) {
        PonerTiempo(SegundosCofre);
        co_await Seconds(1);
        SegundosCofre -= 1;
        if (SegundosCofre < 0) co_return;
    }
}

Routine GestorMaquinaMuebles::FinCofre(int Seg) {
    // Sonido is a scene object here, unlike the function tiempos::Sonido. It is switched on only
    // when sound effects are enabled.
    Ver(Sonido, Efectos::Inst && Efectos::Inst->Efecto);
    co_await Seconds(static_cast<float>(Seg));
    // The handle is cleared before Listo, since this wait is over and nothing is left to stop.
    Fin.Clear();
    Listo();
}

void GestorMaquinaMuebles::AdelantarCofre() {
    Inventario* inv = Inventario::Inst;
    if (!inv || ESTADO != 1) return;
    const DateTime now = tiempos::Ahora();
    // The price is worked out from the date and not from SegundosCofre, so a late label does not
    // change it.
    const int cost = tiempos::GemasPara(Restante(now), inv->GemasSegundos);
    if (!inv->GastarGemas(cost)) {
        tiempos::Sonido(sound::kRefused, 0.5f);
        Efectos::DestellarPrecio(GemasTexto);
        return;
    }
    Pagina(1, false);
    ESTADO = 2;
    Pagina(2, true);
    Senal(true);
    // Moving the start back by the full time makes the chest load as ready. With 1800 seconds at
    // 12:00:00, the saved start is 11:30:00.
    Fecha = now - TimeSpan::Seconds(caracteristicas[static_cast<size_t>(Tipo)].TiempoNecesario);
    SavedGame::SetString(keys::kMaquinaMuebles, tiempos::EscribirTipoFecha(Tipo, Fecha));
    // If the wait went on, Listo would set ESTADO to 2 again later, even after the piece had been
    // collected.
    StopCoroutine(Fin);
    // The countdown of this chest is over; a chest started next counts down alone.
    StopCoroutine(Contador);
    tiempos::Sonido(sound::kWaitShortened, 1);
}

// Compares the roll with running sums. For {40, 40, 20}, 39 gives 0, 40 and 79 give 1, and 80
// gives 2. For {0, 40, 60}, a roll of 0 already gives 1.
int GestorMaquinaMuebles::Rareza(int kind, int roll) const {
    const auto& o = caracteristicas[static_cast<size_t>(kind)].PorcentajeRareza;
    if (roll < o[0]) return 0;
    if (roll < o[0] + o[1]) return 1;
    return 2;
}

// The same button works twice: the first press draws and stores the piece, the second goes back to
// the chest choice.
void GestorMaquinaMuebles::Recoger() {
    Inventario* inv = Inventario::Inst;
    if (ESTADO == 2 && inv) {
        // Set first, so another press takes the second branch and cannot draw again.
        ESTADO = 0;
        if (animCofre) animCofre->SetBool("Otro", true);
        Random& rnd = engine().random;
        const int b = rnd.Range(0, static_cast<int>(inv->ListaTiposMueble.size()));
        const int c = rnd.Range(0, 100);
        const int rareza = Rareza(Tipo, c);
        // The rarity selects a list of class indexes, and each entry in it has the same chance. An
        // empty list falls back to class 0. The furniture type is drawn separately.
        const std::vector<int>& lista = rareza == 0 ? inv->Normales : rareza == 1 ? inv->Especial : inv->Legendarios;
        const int k = lista.empty() ? 0 : lista[static_cast<size_t>(rnd.Range(0, static_cast<int>(lista.size())))];
        if (ImaMarc && static_cast<size_t>(rareza) < Marcos.size()) ImaMarc->sprite = Marcos[static_cast<size_t>(rareza)];
        auto& clases = inv->ListaTiposMueble[static_cast<size_t>(b)].ListaClaseMueble;
        if (k >= 0 && static_cast<size_t>(k) < clases.size()) {
            ClaseMueble& cls = clases[static_cast<size_t>(k)];
            if (ImaMue) ImaMue->sprite = cls.Imagen2D;
            if (NombrePieza) NombrePieza->text = NombreDe(b, k, inv->Idioma);
            inv->SumarMueble(b, k);
        }
        UltimoTipo = b;
        UltimaClase = k;
        UltimaRareza = rareza;
        // Emptied so that the next start finds an idle machine and does not offer this chest
        // again.
        SavedGame::SetString(keys::kMaquinaMuebles, "");
        tiempos::Sonido(sound::kChestCollected, 0.5f);
        Senal(false);
        if (ImaBoton && SpriteBot.size() > 1) ImaBoton->sprite = SpriteBot[1];
    } else if (ESTADO == 0) {
        Pagina(0, true);
        Pagina(2, false);
        if (animCofre) animCofre->SetBool("Otro", false);
        tiempos::Sonido(sound::kMachine, 0.5f);
        if (ImaBoton && !SpriteBot.empty()) ImaBoton->sprite = SpriteBot[0];
    }
}

// Shows the page for the current state. A chest still building is re-timed from its date; a ready
// one keeps its page.
void GestorMaquinaMuebles::Subir() {
    if (anim) anim->SetBool("Up", true);
    // The rarity names follow the language the player has now.
    const int idioma = Inventario::Inst ? Inventario::Inst->Idioma : 0;
    for (CaracteristicasCofre& c : caracteristicas)
        for (size_t j = 0; j < c.TextoNombreRareza.size() && j < NombresRareza.size(); ++j)
            if (c.TextoNombreRareza[j] && idioma >= 0 && idioma < 6) {
                c.TextoNombreRareza[j]->text = NombresRareza[j][static_cast<size_t>(idioma)];
                // The font is changed together with the text, so both belong to the same language.
                c.TextoNombreRareza[j]->font = FontSetOf(idioma);
            }
    if (ESTADO == 0) {
        Pagina(2, false);
        Pagina(0, true);
        if (animCofre) animCofre->SetBool("Sacar", false);
    } else if (ESTADO == 1) {
        const int left = Restante(tiempos::Ahora());
        SegundosCofre = left;
        // Stopped before the test, because both outcomes replace the old wait: one finishes now,
        // the other starts a new wait.
        StopCoroutine(Fin);
        if (left <= 0) {
            Listo();
        } else {
            StopCoroutine(Contador);
            Contador = StartCoroutine(Cont());
            Fin = StartCoroutine(FinCofre(SegundosCofre));
        }
    }
}

// Only the labels stop. Fin keeps running, so the chest can become ready while the menu is closed.
void GestorMaquinaMuebles::Bajar() {
    StopCoroutine(Contador);
    if (anim) anim->SetBool("Up", false);
    StartCoroutine(Reactivar());
}

Routine GestorMaquinaMuebles::Reactivar() {
    co_await Seconds(1);
    if (Controles::Instance) Controles::Instance->Moverse = true;
}

// Corrects a running chest when focus returns. If 1800 seconds were needed and 500 have passed
// since Fecha, the new wait is 1300. A running countdown picks up the new SegundosCofre by itself.
void GestorMaquinaMuebles::FocusDevuelto() {
    if (ESTADO != 1) return;
    const int left = Restante(tiempos::Ahora());
    SegundosCofre = left;
    StopCoroutine(Fin);
    if (left <= 0) {
        Pagina(1, false);
        ESTADO = 2;
        Pagina(2, true);
        Senal(true);
    } else {
        Fin = StartCoroutine(FinCofre(left));
    }
}

// Rareza is exposed with its arguments, so the odds can be queried without drawing a piece. The
// coroutine handles are not listed.
void GestorMaquinaMuebles::Reflect(Reflector& r) {
    r.Field("caracteristicas", caracteristicas);
    r.Field("ESTADO", ESTADO);
    r.Field("Tipo", Tipo);
    r.Field("Fecha", Fecha);
    r.Field("SegundosCofre", SegundosCofre);
    r.Field("RecogerYa", RecogerYa);
    r.Field("UltimoTipo", UltimoTipo);
    r.Field("UltimaClase", UltimaClase);
    r.Field("UltimaRareza", UltimaRareza);
    r.Field("Etapas", Etapas);
    r.Field("Maquinas", Maquinas);
    r.Field("Sonido", Sonido);
    r.Field("anim", anim);
    r.Field("animMaq", animMaq);
    r.Field("animCofre", animCofre);
    r.Field("CronometroTexto", CronometroTexto);
    r.Field("GemasTexto", GemasTexto);
    r.Field("Marcos", Marcos);
    r.Field("ImaMarc", ImaMarc);
    r.Field("ImaMue", ImaMue);
    r.Field("ImaBoton", ImaBoton);
    r.Field("SpriteBot", SpriteBot);
    r.Field("Exclamacion", Exclamacion);
    r.Field("Pieza", Pieza);
    r.Field("NombrePieza", NombrePieza);
    r.Field("RectificacionCamara", RectificacionCamara);
    r.Field("Zoom", Zoom);
    r.Method("Subir", [this] { Subir(); });
    r.Method("Bajar", [this] { Bajar(); });
    r.Method("EmpezarCofre", [this](int Tip) { EmpezarCofre(Tip); });
    r.Method("AdelantarCofre", [this] { AdelantarCofre(); });
    r.Method("Recoger", [this] { Recoger(); });
    r.Method("FocusDevuelto", [this] { FocusDevuelto(); });
    r.Method("Rareza", [this](int kind, int roll) { return Rareza(kind, roll); });
}

}  // namespace nebula
