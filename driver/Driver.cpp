/*
 * Turns a parsed script into calls on an Application that sits on a HeadlessPlatform. RunDriver
 * reads the whole script and hands its lines to a Driver, which checks them all before executing
 * the first, so a typo near the end cannot leave a half-done run. While executing, a failed
 * command is counted and the next line still runs. Game time moves only in Frame and
 * AdvanceClocks, so results depend on the script and not on how fast the machine is. The platform
 * outlives a launch, which lets a script quit, change the clock or the store, and launch again.
 */
#include "driver/Driver.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>

#include "core/Camera.h"
#include "core/UI.h"
#include "core/Reflect.h"
#include "driver/Application.h"
#include "driver/Script.h"
#include "driver/Toque.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "presentation/Controles.h"
#include "presentation/MenuPausa.h"

namespace nebula {
namespace {

// Thrown by Check, so before any command has run. It leaves Run uncaught and RunDriver turns it
// into exit status 2.
class MalformedScript : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown while a command executes, when its words were well formed but it cannot be done now. Run
// catches it, counts one failure and goes on with the next line.
class CommandFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The sign is read as its own character because "-00:30" read as a number would lose it: zero
// hours has no sign. For "+05:30" this gives 5 * 60 + 30 = 330 minutes, for "-00:30" it gives -30.
std::optional<TimeSpan> ParseOffset(const std::string& t) {
    int h = 0, m = 0;
    char sign = 0;
    char tail = 0;
    // The last %c is there to catch trailing text: "+05:30" fills three fields and passes,
    // "+05:30x" fills four and is refused. The limits accept offsets up to 14:59 either way.
    if (std::sscanf(t.c_str(), "%c%d:%d%c", &sign, &h, &m, &tail) != 3 || (sign != '+' && sign != '-') || m < 0 ||
        m > 59 || h < 0 || h > 14)
        return std::nullopt;
    const TimeSpan s = TimeSpan::Minutes(h * 60 + m);
    return sign == '-' ? -s : s;
}

// Text goes through Value so that it prints in the same form as a text printed by `get`. The
// return after the switch is reached only if the type is none of the three.
std::string StoreValueText(const Store::Entry& e) {
    switch (e.type) {
        case Store::Type::Int: return std::to_string(e.i);
        case Store::Type::Float: return FormatNumber(e.f, true);
        case Store::Type::Text: return Value::Text(e.s).ToString();
    }
    return "";
}

// Lets a stored entry be compared and passed on like any value read from the game. An entry of no
// known type becomes a default Value.
Value StoreValue(const Store::Entry& e) {
    switch (e.type) {
        case Store::Type::Int: return Value::Int(e.i);
        case Store::Type::Float: return Value::Float(e.f);
        case Store::Type::Text: return Value::Text(e.s);
    }
    return {};
}

// Holds one platform for the whole script and one Application on top of it, which may be launched
// and quit many times. Commands that touch only the platform, such as the clock, net and store
// ones, also work while nothing is running.
class Driver final {
public:
    // The scripted true time is set last, from the device clock, so both agree before the first
    // command.
    explicit Driver(const DriverOptions& o)
        : options_(o), platform_(o.savePath.empty() ? ":memory:" : o.savePath, o.newHotel) {
        AppOptions app;
        if (!o.dataDir.empty()) app.dataDir = o.dataDir;
        app.seed = o.seed;
        app.seeded = true;  // headless runs are repeatable: seed 0 unless told otherwise
        app_ = std::make_unique<Application>(platform_.View(), app);
        Log::SetEcho(false);
        SyncTrueTime();
    }

