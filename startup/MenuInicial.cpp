#include "startup/MenuInicial.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "guests/GestorNave.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "inventory/Etiquetas.h"
#include "inventory/Language.h"
#include "inventory/MenuInventario.h"
#include "platform/Log.h"
#include "presentation/Controles.h"
#include "rewards/GestorADS.h"
#include "startup/Reminders.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(MenuInicial, Inst)

namespace {

// The float's shortest decimal text with at most `decimals` digits after the point, cut, not rounded.
std::string Cortado(float v, int decimals) {
    // 64 characters hold the fixed form of any finite float: the largest has 39 digits before the
    // point, the smallest under 50 after it.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    std::string s(buf, ec == std::errc{} ? end : buf);
    const auto dot = s.find('.');
    // A whole number is written without a point and must leave here: the zero trimming below would
    // turn 50 into 5.
    if (dot == std::string::npos) return s;
    // Keeps the point and `decimals` digits: 15.129 with 2 decimals has its point at index 2 and
    // is cut to 5 characters, 15.12. A shorter text such as 15.5 stays whole.
    s.resize(std::min(s.size(), dot + 1 + static_cast<size_t>(decimals)));
    while (s.back() == '0') s.pop_back();
    // When all the decimals were zeros the point is left over: 0.004 is cut to 0.00, trimmed to
    // "0." and ends as 0.
    if (s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

// Hours do not wrap at a day, so 90,000 seconds give 25:00, and negative time shows as 0:00. For
// 11,220 seconds the hours are 3 and the 187 whole minutes leave 187 % 60 = 7.
std::string MenuInicial::TextoHoras(int segundos) {
    segundos = std::max(segundos, 0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d", segundos / 3600, segundos / 60 % 60);
    return buf;
}

// Only the remainder that TextoHoras drops: 11,225 seconds give 3:07 there and :05 here.
std::string MenuInicial::TextoSegundos(int segundos) {
    char buf[8];
    std::snprintf(buf, sizeof buf, ":%02d", std::max(segundos, 0) % 60);
    return buf;
}

// Every step cuts instead of rounding, so the label never promises more than is paid: 99.999 shows
// 99.99 and 123,999 shows 123 K.
std::string MenuInicial::TextoOro(float oro) {
    // Written as a negated test so that NaN, which fails every comparison, also shows 0.
    if (!(oro > 0)) return "0";
    if (oro < 100) return Cortado(oro, 2);
    if (oro < 1000) return Cortado(oro, 1);
    if (oro < 100000) return std::to_string(static_cast<long long>(oro));
    return std::to_string(static_cast<long long>(oro / 1000)) + " K";
}

// In double: 0.7 × 2 × 1.5 × 7,200 is 15,120 exactly, where float steps would leave 15,119.999.
float MenuInicial::Recompensa(float oroPorSegundo, int segundos) {
    const double r = 0.7 * 2 * static_cast<double>(oroPorSegundo) * static_cast<double>(segundos);
    // A negative span or income pays 0, so the reward can never take gold away.
    return r > 0 ? static_cast<float>(r) : 0;
}

void MenuInicial::Awake() {
    NumRecompensas = SavedGame::GetInt(keys::kNumRecompensas);
    if (NumRecompensas < 0 || NumRecompensas > kDias) {
        Log::Error("saved NumRecompensas = " + std::to_string(NumRecompensas) + " is not 0 to 7; " +
                   (NumRecompensas < 0 ? "0" : "7") + " is used");
        NumRecompensas = std::clamp(NumRecompensas, 0, kDias);
    }
}

void MenuInicial::Mostrar(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void MenuInicial::Camara(bool libre) {
    if (Controles::Instance) Controles::Instance->Moverse = libre;
}

// With 2 gifts claimed, cards 0 and 1 get the check mark and card 2 the highlight. With 7 claimed
// no card matches, so none is highlighted.
void MenuInicial::Calendario() {
    for (size_t d = 0; d < Ticks.size(); ++d) Mostrar(Ticks[d], static_cast<int>(d) < NumRecompensas);
    for (size_t d = 0; d < Brillos.size(); ++d) Mostrar(Brillos[d], static_cast<int>(d) == NumRecompensas);
}

void MenuInicial::Start() {
    // Every area and room has added its upgrades to the hotel's totals on its own first frame.
    y1 = DineroMin;
    y2 = DineroMax;
    x1 = 0;
    x2 = GestorNave::Inst ? static_cast<float>(GestorNave::Inst->NumeroMaxMejoras) : 0;
    // The slope of the line from (0, DineroMin) to (x2, DineroMax); the test also prevents a
    // division by zero.
    m = x2 > 0 ? (DineroMax - DineroMin) / x2 : 0;  // a hotel with no upgrades earns the minimum
    const int idioma = Inventario::Inst ? Inventario::Inst->Idioma : 0;
    if (FondoDiario && idioma >= 0 && static_cast<size_t>(idioma) < IdiomaSpr.size())
        FondoDiario->sprite = IdiomaSpr[static_cast<size_t>(idioma)];
    ActualizarTextos();

    WroldTimeAPI* api = WroldTimeAPI::Inst;
    if (!api || api->Primero == 0) {
        // Hidden until the tutorial opens it at the end of its opening, which frees the camera.
        Mostrar(Fondo, false);
        for (auto& p : Menus) Mostrar(p, false);
        // Without the time service the screen is hidden too, but the camera stays as it was.
        if (api) Camara(false);
        return;
    }
    const bool quedan = NumRecompensas < kDias;
    const bool hoyReclamado = SavedGame::GetInt(keys::kReclamadoDia) != 0;
    // Only a count above 0 is a new day: a claim date later than today (a wrong answer of the time
    // server once, a corrupted date) must not hand out another gift.
    bool diario = false;
    if (api->DiasPasados > 0) {
        if (quedan) {
            // Saved as cleared at once: if the player quits without claiming, a later run that
            // counts no new day still offers the gift through the branch below.
            SavedGame::SetInt(keys::kReclamadoDia, 0);
            diario = true;
        }
    } else {
        diario = quedan && !hoyReclamado;
    }
    Mostrar(Fondo, true);
    if (Menus.size() > 0) Mostrar(Menus[0], diario);
    if (Menus.size() > 1) Mostrar(Menus[1], !diario);
    if (diario) Calendario();
    // Needed even when the daily panel comes first, because the gold panel follows it with the
    // amount worked out here.
    StartCoroutine(Preparar());
    Camara(false);
}

// The wait lets the other components finish their Start, and the routines begun earlier their
// end-of-frame work, before NivelActual is read.
Routine MenuInicial::Preparar() {
    co_await EndOfFrame();
    const int T = WroldTimeAPI::Inst ? WroldTimeAPI::Inst->TiempoTranscurrido : 0;
    const float nivel = GestorNave::Inst ? static_cast<float>(GestorNave::Inst->NivelActual) : 0;
    // With a minimum of 2, a maximum of 10 and 400 upgrades in all, m is 0.02; 100 upgrades made
    // then earn 2 + 0.02 × 100 = 4 gold per second.
    const float a = y1 + m * (nivel - x1);
    RecompensaNorm = Recompensa(a, T);
    if (TiempoPasado) TiempoPasado->text = TextoHoras(T);
    if (TiempoSeg) TiempoSeg->text = TextoSegundos(T);
    if (RecompensaNormal) RecompensaNormal->text = TextoOro(RecompensaNorm);
}

void MenuInicial::Reclamar() {
    // The claim button lives on the daily panel: a second press of the same day finds it hidden.
    if (Menus.empty() || !Menus[0] || !Menus[0]->activeSelf()) return;
    if (NumRecompensas >= kDias || static_cast<size_t>(NumRecompensas) >= Regalos.size()) {
        // No gift is left (seven claimed, yet the panel is up: an imported save whose opening was
        // never finished). The panel still closes as a claim would close it.
        CerrarDiario();
        return;
    }
    const DailyGift& g = Regalos[static_cast<size_t>(NumRecompensas)];
    if (Inventario* inv = Inventario::Inst) {
        if (g.Gemas > 0) inv->SumarGemas(g.Gemas, Fuente::RegaloDiario);
        for (const auto& [tipo, clase] : g.Muebles) inv->SumarMueble(tipo, clase);
    }
    SavedGame::SetInt(keys::kReclamadoDia, 1);
    NumRecompensas += 1;
    SavedGame::SetInt(keys::kNumRecompensas, NumRecompensas);
    if (WroldTimeAPI* api = WroldTimeAPI::Inst) {
        // The claim date is the start-up time of this run, not the moment of the claim.
        api->GuardarFechaNueva();
        api->GuardarFechaRecogido();
    }
    CerrarDiario();
}

void MenuInicial::CerrarDiario() {
    Mostrar(Menus[0], false);
    if (!Inicio) {
        if (Menus.size() > 1) Mostrar(Menus[1], true);
        return;
    }
    Mostrar(Fondo, false);
    salido_ = true;
    if (WroldTimeAPI* api = WroldTimeAPI::Inst) {
        api->Recogido = true;
        api->EmpezarCo();
    }
    Camara(true);
}

void MenuInicial::ReclamarDinero() {
    if (Menus.size() < 2 || !Menus[1] || !Menus[1]->activeSelf()) return;  // collected once
    if (Inventario::Inst) Inventario::Inst->SumarDinero(RecompensaNorm, Fuente::Ausencia);
    // The gold is taken: an advert skipped on this screen must not pay it again later.
    if (GestorADS::Inst) GestorADS::Inst->Recaudar = false;
    Comenzar();
}

// The close button calls this directly, without SumarDinero, so that way out pays no gold.
void MenuInicial::Comenzar() {
    if (salido_) return;  // each run passes through the screen once
    salido_ = true;
    Mostrar(Fondo, false);
    if (Menus.size() > 1) Mostrar(Menus[1], false);
    StartCoroutine(LiberarCamara());
    if (WroldTimeAPI* api = WroldTimeAPI::Inst) {
        api->Recogido = true;
        api->GuardarFecha();  // saves the date and refreshes the reminders
        api->EmpezarCo();
    } else {
        Reminders::RefreshNow();
    }
}

Routine MenuInicial::LiberarCamara() {
    co_await Seconds(kEsperaCamara);
    Camara(true);
}

// Ends the waiting state that the advert button is built in: disabled, with the Carga picture on
// top.
void MenuInicial::AnuncioCargado() {
    if (Boton) Boton->interactable = true;
    Mostrar(Carga, false);
    if (ImBot) ImBot->sprite = SpiteAD;
}

void MenuInicial::PedirAnuncio() {
    // A scene without the advert manager (a test's) has no advert to show.
    if (GestorADS::Inst) {
        GestorADS::Inst->AnuncioRecompensaAdicional();
        return;
    }
    Log::Info("MenuInicial: no advert service to show the welcome-back advert");
}

// Start returned early on a new game without drawing the calendar, so it is drawn here. Inicio
// then makes Reclamar close the whole screen.
void MenuInicial::SaltarRecompensa() {
    Mostrar(Fondo, true);
    if (!Menus.empty()) Mostrar(Menus[0], true);
    if (Menus.size() > 1) Mostrar(Menus[1], false);
    Calendario();
    Inicio = true;
}

void MenuInicial::ActualizarTextos() {
    if (!textos) return;
    PonerTextos(*textos, Etiquetas, Inventario::Inst ? Inventario::Inst->Idioma : 0);
}

void MenuInicial::Reflect(Reflector& r) {
    r.Field("Menus", Menus);
    r.Field("Brillos", Brillos);
    r.Field("Ticks", Ticks);
    r.Field("Carga", Carga);
    r.Field("Fondo", Fondo);
    r.Field("Boton", Boton);
    r.Field("ImBot", ImBot);
    r.Field("SpiteAD", SpiteAD);
    r.Field("NumRecompensas", NumRecompensas);
    r.Field("DineroMin", DineroMin);
    r.Field("DineroMax", DineroMax);
    r.Field("m", m);
    r.Field("x1", x1);
    r.Field("y1", y1);
    r.Field("x2", x2);
    r.Field("y2", y2);
    r.Field("RecompensaNorm", RecompensaNorm);
    r.Field("TiempoPasado", TiempoPasado);
    r.Field("TiempoSeg", TiempoSeg);
    r.Field("RecompensaNormal", RecompensaNormal);
    r.Field("FondoDiario", FondoDiario);
    r.Field("IdiomaSpr", IdiomaSpr);
    r.Field("Inicio", Inicio);
    r.Method("Reclamar", [this] { Reclamar(); });
    r.Method("ReclamarDinero", [this] { ReclamarDinero(); });
    r.Method("Comenzar", [this] { Comenzar(); });
    r.Method("AnuncioCargado", [this] { AnuncioCargado(); });
    r.Method("SaltarRecompensa", [this] { SaltarRecompensa(); });
    r.Method("PedirAnuncio", [this] { PedirAnuncio(); });
    // A call by name has to start the coroutine, as Preparar on its own only returns the Routine.
    r.Method("Preparar", [this] { StartCoroutine(Preparar()); });
    r.Method("TextoOro", [](float oro) { return TextoOro(oro); });
    r.Method("TextoHoras", [](int s) { return TextoHoras(s); });
}

}  // namespace nebula
