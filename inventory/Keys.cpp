#include "inventory/Keys.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

#include "scenedata/GameData.h"

namespace nebula::keys {

std::string Mineral(int i) { return "Mineral" + std::to_string(i); }
std::string Planta(int i) { return "Planta" + std::to_string(i); }
std::string Semilla(int i) { return "Semilla" + std::to_string(i); }
std::string Mueble(int type, int cls) { return "Mueble" + std::to_string(type) + "." + std::to_string(cls); }
std::string Habitacion(int room) { return "Habitacion" + std::to_string(room); }
std::string HabitacionSlot(int room, int slot) { return Habitacion(room) + "." + std::to_string(slot); }
std::string AreaLevel(std::string_view area, int element) { return std::string(area) + std::to_string(element); }
std::string AreaPaid(std::string_view area, int element) { return AreaLevel(area, element) + "."; }
std::string Hueco(int pot) { return "Hueco" + std::to_string(pot); }
std::string MaquinaMadera(int slot) { return "MaquinaMadera" + std::to_string(slot); }
std::string MaquinaMaderaSlot(int slot) { return MaquinaMadera(slot) + "."; }
std::string Tuto(std::string_view word) { return std::string(kTutoPrefix) + std::string(word); }
std::string Logro(int i) { return "Logro" + std::to_string(i); }
std::string Tienda(int i) { return "Tienda" + std::to_string(i); }

namespace {

constexpr double kIntMax = std::numeric_limits<int32_t>::max();
constexpr double kIntMin = std::numeric_limits<int32_t>::min();
constexpr KeyRule Int(double lo, double hi) { return {Store::Type::Int, lo, hi}; }
constexpr KeyRule kCount = Int(0, kIntMax);
// The daily gifts claimed (0 … 7) and an achievement's state (0 … 2) are read as the nearest value in
// their range, so that range is the key's. For other flags, levels and indexes the component that
// reads it decides what a value out of its range means (most flags count only 1 as set, start-up rewrites
// "Primero", a language index beyond the six reads as Spanish, an unknown furniture class places the
// basic piece), so every int is left as it is.
constexpr KeyRule kAnyInt = Int(kIntMin, kIntMax);
constexpr KeyRule kText{Store::Type::Text, 0, 0};
// Indexes the catalogue leaves open (plant types, rooms, area elements) are bounded only to keep
// key names sane.
constexpr int kOpenIndex = 999;

// Reads a decimal index with no leading zeros from the front of `rest`, at most `max`.
std::optional<int> TakeIndex(std::string_view& rest, int max) {
    size_t n = 0;
    while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9') ++n;
    if (n == 0 || n > 4 || (n > 1 && rest[0] == '0')) return std::nullopt;
    int v = 0;
    std::from_chars(rest.data(), rest.data() + n, v);
    if (v > max) return std::nullopt;
    rest.remove_prefix(n);
    return v;
}

bool TakePrefix(std::string_view& rest, std::string_view prefix) {
    if (rest.substr(0, prefix.size()) != prefix) return false;
    rest.remove_prefix(prefix.size());
    return true;
}

// "Prefix" + i with i in 0 … max, and nothing after.
bool Indexed(std::string_view key, std::string_view prefix, int max, std::string_view suffix = {}) {
    if (!TakePrefix(key, prefix) || !TakeIndex(key, max)) return false;
    return key == suffix;
}

}  // namespace

std::optional<KeyRule> Rule(const std::string& name) {
    const std::string_view key = name;
    struct Fixed {
        const char* key;
        KeyRule rule;
    };
    static const Fixed fixed[] = {
        {kDinero, {Store::Type::Float, 0, kGoldCap}},
        {kGemas, kCount}, {kMadera, kCount},
        {kAtendidosRec, Int(0, kTopeAtendidosRec)}, {kAtendidosRest, Int(0, kTopeAtendidosRest)},
        {kAtendidosSpa, Int(0, kTopeAtendidosSpa)}, {kAtendidosLav, Int(0, kTopeAtendidosLav)},
        {kMaquinaMuebles, kText},
        {kPrimero, kAnyInt}, {kFechaVieja, kText}, {kFechaNuevaGuardada, kText}, {kFechaRecogidoDiaria, kText},
        {kNumRecompensas, Int(0, 7)}, {kReclamadoDia, kAnyInt},
        {kFechaCambio, kText}, {kReview, kAnyInt},
        {kIdioma, kAnyInt}, {kEfectos, kAnyInt}, {kMusica, kAnyInt},
        {"TutoHabitacion", kAnyInt}, {"TutoMejora", kAnyInt}, {"TutoGuia", kAnyInt}, {"TutoTaladro", kAnyInt},
        {"TutoAlmacen", kAnyInt}, {"TutoSemilla", kAnyInt}, {"TutoGuiaSemillas", kAnyInt}, {"TutoMaqMad", kAnyInt},
        {"TutoMaqMue", kAnyInt}, {"TutoInvernadero", kAnyInt}, {"TutoAire", kAnyInt},
    };
    for (const Fixed& f : fixed)
        if (key == f.key) return f.rule;

    if (Indexed(key, "Mineral", 9) || Indexed(key, "Planta", kOpenIndex) || Indexed(key, "Semilla", kOpenIndex))
        return kCount;
    {
        // A negative furniture count is repaired to its absolute value when read, so any but the
        // one number without an absolute value is a count.
        std::string_view rest = key;
        if (TakePrefix(rest, "Mueble") && TakeIndex(rest, 6) && TakePrefix(rest, ".") && TakeIndex(rest, 6) &&
            rest.empty())
            return Int(-kIntMax, kIntMax);
    }
    if (Indexed(key, "Habitacion", kOpenIndex)) return kCount;
    {
        std::string_view rest = key;
        if (TakePrefix(rest, "Habitacion") && TakeIndex(rest, kOpenIndex) && TakePrefix(rest, ".") &&
            TakeIndex(rest, 6) && rest.empty())
            return kAnyInt;
    }
    static constexpr std::array<std::string_view, 9> areas = {"Recibidor", "Restaurante", "Spa",   "Lavanderia",
                                                              "Jardin",    "Oficina",     "Naves", "GeneradorAire",
                                                              "Invernadero"};
    for (std::string_view area : areas)
        if (Indexed(key, area, kOpenIndex) || Indexed(key, area, kOpenIndex, ".")) return kCount;
    if (key == "Almacen0" || key == "Almacen0.") return kCount;
    if (Indexed(key, "Hueco", kOpenIndex)) return kText;
    if (Indexed(key, "MaquinaMadera", 3)) return kAnyInt;
    if (Indexed(key, "MaquinaMadera", 3, ".")) return kText;
    if (Indexed(key, "Logro", 68)) return Int(0, 2);
    if (Indexed(key, "Tienda", 5)) return kText;
    return std::nullopt;
}

std::optional<std::string> ProblemaTexto(const std::string& key, const std::string& text) {
    if (!Indexed(key, "Hueco", kOpenIndex) || text.empty()) return std::nullopt;
    const auto piezas = SplitCompound(text);
    if (piezas.size() != 3) return std::nullopt;
    int64_t s = 0;
    const auto [end, ec] = std::from_chars(piezas[1].data(), piezas[1].data() + piezas[1].size(), s);
    if (piezas[1].empty() || end != piezas[1].data() + piezas[1].size()) return std::nullopt;
    if (ec == std::errc() && s >= 0 && s <= kSegundosMaxTemporizador) return std::nullopt;
    return "a pot has 0 to " + std::to_string(kSegundosMaxTemporizador) + " seconds left, not " + piezas[1];
}

std::string IndexText(float index) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, index);
    return std::string(buf, r.ptr);
}

std::vector<std::string> SplitCompound(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t dash = text.find('-', start);
        out.push_back(text.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    return out;
}

}  // namespace nebula::keys