    int Run(const std::vector<ScriptLine>& lines) {
        // A separate pass over every line, because a malformed line must stop the script with no
        // command executed. Execute relies on it: it indexes words and dereferences parsed
        // optionals without testing them again.
        for (auto& l : lines) Check(l);  // throws MalformedScript before anything runs
        for (auto& l : lines) {
            line_ = l.number;
            try {
                // The handler for std::exception has to stay last, since it would otherwise take
                // the CommandFailed errors too and put "error: " before their messages. None of
                // the three stops the script.
                Execute(l);
            } catch (const CommandFailed& e) {
                Fail(e.what());
            } catch (const ReflectError& e) {
                Fail(e.what());
            } catch (const std::exception& e) {
                Fail(std::string("error: ") + e.what());
            }
            app_->CommitSaves();  // a command's writes outside a frame are one group
            // A command such as `call` or `press` can make the game ask to quit without a frame
            // running, so the request is looked at here as well as in Frame. The commit comes
            // first, while the run still exists.
            EndIfQuit();
        }
        // A script need not end with `quit`. The run is closed before Unsaved is asked, so writes
        // made by quit handlers count in the answer.
        if (app_->Running()) app_->Quit();
        if (app_->Unsaved()) {
            // The run's progress since saving failed is lost with it: that is a failure too.
            std::cerr << "could not save: " << app_->SaveProblem() << "; the changes since then are lost\n";
            return 1;
        }
        return failures_ ? 1 : 0;
    }

    // ------------------------------------------------------------ validation

