#include "core/History.h"

namespace nebula {

std::optional<Col> ColumnaPorNombre(std::string_view name) {
    for (int c = 0; c < kColumnas; ++c)
        if (kNombresColumna[static_cast<size_t>(c)] == name) return static_cast<Col>(c);
    return std::nullopt;
}

}  // namespace nebula
