#pragma once
// One language's texts of a per-language table, by item.
#include <string>
#include <vector>

#include "core/Reflect.h"

namespace nebula {

struct RaidTexto {
    std::vector<std::string> Texto;
    void Reflect(Reflector& r) { r.Field("Texto", Texto); }
};

}  // namespace nebula