    void Check(const ScriptLine& l) {
        // Expects at least one word in the line, since w[0] is read straight away.
        const auto& w = l.words;
        const std::string& c = w[0];
        auto need = [&](size_t lo, size_t hi, const char* usage) {
            if (w.size() < lo || w.size() > hi)
                throw MalformedScript("line " + std::to_string(l.number) + ": usage: " + usage);
        };
        auto duration = [&](size_t i) {
            if (i >= w.size() || !ParseDuration(w[i]))
                throw MalformedScript("line " + std::to_string(l.number) + ": not a duration: " +
                                      (i < w.size() ? w[i] : std::string("(missing)")));
        };
        // Holds treats an operator it does not name as ">=", so one added to this list needs its
        // own branch there.
        static const char* ops[] = {"==", "!=", "<", "<=", ">", ">=", "~="};
        auto op = [&](size_t i) {
            for (auto* o : ops)
                if (i < w.size() && w[i] == o) return;
            throw MalformedScript("line " + std::to_string(l.number) + ": unknown comparison " +
                                  (i < w.size() ? w[i] : std::string("(missing)")));
        };
        // Literal values are read now, so a malformed one stops the script before anything runs.
        auto literal = [&](const std::string& raw) {
            // A {PATH} cannot be read before the script runs, so it is let through and resolved
            // when its command executes. This test must stay the same as IsReference, or a
            // reference would be parsed as a literal in one of the two places.
            if (raw.size() > 2 && raw.front() == '{' && raw.back() == '}') return;
            try {
                Value::Parse(raw);
            } catch (const ReflectError& e) {
                throw MalformedScript("line " + std::to_string(l.number) + ": " + e.what());
            }
        };
        // These checks come before the word counts are tested, so each has its own size guard. A
        // line that is too short skips them and gets its usage message further down.
        if (c == "set" && w.size() >= 3) literal(JoinWords(w, 2));
        if (c == "call") for (size_t k = 2; k < w.size(); ++k) literal(w[k]);
        if (c == "expect" && w.size() >= 4) literal(JoinWords(w, 3));
        // The value may span several words: it runs from word 3 up to, but not including,
        // "within", which is the last word but one. In a six-word line that is word 3 alone.
        if (c == "until" && w.size() >= 6) literal(JoinWords(w, 3, w.size() - 2));
        if (c == "store" && w.size() >= 5 && w[1] == "set") literal(JoinWords(w, 4));
        // Only the word count is checked here. A seed or frame count that is not a whole number is
        // found when the command executes, and so counts as a failed line, not as a malformed
        // script.
        if (c == "seed") need(2, 2, "seed N");
        else if (c == "device-clock" || c == "net-time") {
            need(3, 3, "device-clock YYYY-MM-DD HH:MM:SS");
            if (!DateTime::ParseDisplayText(w[1] + " " + w[2]))
                throw MalformedScript("line " + std::to_string(l.number) + ": not a date-time: " + w[1] + " " + w[2]);
        } else if (c == "utc-offset") {
            need(2, 2, "utc-offset ±HH:MM");
            if (!ParseOffset(w[1])) throw MalformedScript("line " + std::to_string(l.number) + ": not an offset: " + w[1]);
        } else if (c == "net") {
            // `net server K ANSWER`: only the K-th time server of the list (from 1) answers so.
            const bool one = w.size() > 1 && w[1] == "server";
            // Position of the answer word, after the optional "server K". `net ok` has its answer
            // at 1 and two words in all; `net server 2 status 503` has it at 3 and five words in
            // all. NetCommand computes the same position.
            const size_t a = one ? 3 : 1;
            if (one && (w.size() < 3 || w[2].empty() || w[2].find_first_not_of("0123456789") != std::string::npos))
                throw MalformedScript("line " + std::to_string(l.number) + ": usage: net server K ok|fail|status N|header \"TEXT\"");
            if (!(w.size() > a && ((w.size() == a + 1 && (w[a] == "ok" || w[a] == "fail")) ||
                                   (w.size() == a + 2 && (w[a] == "header" || w[a] == "status")))))
                throw MalformedScript("line " + std::to_string(l.number) +
                                      ": usage: net [server K] ok | fail | status N | header \"TEXT\"");
        } else if (c == "launch") need(1, 2, "launch [SCENE]");
        else if (c == "run" || c == "background" || c == "clock-advance") { need(2, 2, "run DURATION"); duration(1); }
        else if (c == "frames") need(2, 2, "frames N");
        else if (c == "focus") {
            need(2, 2, "focus lost | focus gained");
            if (w[1] != "lost" && w[1] != "gained") throw MalformedScript("line " + std::to_string(l.number) + ": focus lost | gained");
        } else if (c == "quit" || c == "sounds" || c == "log" || c == "notifications" || c == "scene") need(1, 1, c.c_str());
        else if (c == "get") need(2, 2, "get PATH");
        else if (c == "set") need(3, 1000, "set PATH VALUE");
        else if (c == "call") need(2, 1000, "call PATH [ARGS…]");
        else if (c == "expect") { need(4, 1000, "expect PATH OP VALUE"); op(2); }
        else if (c == "until") {
            need(6, 1000, "until PATH OP VALUE within DURATION");
            op(2);
            if (w[w.size() - 2] != "within") throw MalformedScript("line " + std::to_string(l.number) + ": until … within DURATION");
            duration(w.size() - 1);
        } else if (c == "store") {
            need(2, 1000, "store get|set|dump|delete-all");
            const std::string& s = w[1];
            if (s == "get") need(3, 3, "store get KEY");
            else if (s == "set") {
                need(5, 1000, "store set KEY int|float|text VALUE");
                if (w[3] != "int" && w[3] != "float" && w[3] != "text")
                    throw MalformedScript("line " + std::to_string(l.number) + ": store set KEY int|float|text VALUE");
            } else if (s == "dump" || s == "delete-all") need(2, 2, "store dump | store delete-all");
            else throw MalformedScript("line " + std::to_string(l.number) + ": unknown store command " + s);
        } else if (c == "ads") {
            need(2, 3, "ads next complete|skip|fail | ads loaded");
            if (!((w[1] == "loaded" && w.size() == 2) ||
                  (w[1] == "next" && w.size() == 3 && (w[2] == "complete" || w[2] == "skip" || w[2] == "fail"))))
                throw MalformedScript("line " + std::to_string(l.number) + ": ads next complete|skip|fail | ads loaded");
        } else if (c == "review") {
            need(3, 4, "review next ok | review next error NAME");
            if (w[1] != "next" || !((w[2] == "ok" && w.size() == 3) || (w[2] == "error" && w.size() == 4)))
                throw MalformedScript("line " + std::to_string(l.number) + ": review next ok | review next error NAME");
        } else if (c == "tap") need(2, 2, "tap LAYER");
        else if (c == "touch") {
            need(4, 4, "touch begin|move|end X Y");
            if (w[1] != "begin" && w[1] != "move" && w[1] != "end")
                throw MalformedScript("line " + std::to_string(l.number) + ": touch begin|move|end X Y");
        } else if (c == "mouse") {
            need(4, 4, "mouse down|move|up X Y");
            if (w[1] != "down" && w[1] != "move" && w[1] != "up")
                throw MalformedScript("line " + std::to_string(l.number) + ": mouse down|move|up X Y");
        } else if (c == "wheel") need(4, 4, "wheel NOTCHES X Y");
        else if (c == "key") {
            need(2, 2, "key escape");
            if (w[1] != "escape") throw MalformedScript("line " + std::to_string(l.number) + ": key escape");
        } else if (c == "pinch") need(2, 2, "pinch FACTOR");
        else if (c == "hover") {
            need(2, 3, "hover X Y | hover off");
            // Two words must mean "off" and three must not, so both `hover 5` and `hover off 3`
            // are refused.
            if ((w.size() == 2) != (w[1] == "off"))
                throw MalformedScript("line " + std::to_string(l.number) + ": hover X Y | hover off");
        }
        else if (c == "press") need(2, 2, "press UIPATH");
        else if (c == "screenshot") need(2, 2, "screenshot FILE");
        else throw MalformedScript("line " + std::to_string(l.number) + ": unknown command " + c);
    }

