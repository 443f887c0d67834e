#pragma once
// The start-up component: the one instance that survives scene changes, the source of trusted
// time (device time corrected by the network's), the time away and the days since the last daily
// reward, the new-game seeding, the tutorial flags, and the saving of the date. While the time
// cannot be had, the loading scene says why under its retry button and tries again by itself.
#include <future>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/DateTime.h"
#include "core/Routine.h"
#include "core/UI.h"
#include "platform/Http.h"

namespace nebula {

struct NetworkTimeTexts;

class WroldTimeAPI final : public Singleton<WroldTimeAPI> {
    NEBULA_COMPONENT(WroldTimeAPI)
public:
    // What the last lookup failed on (Fallo); with several servers, the one that got furthest.
    enum : int { kSinFallo = 0, kSinConexion = 1, kErrorServidor = 2, kSinFecha = 3 };
    static constexpr float kSegundosReintento = 30;

    int TiempoTranscurrido = 0;          // seconds away, capped
    int DiasPasados = 0;                 // calendar days since the last daily-reward claim
    int Primero = 0;                     // 0 until the tutorial's opening ends, then 1
    int MinutosDesconectadoMaximo = 0;   // offline cap in minutes
    int Invernadero = 0;                 // greenhouse tutorial stage 0 … 4
    DateTime FechaNueva;                 // network time at start-up (local)
    DateTime FechaRecogida;              // time of the last daily-reward claim
    TimeSpan TiempoRectificacion;        // network time minus device time
    bool Recogido = false;               // the welcome-back screen was left in this run
    bool Habitacion = false, Mejora = false, Guia = false, Taladro = false, Almacen = false, Semilla = false,
         GuiaSemillas = false, MaqMad = false, MaqMue = false;
    Ref<GameObject> Boton = nullptr;         // retry button of the loading scene
    Ref<GameObject> Aviso = nullptr;         // under the button: what failed (Motivo), why and what to try (Razon)
    Ref<nebula::Text> Motivo, Razon, Estado;  // Estado: the lookup under way, or the seconds to the next one
    Ref<nebula::Text> TextoBoton;             // the retry button's label
    int Fallo = kSinFallo;
    const NetworkTimeTexts* textos = nullptr;

    static constexpr const char* Text = "Tuto";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

    void Retry();
    DateTime SacarTiempoActual() const;
    float SiguienteIntento() const;  // seconds to the automatic retry; 0 when none is waiting
    void Check();
    void GuardarFecha();
    void GuardarFechaNueva();
    void GuardarFechaRecogido();
    void EmpezarCo();

    void Reflect(Reflector& r) override;

private:
    void Variables();
    void ConHoraConocida();
    void ConHoraDesconocida();
    Routine CargaEscena(std::string name);
    DateTime HoraRed(const std::vector<HttpResponse>& respuestas);
    void RecogerRespuesta();
    void AplicarHora(const std::vector<HttpResponse>& respuestas);
    Routine ReintentoAutomatico();
    void Avisar();
    void MostrarEstado();
    Routine GuardarCada60();
    Routine RecordatorioCada60();
    DateTime DeviceNow() const;

    RoutineHandle recordatorios_;
    RoutineHandle reintento_;
    double reintentoEn_ = 0;                           // game time of the automatic retry
    std::vector<std::string> servidores_;              // asked by the lookup in flight, in order
    std::future<std::vector<HttpResponse>> consulta_;  // the time lookup in flight, if any
};

}  // namespace nebula
