// Loading and checking the data files. Each file is read in one pass; a rule broken anywhere stops the
// load with a DataError naming the file, the JSON pointer of the offending value and the rule.
#include <algorithm>
#include <filesystem>
#include <set>

#include "scenedata/DataReader.h"
#include "scenedata/GameData.h"
#include "scenedata/MenusData.h"

namespace nebula {

// Returns a reference, so a missing key answers with a static empty string that outlives the call.
const std::string& NetworkTimeTexts::Text(const std::string& key, int idioma) const {
    static const std::string none;
    auto it = texts.find(key);
    if (it == texts.end()) return none;
    // The range test runs on the int before the cast, so -1 or 6 becomes 1, English, instead of an
    // index outside the array.
    return it->second[static_cast<size_t>(idioma >= 0 && idioma < 6 ? idioma : 1)];
}

Color ColorRef::Resolve(const Palette& palette) const {
    if (role.empty()) return color;
    auto it = palette.find(role);
    return it == palette.end() ? Color{1, 0, 1, 1} : it->second;  // unreachable after validation
}

namespace {

constexpr const char* kFurnitureFile = "furniture.json";
constexpr const char* kPlantsFile = "plants.json";
constexpr const char* kTextsFile = "texts.json";
constexpr const char* kPrefabsFile = "prefabs.json";
constexpr const char* kRoomsFile = "rooms.json";
constexpr const char* kMineralsFile = "minerals.json";

// The number of guest rooms is fixed by the route network, whose intersections 0 to 7 are the rooms.
constexpr size_t kRooms = 8;

// Gathers the "$name" colours of a part and everything below it. The set drops repeats and keeps
// them sorted, which is the order PrefabDef::roles promises. Parts without a shape have no colour
// to give.
void CollectRoles(const PrefabPart& p, std::set<std::string>& roles) {
    if (p.hasShape && !p.color.role.empty()) roles.insert(p.color.role);
    for (auto& c : p.children) CollectRoles(c, roles);
}

// Reads a part and, by calling itself, its children. A part without "shape" is a bare group that
// only poses its children, which is why a colour there is refused.
PrefabPart ReadPart(const DataReader& r) {
    r.Keys({"name", "shape", "size", "color", "pos", "rot", "scale", "children"});
    PrefabPart p;
    if (r.Has("name")) p.name = r["name"].Text();
    if (r.Has("shape")) {
        bool ok = false;
        const DataReader s = r["shape"];
        p.shape = MeshShape::KindFromName(s.Text(), &ok);
        if (!ok) s.Fail("must be one of box, cylinder, sphere, quad, cone");
        p.hasShape = true;
        // A shape with no colour is light grey and has no role, so it does not turn the prefab
        // into a template.
        p.color = r.Has("color") ? r["color"].ColourOrRole() : ColorRef{{0.8f, 0.8f, 0.8f, 1}, ""};
    } else if (r.Has("color")) {
        r["color"].Fail("needs a \"shape\" to colour");
    }
    if (r.Has("size")) {
        p.size = r["size"].Vector3();
        if (p.size.x < 0 || p.size.y < 0 || p.size.z < 0) r["size"].Fail("must have no negative extent");
    }
    if (r.Has("pos")) p.position = r["pos"].Vector3();
    if (r.Has("rot")) p.rotation = r["rot"].Vector3();
    if (r.Has("scale")) p.scale = r["scale"].Vector3();
    if (r.Has("children"))
        for (auto& c : r["children"].Items(1)) p.children.push_back(ReadPart(c));
    if (p.name.empty()) p.name = p.hasShape ? "Pieza" : "Grupo";
    return p;
}

// prefabs.json first, then every prefabs_<name>.json in name order, so each subsystem keeps its models
// in a file of its own; a prefab name is unique across all of them.
std::vector<std::string> PrefabFiles(const std::string& dir) {
    std::vector<std::string> files{kPrefabsFile};
    std::vector<std::string> more;
    std::error_code ec;
    // With the error code, a directory that cannot be opened gives an empty loop rather than an
    // exception at this point; prefabs.json stays in the list to be read regardless.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string f = entry.path().filename().string();
        // The prefix has 8 characters and the suffix 5, so a length above 13 demands at least one
        // character between them: prefabs_.json is skipped, prefabs_a.json is read.
        if (f.size() > 13 && f.rfind("prefabs_", 0) == 0 && f.ends_with(".json")) more.push_back(f);
    }
    // Directory order is unspecified; sorting makes the load order, and so the file blamed for a
    // repeated prefab name, the same everywhere.
    std::sort(more.begin(), more.end());
    files.insert(files.end(), more.begin(), more.end());
    return files;
}

void ReadPrefabs(const std::string& dir, GameData& d) {
    for (const std::string& file : PrefabFiles(dir)) {
        const nlohmann::json j = DataReader::ParseFile(dir, file.c_str());
        const DataReader root(file, j);
        root.Keys({"prefabs"});
        for (auto& [name, r] : root["prefabs"].Members()) {
            if (name.empty()) r.Fail("a prefab needs a name");
            // The map spans all the files, so a name repeated in a later file fails and the
            // message says which file had it first.
            if (auto seen = d.prefabs.find(name); seen != d.prefabs.end())
                r.Fail("prefab \"" + name + "\" is already defined in " + seen->second.file);
            r.Keys({"parts", "ui"});
            PrefabDef def;
            def.name = name;
            def.file = file;
            if (r.Has("ui")) {
                if (r.Has("parts")) r.Fail("a prefab has \"parts\" (a model) or \"ui\" (widgets), not both");
                def.widget = ReadWidget(r["ui"]);
                const WidgetDef& w = *def.widget;
                if (w.group || w.count != 1 || !w.countName.empty() || !w.names.empty())
                    r["ui"].Fail("a prefab's root is one widget, made once: repeat its children instead");
            } else {
                for (auto& part : r["parts"].Items(1)) def.parts.push_back(ReadPart(part));
            }
            // A widget prefab has no parts, so its roles stay empty and CheckPrefabNames tests its
            // name like that of a plain prefab.
            std::set<std::string> roles;
            for (auto& p : def.parts) CollectRoles(p, roles);
            def.roles.assign(roles.begin(), roles.end());
            d.prefabs[name] = std::move(def);
        }
    }
}

// The template `name` (read at `at`) exists and every "$colour" it uses is in `palette`.
const PrefabDef& RequireTemplate(const GameData& d, const DataReader& at, const std::string& name,
                                 const Palette& palette, const std::string& paletteWhere) {
    // Checks that the template can be coloured completely: each role it uses must be a key of the
    // palette, while extra palette colours do no harm. A template with no roles passes with any
    // palette. `paletteWhere` only words the error.
    auto it = d.prefabs.find(name);
    if (it == d.prefabs.end()) at.Fail("names no prefab of prefabs.json (\"" + name + "\")");
    if (it->second.widget) at.Fail("prefab \"" + name + "\" is made of widgets, not of a model's parts");
    for (auto& role : it->second.roles)
        if (!palette.count(role))
            at.Fail("prefab \"" + name + "\" uses colour \"$" + role + "\", which " + paletteWhere +
                    " does not define");
    return it->second;
}

// One shape of a furniture type's picture; "$name" colours come from each series' palette.
PictureShape ReadPictureShape(const DataReader& p, const GameData& d) {
    p.Keys({"sprite", "min", "size", "color"});
    PictureShape ps;
    ps.sprite = p.Has("sprite") ? p["sprite"].Text() : "";
    if (ps.sprite != "" && ps.sprite != "rounded" && ps.sprite != "circle")
        p["sprite"].Fail("must be \"rounded\" or \"circle\" (leave it out for a rectangle)");
    ps.min = p["min"].Vector2();
    ps.size = p["size"].Vector2();
    // The small excess over 1 absorbs float rounding, so that a shape such as min 0.7 with size
    // 0.3 can reach the edge without failing.
    if (ps.min.x < 0 || ps.min.y < 0 || ps.size.x <= 0 || ps.size.y <= 0 || ps.min.x + ps.size.x > 1.0001f ||
        ps.min.y + ps.size.y > 1.0001f)
        p.Fail("must lie inside the unit square: min >= 0, size > 0, min + size <= 1");
    ps.color = p["color"].ColourOrRole();
    // One picture serves all classes of the type, each with its series' colours, so a role must
    // exist in every series. The series must already be in d.series, or this loop would check
    // nothing.
    if (!ps.color.role.empty())
        for (size_t c = 0; c < d.series.size(); ++c)
            if (!d.series[c].colors.count(ps.color.role))
                p["color"].Fail("uses colour \"$" + ps.color.role + "\", which series " + std::to_string(c) +
                                " does not define");
    return ps;
}

// The order of the blocks matters: the badges bound the ranks, and the series supply the palettes
// that the types' templates and pictures are checked against. The prefabs must be loaded before
// this runs.
void ReadFurniture(const std::string& dir, GameData& d) {
    const nlohmann::json j = DataReader::ParseFile(dir, kFurnitureFile);
    const DataReader root(kFurnitureFile, j);
    root.Keys({"rankBadges", "series", "rarity", "rarityNames", "types"});

    for (auto& b : root["rankBadges"].Items(1, SIZE_MAX, "one badge sprite per rank"))
        d.rankBadges.push_back(b.Text());
    const int maxRank = static_cast<int>(d.rankBadges.size()) - 1;

    for (auto& s :
         root["series"].Items(GameData::kFurnitureClasses, GameData::kFurnitureClasses, "one per class")) {
        s.Keys({"names", "rank", "colors"});
        FurnitureSeries fs;
        fs.names = s["names"].Languages();
        // Until the push below, d.series.size() is the index of the series being read, so series 0
        // alone may have rank 0. With 4 badges the ranks run from 0 to 3 for it and from 1 to 3
        // for the others.
        fs.rank = s["rank"].Int(0, maxRank);
        // The shop sells classes 1 to 6 and frames an offer with the frame of its rank − 1.
        if (d.series.size() > 0 && fs.rank < 1)
            s["rank"].Fail("must be from 1 to " + std::to_string(maxRank) +
                           ": classes 1 to 6 are sold in the shop, whose frames start at rank 1");
        fs.colors = s["colors"].Colours();
        d.series.push_back(std::move(fs));
    }

    const DataReader rarity = root["rarity"];
    rarity.Keys({"Normales", "Especial", "Legendarios"});
    // Remembers which list took each class, so a class may stand in one list only, and only once
    // there.
    std::map<int, std::string> listed;
    auto readRarity = [&](const char* name, std::vector<int>& out) {
        for (auto& e : rarity[name].Items(1, SIZE_MAX, "the furniture machine draws one of them")) {
            const int c = e.Int(0, GameData::kFurnitureClasses - 1);
            if (auto it = listed.find(c); it != listed.end())
                e.Fail("class " + std::to_string(c) + " is already listed in " + it->second);
            listed[c] = name;
            out.push_back(c);
        }
    };
    readRarity("Normales", d.Normales);
    readRarity("Especial", d.Especial);
    readRarity("Legendarios", d.Legendarios);
    for (auto& n : root["rarityNames"].Items(3, 3, "normal, special, legendary"))
        d.rarityNames.push_back(n.Languages());

    int t = 0;
    for (auto& r :
         root["types"].Items(GameData::kFurnitureTypes, GameData::kFurnitureTypes, "one per room slot")) {
        r.Keys({"names", "Tiempo", "model", "picture", "classes"});
        FurnitureType ft;
        ft.names = r["names"].Languages();
        ft.Tiempo = r["Tiempo"].NumberAbove(0);
        ft.model = r["model"].Text();
        // Each type is registered in each class, so its template is checked against the palettes
        // of all seven series.
        for (size_t c = 0; c < d.series.size(); ++c)
            RequireTemplate(d, r["model"], ft.model, d.series[c].colors, "series " + std::to_string(c));
        for (auto& p : r["picture"].Items(1)) ft.picture.push_back(ReadPictureShape(p, d));
        int c = 0;
        for (auto& k :
             r["classes"].Items(GameData::kFurnitureClasses, GameData::kFurnitureClasses, "one per class")) {
            k.Keys({"ReduccionTiempo", "AportacionOro", "PrecioGemas"});
            FurnitureClassData fc;
            fc.ReduccionTiempo = k["ReduccionTiempo"].NumberAbove(0);
            fc.AportacionOro = k["AportacionOro"].NumberAtLeast(0);
            // Class 0 may be free; classes 1 to 6, which the shop sells, cost at least 1 gem.
            fc.PrecioGemas = k["PrecioGemas"].Int(c == 0 ? 0 : 1, INT32_MAX);
            // Type 2, class 3 gets the id 2.3, hence the sprite furniture:2.3 and the prefab
            // Mueble2.3. The numbers are list positions, so reordering types or classes in the
            // file renames them.
            const std::string id = std::to_string(t) + "." + std::to_string(c);
            fc.sprite = "furniture:" + id;
            fc.prefab = "Mueble" + id;
            ft.classes.push_back(fc);
            ++c;
        }
        d.furniture.push_back(std::move(ft));
        ++t;
    }
}

void ReadPlants(const std::string& dir, GameData& d) {
    const nlohmann::json j = DataReader::ParseFile(dir, kPlantsFile);
    const DataReader root(kPlantsFile, j);
    root.Keys({"types"});
    int t = 0;
    for (auto& r : root["types"].Items(GameData::kPlantTypes, GameData::kPlantTypes, "one per plant type")) {
        r.Keys({"SegundosTotal", "stages", "colors", "Material", "TiempoProcesar", "Planeta"});
        PlantType p;
        p.SegundosTotal = r["SegundosTotal"].Int(1, kSegundosMaxTemporizador);
        p.colors = r["colors"].Colours();
        int k = 0;
        // The palette is read before this loop because each stage's template is checked against
        // it. Templates may repeat between stages, while the registered names stay distinct: plant
        // type 4 gets Planta4.0, Planta4.1 and so on.
        for (auto& s : r["stages"].Items(2, SIZE_MAX, "first just planted, last ripe")) {
            p.stageTemplates.push_back(s.Text());
            RequireTemplate(d, s, p.stageTemplates.back(), p.colors, "this plant's colors");
            p.stagePrefabs.push_back("Planta" + std::to_string(t) + "." + std::to_string(k++));
        }
        p.Material = r["Material"].Int(1, INT32_MAX);
        p.TiempoProcesar = r["TiempoProcesar"].Int(1, kSegundosMaxTemporizador);
        const DataReader planet = r["Planeta"];
        p.Planeta = planet.Int(0, GameData::kPlantTypes / 2 - 1);
        // Integer division pairs the types: 6 and 7 both give planet 3. The range test above
        // already limits the planet to 0 to 4.
        if (p.Planeta != t / 2)
            planet.Fail("must be " + std::to_string(t / 2) +
                        ": plant types 2p and 2p + 1 come from planet p");
        d.plants.push_back(std::move(p));
        ++t;
    }
}

void ReadTexts(const std::string& dir, GameData& d) {
    const nlohmann::json j = DataReader::ParseFile(dir, kTextsFile);
    const DataReader root(kTextsFile, j);
    root.Keys({"requirements", "tutorial", "hora", "rotulos", "edificios", "paneles"});  // the guide's texts are read with the tutorial
    const DataReader edificios = root["edificios"];
    edificios.Keys({"Almacen", "Invernadero", "MaquinaMadera", "MaquinaMuebles", "Naves"});
    for (auto& [key, value] : edificios.Members()) d.buildingNames[key] = value.Languages();
    const DataReader paneles = root["paneles"];
    paneles.Keys({"HabitacionCerrada"});
    for (auto& [key, value] : paneles.Members()) d.panelTexts[key] = value.Languages();
    for (auto& r : root["requirements"].Items(GameData::kRequirements, GameData::kRequirements,
                                              "entry r - 1 describes requirement r"))
        d.requirementTexts.push_back(r.Languages());

    for (auto& [ruta, nombres] : root["rotulos"].Members()) {
        if (ruta.find('/') == std::string::npos) nombres.Fail("is keyed by a path under a canvas, such as \"HUD/Oro\"");
        d.rotulos[ruta] = nombres.Languages();
    }

    const DataReader hora = root["hora"];
    // Refuses unknown keys; the loop after it reads each known key, so the map ends up with
    // exactly the entries of kKeys.
    for (auto& [key, value] : hora.Members())
        if (std::find_if(std::begin(NetworkTimeTexts::kKeys), std::end(NetworkTimeTexts::kKeys),
                         [&key](const char* k) { return key == k; }) == std::end(NetworkTimeTexts::kKeys))
            value.Fail("is not a text of the network-time message");
    for (const char* key : NetworkTimeTexts::kKeys) d.timeTexts.texts[key] = hora[key].Languages();
    // The placeholder that each of these texts must contain in every language. The error wording
    // further down is chosen by the character after the brace, 'a' for the settings file and
    // anything else for the seconds, so a third mark needs its own wording there.
    const struct {
        const char* key;
        const char* mark;
    } marks[] = {{"por_que", "{ajustes}"}, {"reintento", "{s}"}};
    for (const auto& m : marks) {
        // Goes over the single items so that the error points at the one translation lacking the
        // mark and not at the whole entry. Item l is language l, matching the texts already
        // stored.
        const auto languages = hora[m.key].Items();
        for (size_t l = 0; l < languages.size(); ++l)
            if (d.timeTexts.texts[m.key][l].find(m.mark) == std::string::npos)
                languages[l].Fail(std::string("must say ") + m.mark + " where the " +
                                  (m.mark[1] == 'a' ? "settings file is named" : "seconds are counted"));
    }
}

Pose ReadPose(const DataReader& r) {
    r.Keys({"pos", "yaw"});
    return {r["pos"].Vector3(), r.Has("yaw") ? r["yaw"].Number() : 0.0f};
}

void ReadRooms(const std::string& dir, GameData& d) {
    const nlohmann::json j = DataReader::ParseFile(dir, kRoomsFile);
    const DataReader root(kRoomsFile, j);
    root.Keys({"slots", "rooms", "RectificacionCamara", "Zoom", "Logros", "NumLogros", "Ayuda", "NumAyudas"});
    for (auto& s : root["slots"].Items(GameData::kFurnitureTypes, GameData::kFurnitureTypes,
                                       "one furniture position per furniture type"))
        d.rooms.slots.push_back(ReadPose(s));
    // Not read with ReadPose, whose key check would refuse "PrecioReparar". The poses and prices
    // are pushed together and stay parallel: index r in both is room r.
    for (auto& r : root["rooms"].Items(kRooms, kRooms, "one per guest room of the route network")) {
        r.Keys({"pos", "yaw", "PrecioReparar"});
        d.rooms.rooms.push_back({r["pos"].Vector3(), r.Has("yaw") ? r["yaw"].Number() : 0.0f});
        d.rooms.PrecioReparar.push_back(r["PrecioReparar"].Int(0, 1000000000));
    }
    d.rooms.RectificacionCamara = root["RectificacionCamara"].Vector2();
    d.rooms.Zoom = root["Zoom"].NumberAbove(0);
    d.rooms.Logros = root["Logros"].Int(0, 1000);
    d.rooms.NumLogros = root["NumLogros"].Int(0, 1000);
    // Area 7 is the guest rooms' entry in the achievement ranges; the two numbers must match that
    // range exactly.
    CheckLogros(root, d.rooms.Logros, d.rooms.NumLogros, 7);
    d.rooms.Ayuda = root["Ayuda"].Int(0, 1000);
    d.rooms.NumAyudas = root["NumAyudas"].Int(0, 1000);
}

void ReadMinerals(const std::string& dir, GameData& d) {
    const nlohmann::json j = DataReader::ParseFile(dir, kMineralsFile);
    const DataReader root(kMineralsFile, j);
    root.Keys({"minerals"});
    // The position in the list is the mineral's kind, so the order of the file matters.
    for (auto& m : root["minerals"].Items(GameData::kMinerals, GameData::kMinerals, "one per mineral kind")) {
        m.Keys({"color"});
        d.mineralColors.push_back(m["color"].Colour());
    }
}

// Plain prefabs that the scene builders place by name.
constexpr const char* kRequiredPrefabs[] = {"exclamacion"};

// A prefab of prefabs.json whose name is one of the names given to furniture or plant stages would be
// replaced by them at registration.
void CheckPrefabNames(const GameData& d) {
    for (const char* name : kRequiredPrefabs) {
        auto it = d.prefabs.find(name);
        if (it == d.prefabs.end() || !it->second.roles.empty() || it->second.widget) {
            // There may be no value to point at, so an empty JSON value and a hand-written pointer
            // give the error its place.
            const nlohmann::json none;
            DataReader(kPrefabsFile, none, "/prefabs")
                .Fail(std::string("must hold the prefab \"") + name + "\" without palette colours");
        }
    }
    std::set<std::string> made;
    for (auto& t : d.furniture)
        for (auto& c : t.classes) made.insert(c.prefab);
    for (auto& p : d.plants)
        for (auto& s : p.stagePrefabs) made.insert(s);
    // Templates are passed over because they are not registered under their own name. A plain or
    // widget prefab named Mueble0.0, however, would share its name with type 0, class 0.
    for (auto& [name, def] : d.prefabs)
        if (def.roles.empty() && made.count(name)) {
            const nlohmann::json none;
            DataReader(def.file, none, "/prefabs/" + name)
                .Fail("clashes with the name given to a furniture class or a plant stage");
        }
}

}  // namespace

// The order follows what the readers look up: prefabs come first because later files name them,
// and menus come before areas because a reward's icon is checked against the menu icons. The
// result is returned only when every file has passed; an exception from a reader discards the
// partly filled data.
std::shared_ptr<GameData> LoadGameData(const std::string& dir) {
    auto d = std::make_shared<GameData>();
    ReadPrefabs(dir, *d);
    ReadFurniture(dir, *d);
    ReadPlants(dir, *d);
    ReadTexts(dir, *d);
    ReadRooms(dir, *d);
    ReadMap(dir, *d);
    ReadMenus(dir, *d);
    ReadMinerals(dir, *d);
    CheckPrefabNames(*d);
    ReadAreas(dir, *d);
    ReadLaundry(dir, *d);
    ReadProduction(dir, *d);
    ReadServices(dir, *d);
    ReadPlanets(dir, *d);
    ReadWelcome(dir, *d);
    ReadTutorial(dir, *d);
    ReadShop(dir, *d);
    ReadAds(dir, *d);  // after the areas: a gift per level of the office
    return d;
}

}  // namespace nebula