    // ------------------------------------------------------------ execution

    void Execute(const ScriptLine& l) {
        const auto& w = l.words;
        const std::string& c = w[0];
        if (c == "seed") {
            const Value v = Value::Parse(w[1]);
            if (v.kind != Value::Kind::Int) throw CommandFailed("seed needs a whole number");
            // A negative seed is accepted and wraps modulo 2^64: -1 becomes 18446744073709551615.
            app_->SetSeed(static_cast<uint64_t>(v.i));
        } else if (c == "device-clock") {
            platform_.clock.Set(*DateTime::ParseDisplayText(w[1] + " " + w[2]));
            SyncTrueTime();
        } else if (c == "utc-offset") {
            platform_.clock.SetUtcOffset(*ParseOffset(w[1]));
            SyncTrueTime();
        } else if (c == "net-time") {
            // Never cleared again. From here on `device-clock` and `utc-offset` leave the true
            // time alone, which is how a script makes a player's clock disagree with the time
            // server.
            netTimeSet_ = true;
            platform_.trueTime.Set(*DateTime::ParseDisplayText(w[1] + " " + w[2]));
        } else if (c == "net") {
            NetCommand(w);
        } else if (c == "launch") {
            const std::string scene = w.size() > 1 ? w[1] : "";
            app_->Launch(scene);
            // The scenes are registered with the engine that Launch creates, so the name can only
            // be looked up afterwards. The run is quit on a bad name so that later commands do not
            // act on it.
            if (!scene.empty() && !app_->engine().HasScene(scene)) {
                app_->Quit();
                throw CommandFailed("launch: there is no scene named \"" + scene + "\"");
            }
        } else if (c == "run") {
            RunFor(*ParseDuration(w[1]));
        } else if (c == "frames") {
            const Value v = Value::Parse(w[1]);
            if (v.kind != Value::Kind::Int || v.i < 0) throw CommandFailed("frames needs a whole number");
            // If the game quits part way, the next Frame throws and the line fails, whereas `run`
            // just stops at that point.
            for (int64_t k = 0; k < v.i; ++k) Frame();
        } else if (c == "background") {
            NeedRunning();
            app_->SetFocus(false);
            // The time passes between losing and regaining focus with no frame stepped, so the
            // game meets it as one jump when it comes back. `clock-advance` makes the same jump
            // without the focus changes.
            AdvanceClocks(*ParseDuration(w[1]));
            app_->SetFocus(true);
        } else if (c == "focus") {
            NeedRunning();
            app_->SetFocus(w[1] == "gained");
        } else if (c == "quit") {
            app_->Quit();
        } else if (c == "clock-advance") {
            AdvanceClocks(*ParseDuration(w[1]));
        } else if (c == "get") {
            Print(w[1] + " = " + Read(w[1]).ToString());
        } else if (c == "set") {
            WritePath(w[1], Resolve(JoinWords(w, 2)));
        } else if (c == "call") {
            std::vector<Value> args;
            for (size_t k = 2; k < w.size(); ++k) args.push_back(Resolve(w[k]));
            // Kept for later lines, which can read it as the path `result` or as {result}. A call
            // that throws leaves the previous result in place.
            result_ = CallPath(w[1], args);
            if (result_.kind != Value::Kind::None) Print(w[1] + " = " + result_.ToString());
        } else if (c == "expect") {
            const Value expected = Resolve(JoinWords(w, 3));
            bool missing = false;
            const Value actual = Read(w[1], missing);
            if (!Holds(actual, missing, w[2], expected))
                Fail("expect " + w[1] + " " + w[2] + " " + expected.ToString() + " (got " + actual.ToString() + ")");
        } else if (c == "until") {
            const std::string expectedText = JoinWords(w, 3, w.size() - 2);
            const double limit = *ParseDuration(w.back());
            double waited = 0;
            bool missing = false;
            while (true) {
                // A {PATH} on the right is read again each frame, like the left side.
                const Value expected = Resolve(expectedText);
                const Value now = Read(w[1], missing);
                // The condition is tested before the limit, so one that already holds costs no
                // frame, a limit of 0 means a single test, and the state after the last frame is
                // still looked at before giving up.
                if (Holds(now, missing, w[2], expected)) break;
                if (waited >= limit) {
                    Fail("until " + w[1] + " " + w[2] + " " + expected.ToString() + " did not hold within " + w.back() +
                         " (last " + now.ToString() + ")");
                    break;
                }
                Frame();
                waited += options_.dt;
            }
        } else if (c == "store") {
            StoreCommand(w);
        } else if (c == "sounds") {
            Print("sounds = " + TakeSounds().ToString());
        } else if (c == "log") {
            for (auto& line : Log::TakeLines()) Print(line);
        } else if (c == "notifications") {
            for (auto& n : platform_.notifications.Scheduled())
                Print(n.channel + " | " + n.title + " | " + n.text + " | " + n.fireTime.ToDisplayText());
        } else if (c == "ads") {
            if (w[1] == "loaded") {
                if (!platform_.ads.ReportLoaded()) throw CommandFailed("ads loaded: no advert load is waiting");
            } else {
                platform_.ads.SetNextShow(w[2] == "complete" ? ScriptedAdService::Outcome::Complete
                                          : w[2] == "skip"   ? ScriptedAdService::Outcome::Skip
                                                             : ScriptedAdService::Outcome::Fail);
            }
        } else if (c == "review") {
            if (w[2] == "ok") platform_.review.SetNextOk();
            else platform_.review.SetNextError(w[3]);
        } else if (c == "tap") {
            Tap(w[1]);
        } else if (c == "touch") {
            NeedRunning();
            const Vec2 p{static_cast<float>(Value::Parse(w[2]).AsDouble()), static_cast<float>(Value::Parse(w[3]).AsDouble())};
            auto& in = app_->engine().input;
            if (w[1] == "begin") in.Press(0, p);
            else if (w[1] == "move") in.Move(0, p);
            else in.Release(0, p);
        } else if (c == "mouse") {
            // The left button as the window gives it: a touch marked as the mouse's.
            NeedRunning();
            const Vec2 p{static_cast<float>(Value::Parse(w[2]).AsDouble()), static_cast<float>(Value::Parse(w[3]).AsDouble())};
            auto& in = app_->engine().input;
            if (w[1] == "down") in.Press(0, p, true);
            else if (w[1] == "move") in.Move(0, p);
            else in.Release(0, p);
        } else if (c == "wheel") {
            NeedRunning();
            const float notches = static_cast<float>(Value::Parse(w[1]).AsDouble());
            const Vec2 p{static_cast<float>(Value::Parse(w[2]).AsDouble()), static_cast<float>(Value::Parse(w[3]).AsDouble())};
            // With no Controles instance, the wheel command does nothing and does not fail.
            if (Controles* cam = Controles::Instance) cam->ZoomHacia(Controles::FactorRueda(notches), p);
        } else if (c == "key") {
            NeedRunning();
            MenuPausa::Escape(app_->engine());
        } else if (c == "pinch") {
            Pinch(static_cast<float>(Value::Parse(w[1]).AsDouble()));
        } else if (c == "hover") {
            NeedRunning();
            auto& in = app_->engine().input;
            if (w[1] == "off") in.Hover(std::nullopt);
            else in.Hover(Vec2{static_cast<float>(Value::Parse(w[1]).AsDouble()), static_cast<float>(Value::Parse(w[2]).AsDouble())});
        } else if (c == "press") {
            NeedRunning();
            const std::string err = app_->engine().ui().Press(w[1]);
            if (!err.empty()) throw CommandFailed("press " + w[1] + ": " + err);
        } else if (c == "scene") {
            Print("scene = " + Value::Text(SceneName()).ToString());
        } else if (c == "screenshot") {
            NeedRunning();
            // The member is an empty std::function when the program cannot render, and calling an
            // empty one would throw.
            if (!options_.screenshot) throw CommandFailed("screenshot: not available (no renderer in this program)");
            std::string err;
            if (!options_.screenshot(app_->engine(), w[1], err)) throw CommandFailed("screenshot: " + err);
        }
    }

