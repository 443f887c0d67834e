#pragma once
// A row of labels, such as the stock labels of one furniture type's classes.
#include <vector>

#include "core/Reflect.h"
#include "core/UI.h"

namespace nebula {

struct RaidTextos {
    std::vector<Text*> Texto;
    void Reflect(Reflector& r) { r.Field("Texto", Texto); }
};

}  // namespace nebula
