// The headless driver end to end: scripts in, exit status and failure lines out.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "driver/Driver.h"
#include "platform/Log.h"
#include "tests/support/ScratchDir.h"

namespace nebula {
namespace {

// What one script run leaves behind. The status starts at -1, which no case here expects, so an
// outcome never filled in cannot pass for a real exit status.
struct Outcome {
    int status = -1;
    std::string errors;
};

// Runs the script through RunDriver inside the test process, from a file in a scratch folder of
// its own, and keeps the exit status and the stderr text.
Outcome RunScript(const std::string& script) {
    testing_support::ScratchDir dir("nebula-driver");
    const auto file = dir.path / "script.nis";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the driver opens the file.
    std::ofstream(file) << script;
    DriverOptions o;
    o.script = file.string();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Outcome out;
    out.status = RunDriver(o);
    out.errors = testing::internal::GetCapturedStderr();
    // The text is dropped, but the call is needed: GoogleTest allows one stdout capture at a time,
    // and the next RunScript starts another.
    testing::internal::GetCapturedStdout();
    return out;
}

TEST(Driver, BadLinesGetTheirErrorAndExitStatus) {
    // The brackets balance, so the value is refused for its depth and not for a missing bracket.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* name;
        std::string script;
        int status;
        const char* error;
    };
    // Status 2 goes with lines that cannot be read as a command: bad durations, too deep nesting,
    // wrong usage. Status 1 goes with readable commands that fail when carried out. The field
    // value 4294967301 is 2^32 + 5, which would wrap to a harmless-looking 5, and -2147483649 is
    // one below the smallest 32-bit int.
    const Case cases[] = {
        {"run nan", "launch demo\nrun nan\n", 2, "not a duration: nan"},
        {"run inf", "launch demo\nrun inf\n", 2, "not a duration: inf"},
        {"run 1e20", "launch demo\nrun 1e20\n", 2, "not a duration: 1e20"},
        {"until within inf", "launch demo\nuntil scene == \"x\" within inf\n", 2, "not a duration"},
        {"deeply nested set", "launch demo\nset DemoDirector.ticks " + deep + "\n", 2, "nested deeper"},
        {"deeply nested expect", "launch demo\nexpect scene == " + deep + "\n", 2, "nested deeper"},
        {"unknown scene", "launch nowhere\n", 1, "no scene named \"nowhere\""},
        {"int beyond 32 bits", "store set K int 99999999999\nexpect store:K == 0\n", 1, "does not fit"},
        {"float beyond range", "store set K float 1e300\n", 1, "not a finite"},
        // An int field refuses what it cannot hold, as the store does, instead of wrapping.
        {"int field beyond 32 bits", "launch demo\nset DemoDirector.ticks 4294967301\n", 1, "does not fit"},
        {"int field below 32 bits", "launch demo\nset DemoDirector.ticks -2147483649\n", 1, "does not fit"},
        {"screenshot without a renderer", "launch demo\nscreenshot /tmp/x.png\n", 1, "screenshot: not available"},
        {"net status without a status", "net status\n", 2, "usage: net [server K]"},
        {"net server without a number", "net server first fail\n", 2, "usage: net server K"},
        {"net status not an error", "net status 42\n", 1, "a status 100 to 599"},
        {"net server beyond the list", "net server 99 fail\n", 1, "the list has time servers 1 to "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = RunScript(c.script);
        EXPECT_EQ(o.status, c.status);
        // The expected text is only a part of the output, so wording around it may change freely.
        EXPECT_NE(o.errors.find(c.error), std::string::npos) << o.errors;
    }
    // A failed store write leaves the key as it was.
    EXPECT_EQ(RunScript("store set K int 5\nstore set K int 99999999999\nexpect store:K == 5\n").status, 1);
    // The largest 32-bit int is still accepted, which fixes the upper edge of the range.
    EXPECT_EQ(RunScript("store set K int 2147483647\nexpect store:K == 2147483647\n").status, 0);
    // A refused field write leaves the field as it was.
    const Outcome kept = RunScript("launch demo\nset DemoDirector.ticks 5\nset DemoDirector.ticks 4294967301\n"
                                   "expect DemoDirector.ticks == 5\nset DemoDirector.ticks 2147483647\n"
                                   "expect DemoDirector.ticks == 2147483647\n");
    EXPECT_EQ(kept.status, 1);
    EXPECT_NE(kept.errors.find("FAIL line 3"), std::string::npos) << kept.errors;
    EXPECT_EQ(kept.errors.find("FAIL line 4"), std::string::npos) << kept.errors;
    EXPECT_EQ(kept.errors.find("FAIL line 6"), std::string::npos) << kept.errors;
}

TEST(Driver, ValuesReadFromPathsAndFloatsEqualWhatTheyPrint) {
    // A path in braces stands for its current value, so 17 travels from Gemas to Dinero and on to
    // the store. The wait for the scene comes before any Inventario line. Neither 62.12 nor 0.1
    // has an exact binary form, so a float field widened to double would not equal the typed
    // number; the comparison has to be made at float precision.
    const Outcome ok = RunScript(R"(launch
until scene == "JUEGO" within 5s
set Inventario.Gemas 17
set Inventario.Dinero {Inventario.Gemas}
expect Inventario.Dinero == {Inventario.Gemas}
expect Inventario.Dinero == 17
store set Copia int {Inventario.Gemas}
expect store:Copia == 17
call Inventario.DevolverValor {Inventario.Dinero}
set Inventario.Dinero 62.12
expect Inventario.Dinero == 62.12
expect Inventario.Dinero != 62.13
store set F float 0.1
expect store:F == 0.1
expect store:F == {store:F}
)");
    EXPECT_EQ(ok.status, 0) << ok.errors;

    // A path that moves: the wait sees the value it has in each frame.
    const Outcome wait = RunScript("launch demo\nuntil DemoDirector.ticks >= {DemoDirector.pulses} within 1s\n"
                                   "expect DemoDirector.ticks == {DemoDirector.presses}\n");
    EXPECT_EQ(wait.status, 0) << wait.errors;

    // Equality at the float's precision is not approximate equality.
    const Outcome differs = RunScript("store set F float 62.12\nexpect store:F == 62.1201\n"
                                      "expect store:F == {store:Missing}\n");
    // Floats near 62 lie about 0.000004 apart, so 62.12 and 62.1201 are many steps from each other
    // and must compare unequal.
    EXPECT_EQ(differs.status, 1);
    EXPECT_NE(differs.errors.find("FAIL line 2"), std::string::npos) << differs.errors;
    EXPECT_NE(differs.errors.find("FAIL line 3: {store:Missing}: the store holds no such key"), std::string::npos)
        << differs.errors;
}

}  // namespace
}  // namespace nebula