    // ------------------------------------------------------------ helpers

    void NeedRunning() {
        if (!app_->Running()) throw CommandFailed("the application is not running (launch it first)");
    }

    // The device clock shows local time and the true time is UTC, so the offset is taken off:
    // 12:00 at +02:00 sets 10:00. It has to be called after every change to the device clock or
    // its offset.
    void SyncTrueTime() {
        // Until the script sets the true time, the device's clock is right.
        if (!netTimeSet_) platform_.trueTime.Set(platform_.clock.Now() - platform_.clock.UtcOffset());
    }

    // The clocks take whole milliseconds, so the fraction is carried to the next call. At 1/60 s a
    // frame is about 16.67 ms: the first step is 16 with about 0.67 carried, the second 17 with
    // about 0.33 carried. Without the carry, 60 frames would add up to 960 ms instead of about
    // 1000. Both clocks get the same step, which keeps the difference between them.
    void AdvanceClocks(double seconds) {
        const double total = carryMs_ + seconds * 1000.0;
        const double whole = std::floor(total);
        carryMs_ = total - whole;
        const TimeSpan step{static_cast<int64_t>(whole)};
        platform_.clock.Advance(step);
        platform_.trueTime.Advance(step);
    }

    // The clocks move before the step, so game code in this frame already sees the new time. The
    // application may have ended when this returns, so a loop over frames has to allow for that.
    void Frame() {
        NeedRunning();
        AdvanceClocks(options_.dt);
        app_->Step(options_.dt);
        platform_.ads.Tick(options_.dt);
        EndIfQuit();
    }

