#pragma once
// Counts that grow (gems, wood, minerals, plants, seeds, furniture, services served) saturate at
// their top instead of wrapping: a count at the top of the int range would otherwise turn negative,
// be saved, and read back as 0. Every gain goes through this.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace nebula {

inline constexpr int kCuentaMax = std::numeric_limits<int32_t>::max();

// `cuenta` + `mas`, kept within 0 … `tope` (the key's top: the int range, the warehouse's cap, a
// counter's last threshold). Done in 64 bits, so no operand can overflow.
constexpr int SumarCuenta(int cuenta, int mas, int tope = kCuentaMax) {
    const int64_t suma = static_cast<int64_t>(cuenta) + mas;
    return static_cast<int>(std::clamp<int64_t>(suma, 0, std::max(tope, 0)));
}

}  // namespace nebula
