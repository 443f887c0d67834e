// The saved-game key catalogue and the saved date-time text.
#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "inventory/Keys.h"

namespace nebula {
namespace {

TEST(DateText, SavedFormKeepsTheSecondAndHoldsNoDash) {
    const DateTime d = *DateTime::FromParts({2026, 12, 23, 23, 59, 58, 0});
    const std::string t = d.ToSaveText();
    // The dash separates the fields of a compound value, so a date containing one would be split
    // into extra pieces instead of coming back as the third field.
    EXPECT_EQ(t.find('-'), std::string::npos);
    EXPECT_EQ(DateTime::ParseSaveText(t), d);
    EXPECT_EQ(keys::SplitCompound("3-120-" + t), (std::vector<std::string>{"3", "120", t}));
    EXPECT_EQ(d.ToDisplayText(), "2026-12-23 23:59:58");
    for (const char* bad : {"", "garbage", "32/01/2026 10:00:00", "01/01/2026 10:00", "01/01/2026 10:00:00 x"})
        EXPECT_FALSE(DateTime::ParseSaveText(bad)) << bad;
}

TEST(Keys, IndexesAreDecimalAndTheTrailingPointIsItsOwnKey) {
    EXPECT_EQ(keys::Mueble(2, 5), "Mueble2.5");
    EXPECT_EQ(keys::HabitacionSlot(4, 0), "Habitacion4.0");
    EXPECT_EQ(keys::AreaLevel("Recibidor", 1), "Recibidor1");
    // The level and paid keys differ only by the final point; dropping it would make one overwrite
    // the other.
    EXPECT_EQ(keys::AreaPaid("Recibidor", 1), "Recibidor1.");
    EXPECT_EQ(keys::Mineral(3), "Mineral3");
    // A float index must print without decimals, or "Mineral3.0" would miss the saved key.
    EXPECT_EQ("Mineral" + keys::IndexText(3.0f), "Mineral3");
    EXPECT_EQ(keys::Tuto("Habitacion"), "TutoHabitacion");
}

}  // namespace
}  // namespace nebula