    // The game asked to quit (the pause menu): the application ends as after `quit`.
    void EndIfQuit() {
        // Running is tested first because engine() dereferences a pointer that is null between
        // runs.
        if (app_->Running() && app_->engine().quitRequested) app_->Quit();
    }

    void RunFor(double seconds) {
        NeedRunning();
        // Rounded to the nearest frame, so that a division landing just under a whole number does
        // not lose one: 1 second at 1/60 is 60 frames. A duration under half a frame runs none.
        const auto n = static_cast<int64_t>(std::llround(seconds / options_.dt));
        for (int64_t k = 0; k < n && app_->Running(); ++k) Frame();
    }

    // Empty while nothing runs, so a script can check `scene` after a quit without an error.
    std::string SceneName() { return app_->Running() ? app_->engine().CurrentScene() : ""; }

    Value TakeSounds() {
        std::vector<Value> ids;
        for (int id : platform_.audio.TakeSoundIds()) ids.push_back(Value::Int(id));
        return Value::List(std::move(ids));
    }

    // `{PATH}` is the value PATH has now; anything else is a literal.
    static bool IsReference(const std::string& raw) {
        return raw.size() > 2 && raw.front() == '{' && raw.back() == '}';
    }
    // {store:KEY} with no such key is an error here, unlike on the left of a comparison, where
    // Holds supplies a default. There is nothing on this side to tell which type the default
    // should have.
    Value Resolve(const std::string& raw) {
        if (!IsReference(raw)) return Value::Parse(raw);
        bool missing = false;
        Value v = Read(raw.substr(1, raw.size() - 2), missing);
        if (missing) throw CommandFailed(raw + ": the store holds no such key");
        return v;
    }

    Value Read(const std::string& path) {
        bool missing = false;
        return Read(path, missing);
    }

