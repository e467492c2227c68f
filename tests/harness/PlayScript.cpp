/*
 * Turns script text into calls on a Harness and prints the outcome of each step. RunFile reads the
 * text and hands it to Run, which cuts each line into words, picks a handler by the first word and
 * passes it the rest. The constructor fills two maps of handlers, one for steps and one for what
 * may follow `expect`, while `assets`, `expect` and `screenshot` are dealt with inside Run. The
 * built-in handlers hold no state between steps: a finger put down by `press` stays in the harness
 * until `release`. Steps that touch an object go through PressPoint first, so they fail where it
 * can't be reached.
 */
#include "tests/harness/PlayScript.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace harness {

// Any run of spaces or tabs separates words and there is no quoting, so one argument can't hold a
// space. Handlers that want free text put the words together again with Join.
std::vector<std::string> PlayScript::Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// The whole text must be a number: "1.5x" stops before the end and fails, and empty text fails as
// well.
bool PlayScript::ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The error code is tested first, so `out` is read only after a successful parse; callers pass
    // floats that have no value yet. from_chars accepts "inf" and "nan", which is why isfinite is
    // needed.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool PlayScript::ParseVec2(const std::string& text, glm::vec2& out) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    // With "1,2,3" the second part is "2,3", where ParseFloat stops at the comma, so a third
    // number is refused. `out.x` may already be written when this returns false.
    return ParseFloat(text.substr(0, comma), out.x) && ParseFloat(text.substr(comma + 1), out.y);
}

bool PlayScript::ParseVec3(const std::string& text, glm::vec3& out) {
    // Without a first comma the second search starts at npos and finds nothing either. For "1,2,3"
    // a is 1 and b is 3, so y is the one character from position 2.
    const size_t a = text.find(','), b = text.find(',', a == std::string::npos ? a : a + 1);
    if (a == std::string::npos || b == std::string::npos) return false;
    return ParseFloat(text.substr(0, a), out.x) && ParseFloat(text.substr(a + 1, b - a - 1), out.y) &&
           ParseFloat(text.substr(b + 1), out.z);
}

// On failure `why` holds text fit for the step's message. It is left alone on success, so read it
// only when the result is empty.
std::optional<glm::vec2> PlayScript::PressPoint(Harness& harness, const std::string& path, std::string& why) {
    if (!harness.Find(path)) {
        why = path + " not found";
        return std::nullopt;
    }
    const auto point = harness.ScreenPointOf(path);
    if (!point) {
        why = path + " is not in front of the camera";
        return std::nullopt;
    }
    // ReachProblem returns a text when something stops a press at this point and nothing when the
    // point will do. Only then is another part of the object looked for.
    if (auto problem = harness.ReachProblem(path, *point)) {
        // A player taps any part of it that shows.
        if (auto part = harness.TapPointOf(*harness.Find(path))) return part;
        // The message is about the object's own screen point, also when TapPointOf has searched
        // elsewhere and found nothing.
        why = *problem;
        return std::nullopt;
    }
    return point;
}

namespace {
// Checks for too few words only; extra words are let through and the handler ignores them.
StepResult NeedArgs(const std::vector<std::string>& args, size_t count, const char* usage) {
    if (args.size() < count) return StepResult::Fail(std::string("usage: ") + usage);
    return StepResult::Ok();
}

// Words come back with single spaces between them, whatever spacing the script line had.
std::string Join(const std::vector<std::string>& words, size_t from) {
    std::string text;
    for (size_t i = from; i < words.size(); ++i) text += (i > from ? " " : "") + words[i];
    return text;
}
}  // namespace

