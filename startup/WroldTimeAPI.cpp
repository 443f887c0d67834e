/*
 * Asks a time server for the network time at start-up, keeps its difference from the device clock,
 * and schedules the game scene only after a usable answer. Retry starts the lookup, Update polls
 * it through RecogerRespuesta, and AplicarHora branches: success stores the difference and seeds
 * or checks the save, while failure brings up the retry button. Dates saved later go through
 * SacarTiempoActual or reuse FechaNueva, so they follow the network's clock. A minute loop and the
 * focus and quit callbacks save the date, but only once Recogido is set.
 */
#include "startup/WroldTimeAPI.h"

#include <algorithm>

#include "core/Engine.h"
#include "inventory/Keys.h"
#include "core/SavedGame.h"
#include "platform/Http.h"
#include "platform/HttpDate.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "startup/GameScene.h"
#include "startup/Reminders.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(WroldTimeAPI, Inst)

namespace {
constexpr int kCapMinutes = 240;
constexpr float kSaveEverySeconds = 60;
}  // namespace

void WroldTimeAPI::Awake() {
    if (!IsInst()) {
        // A second start-up component removes itself; the first keeps its state.
        engine().Destroy(&gameObject());
        return;
    }
    engine().DontDestroyOnLoad(&gameObject());
}

void WroldTimeAPI::Start() {
    // Repeats Awake's test, so a duplicate that still gets its Start launches no lookup and no
    // save loop.
    if (!IsInst()) return;
    // Set before Retry, because an answer that is ready at once runs Check inside that call, and
    // Check reads this cap.
    MinutosDesconectadoMaximo = kCapMinutes;
    // The offset is still zero here, so an unclaimed reward counts from the device's clock.
    if (auto claimed = SavedGame::GetDate(keys::kFechaRecogidoDiaria)) FechaRecogida = *claimed;
    else FechaRecogida = SacarTiempoActual();
    Variables();
    Retry();
    StartCoroutine(GuardarCada60());
}

void WroldTimeAPI::Variables() {
    // A flag counts as set only when the saved number is exactly 1; Invernadero below keeps its
    // raw number because it holds a stage.
    auto flag = [](const char* word) { return SavedGame::GetInt(keys::Tuto(word)) == 1; };
    Habitacion = flag("Habitacion");
    Mejora = flag("Mejora");
    Guia = flag("Guia");
    Taladro = flag("Taladro");
    Almacen = flag("Almacen");
    Semilla = flag("Semilla");
    GuiaSemillas = flag("GuiaSemillas");
    Invernadero = SavedGame::GetInt(keys::Tuto("Invernadero"));
    MaqMad = flag("MaqMad");
    MaqMue = flag("MaqMue");
}

void WroldTimeAPI::Retry() {
    // One lookup at a time: a second press while the server is thinking waits for the same answer.
    if (consulta_.valid()) return;
    auto* p = engine().platform;
    // With no platform, HTTP or clock, an empty response takes the ordinary failure path: HoraRed
    // repeats this test and returns an empty date, so the retry button shows.
    if (!p || !p->http || !p->clock) {
        AplicarHora(HttpResponse{});
        return;
    }
    // The request runs off the main thread so the loading scene keeps drawing; a ready answer
    // (a scripted server's) is applied in this same frame.
    consulta_ = p->http->GetAsync(p->settings.timeServer);
    RecogerRespuesta();
}

void WroldTimeAPI::Update() { RecogerRespuesta(); }

