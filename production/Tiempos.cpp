/*
 * Stateless arithmetic and text conversion for timers, plus two helpers that reach singletons and
 * cope with their absence. SegundosEntre feeds Restante, and LeerTipoFecha reads back what
 * EscribirTipoFecha joins with a dash.
 */
#include "production/Tiempos.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "inventory/Keys.h"
#include "presentation/Efectos.h"
#include "startup/WroldTimeAPI.h"

namespace nebula::tiempos {

int64_t SegundosEntre(DateTime hasta, DateTime desde) { return (hasta - desde).ms / 1000; }

int Restante(int total, DateTime hasta, DateTime desde) {
    if (total <= 0) return 0;
    const int64_t left = static_cast<int64_t>(total) - SegundosEntre(hasta, desde);
    // Clamped before narrowing, as the 64-bit value may not fit an int. With total 60 and 75 s
    // gone, -15 becomes 0.
    return static_cast<int>(std::clamp<int64_t>(left, 0, total));
}

int GemasPara(int segundos, int porGema) {
    if (segundos <= 0) return 0;
    // Avoids a division by zero.
    if (porGema <= 0) porGema = 1;
    // In 64 bits: rounding up must not carry the longest wait past the top of the int range.
    return static_cast<int>((static_cast<int64_t>(segundos) + porGema - 1) / porGema);
}

namespace {
std::string Par(int a, int b) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d", a, b);
    return buf;
}
}  // namespace

std::string Etiqueta(int s) {
    if (s < 0) s = 0;
    // 90000 s is 25 hours and reads "1:00".
    if (s >= 3600) return Par(s / 3600 % 24, s / 60 % 60);
    return Par(s / 60, s % 60);
}

std::string EtiquetaCofre(int s) {
    if (s < 0) s = 0;
    // Tests the hours component, not the total: 86525 s gives "2:05" here but "0:02" in Etiqueta.
    if (s / 3600 % 24 == 0) return Par(s / 60 % 60, s % 60);
    return Par(s / 3600 % 24, s / 60 % 60);
}

std::optional<int> Entero(const std::string& t) {
    int v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars stops at the first foreign character, so "12a" is caught by the end pointer.
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    return v;
}

std::optional<TipoFecha> LeerTipoFecha(const std::string& texto) {
    const auto piezas = keys::SplitCompound(texto);
    if (piezas.size() != 2) return std::nullopt;
    const auto tipo = Entero(piezas[0]);
    const auto fecha = DateTime::ParseSaveText(piezas[1]);
    if (!tipo || !fecha) return std::nullopt;
    return TipoFecha{*tipo, *fecha};
}

DateTime Ahora() { return WroldTimeAPI::Inst ? WroldTimeAPI::Inst->SacarTiempoActual() : DateTime{}; }

void Sonido(int id, float volumen) {
    if (Efectos::Inst) Efectos::Inst->Sonido2D(id, volumen);
}

std::string EscribirTipoFecha(int tipo, DateTime fecha) { return std::to_string(tipo) + "-" + fecha.ToSaveText(); }

}  // namespace nebula::tiempos