PlayScript::PlayScript() {
    steps["scene"] = [](Harness& h, const std::vector<std::string>& a) {
        if (auto r = NeedArgs(a, 1, "scene NAME"); !r.ok) return r;
        return h.LoadScene(a[0]) ? StepResult::Ok() : StepResult::Fail("scene " + a[0] + " did not load");
    };
    steps["wait"] = [](Harness& h, const std::vector<std::string>& a) {
        float s;
        // The tests run left to right, so `s` is compared only once it has been parsed. Zero
        // seconds is accepted.
        if (a.empty() || !ParseFloat(a[0], s) || s < 0) return StepResult::Fail("usage: wait SECONDS");
        h.Wait(s);
        return StepResult::Ok();
    };
    steps["frames"] = [](Harness& h, const std::vector<std::string>& a) {
        float n;
        if (a.empty() || !ParseFloat(a[0], n) || n < 0) return StepResult::Fail("usage: frames N");
        // The fraction is cut off: `frames 2.9` asks for 2 frames.
        h.Frames(static_cast<int>(n));
        return StepResult::Ok();
    };
    steps["tap"] = [](Harness& h, const std::vector<std::string>& a) {
        if (auto r = NeedArgs(a, 1, "tap PATH"); !r.ok) return r;
        std::string why;
        const auto point = PressPoint(h, a[0], why);
        if (!point) return StepResult::Fail(why);
        h.TapAt(*point);
        // The point goes into the log in whole pixels, cut rather than rounded; the tap itself
        // uses the exact one.
        return StepResult::Ok("at " + std::to_string(int(point->x)) + "," + std::to_string(int(point->y)));
    };
    steps["tap-at"] = [](Harness& h, const std::vector<std::string>& a) {
        glm::vec2 p;
        if (a.empty() || !ParseVec2(a[0], p)) return StepResult::Fail("usage: tap-at X,Y");
        h.TapAt(p);
        return StepResult::Ok();
    };
    steps["press"] = [](Harness& h, const std::vector<std::string>& a) {
        if (auto r = NeedArgs(a, 1, "press PATH"); !r.ok) return r;
        std::string why;
        // Reaches the object by the same rules as `tap`, but leaves the finger down for a later
        // `release`.
        const auto point = PressPoint(h, a[0], why);
        if (!point) return StepResult::Fail(why);
        h.PressAt(*point);
        return StepResult::Ok();
    };
    steps["release"] = [](Harness& h, const std::vector<std::string>&) {
        h.Release();
        return StepResult::Ok();
    };
    steps["drag"] = [](Harness& h, const std::vector<std::string>& a) {
        glm::vec2 d;
        float s;
        // Each argument is parsed before the object is looked for, so a malformed line gives the
        // usage text even when the path is wrong too.
        if (a.size() < 3 || !ParseVec2(a[1], d) || !ParseFloat(a[2], s))
            return StepResult::Fail("usage: drag PATH DX,DY SECONDS");
        std::string why;
        const auto point = PressPoint(h, a[0], why);
        if (!point) return StepResult::Fail(why);
        h.DragAt(*point, d, s);
        return StepResult::Ok();
    };
    steps["swipe"] = [](Harness& h, const std::vector<std::string>& a) {
        glm::vec2 d;
        float s;
        if (a.size() < 2 || !ParseVec2(a[0], d) || !ParseFloat(a[1], s))
            return StepResult::Fail("usage: swipe DX,DY SECONDS");
        h.Swipe(d, s);
        return StepResult::Ok();
    };
    // Looks around as a player does until the object shows clear of everything in front of it.
    steps["swipe-until"] = [](Harness& h, const std::vector<std::string>& a) {
        glm::vec2 d;
        float limit = 30;
        // LIMIT is parsed only when a third word is there, else 30 stands. Values below 1 are
        // refused and a fraction is dropped, so 2.7 means 2 swipes.
        if (a.size() < 2 || !ParseVec2(a[1], d) || (a.size() > 2 && (!ParseFloat(a[2], limit) || limit < 1)))
            return StepResult::Fail("usage: swipe-until PATH DX,DY [LIMIT]");
        std::string why;
        // Looks once more than it swipes. With a limit of 2 it checks, swipes, checks, swipes and
        // checks; an object that can be reached from the start reports "0 swipes".
        for (int i = 0; i <= static_cast<int>(limit); ++i) {
            if (PressPoint(h, a[0], why)) return StepResult::Ok(std::to_string(i) + " swipes");
            // Leaves after the last check without a further swipe, with `why` telling what was in
            // the way at that check.
            if (i == static_cast<int>(limit)) break;
            h.Swipe(d, 0.05f);
            h.Wait(0.3f);
        }
        return StepResult::Fail("after " + std::to_string(static_cast<int>(limit)) + " swipes: " + why);
    };
    steps["pinch"] = [](Harness& h, const std::vector<std::string>& a) {
        float scale, s;
        if (a.size() < 2 || !ParseFloat(a[0], scale) || !ParseFloat(a[1], s) || scale <= 0)
            return StepResult::Fail("usage: pinch SCALE SECONDS");
        h.Pinch(scale, s);
        return StepResult::Ok();
    };
    steps["wheel"] = [](Harness& h, const std::vector<std::string>& a) {
        float d;
        if (a.empty() || !ParseFloat(a[0], d)) return StepResult::Fail("usage: wheel DELTA");
        h.Wheel(d);
        return StepResult::Ok();
    };
    // Writes an authored field the way the scene loader does: set PATH TYPE FIELD JSON-VALUE.
    steps["set"] = [](Harness& h, const std::vector<std::string>& a) {
        if (a.size() < 4) return StepResult::Fail("usage: set PATH TYPE FIELD VALUE");
        engine::GameObject* o = h.Find(a[0]);
        if (!o) return StepResult::Fail(a[0] + " not found");
        // The value may contain spaces, so every word from the fourth on belongs to it: `{"x": 1}`
        // arrives as two words and is joined again. With exceptions turned off, bad JSON comes
        // back as a discarded value instead of a throw.
        const engine::Json value = engine::Json::parse(Join(a, 3), nullptr, false);
        if (value.is_discarded()) return StepResult::Fail("the value is not JSON");
        for (const auto& c : o->components()) {
            const engine::ComponentType* type = engine::ComponentRegistry::Instance().TypeOf(*c);
            // Components without a registered type are passed over. The first one of the named
            // type decides the result, so a second of the same type on the object is not reached.
            if (!type || type->name != a[1]) continue;
            auto field = type->fields.find(a[2]);
            if (field == type->fields.end()) return StepResult::Fail(a[1] + " has no field " + a[2]);
            engine::LoadContext context;
            // The context tells the field's setter where the value comes from, with the script in
            // the place of a scene file.
            context.file = "play script";
            context.objectPath = a[0];
            context.field = a[2];
            context.self = o;
            // A setter can refuse by returning false or by recording an error in the context.
            // Either fails the step, and a recorded error gives the better message.
            if (!field->second(*c, value, context) || context.HasErrors())
                return StepResult::Fail(context.HasErrors() ? context.Errors().front() : "bad value");
            return StepResult::Ok();
        }
        return StepResult::Fail("no " + a[1] + " on " + a[0]);
    };
    steps["back"] = [](Harness& h, const std::vector<std::string>&) {
        h.Back();
        return StepResult::Ok();
    };

    // Builds the handlers for three kinds that differ only in these flags. The inner lambda copies
    // them, because it outlives this call inside the map.
    auto object = [](bool wantActive, bool wantExists) {
        return [=](Harness& h, const std::vector<std::string>& a) {
            if (a.empty()) return StepResult::Fail("usage: expect KIND PATH");
            engine::GameObject* o = h.Find(a[0]);
            // Comes before the null check below, since for `missing` a null object is the success.
            if (!wantExists) return o ? StepResult::Fail(a[0] + " exists") : StepResult::Ok();
            if (!o) return StepResult::Fail(a[0] + " not found");
            if (wantActive && !o->activeInHierarchy()) return StepResult::Fail(a[0] + " is inactive");
            return StepResult::Ok();
        };
    };
    expectations["exists"] = object(false, true);
    expectations["active"] = object(true, true);
    expectations["missing"] = object(false, false);
    expectations["inactive"] = [](Harness& h, const std::vector<std::string>& a) {
        if (a.empty()) return StepResult::Fail("usage: expect inactive PATH");
        engine::GameObject* o = h.Find(a[0]);
        // An object that isn't there fails here: `inactive` means present but switched off, and
        // `missing` is the kind for absence.
        if (!o) return StepResult::Fail(a[0] + " not found");
        return o->activeInHierarchy() ? StepResult::Fail(a[0] + " is active") : StepResult::Ok();
    };
    expectations["near"] = [](Harness& h, const std::vector<std::string>& a) {
        glm::vec3 want;
        float tolerance = 0.01f;
        // The tolerance is a distance in space, not one per axis: an offset of 0.008 on both x and
        // y is about 0.0113 away and fails the default 0.01.
        if (a.size() < 2 || !ParseVec3(a[1], want) || (a.size() > 2 && !ParseFloat(a[2], tolerance)))
            return StepResult::Fail("usage: expect near PATH X,Y,Z [TOLERANCE]");
        engine::GameObject* o = h.Find(a[0]);
        if (!o) return StepResult::Fail(a[0] + " not found");
        const glm::vec3 p = o->transform().position();
        const float d = glm::distance(p, want);
        std::ostringstream where;
        where << p.x << "," << p.y << "," << p.z;
        return d <= tolerance ? StepResult::Ok("at " + where.str())
                              : StepResult::Fail(a[0] + " is at " + where.str());
    };
    expectations["log"] = [](Harness&, const std::vector<std::string>& a) {
        const std::string text = Join(a, 0);
        return engine::Log::Contains(text) ? StepResult::Ok()
                                           : StepResult::Fail("no log line holds \"" + text + "\"");
    };
    expectations["sound"] = [](Harness& h, const std::vector<std::string>& a) {
        if (a.empty()) return StepResult::Fail("usage: expect sound GROUP");
        return h.engine().audio.Recorder().WasPlayed(a[0]) ? StepResult::Ok()
                                                           : StepResult::Fail(a[0] + " was not played");
    };
}

