// The ship side of GestorNave: the spawn timer, landings and take-offs, and the queue of movements that
// wait while the spaceport animation plays. Each landed ship holds one parking place and one unit of
// breathable air until its guest has left and it has taken off.
#include <algorithm>

#include "areas/GeneradorAire.h"
#include "areas/Jardin.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "guests/GestorAscensor.h"
#include "guests/GestorNave.h"
#include "guests/NavesAnim.h"

namespace nebula {

int GestorNave::Aterrizar() const { return animNaves ? animNaves->GetInteger("Aterrizar") : 0; }

void GestorNave::PonerAterrizar(int v) {
    if (animNaves) animNaves->SetInteger("Aterrizar", v);
}

void GestorNave::MostrarNave(int n) {
    if (!PadreNaves || n < 0 || static_cast<size_t>(n) >= PadreNaves->children().size()) return;
    Nave = PadreNaves->children()[static_cast<size_t>(n)];
    Nave->SetActive(true);
}

void GestorNave::Comenzar() {
    ++Comenzado;
    const Jardin* jardin = Jardin::Inst;
    const GeneradorAire* aire = GeneradorAire::Inst;
    if (!jardin || jardin->PlazasParking <= 0 || !aire || aire->CapacidadO2 <= 0) return;
    if (Naves) return;
    if (std::find(Acumulado.begin(), Acumulado.end(), uint8_t{1}) != Acumulado.end()) return;
    Naves = StartCoroutine(Temporizador(engine().random.Range(TiempoSpawn.x, TiempoSpawn.y)));
}

Routine GestorNave::Temporizador(float segundos) {
    co_await Seconds(segundos);
    Naves.Clear();
    if (Aterrizar() != 0) Acumulado.push_back(1);
    else HacerAnimacionDespegar();
}

void GestorNave::HacerAnimacionDespegar() {
    if (Jardin::Inst) --Jardin::Inst->PlazasParking;
    if (GeneradorAire::Inst) --GeneradorAire::Inst->CapacidadO2;
    PonerAterrizar(1);
    const int modelos = PadreNaves ? static_cast<int>(PadreNaves->children().size()) : 0;
    const int n = modelos > 0 ? engine().random.Range(0, modelos) : 0;
    MostrarNave(n);
    ++Aterrizajes;
    EnPuerto& e = enPuerto_.emplace_back();
    e.id = ++siguiente_;
    e.modelo = n;
    PasarNave(e, FaseNave::Aterrizando, TiempoIrse + fases::kMargen);
    StartCoroutine(AparecerTras(n, e.id));
    Comenzar();
}

Routine GestorNave::AparecerTras(int nave, uint32_t id) {
    co_await Seconds(TiempoIrse);
    const auto e = std::ranges::find_if(enPuerto_, [id](const EnPuerto& x) { return x.id == id; });
    // A landing that outlived its bound has sent its guest already.
    if (e != enPuerto_.end() && e->fase != FaseNave::Aterrizando) co_return;
    if (e != enPuerto_.end()) PasarNave(*e, FaseNave::ConHuesped, fases::kSinCota);
    if (GestorAscensor::Inst) GestorAscensor::Inst->AparecerNPC(nave);
}

void GestorNave::LLegarNpcDirecto() { HacerAnimacionDespegar(); }

void GestorNave::DespegarNave(int nave) {
    // The ship of that model whose guest has gone (any ship with a guest out if none is of that model;
    // ships of one model are alike).
    auto e = std::ranges::find_if(enPuerto_, [nave](const EnPuerto& x) { return x.fase == FaseNave::ConHuesped && x.modelo == nave; });
    if (e == enPuerto_.end())
        e = std::ranges::find_if(enPuerto_, [](const EnPuerto& x) { return x.fase == FaseNave::ConHuesped; });
    if (e == enPuerto_.end()) {
        e = enPuerto_.emplace(enPuerto_.end());
        e->id = ++siguiente_;
    }
    e->modelo = nave;
    // Its take-off waits for every movement queued before it and for the landings that find the spaceport
    // idle first (no more than there are parking places), one clip and a second each.
    const size_t antes = Acumulado.size() + static_cast<size_t>(fases::MaxHuespedes()) + 2;
    const double espera = TiempoIrse + static_cast<double>(antes) * (NavesAnim::kDuracion + 1);
    PasarNave(*e, FaseNave::Despegando, espera + fases::kMargen);
    StartCoroutine(DespegarTras(nave));
}

void GestorNave::PasarNave(EnPuerto& n, FaseNave f, double cota) {
    n.fase = f;
    n.tramo.Empezar(engine().time.time, cota);
}

bool GestorNave::SaleNave() {
    const int modelo = Nave && PadreNaves ? Nave->GetSiblingIndex() : -1;
    auto e = std::ranges::find_if(enPuerto_, [modelo](const EnPuerto& x) { return x.fase == FaseNave::Despegando && x.modelo == modelo; });
    if (e == enPuerto_.end())
        e = std::ranges::find_if(enPuerto_, [](const EnPuerto& x) { return x.fase == FaseNave::Despegando; });
    if (e == enPuerto_.end()) return true;
    const bool devolver = !e->devuelta;
    enPuerto_.erase(e);
    return devolver;
}

void GestorNave::Update() {
    const double ahora = engine().time.time;
    for (size_t i = 0; i < enPuerto_.size(); ++i) {
        EnPuerto& e = enPuerto_[i];
        if (e.devuelta || !e.tramo.Vencido(ahora)) continue;
        fases::Terminada(SituacionNaves()[i]);
        if (e.fase == FaseNave::Aterrizando) {
            // Its guest never appeared: it appears now.
            const int modelo = e.modelo;
            PasarNave(e, FaseNave::ConHuesped, fases::kSinCota);
            if (GestorAscensor::Inst) GestorAscensor::Inst->AparecerNPC(modelo);
        } else {
            // The spaceport never took it off: its parking place and air unit come back now.
            e.devuelta = true;
            e.tramo.cota = fases::kSinCota;
            NavesAnim::DevolverPlazas();
        }
    }
}

std::vector<fases::Atasco> GestorNave::SituacionNaves() const {
    std::vector<fases::Atasco> v;
    const double ahora = engine().time.time;
    for (const EnPuerto& e : enPuerto_)
        v.push_back({"ship", "Nave" + std::to_string(e.modelo) + " #" + std::to_string(e.id),
                     e.devuelta ? "Devuelta" : Nombre(e.fase), e.tramo.Segundos(ahora), e.tramo.cota});
    return v;
}

Routine GestorNave::DespegarTras(int nave) {
    co_await Seconds(TiempoIrse);
    if (Aterrizar() != 0) {
        Acumulado.push_back(0);
        NaveIrse.push_back(nave);
    } else {
        MostrarNave(nave);
        PonerAterrizar(-1);
    }
}

void GestorNave::ComprobarAnim() { StartCoroutine(ServirCola()); }

Routine GestorNave::ServirCola() {
    co_await Seconds(1);
    // A movement started meanwhile (a take-off that found the spaceport idle) ends with its own call
    // here; serving now would play two movements as one and lose the second's effects.
    if (Acumulado.empty() || Aterrizar() != 0) co_return;
    const uint8_t siguiente = Acumulado.front();
    Acumulado.erase(Acumulado.begin());
    if (siguiente == 1) {
        HacerAnimacionDespegar();
    } else if (!NaveIrse.empty()) {
        const int nave = NaveIrse.front();
        NaveIrse.erase(NaveIrse.begin());
        MostrarNave(nave);
        PonerAterrizar(-1);
    }
}

void GestorNave::ReflectNaves(Reflector& r) {
    r.Field("Acumulado", Acumulado);
    r.Field("Nave", Nave);
    r.Field("NaveIrse", NaveIrse);
    r.Property("TiempoIrse", [] { return TiempoIrse; });
    r.Field("animNaves", animNaves);
    r.Property("Naves", [this] { return static_cast<bool>(Naves); });
    r.Field("PadreNaves", PadreNaves);
    r.Field("Aterrizajes", Aterrizajes);
    r.Property("FasesNaves", [this] {
        std::vector<std::string> v;
        for (const fases::Atasco& a : SituacionNaves()) v.push_back(a.nombre + " " + a.fase);
        return v;
    });
    r.Method("HacerAnimacionDespegar", [this] { HacerAnimacionDespegar(); });
    r.Method("LLegarNpcDirecto", [this] { LLegarNpcDirecto(); });
    r.Method("DespegarNave", [this](int n) { DespegarNave(n); });
    r.Method("ComprobarAnim", [this] { ComprobarAnim(); });
}

}  // namespace nebula