    // `missing`: the path names a store key that holds nothing.
    Value Read(const std::string& path, bool& missing) {
        missing = false;
        // The paths handled before NeedRunning also work with no application running, so a script
        // can check the store after `quit`. A store path drops its six-character prefix:
        // "store:coins" looks up "coins".
        if (path == "scene") return Value::Text(SceneName());
        if (path == "result") return result_;
        if (path == "sounds") return TakeSounds();
        if (path.rfind("store:", 0) == 0) {
            auto e = platform_.store->Find(path.substr(6));
            missing = !e;
            return e ? StoreValue(*e) : Value::None();
        }
        NeedRunning();
        return ReadPath(path);
    }

    // A missing store key reads as the default of whatever it is compared with.
    static bool Holds(Value actual, bool missing, const std::string& op, const Value& expected) {
        if (missing) {
            if (expected.IsNumber()) actual = Value::Int(0);
            else if (expected.kind == Value::Kind::Text) actual = Value::Text("");
            else actual = Value::None();
        }
        if (op == "~=") return ApproxEqual(actual, expected);
        if (op == "==") return Equal(actual, expected);
        if (op == "!=") return !Equal(actual, expected);
        const int c = Compare(actual, expected);
        if (op == "<") return c < 0;
        if (op == "<=") return c <= 0;
        if (op == ">") return c > 0;
        // Only ">=" is left here, since Check refused operators outside its list.
        return c >= 0;
    }

    // Acts on the platform's store directly, running or not. Run commits the writes after the
    // command.
    void StoreCommand(const std::vector<std::string>& w) {
        Store& s = *platform_.store;
        if (w[1] == "get") {
            auto e = s.Find(w[2]);
            Print(w[2] + " = " + (e ? StoreValueText(*e) : std::string("(missing)")));
        } else if (w[1] == "set") {
            const Value v = Resolve(JoinWords(w, 4));
            // A literal keeps the words as typed, for error messages and for `text`: 1.50 parses
            // as a number but is stored as the text 1.50. A reference uses the text of the value
            // it resolved to.
            const std::string raw = IsReference(JoinWords(w, 4)) ? v.AsText() : JoinWords(w, 4);
            if (w[3] == "int") {
                const int64_t i = v.AsInt();
                // Checked at 64 bits before narrowing, so 2147483648 is refused instead of being
                // stored as another number.
                if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
                    throw CommandFailed("store set: " + raw + " does not fit a stored int (32 bits)");
                s.SetInt(w[2], static_cast<int32_t>(i));
            } else if (w[3] == "float") {
                const double d = v.AsDouble();
                // Tested after narrowing to float: 1e39 is finite as a double but becomes infinite
                // as a float.
                if (!std::isfinite(static_cast<float>(d)))
                    throw CommandFailed("store set: " + raw + " is not a finite stored float");
                s.SetFloat(w[2], static_cast<float>(d));
            }
            else s.SetString(w[2], v.kind == Value::Kind::Text ? v.s : raw);
        } else if (w[1] == "dump") {
            for (auto& e : s.Dump()) Print(e.key + " = " + StoreValueText(e));
        } else {
            s.DeleteAll();
        }
    }

    void NetCommand(const std::vector<std::string>& w) {
        const bool one = w[1] == "server";
        const size_t a = one ? 3 : 1;
        // For "ok" none of the branches below applies and the default answer is used unchanged.
        ScriptedHttpClient::Answer answer;
        if (w[a] == "fail") answer.mode = ScriptedHttpClient::Mode::Fail;
        else if (w[a] == "header") answer = {ScriptedHttpClient::Mode::RawHeader, 200, Value::Parse(w[a + 1]).AsText()};
        else if (w[a] == "status") {
            const Value v = Value::Parse(w[a + 1]);
            if (v.kind != Value::Kind::Int || v.i < 100 || v.i > 599) throw CommandFailed("net status needs a status 100 to 599");
            answer = {ScriptedHttpClient::Mode::Status, static_cast<int>(v.i), ""};
        }
        if (!one) return platform_.http.Set(answer);
        const auto& servers = platform_.settings.timeServers;
        const Value k = Value::Parse(w[2]);
        // Check saw only that K is made of digits; the length of the list is known here. K counts
        // from 1, so `net server 1 fail` acts on servers[0]. The lower bound is tested before the
        // cast to an unsigned size.
        if (k.kind != Value::Kind::Int || k.i < 1 || static_cast<size_t>(k.i) > servers.size())
            throw CommandFailed("net server: the list has time servers 1 to " + std::to_string(servers.size()));
        platform_.http.SetFor(servers[static_cast<size_t>(k.i - 1)], answer);
    }

