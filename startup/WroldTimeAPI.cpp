#include "startup/WroldTimeAPI.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "inventory/Keys.h"
#include "inventory/Language.h"
#include "core/SavedGame.h"
#include "platform/Http.h"
#include "platform/HttpDate.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "scenedata/GameData.h"
#include "startup/GameScene.h"
#include "startup/Reminders.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(WroldTimeAPI, Inst)

namespace {
constexpr int kCapMinutes = 240;
constexpr float kSaveEverySeconds = 60;

// Pure, so that the HTTP client may judge answers on its own thread.
int FalloDe(const HttpResponse& r) {
    if (!r.transportOk) return WroldTimeAPI::kSinConexion;
    if (r.status < 200 || r.status >= 300) return WroldTimeAPI::kErrorServidor;
    auto it = r.headers.find("date");
    if (it == r.headers.end() || !ParseHttpDate(it->second)) return WroldTimeAPI::kSinFecha;
    return WroldTimeAPI::kSinFallo;
}

// The saved language: the loading scene has no inventory yet.
int IdiomaGuardado() {
    const int idioma = SavedGame::GetInt(keys::kIdioma);
    return idioma >= 0 && idioma < kLanguageCount ? idioma : kSpanish;
}

void Reemplazar(std::string& text, const std::string& mark, const std::string& with) {
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), with);
}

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
    StopCoroutine(reintento_);  // a press before the automatic retry: the wait starts again if it fails
    auto* p = engine().platform;
    if (!p || !p->http || !p->clock) {
        AplicarHora({});
        return;
    }
    // The request runs off the main thread so the loading scene keeps drawing; a ready answer
    // (a scripted server's) is applied in this same frame.
    servidores_ = p->settings.timeServers;
    consulta_ = p->http->GetFirstAsync(servidores_, [](const HttpResponse& r) { return FalloDe(r) == kSinFallo; });
    MostrarEstado();
    RecogerRespuesta();
}

void WroldTimeAPI::Update() {
    RecogerRespuesta();
    MostrarEstado();
}

void WroldTimeAPI::RecogerRespuesta() {
    // The zero wait only asks whether the answer has arrived, so no frame blocks. The get() below
    // leaves consulta_ invalid again, which is what lets Retry start another lookup.
    if (!consulta_.valid() || consulta_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    AplicarHora(consulta_.get());
}

void WroldTimeAPI::AplicarHora(const std::vector<HttpResponse>& respuestas) {
    FechaNueva = HoraRed(respuestas);
    if (!FechaNueva.IsEmpty()) ConHoraConocida();
    else ConHoraDesconocida();
}

void WroldTimeAPI::ConHoraDesconocida() {
    if (Boton) Boton->SetActive(true);
    Avisar();
    if (Aviso) Aviso->SetActive(true);
    StopCoroutine(reintento_);
    reintentoEn_ = engine().time.time + kSegundosReintento;
    reintento_ = StartCoroutine(ReintentoAutomatico());
    MostrarEstado();
}

Routine WroldTimeAPI::ReintentoAutomatico() {
    co_await Seconds(kSegundosReintento);
    reintento_.Clear();
    Retry();
}

float WroldTimeAPI::SiguienteIntento() const {
    if (!reintento_ || !engine().routines.IsRunning(reintento_.id)) return 0;
    return static_cast<float>(std::max(0.0, reintentoEn_ - engine().time.time));
}

// The message in the player's language.
void WroldTimeAPI::Avisar() {
    if (!textos) return;
    const int idioma = IdiomaGuardado();
    const char* motivo = Fallo == kErrorServidor ? "error_servidor" : Fallo == kSinFecha ? "sin_fecha" : "sin_conexion";
    std::string razon = textos->Text("por_que", idioma);
    const auto* p = engine().platform;
    Reemplazar(razon, "{ajustes}", p && !p->settingsFile.empty() ? p->settingsFile : "settings.json");
    const std::pair<Ref<nebula::Text>*, std::string> labels[] = {
        {&Motivo, textos->Text(motivo, idioma)}, {&Razon, razon}, {&TextoBoton, textos->Text("reintentar", idioma)}};
    for (const auto& [label, text] : labels)
        if (*label) (*label)->text = text;
    for (const Ref<nebula::Text>* label : {&Motivo, &Razon, &Estado, &TextoBoton})
        if (*label) (*label)->font = FontSetOf(idioma);
}

// The line under the message: the lookup under way, the seconds to the next one, or nothing.
void WroldTimeAPI::MostrarEstado() {
    if (!Estado) return;
    std::string text;
    if (textos && (consulta_.valid() || reintento_)) {
        const int idioma = IdiomaGuardado();
        if (consulta_.valid()) {
            text = textos->Text("consultando", idioma);
        } else {
            text = textos->Text("reintento", idioma);
            Reemplazar(text, "{s}", std::to_string(static_cast<int>(std::ceil(SiguienteIntento()))));
        }
        Estado->font = FontSetOf(idioma);
    }
    Estado->text = text;
}

void WroldTimeAPI::ConHoraConocida() {
    TiempoRectificacion = FechaNueva - DeviceNow();
    if (Boton) Boton->SetActive(false);
    if (Aviso) Aviso->SetActive(false);
    StopCoroutine(reintento_);
    Primero = SavedGame::GetInt(keys::kPrimero);
    if (Primero != 0) {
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

DateTime WroldTimeAPI::HoraRed(const std::vector<HttpResponse>& respuestas) {
    Fallo = kSinConexion;  // also when no server could be asked
    auto* p = engine().platform;
    if (!p || !p->http || !p->clock) return {};
    for (size_t k = 0; k < respuestas.size(); ++k) {
        const HttpResponse& r = respuestas[k];
        const std::string server = "time server " + (k < servidores_.size() ? servidores_[k] : std::string("?"));
        const int fallo = FalloDe(r);
        if (fallo == kSinFallo) {
            Fallo = kSinFallo;
            return *ParseHttpDate(r.headers.at("date")) + p->clock->UtcOffset();
        }
        // An answer, even a wrong one, says more about what to fix than no answer.
        Fallo = std::max(Fallo, fallo);
        if (fallo == kSinConexion) Log::Warn(server + " unreachable: " + r.error);
        else if (fallo == kErrorServidor) Log::Warn(server + " answered status " + std::to_string(r.status));
        else if (!r.headers.contains("date")) Log::Warn(server + " sent no date header");
        else Log::Warn(server + " sent an unreadable date header: " + r.headers.at("date"));
    }
    return {};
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
    r.Field("Aviso", Aviso);
    r.Field("Motivo", Motivo);
    r.Field("Razon", Razon);
    r.Field("Estado", Estado);
    r.Field("TextoBoton", TextoBoton);
    r.Field("Fallo", Fallo);
    r.Property("SiguienteIntento", [this] { return SiguienteIntento(); });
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
