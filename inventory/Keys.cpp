#include "inventory/Keys.h"

#include <charconv>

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
