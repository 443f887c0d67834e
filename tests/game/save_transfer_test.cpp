/*
 * Checks that a saved game can leave as a JSON document and come back unchanged, and that a bad
 * document is refused with a message naming the fault. The first tests work on stores in memory:
 * entries go into a store, out through ExportSave, and back through ParseSaveDocument to be
 * compared with what went in. The tables of bad documents need only the parser, which reports a
 * refusal by throwing SaveTransferError. The last tests run the import and export on real files,
 * where a refusal must leave the save as it was and a success must first keep a backup of it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "driver/SaveTransfer.h"
#include "inventory/Keys.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "platform/Store.h"
#include "tests/support/ScratchDir.h"

namespace nebula {
namespace {

namespace fs = std::filesystem;
using testing_support::ScratchDir;
using Entry = Store::Entry;
using Type = Store::Type;

// Reads in binary, so that comparing two results compares the files byte for byte. A file that
// cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// These three builders fill the slot of their own type and leave the other two zero or empty, so a
// test can compare whole entries with those read back.
Entry Int(std::string k, int32_t v) { return {std::move(k), Type::Int, v, 0, {}}; }
Entry Float(std::string k, float v) { return {std::move(k), Type::Float, 0, v, {}}; }
Entry Text(std::string k, std::string v) { return {std::move(k), Type::Text, 0, 0, std::move(v)}; }

// One key of every shape in the catalogue, with values at the edges of their ranges.
std::vector<Entry> EveryKind() {
    // Names that differ only by a final dot are separate keys and may differ in type:
    // MaquinaMadera3 is an int and MaquinaMadera3. a text. The list is not in key order, so tests
    // that compare it sort it first.
    return {
        Float("Dinero", 0.1f),
        Int("Gemas", 2147483647),
        Int("Madera", 0),
        Int("Mineral9", 12),
        Int("Planta3", 4),
        Int("Semilla8", 1),
        Int("Mueble6.6", -3),
        Int("Habitacion4", 2),
        Int("Habitacion4.1", 5),
        Int("Recibidor0", 3),
        Int("Recibidor0.", 1),
        Int("Almacen0.", 2),
        Int("GeneradorAire2", 1),
        Int("AtendidosRec", 150),
        Text("Hueco3", "2-59-23/12/2026 11:56:12"),
        Int("MaquinaMadera3", 1),
        Text("MaquinaMadera3.", "1-23/12/2026 11:56:12"),
        Text("MaquinaMuebles", ""),
        Int("Primero", 1),
        Text("FechaVieja", "¡Recompensa! 報酬 \"quoted\" \\ back"),
        Int("TutoInvernadero", 4),
        Int("Logro68", 2),
        Text("Tienda5", "6-6"),
        Int("Idioma", 5),
    };
}

// Each call opens its own SQLite database in memory, so stores made here share nothing and vanish
// with the pointer.
std::unique_ptr<Store> StoreWith(const std::vector<Entry>& entries) {
    auto s = OpenSqliteStore(":memory:");
    s->Apply(false, entries);
    return s;
}

TEST(SaveTransfer, ExportThenImportGivesBackEveryKeyAndTypeExactly) {
    auto entries = EveryKind();
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    auto store = StoreWith(entries);
    const std::string doc = ExportSave(*store);
    EXPECT_NE(doc.find("\"version\": 2"), std::string::npos) << doc;
    // 0.1f widened to a double is about 0.10000000149, so the newline in the expected text proves
    // that no further digits were written.
    EXPECT_NE(doc.find("\"value\": 0.1\n"), std::string::npos) << "floats read as they are written:\n" << doc;
    auto back = ParseSaveDocument(doc);
    std::sort(back.begin(), back.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    EXPECT_EQ(back, entries);

    // Every float gold can hold comes back bit for bit.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> gold(0, keys::kGoldCap);
    for (int i = 0; i < 3000; ++i) {
        // Odd rounds take an amount from the whole range; even rounds divide one by a power of two
        // from 2^0 to 2^139, to reach the very small floats where a short decimal form is most
        // likely to lose bits.
        const float f = i % 2 ? gold(random) : std::ldexp(gold(random), -static_cast<int>(random() % 140));
        const auto got = ParseSaveDocument(ExportSave(*StoreWith({Float("Dinero", f)})));
        ASSERT_EQ(got.size(), 1u);
        // The bits are compared because == would accept 0 for -0.
        uint32_t a = 0, b = 0;
        std::memcpy(&a, &f, 4);
        std::memcpy(&b, &got[0].f, 4);
        ASSERT_EQ(a, b) << f;
    }
}

// The history travels in a version 2 document, row for row; a row that is not one is named.
TEST(SaveTransfer, TheHistoryTravelsWithTheKeys) {
    auto store = StoreWith({Float("Dinero", 50)});
    HistoryRow hour, day;
    hour.hour = 493000;
    hour[Col::OroHabitaciones] = 12.5;
    hour[Col::Fuera] = 1800;
    day.hour = 492000;
    day.hours = 24;
    day[Col::Huespedes] = 40;
    // The later row is written first. The rows are expected back by hour, 492000 before 493000,
    // whatever the order they were given in.
    store->WriteHistory({{hour, day}, {}});
    const std::string doc = ExportSave(*store);
    HistoryWrite back;
    ParseSaveDocument(doc, &back);
    EXPECT_EQ(back.put, (std::vector<HistoryRow>{day, hour}));

    auto edited = nlohmann::json::parse(doc);
    // Row 0 of the document is the day row and its second column the span, so this turns 24 hours
    // into 7. The message counts rows from one, hence "row 1".
    edited["history"]["rows"][0][1] = 7;
    try {
        ParseSaveDocument(edited.dump());
        FAIL() << "parsed";
    } catch (const SaveTransferError& e) {
        EXPECT_NE(std::string(e.what()).find("row 1: its span is 7 hours"), std::string::npos) << e.what();
    }
}

TEST(SaveTransfer, AMalformedDocumentIsRejectedNamingWhatIsWrong) {
    // Wraps the given keys in a valid version 1 document, which has no history, so that the key is
    // the only thing left to refuse.
    auto doc = [](const std::string& keys) {
        return R"({"format": "nebula-inn saved game", "version": 1, "keys": {)" + keys + "}}";
    };
    struct Case {
        std::string document;
        std::string named;
    };
    // The first eight cases break the document around the keys, the others a single key. Numbered
    // names are matched exactly: Mineral9 is a key, while Mineral10 is past the range and
    // Mineral01 has a leading zero. 9000000000 does not fit in 32 bits. In a Hueco text the middle
    // part is the seconds left, and the longer of its two cases has more digits than a 64-bit
    // integer holds.
    const Case cases[] = {
        {"{\"format\": ", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"format": "spreadsheet", "version": 1, "keys": {}})", "format"},
        {R"({"format": "nebula-inn saved game", "version": 3, "keys": {}})", "version 3"},
        {R"({"format": "nebula-inn saved game", "version": 2, "keys": {}})", "no \"history\""},
        {R"({"format": "nebula-inn saved game", "version": 1, "keys": {}, "history": {}})", "unknown member \"history\""},
        {R"({"format": "nebula-inn saved game", "version": 2, "keys": {}, "history": {"columns": ["hour"], "rows": []}})",
         "its columns are not this game's"},
        {R"({"format": "nebula-inn saved game", "version": 1})", "\"keys\""},
        {doc(R"("Oro": {"type": "int", "value": 1})"), "key \"Oro\": not a key"},
        {doc(R"("Mineral10": {"type": "int", "value": 1})"), "key \"Mineral10\": not a key"},
        {doc(R"("Mineral01": {"type": "int", "value": 1})"), "key \"Mineral01\": not a key"},
        {doc(R"("Gemas": {"type": "float", "value": 1})"), "key \"Gemas\": its type is int"},
        {doc(R"("Gemas": {"type": "int", "value": 1.5})"), "key \"Gemas\": the value 1.5 is not a whole"},
        {doc(R"("Gemas": {"type": "int", "value": -1})"), "key \"Gemas\": the value -1 is outside"},
        {doc(R"("Recibidor0": {"type": "int", "value": 9000000000})"), "key \"Recibidor0\": the value 9000000000"},
        {doc(R"("Dinero": {"type": "float", "value": 1e30})"), "key \"Dinero\""},
        {doc(R"("Dinero": {"type": "float", "value": "NaN"})"), "key \"Dinero\": the value \"NaN\" is not a number"},
        {doc(R"("Hueco0": {"type": "text", "value": 3})"), "key \"Hueco0\": the value 3 is not a text"},
        // What a load would cut down is refused: a count beyond its threshold, a pot beyond any timer.
        {doc(R"("AtendidosRec": {"type": "int", "value": 151})"), "key \"AtendidosRec\": the value 151 is outside 0 … 150"},
        {doc(R"("AtendidosRest": {"type": "int", "value": 900})"), "key \"AtendidosRest\": the value 900 is outside 0 … 60"},
        {doc(R"("NumRecompensas": {"type": "int", "value": 8})"), "key \"NumRecompensas\": the value 8 is outside 0 … 7"},
        {doc(R"("Logro5": {"type": "int", "value": 3})"), "key \"Logro5\": the value 3 is outside 0 … 2"},
        {doc(R"("Hueco2": {"type": "text", "value": "9-2147483647-10/04/2026 10:00:00"})"),
         "key \"Hueco2\": a pot has 0 to 86400 seconds left, not 2147483647"},
        {doc(R"("Hueco2": {"type": "text", "value": "9-99999999999999999999-10/04/2026 10:00:00"})"),
         "key \"Hueco2\": a pot has 0 to 86400 seconds left"},
        {doc(R"("Gemas": {"type": "int"})"), "key \"Gemas\": wants exactly"},
        {doc(R"("Gemas": 5)"), "key \"Gemas\": wants exactly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        try {
            ParseSaveDocument(c.document);
            // Reached only if nothing was thrown. This failure does not end the test, so one
            // accepted document does not hide the cases after it.
            ADD_FAILURE() << "accepted";
        } catch (const SaveTransferError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

// What a hostile or broken document may hold: values nested 100,000 deep (the reader once
// overflowed the stack building its message), texts of megabytes, names given twice. Each is
// refused with the key named, in a message of one short line.
TEST(SaveTransfer, AHostileDocumentIsRefusedInAShortMessage) {
    auto doc = [](const std::string& keys) {
        return R"({"format": "nebula-inn saved game", "version": 1, "keys": {)" + keys + "}}";
    };
    // 100,000 lists, each inside the last, all properly closed, so depth is the only fault. It is
    // used both as a key's value and as the whole document, which are refused with different
    // messages.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string list = "[1";
    for (int i = 0; i < 500000; ++i) list += ",1";
    list += "]";
    // Unlike the table above, each case has a short label for the trace, since the documents run
    // to megabytes.
    struct Case {
        const char* what;
        std::string document;
        std::string named;
    };
    // The sizes in the messages are those built here: 50 << 20 is 52428800 bytes and 10 << 20 is
    // 10485760. The long list is named only as "a list", since quoting its 500,001 items would
    // break the limit on length.
    const Case cases[] = {
        {"a value nested deep", doc(R"("Gemas": {"type": "int", "value": )" + deep + "}"),
         "key \"Gemas\": the value is nested too deep"},
        {"a document nested deep", deep, "nested deeper than a saved game"},
        {"a text far beyond the game's",
         doc(R"("FechaVieja": {"type": "text", "value": ")" + std::string(50 << 20, 'x') + "\"}"),
         "key \"FechaVieja\": the text is 52428800 bytes"},
        {"a long text where a number goes", doc(R"("Gemas": {"type": "int", "value": ")" + std::string(10 << 20, '7') + "\"}"),
         "key \"Gemas\": the text is 10485760 bytes"},
        {"a long list where a number goes", doc(R"("Gemas": {"type": "int", "value": )" + list + "}"),
         "key \"Gemas\": the value a list is not a whole number"},
        {"a key given twice", doc(R"("Gemas": {"type": "int", "value": 1}, "Gemas": {"type": "int", "value": 2})"),
         "key \"Gemas\" is given twice"},
        {"a member of a key given twice", doc(R"("Gemas": {"type": "int", "value": 1, "value": 2})"),
         "gives \"value\" twice in key \"Gemas\""},
        {"a long unknown key", doc("\"" + std::string(200, 'K') + R"(": {"type": "int", "value": 1})"), "not a key"},
        {"a long text cut short", "{\"format\": \"" + std::string(5 << 20, 'x'), "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            ParseSaveDocument(c.document);
            ADD_FAILURE() << "accepted";
        } catch (const SaveTransferError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.named), std::string::npos) << message.substr(0, 400);
            // The limit is in bytes and holds however large the input was; the printed text is cut
            // at 400 so that a failure stays readable too.
            EXPECT_LT(message.size(), 300u) << message.substr(0, 400);
        }
    }
}

// Gives each test a folder of its own with a save holding 9 Gemas and 1234.5 Dinero, values that
// differ from those in EveryKind, so old and imported contents can be told apart.
class SaveFileImport : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        SaveProblem problem;
        // The save is a local, so it is closed when SetUp returns and the tests import into a file
        // that nothing here holds open.
        auto save = SaveFile::Open(file, problem);
        ASSERT_TRUE(save) << problem.detail;
        save->store().Apply(false, {Int("Gemas", 9), Float("Dinero", 1234.5f)});
    }
    void TearDown() override { Log::SetEcho(true); }

    // Declared before the two paths because members are initialised in order of declaration and
    // both paths are built from it.
    ScratchDir dir;
    std::string file = (dir.path / "save.db").string();
    std::string document = (dir.path / "hotel.json").string();
};

TEST_F(SaveFileImport, ARejectedDocumentLeavesTheSaveUntouched) {
    const std::string before = ReadBytes(file);
    const std::string good = ExportSave(*StoreWith(EveryKind()));
    // Valid up to the very last key: nothing of it may reach the save.
    std::ofstream(document) << good.substr(0, good.rfind('}', good.rfind('}') - 1)) +
                                   R"(, "Gemas": {"type": "int", "value": -4}}})";
    try {
        ImportSaveFile(file, document);
        FAIL() << "imported";
    } catch (const SaveTransferError& e) {
        EXPECT_NE(std::string(e.what()).find("\"Gemas\""), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("not changed"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadBytes(file), before);
    // A refused document must not even cause a backup: the document is judged before anything is
    // written beside the save.
    EXPECT_TRUE(ListBackups(file).empty());
}

TEST_F(SaveFileImport, ImportBacksUpTheCurrentSaveThenReplacesIt) {
    std::ofstream(document) << ExportSave(*StoreWith(EveryKind()));
    ImportSaveFile(file, document);

    SaveProblem problem;
    auto save = SaveFile::Open(file, problem);
    ASSERT_TRUE(save);
    auto expected = EveryKind();
    std::sort(expected.begin(), expected.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    // Dump gives the entries in key order, so the expected list is sorted the same way. Comparing
    // whole lists also catches a key of the old save that stayed behind.
    EXPECT_EQ(save->store().Dump(), expected) << "the document's keys, and only those";

    const auto backups = ListBackups(file);
    // Exactly one backup, holding the values from SetUp, shows that it was made before the
    // replacement. 1234.5 is exact as a float, so plain equality is enough.
    ASSERT_EQ(backups.size(), 1u);
    auto old = OpenSqliteStore(backups[0].string());
    EXPECT_EQ(old->GetInt("Gemas"), 9);
    EXPECT_EQ(old->GetFloat("Dinero"), 1234.5f);

    // The export of the imported save is the document again.
    const std::string out = (dir.path / "again.json").string();
    // Closes the save first, because ExportSaveFile opens the same file by its path.
    save.reset();
    ExportSaveFile(file, out);
    // Equal bytes mean that the text depends only on what is stored: the same entries give the
    // same document from the store in memory and from the file.
    EXPECT_EQ(ReadBytes(out), ReadBytes(document));
}

}  // namespace
}  // namespace nebula
