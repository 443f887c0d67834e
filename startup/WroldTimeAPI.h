#pragma once
// The start-up component: the one instance that survives scene changes, the source of trusted
// time (device time corrected by the network's), the time away and the days since the last daily
// reward, the new-game seeding, the tutorial flags, and the saving of the date.
#include <future>
#include <string>

#include "core/Singleton.h"
#include "core/DateTime.h"
#include "core/Routine.h"
#include "platform/Http.h"

namespace nebula {

class WroldTimeAPI final : public Singleton<WroldTimeAPI> {
    NEBULA_COMPONENT(WroldTimeAPI)
public:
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

    static constexpr const char* Text = "Tuto";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

    void Retry();
    DateTime SacarTiempoActual() const;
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
    DateTime HoraRed(const HttpResponse& r);
    void RecogerRespuesta();
    void AplicarHora(const HttpResponse& r);
    Routine GuardarCada60();
    Routine RecordatorioCada60();
    DateTime DeviceNow() const;

    RoutineHandle recordatorios_;
    std::future<HttpResponse> consulta_;  // the time lookup in flight, if any
};

}  // namespace nebula