void WroldTimeAPI::RecogerRespuesta() {
    // The zero wait only asks whether the answer has arrived, so no frame blocks. The get() below
    // leaves consulta_ invalid again, which is what lets Retry start another lookup.
    if (!consulta_.valid() || consulta_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    AplicarHora(consulta_.get());
}

void WroldTimeAPI::AplicarHora(const HttpResponse& r) {
    FechaNueva = HoraRed(r);
    if (!FechaNueva.IsEmpty()) ConHoraConocida();
    else ConHoraDesconocida();
}

void WroldTimeAPI::ConHoraDesconocida() {
    if (Boton) Boton->SetActive(true);
}

void WroldTimeAPI::ConHoraConocida() {
    // If the network says 12:05 while the device says 12:00, this is five minutes, and
    // SacarTiempoActual adds it to each later device reading.
    TiempoRectificacion = FechaNueva - DeviceNow();
    if (Boton) Boton->SetActive(false);
    Primero = SavedGame::GetInt(keys::kPrimero);
    if (Primero != 0) {
        // Any other non-zero value is brought back to 1, in memory and in the save.
        if (Primero != 1) {
            Primero = 1;
            SavedGame::SetInt(keys::kPrimero, 1);
        }
        Check();
    } else {
        // A new game, and every start until the tutorial's opening ends: written over, nothing deleted.
        SavedGame::SetFloat(keys::kDinero, 700);
        SavedGame::SetInt(keys::kMadera, 50);
        SavedGame::SetInt(keys::Habitacion(0), 1);
        SavedGame::SetInt(keys::Mueble(0, 0), 1);
        SavedGame::SetInt(keys::AreaLevel("GeneradorAire", 0), 1);
        SavedGame::SetInt(keys::kEfectos, 1);
        SavedGame::SetInt(keys::kMusica, 1);
        SavedGame::SetInt(keys::MaquinaMadera(0), 1);
    }
    StartCoroutine(CargaEscena(kGameScene));
}

// The name is taken by value because the coroutine outlives the call; a reference to a temporary
// would dangle after the wait.
Routine WroldTimeAPI::CargaEscena(std::string name) {
    co_await Seconds(1.0f);
    engine().LoadScene(name);
}

DateTime WroldTimeAPI::DeviceNow() const {
    auto* p = engine().platform;
    return p && p->clock ? p->clock->Now() : DateTime{};
}

DateTime WroldTimeAPI::SacarTiempoActual() const { return DeviceNow() + TiempoRectificacion; }

DateTime WroldTimeAPI::HoraRed(const HttpResponse& r) {
    auto* p = engine().platform;
    if (!p || !p->http || !p->clock) return {};
    if (!r.transportOk) {
        Log::Warn("time server unreachable: " + r.error);
        return {};
    }
    if (r.status < 200 || r.status >= 300) {
        Log::Warn("time server answered status " + std::to_string(r.status));
        return {};
    }
    auto it = r.headers.find("date");
    if (it == r.headers.end()) {
        Log::Warn("time server sent no date header");
        return {};
    }
    auto utc = ParseHttpDate(it->second);
    if (!utc) {
        Log::Warn("time server sent an unreadable date header: " + it->second);
        return {};
    }
    // The header is in UTC, so the clock's offset is added to get local time before
    // ConHoraConocida compares it with the device.
    return *utc + p->clock->UtcOffset();
}

void WroldTimeAPI::Check() {
    // A saved date that does not parse counts as no date: no time away rather than a wrong one.
    const DateTime old = SavedGame::GetDate(keys::kFechaVieja).value_or(FechaNueva);
    // Clamped in 64 bits: a date centuries away must not wrap round when it becomes an int.
    const auto seconds = static_cast<int64_t>((FechaNueva - old).TotalSeconds());
    const int64_t cap = static_cast<int64_t>(MinutosDesconectadoMaximo) * 60;
    // With 240 minutes the cap is 14400 seconds: ten hours away (36000) becomes 14400, and a saved
    // date in the future becomes 0. The inner max keeps the upper bound from dropping below the
    // lower one, which std::clamp requires.
    TiempoTranscurrido = static_cast<int>(std::clamp<int64_t>(seconds, 0, std::max<int64_t>(cap, 0)));

    const DateTime claim = SavedGame::GetDate(keys::kFechaNuevaGuardada).value_or(FechaNueva);
    const TimeSpan twoHours = TimeSpan::Hours(2);
    // Both sides are cut to their day and shifted alike, so the shift cancels and calendar days
    // are counted: a claim at 23:00 and a start at 01:00 the next day give 1. A claim date in the
    // future gives a negative count.
    const DateTime a = FechaNueva.Date() + twoHours, b = claim.Date() + twoHours;
    DiasPasados = static_cast<int>((a - b).TotalDays());
}

void WroldTimeAPI::GuardarFecha() {
    // Check measures the time away from kFechaVieja, so saving before Recogido is set would shrink
    // an absence that the next start still has to count.
    if (!Recogido) return;
    SavedGame::SetDate(keys::kFechaVieja, SacarTiempoActual());
    Reminders::RefreshNow();
}

void WroldTimeAPI::GuardarFechaNueva() { SavedGame::SetDate(keys::kFechaNuevaGuardada, FechaNueva); }

void WroldTimeAPI::GuardarFechaRecogido() {
    SavedGame::SetDate(keys::kFechaRecogidoDiaria, SacarTiempoActual());
    FechaRecogida = SacarTiempoActual();
}

void WroldTimeAPI::EmpezarCo() {
    // Started once; a second call restarts the loop instead of running two.
    StopCoroutine(recordatorios_);
    recordatorios_ = StartCoroutine(RecordatorioCada60());
}

Routine WroldTimeAPI::RecordatorioCada60() {
    while (true) {
        co_await Seconds(kSaveEverySeconds);
        Reminders::RefreshNow();
    }
}

Routine WroldTimeAPI::GuardarCada60() {
    while (true) {
        // Waits first, so the earliest save comes a minute after Start.
        co_await Seconds(kSaveEverySeconds);
        engine().ReleaseUnusedAssets();
        GuardarFecha();
    }
}

void WroldTimeAPI::OnApplicationFocus(bool focus) {
    // Saves on losing focus, since a mobile system may end a background app without a quit
    // callback.
    if (!focus && IsInst()) GuardarFecha();
}

void WroldTimeAPI::OnApplicationQuit() {
    if (IsInst()) GuardarFecha();
}

void WroldTimeAPI::Reflect(Reflector& r) {
    r.Field("TiempoTranscurrido", TiempoTranscurrido);
    r.Field("DiasPasados", DiasPasados);
    r.Field("Primero", Primero);
    r.Field("MinutosDesconectadoMaximo", MinutosDesconectadoMaximo);
    r.Field("Invernadero", Invernadero);
    r.Field("FechaNueva", FechaNueva);
    r.Field("FechaRecogida", FechaRecogida);
    r.Field("TiempoRectificacion", TiempoRectificacion);
    r.Field("Recogido", Recogido);
    r.Field("Habitacion", Habitacion);
    r.Field("Mejora", Mejora);
    r.Field("Guia", Guia);
    r.Field("Taladro", Taladro);
    r.Field("Almacen", Almacen);
    r.Field("Semilla", Semilla);
    r.Field("GuiaSemillas", GuiaSemillas);
    r.Field("MaqMad", MaqMad);
    r.Field("MaqMue", MaqMue);
    r.Field("Boton", Boton);
    r.Property("Text", [] { return std::string(Text); });
    r.Method("Retry", [this] { Retry(); });
    r.Method("SacarTiempoActual", [this] { return SacarTiempoActual(); });
    r.Method("Check", [this] { Check(); });
    r.Method("GuardarFecha", [this] { GuardarFecha(); });
    r.Method("GuardarFechaNueva", [this] { GuardarFechaNueva(); });
    r.Method("GuardarFechaRecogido", [this] { GuardarFechaRecogido(); });
    r.Method("EmpezarCo", [this] { EmpezarCo(); });
}

}  // namespace nebula