// Adding a name again replaces the handler, built-in ones included. Run compares for `assets`,
// `expect` and `screenshot` before it looks in this map, so a step added under one of those names
// is not called.
void PlayScript::AddStep(const std::string& name, Step step) { steps[name] = std::move(step); }
void PlayScript::AddExpectation(const std::string& kind, Step check) {
    expectations[kind] = std::move(check);
}

bool PlayScript::Run(Harness& harness, const std::string& text, const std::string& name, std::ostream& out) {
    // `assets DIR` is relative to the script's folder.
    const std::filesystem::path scriptFolder = std::filesystem::path(name).parent_path();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    int stepsRun = 0;
    while (std::getline(in, line)) {
        // Counts blank and comment lines as well, so the printed number matches the line in an
        // editor.
        ++number;
        // getline leaves the carriage return of a Windows line ending in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A `#` starts a comment wherever it stands, also within a word or a JSON string.
        const size_t hash = line.find('#');
        const std::string code = hash == std::string::npos ? line : line.substr(0, hash);
        std::vector<std::string> words = Split(code);
        if (words.empty()) continue;
        const std::string stepName = words[0];
        std::vector<std::string> args(words.begin() + 1, words.end());
        StepResult result;
        // Handled here and not in the map because it needs the script's folder, which handlers
        // don't receive.
        if (stepName == "assets") {
            if (args.empty()) {
                result = StepResult::Fail("usage: assets DIR");
            } else {
                // For the script "tests/play/a.txt", `assets ../data` gives "tests/data". The path
                // is tidied as text without a look at the disk, and an absolute DIR replaces the
                // folder.
                const std::filesystem::path root = (scriptFolder / args[0]).lexically_normal();
                harness.SetAssetRoot(root.string());
                result = StepResult::Ok(root.string());
            }
        } else if (stepName == "expect") {
            if (args.empty()) {
                result = StepResult::Fail("usage: expect KIND ...");
            } else if (auto it = expectations.find(args[0]); it == expectations.end()) {
                result = StepResult::Fail("unknown expectation \"" + args[0] + "\"");
            } else {
                // The kind is dropped, so an expectation sees its own arguments from index 0, as a
                // step does.
                result = it->second(harness, std::vector<std::string>(args.begin() + 1, args.end()));
            }
        } else if (stepName == "screenshot") {
            if (args.empty()) {
                result = StepResult::Fail("usage: screenshot FILE");
            } else if (!screenshot) {
                // Counts as a success, so one script can run both with and without a window.
                result = StepResult::Ok("skipped (headless)");
            } else {
                result = screenshot(args[0]) ? StepResult::Ok("wrote " + args[0])
                                             : StepResult::Fail("could not write " + args[0]);
            }
        } else if (auto it = steps.find(stepName); it == steps.end()) {
            result = StepResult::Fail("unknown step \"" + stepName + "\"");
        } else {
            result = it->second(harness, args);
        }
        // Skipped and failed steps count too; only blank and comment lines do not.
        ++stepsRun;
        // Printed once the step is over, for example `a.txt:3: wait 1 ... ok`.
        out << name << ":" << number << ": " << Join(words, 0) << " ... " << (result.ok ? "ok" : "FAILED");
        if (!result.message.empty()) out << " (" << result.message << ")";
        out << "\n";
        if (!result.ok) return false;
    }
    // A script that does nothing proves nothing: a mistyped or emptied file must not pass.
    if (stepsRun == 0) {
        out << name << ": runs no step\n";
        return false;
    }
    return true;
}

bool PlayScript::RunFile(Harness& harness, const std::string& path, std::ostream& out) {
    std::error_code ec;
    // Opening a folder as a stream can succeed on some platforms, so it is ruled out first. The
    // error code keeps this from throwing, and a path that doesn't exist falls through to the open
    // below.
    if (std::filesystem::is_directory(path, ec)) {
        out << path << ": is a folder, not a script\n";
        return false;
    }
    std::ifstream file(path);
    if (!file) {
        out << path << ": cannot be read\n";
        return false;
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    // The path doubles as the name, which makes `assets` relative to the script. An empty file
    // arrives as empty text and fails in Run for having no step.
    return Run(harness, buffer.str(), path, out);
}

}  // namespace harness