    // Finds the screen point of the layer first, then presses and releases it as touch 0 with a
    // frame in between, so the tap goes through the same input path as `touch`.
    void Tap(const std::string& layer) {
        NeedRunning();
        Engine& e = app_->engine();
        if (!e.mainCamera) throw CommandFailed("tap: not available (this scene has no camera)");
        const std::optional<Vec2> p = PuntoDeCapa(e, layer);
        if (!p) throw CommandFailed("tap: no building on layer \"" + layer + "\"");
        e.input.Press(0, *p);
        Frame();
        e.input.Release(0, *p);
        Frame();
        Frame();
    }

    // Two touches start 100 to each side of the screen centre and end at 100 times the factor. On
    // a 1280 by 720 screen with factor 2 they go from x = 540 and 740 to 440 and 840, so their
    // distance grows from 200 to 400. Ids 1 and 2 leave touch 0 to the `touch`, `mouse` and `tap`
    // commands.
    void Pinch(float factor) {
        NeedRunning();
        // At 0 both fingers would meet in one point, and below 0 they would change sides.
        if (factor <= 0) throw CommandFailed("pinch needs a factor above 0");
        auto& in = app_->engine().input;
        const Vec2 c{app_->engine().screenWidth * 0.5f, app_->engine().screenHeight * 0.5f};
        const float d = 100;
        in.Press(1, {c.x - d, c.y});
        in.Press(2, {c.x + d, c.y});
        Frame();
        in.Move(1, {c.x - d * factor, c.y});
        in.Move(2, {c.x + d * factor, c.y});
        Frame();
        in.Release(1, {c.x - d * factor, c.y});
        in.Release(2, {c.x + d * factor, c.y});
        Frame();
        Frame();
    }

    void Print(const std::string& s) { std::cout << s << "\n" << std::flush; }

    // Only records the failure, without throwing, so the caller goes on. Flushing here and in
    // Print keeps the two streams in order when they are shown together.
    void Fail(const std::string& what) {
        ++failures_;
        std::cerr << "FAIL line " << line_ << ": " << what << "\n" << std::flush;
    }

    // A reference, so the options must outlive the Driver; RunDriver keeps them for the whole run.
    const DriverOptions& options_;
    // Must stay declared before app_: members are destroyed in reverse order, and the Application
    // works on a view of this platform.
    HeadlessPlatform platform_;
    std::unique_ptr<Application> app_;
    bool netTimeSet_ = false;
    // The part of a millisecond not yet given to the clocks, from 0 up to but not including 1.
    double carryMs_ = 0;
    Value result_;
    int line_ = 0;
    int failures_ = 0;
};

}  // namespace

// Standard input is read to its end before anything runs, so a script cannot be fed command by
// command. A script file that cannot be opened gives status 2, like a malformed one.
int RunDriver(const DriverOptions& options) {
    std::string source;
    if (options.script == "-") {
        std::ostringstream ss;
        ss << std::cin.rdbuf();
        source = ss.str();
    } else {
        std::ifstream in(options.script);
        if (!in) {
            std::cerr << "cannot read script " << options.script << "\n";
            return 2;
        }
        std::ostringstream ss;
        ss << in.rdbuf();
        source = ss.str();
    }
    try {
        const auto lines = ParseScript(source);
        Driver d(options);
        return d.Run(lines);
    } catch (const MalformedScript& e) {
        // This handler has to come before the general one, which would return 1. Standard
        // exceptions thrown by a command do not get this far, since Run counts them as failures;
        // one thrown while building the Driver or committing saves ends the run with status 1.
        std::cerr << "malformed script: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace nebula
