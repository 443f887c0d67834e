#pragma once
// The sound ids: each names one entry of the sound-effect player's clip list. Every caller of
// Efectos and the desktop synthesiser use these names, so an id is numbered only here.
// Volumes and placements are the callers'; "2D" sounds are flat at range 50, "3D r" sounds are
// placed at the event with maximum distance r.
namespace nebula::sound {

inline constexpr int kZoneSwitch = 0;          // the hotel/ship zone switch (0.5, 2D)
inline constexpr int kCoin = 1;                // a coin pop-up (1, 3D 20); a purchase, a gem conversion (0.5, 2D)
inline constexpr int kRepairOrUpgrade = 2;     // a room repaired or upgraded, an area repaired, an air unit added
inline constexpr int kInstalmentPaid = 3;      // an upgrade instalment paid
inline constexpr int kLevelReached = 4;        // an element reaches its next level
inline constexpr int kFurnitureChanged = 5;    // a room's furniture changed
inline constexpr int kRefused = 6;             // refused for lack of gold, gems, minerals, plants or room
inline constexpr int kShipEngine = 7;          // a guest ship's engine (1, 3D 40)
// A window opens over the hotel: the settings, the shop, the planet menu and the inventory
// (SonidoBotonAbrir); all at 0.5, 2D.
inline constexpr int kWindowOpen = 8;
inline constexpr int kWindowClose = 9;         // a window closes (SonidoBotonCerrar)
inline constexpr int kBuildingMenuOpen = 10;   // a tap opens a building's menu
inline constexpr int kAreaMenuClose = 11;      // the area menu closes (SonidoBotonCerrarArea)
inline constexpr int kElevatorDoorOpen = 12;   // (1, 3D 20)
inline constexpr int kElevatorDoorClose = 13;  // (1, 3D 20)
inline constexpr int kButton = 14;             // a plain button (SonidoBoton); a planet trip starts
inline constexpr int kWatering = 15;           // the greenhouse is watered (1, 2D)
inline constexpr int kBigCrystalHit = 16;      // (1, 2D)
inline constexpr int kRobotCleaning = 17;      // repeated while a robot cleans a room (0.5, 3D 10)
inline constexpr int kRoomCleaned = 18;        // (1, 3D 10)
inline constexpr int kRobotLiesDown = 19;      // a robot lies down on its mat (0.5, 3D 10)
inline constexpr int kWashingMachine = 20;     // repeated while a washing machine runs (0.5, 3D 10)
inline constexpr int kRobotRested = 21;        // (0.5, 3D 10)
inline constexpr int kSpaBubbles = 22;         // repeated (0.5, 3D 7)
inline constexpr int kHatchOpen = 23;          // a guest ship's hatch (1, 3D 10)
inline constexpr int kHatchClose = 24;         // (1, 3D 10)
inline constexpr int kCooking = 25;            // repeated while a cook cooks (0.5, 3D 7)
inline constexpr int kFirstToolStrike = 26;    // the digging grid's first tool (1, 2D)
inline constexpr int kSecondToolStrike = 27;   // the digging grid's second tool (0.3, 2D)
inline constexpr int kSeedPlanted = 28;
inline constexpr int kMachine = 29;            // SonidoMaquina: the wood and furniture machines
inline constexpr int kChestCollected = 31;     // a furniture chest collected
inline constexpr int kTutorialStep = 32;       // the tutorial shows a new step (1, 2D)
inline constexpr int kCrystalCollected = 33;
inline constexpr int kWoodCollected = 34;      // wood taken from a machine slot
inline constexpr int kWoodMenuBack = 35;       // the wood machine's second menu goes back to the first
inline constexpr int kDrillTakesCrystal = 37;
inline constexpr int kHarvestCollected = 38;   // the greenhouse harvest (1, 2D)
inline constexpr int kImpact = 39;             // the crystal field's impact and battery end; digging-grid damage
inline constexpr int kSeedGoneFirstSlot = 40;  // a found seed disappears from seed slot 0
inline constexpr int kSeedGone = 41;           // the same for any other seed slot
inline constexpr int kAchievement = 42;        // SonidoLogros (1, 2D)
inline constexpr int kWaitShortened = 43;      // a waiting time shortened with gems (1, 2D)
inline constexpr int kBombHit = 44;            // a bomb hits the drill (1, 2D)
inline constexpr int kAdvertOffer = 45;        // the rewarded-advert offer slides in (1, 2D)

// Ids run 0 … kCount − 1; 30 and 36 have clips but no code plays them.
inline constexpr int kCount = 46;

inline constexpr float kRange2D = 50;  // the range of flat sounds

}  // namespace nebula::sound
