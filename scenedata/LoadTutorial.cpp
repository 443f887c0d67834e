// Loading and checking data/tutorial.json and the guide's texts: 29 texts in six languages, at least
// 23 pointers each aiming at a path, at least 35 buttons, one portrait per expression, and the step
// table, whose every action names a known verb and numbers that exist.
#include <algorithm>
#include <string_view>

#include "scenedata/DataReader.h"
#include "scenedata/GameData.h"
#include "scenedata/TutorialData.h"

namespace nebula {
namespace {

// ReadTutorial fills d.tutorial in a fixed order: texts, then portraits, pointers and buttons, and
// last the two step tables. The order matters because LeerAccion checks an action's numbers
// against the lists loaded before it. For each action one verb key picks the Op, a switch reads
// that verb's argument, and an optional flag condition is added at the end. Nombre turns names
// into indices, so the loaded actions hold numbers where the file has words.
constexpr const char* kFile = "tutorial.json";
constexpr const char* kTextsFile = "texts.json";

// The choice between ui and mundo decides the other keys: flecha and primerHijo go with ui, altura
// with mundo, while dura and nota go with both. Optional keys that are left out keep the defaults
// of TutorialPointer.
TutorialPointer LeerPuntero(const DataReader& p) {
    p.Keys({"ui", "mundo", "flecha", "altura", "dura", "primerHijo", "nota"});
    TutorialPointer t;
    // Comparing the two answers catches both errors at once: both keys present, or neither.
    if (p.Has("ui") == p.Has("mundo")) p.Fail("needs exactly one of \"ui\" (a path under a canvas) and \"mundo\"");
    t.mundo = p.Has("mundo");
    t.objetivo = (t.mundo ? p["mundo"] : p["ui"]).Text();
    if (p.Has("flecha")) {
        if (t.mundo) p["flecha"].Fail("is for UI pointers; a world arrow always points down");
        t.flecha = p["flecha"].Text();
        if (t.flecha != "abajo" && t.flecha != "arriba" && t.flecha != "izquierda" && t.flecha != "derecha" &&
            t.flecha != "ninguna")
            p["flecha"].Fail("must be \"abajo\", \"arriba\", \"izquierda\", \"derecha\" or \"ninguna\"");
    }
    if (p.Has("altura")) {
        if (!t.mundo) p["altura"].Fail("is for world pointers");
        t.altura = p["altura"].NumberIn(0, 50);
    }
    if (p.Has("dura")) t.dura = p["dura"].NumberIn(0, 600);
    if (p.Has("primerHijo")) {
        if (t.mundo) p["primerHijo"].Fail("is for UI pointers");
        t.primerHijo = p["primerHijo"].Flag();
    }
    // The note is read just to check that it is text; its value is not kept.
    if (p.Has("nota")) (void)p["nota"].Text();
    return t;
}

// Layers keep the order of the file, and a portrait needs at least one. Only sprite and the keys
// tested with Has may be left out; min, size and color are read unconditionally.
LayeredSprite LeerRetrato(const DataReader& r) {
    LayeredSprite s;
    for (auto& l : r.Items(1, SIZE_MAX, "layers of the portrait")) {
        l.Keys({"sprite", "min", "size", "color"});
        SpriteLayer layer;
        layer.sprite = l.Has("sprite") ? l["sprite"].Text() : "";
        layer.min = l["min"].Vector2();
        layer.size = l["size"].Vector2();
        if (layer.size.x <= 0 || layer.size.y <= 0) l["size"].Fail("must be above 0 both ways");
        layer.color = l["color"].Colour();
        s.push_back(std::move(layer));
    }
    return s;
}

// The result is the position in nombres, so the order of the arrays in tutorial:: gives the
// numbers their meaning: the third name returns 2. A miss lists every accepted name in the
// message, and the function then relies on Fail not returning.
template <size_t N>
int Nombre(const DataReader& r, const std::array<const char*, N>& nombres, const char* que) {
    const std::string n = r.Text();
    for (size_t i = 0; i < N; ++i)
        if (n == nombres[i]) return static_cast<int>(i);
    std::string lista;
    for (const char* x : nombres) lista += std::string(lista.empty() ? "" : ", ") + "\"" + x + "\"";
    r.Fail(std::string("is not ") + que + "; one of " + lista);
}

struct Verbo {
    const char* nombre;
    TutorialAccion::Op op;
};
// A new verb needs a row here, its key in the Keys list of LeerAccion and, unless it takes a plain
// flag, a case in the switch there. Op::Siguiente has no row because it is written as "paso":
// "siguiente".
constexpr Verbo kVerbos[] = {
    {"texto", TutorialAccion::Op::Texto},       {"retrato", TutorialAccion::Op::Retrato},
    {"mostrar", TutorialAccion::Op::Mostrar},   {"ocultar", TutorialAccion::Op::Ocultar},
    {"abrir", TutorialAccion::Op::Abrir},       {"cerrar", TutorialAccion::Op::Cerrar},
    {"cara", TutorialAccion::Op::Cara},         {"toques", TutorialAccion::Op::Toques},
    {"continuar", TutorialAccion::Op::Continuar}, {"activar", TutorialAccion::Op::Activar},
    {"desactivar", TutorialAccion::Op::Desactivar}, {"zonas", TutorialAccion::Op::Zonas},
    {"camara", TutorialAccion::Op::Camara},     {"paso", TutorialAccion::Op::Paso},
    {"bandera", TutorialAccion::Op::Bandera},   {"campo", TutorialAccion::Op::Campo},
    {"clave", TutorialAccion::Op::Clave},       {"relojes", TutorialAccion::Op::Relojes},
    {"sonido", TutorialAccion::Op::Sonido},     {"hacer", TutorialAccion::Op::Hacer},
};

// Buttons: one number, a range [from, to], or "todos".
void LeerBotones(const DataReader& v, TutorialAccion& a, size_t botones) {
    // The highest valid button number: 35 buttons give 34.
    const int ultimo = static_cast<int>(botones) - 1;
    if (v.IsText()) {
        if (v.Text() != "todos") v.Fail("must be a button number, a range [from, to] or \"todos\"");
        a.todos = true;
    } else if (v.IsArray()) {
        const auto r = v.Items(2, 2, "a range [from, to]");
        a.n = r[0].Int(0, ultimo);
        // The first number is the lower bound of the second, so a range cannot run backwards: [3,
        // 3] passes and [5, 3] fails.
        a.hasta = r[1].Int(a.n, ultimo);
    } else {
        // A single button is stored as a range of one, 7 becoming 7 to 7, so both forms can be
        // handled alike.
        a.n = a.hasta = v.Int(0, ultimo);
    }
}

// The portraits, pointers and buttons in t must be complete before this is called, since their
// sizes bound the numbers accepted here.
TutorialAccion LeerAccion(const DataReader& r, const TutorialData& t) {
    r.Keys({"texto", "retrato", "mostrar", "ocultar", "abrir", "cerrar", "cara", "toques", "continuar", "activar",
            "desactivar", "zonas", "camara", "paso", "bandera", "campo", "clave", "relojes", "sonido", "hacer", "en",
            "valor", "si", "si_no"});
    const Verbo* verbo = nullptr;
    // The loop goes on after a match so that a second verb in the same action is found and
    // refused.
    for (const Verbo& v : kVerbos) {
        if (!r.Has(v.nombre)) continue;
        if (verbo) r.Fail(std::string("has both \"") + verbo->nombre + "\" and \"" + v.nombre + "\"; an action does one thing");
        verbo = &v;
    }
    if (!verbo) r.Fail("names no action (\"texto\", \"mostrar\", \"hacer\", …)");
    using Op = TutorialAccion::Op;
    TutorialAccion a;
    a.op = verbo->op;
    const DataReader v = r[verbo->nombre];
    // Keys accepts "en" and "valor" beside any verb, so these two tests tie them to the verbs that
    // use them.
    const bool conEn = a.op == Op::Texto || a.op == Op::Retrato;
    const bool conValor = a.op == Op::Bandera || a.op == Op::Campo || a.op == Op::Clave;
    if (r.Has("en") && !conEn) r["en"].Fail("goes with \"texto\" and \"retrato\" only");
    if (r.Has("valor") && !conValor) r["valor"].Fail("goes with \"bandera\", \"campo\" and \"clave\" only");
    switch (a.op) {
        case Op::Texto:
            if (v.IsText()) {
                if (v.Text() != "paso") v.Fail("must be a text number or \"paso\" (the current step's text)");
                a.delPaso = true;
            } else {
                // The cast comes before the subtraction, which keeps the arithmetic signed.
                a.n = v.Int(0, static_cast<int>(TutorialData::kTextos) - 1);
            }
            if (r.Has("en")) a.que = Nombre(r["en"], tutorial::kEtiquetas, "a label of the guide");
            break;
        case Op::Retrato:
            a.n = v.Int(0, static_cast<int>(t.reacciones.size()) - 1);
            if (r.Has("en")) a.que = Nombre(r["en"], tutorial::kImagenes, "a picture of the guide");
            break;
        case Op::Mostrar:
        // The limit is the number of pointers loaded, not the required minimum, so extra pointers
        // in the file can be used too.
        case Op::Ocultar: a.n = v.Int(0, static_cast<int>(t.objetos.size()) - 1); break;
        case Op::Abrir:
        case Op::Cerrar: a.que = Nombre(v, tutorial::kDialogos, "a dialogue of the guide"); break;
        case Op::Activar:
        case Op::Desactivar: LeerBotones(v, a, t.botones.size()); break;
        case Op::Paso:
            if (v.IsText()) {
                if (v.Text() != "siguiente") v.Fail("must be a step number or \"siguiente\"");
                // The verb's row gave Op::Paso; the relative form gets its own Op and carries no
                // number.
                a.op = Op::Siguiente;
            } else {
                // This is the same ceiling as for the keys of the "continuar" table. Whether that
                // table has an entry for the step is not checked.
                a.n = v.Int(0, 1000);
            }
            break;
        case Op::Bandera:
        case Op::Campo:
        case Op::Clave: {
            // The three verbs share one list of names and differ only in a.op. "valor" is read
            // without a Has test, so it is required.
            a.que = Nombre(v, tutorial::kBanderas, "a flag of the lessons");
            // 0 or 1 for a lesson's flag; the greenhouse's stage runs 0 … 4.
            a.n = r["valor"].Int(0, 4);
            break;
        }
        case Op::Sonido:
            // Nothing is stored from the value; the Op alone carries the action.
            if (v.Text() != "paso") v.Fail("must be \"paso\", the sound of a new step");
            break;
        case Op::Hacer: a.que = Nombre(v, tutorial::kOperaciones, "an operation of the guide"); break;
        // The on/off verbs store 1 or 0 in n. A verb added to kVerbos without its own case would
        // also be read as a flag here.
        default: a.n = v.Flag() ? 1 : 0; break;  // cara, toques, continuar, zonas, camara, relojes
    }
    if (r.Has("si") && r.Has("si_no")) r.Fail("has both \"si\" and \"si_no\"");
    for (const char* k : {"si", "si_no"})
        if (r.Has(k)) {
            a.si = Nombre(r[k], tutorial::kBanderas, "a flag of the lessons");
            // Both keys store the same flag index; siValor tells them apart, true for "si" and
            // false for "si_no". The string_view makes this compare characters, where == on the
            // bare pointers would compare addresses.
            a.siValor = std::string_view(k) == "si";
        }
    return a;
}

// JSON keys are text, so each is converted to a number; the map then orders steps by value, with
// 10 after 9. The limit hasta is itself a valid key.
std::map<int, TutorialPaso> LeerTabla(const DataReader& r, const TutorialData& t, int hasta, const char* que) {
    std::map<int, TutorialPaso> tabla;
    for (auto& [clave, pasos] : r.Members()) {
        int n = -1;
        // stoi throws on text that does not start with a number and on one too large for int. The
        // empty catch leaves n at -1, so those cases end in the range check below.
        try {
            size_t usados = 0;
            n = std::stoi(clave, &usados);
            // stoi stops at the first character it cannot use: "12a" gives 12 with 2 of 3
            // characters used, and is refused.
            if (usados != clave.size()) n = -1;
        } catch (const std::exception&) {
        }
        if (n < 0 || n > hasta) pasos.Fail(std::string("is keyed \"") + clave + "\"; the keys are " + que + " 0 to " + std::to_string(hasta));
        // Keys that spell one number differently, such as "7" and "07", share an entry, and their
        // actions are appended in reading order.
        TutorialPaso& p = tabla[n];
        for (auto& a : pasos.Items(1, SIZE_MAX, "the step's actions")) p.push_back(LeerAccion(a, t));
    }
    return tabla;
}

}  // namespace

void ReadTutorial(const std::string& dir, GameData& d) {
    TutorialData& t = d.tutorial;
    {
        // The inner block releases the parsed texts before the second file is read. Keys is not
        // called on this root, so texts.json may hold other sections besides "tutorial".
        const nlohmann::json j = DataReader::ParseFile(dir, kTextsFile);
        const DataReader root(kTextsFile, j);
        for (auto& k : root["tutorial"].Items(TutorialData::kTextos, TutorialData::kTextos, "the guide's texts 0 to 28"))
            t.textos.push_back(k.Languages());
    }
    const nlohmann::json j = DataReader::ParseFile(dir, kFile);
    const DataReader root(kFile, j);
    root.Keys({"reacciones", "objetos", "botones", "continuar", "eventos"});
    for (auto& r : root["reacciones"].Items(TutorialData::kReacciones, TutorialData::kReacciones,
                                            "one portrait per expression 0 to 8"))
        t.reacciones.push_back(LeerRetrato(r));
    // Only the minimum is fixed for pointers, as for buttons below; portraits and texts need an
    // exact count.
    for (auto& p : root["objetos"].Items(TutorialData::kObjetos, SIZE_MAX, "the lessons show pointers 0 to 22"))
        t.objetos.push_back(LeerPuntero(p));
    for (auto& b : root["botones"].Items(TutorialData::kBotones, SIZE_MAX, "the lessons lock buttons 0 to 34"))
        t.botones.push_back(b.Text());
    t.continuar = LeerTabla(root["continuar"], t, 1000, "the steps the button is pressed at");
    t.eventos = LeerTabla(root["eventos"], t, TutorialData::kEventos - 1, "the events");
}

}  // namespace nebula
