// The elevator's weighted choice of a first destination among the kinds with a free place.
#include <gtest/gtest.h>

#include <vector>

#include "guests/GestorAscensor.h"

namespace nebula {
namespace {

TEST(DestinoDeLlegada, LaSumaCorridaEligeElPrimerTipoQueSuperaElSorteo) {
    const struct {
        const char* what;
        std::vector<int> lista;
        std::vector<float> pesos;
        float r;
        int tipo;
    } cases[] = {
        // Hotel completion 0.5 and restaurant completion 1: 25 and 25, half and half.
        {"rooms and tables, a low draw", {0, 1}, {25, 25, 0}, 0, 0},
        {"rooms and tables, just below the first weight", {0, 1}, {25, 25, 0}, 24.99f, 0},
        {"rooms and tables, at the first weight", {0, 1}, {25, 25, 0}, 25, 1},
        {"a draw equal to the sum takes the first listed", {0, 1}, {25, 25, 0}, 50, 0},
        {"every weight 0 takes the first listed", {1, 2}, {0, 0, 0}, 0, 1},
        {"a kind of weight 0 is passed over", {1, 2}, {50, 0, 10}, 0, 2},
        {"the order of the list decides", {0, 2}, {10, 0, 30}, 12, 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(GestorAscensor::Elegir(k.lista, k.pesos, k.r), k.tipo);
    }
}

}  // namespace
}  // namespace nebula
