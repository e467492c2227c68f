/*
 * Plays the game with random input until the frame budget is used up, an error is logged that is
 * not allowed, or nothing worth tapping shows for too long. Each turn of the loop looks at the
 * log, notices a new level, collects the targets that can be tapped at that moment, performs one
 * random action and adds up the simulated time spent stuck. Every random choice draws from one
 * generator seeded from the options, so the order and number of draws shape the whole run. Actions
 * are noted before they are performed, so a failure message ends with the one that led to it.
 */
#include "tools/play/Monkey.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <random>
#include <regex>
#include <sstream>
#include <vector>

#include "core/Game.h"
#include "core/Main.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/BaseComponent.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/InventoryItem.h"
#include "framework/Level.h"
#include "tests/harness/PlayScript.h"
#include "tools/play/ControlSteps.h"
#include "tools/play/GameSteps.h"
#include "tools/play/InventorySteps.h"

namespace game {

namespace {

// The object is a plain pointer that is good only until the next action, which may unload it; Run
// therefore builds a new list every turn.
struct Target {
    engine::GameObject* object = nullptr;
    glm::vec2 point{0.0f};
    bool cover = false;  // a canvas element over most of the screen (a backdrop, a fading cover)
};

// What a player could tap now: interactable canvas buttons and the switched-on pieces of the
// room and its views, each where it shows and nothing stands in front of it.
bool Avoided(const engine::GameObject* object, const std::vector<std::string>& avoid) {
    // Matching is by plain, case-sensitive substring, so "Door" also avoids "Room/Doorbell".
    if (!object || avoid.empty()) return false;
    const std::string path = object->Path();
    for (const std::string& part : avoid)
        if (path.find(part) != std::string::npos) return true;
    return false;
}

// Persistent objects come before those of the active scene in the result, and Pick chooses by
// index, so changing the visiting order changes what a seed plays.
std::vector<Target> Tappables(harness::Harness& h, const std::vector<std::string>& avoid) {
    std::vector<Target> found;
    const float screenArea =
        static_cast<float>(h.engine().screen.width()) * static_cast<float>(h.engine().screen.height());
    auto visit = [&](engine::GameObject& go) {
        if (!go.activeInHierarchy()) return false;
        bool candidate = false;
        if (const auto* button = go.GetComponent<engine::Button>()) {
            // A button is judged by this alone: one that is not interactable stays out even if it
            // also has a collider.
            candidate = button->IsInteractable();
        } else if (go.GetComponent<engine::Collider>()) {
            // Without a button the object needs a collider, and an Interactable's own switches
            // decide before those of any other BaseComponent are asked.
            if (const auto* spot = go.GetComponent<Interactable>())
                candidate = spot->isEnabled && spot->isActivated;
            else if (const auto* piece = go.GetComponent<BaseComponent>())
                candidate = piece->isEnabled && piece->isActivated;
        }
        if (candidate && !Avoided(&go, avoid))
            if (const auto point = h.ScreenPointOf(go); point && h.Reaches(go, *point)) {
                bool cover = false;
                if (const auto* rect = go.GetComponent<engine::RectTransform>()) {
                    const engine::UiRect area = rect->screenRect();
                    // On a 1125x2436 screen the limit is 2,192,400 square pixels: a full-width
                    // element 1949 high is a cover, one 1948 high is not. Covers stay in the list
                    // and can be tapped; they only fail to count as progress in Run.
                    cover = area.width() * area.height() >= 0.8f * screenArea;
                }
                found.push_back({&go, *point, cover});
            }
        return true;
    };
    h.world().scenes.persistentScene().VisitAll(visit);
    if (engine::Scene* active = h.world().scenes.activeScene()) active->VisitAll(visit);
    return found;
}

// The ids of the levels whose scene is there ("LevelN.json" in the scenes folder).
std::vector<int> ExistingLevels(const std::string& assetRoot) {
    std::vector<int> ids;
    std::error_code ec;
    // The whole file name has to match: "Level12.json" gives 12, while "Level12b.json" gives
    // nothing.
    const std::regex name("Level([0-9]+)\\.json");
    // With the error code passed in, a missing folder yields an empty list instead of an
    // exception, and Act then never starts a level itself.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(assetRoot) / "scenes", ec)) {
        std::smatch match;
        // The match refers into this string, so the name must be a variable that outlives it.
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, match, name)) ids.push_back(std::stoi(match[1]));
    }
    return ids;
}

// Drops the fraction, so 412.9 and -3.7 print as "412,-3"; used for offsets as well as positions.
std::string Point(glm::vec2 p) {
    std::ostringstream out;
    out << static_cast<int>(p.x) << "," << static_cast<int>(p.y);
    return out.str();
}

class MonkeyRun {
public:
    MonkeyRun(harness::Harness& h, const MonkeyOptions& options)
        : h(h), options(options), random(options.seed), levels(ExistingLevels(h.engine().resources.root())) {}

    MonkeyResult Run(std::ostream& out) {
        MonkeyResult result;
        harness::PlayScript script;
        AddControlSteps(script);
        AddInventorySteps(script);
        auto gameSteps = AddGameSteps(script);
        // What the boot step prints is kept aside and shown only if booting fails.
        std::ostringstream bootLog;
        if (!script.Run(h, "boot\n", "monkey", bootLog))
            return Fail(result, "the game did not boot: " + bootLog.str());
        // Counting starts here, so the frames spent booting do not use up the budget.
        const uint64_t start = h.world().time.frameCount;
        float idle = 0.0f;
        const Level* lastLevel = nullptr;
        // The budget is tested only between actions, so the last one may run past it.
        while (h.world().time.frameCount - start < options.frames) {
            if (std::string error = NewError(); !error.empty())
                return Fail(result, "an error in the log: " + error);
            // The old pointer is only compared, never followed, since its level may be gone. A
            // level already running after the boot counts too.
            if (Level::instance != lastLevel) {
                lastLevel = Level::instance;
                if (lastLevel) ++result.levelsStarted;
            }
            const std::vector<Target> targets = Tappables(h, options.avoid);
            const uint64_t before = h.world().time.frameCount;
            Act(targets);
            ++result.actions;
            // Simulated time, not wall time: a fast machine does not reach the stuck limit any
            // later in the game.
            const float elapsed =
                static_cast<float>(h.world().time.frameCount - before) * engine::Engine::kHeadlessStep;
            // Only covers to tap (a black screen that swallows taps) is as stuck as nothing at all.
            const bool nothing =
                std::all_of(targets.begin(), targets.end(), [](const Target& t) { return t.cover; });
            // A single target that is not a cover sets the count back to zero. With the default
            // limit of 60, an idle time of 59 followed by a wait of 2.5 s makes 61.5 and ends the
            // run.
            idle = nothing ? idle + elapsed : 0.0f;
            if (idle > options.stuckSeconds) {
                engine::Scene* scene = h.world().scenes.activeScene();
                return Fail(result, "stuck: nothing to tap for " + std::to_string(static_cast<int>(idle)) +
                                        " s in scene " + (scene ? scene->name() : std::string("(none)")));
            }
        }
        // The loop looks at the log before acting, so errors from the final action are caught only
        // here.
        if (std::string error = NewError(); !error.empty())
            return Fail(result, "an error in the log: " + error);
        result.frames = h.world().time.frameCount - start;
        (void)out;
        return result;
    }

private:
    // Adds the noted actions to the reason; after a failed boot there are none yet.
    MonkeyResult& Fail(MonkeyResult& result, const std::string& why) {
        result.ok = false;
        std::string recent;
        for (const std::string& action : history) recent += "\n  " + action;
        result.message = why + "\nthe last actions (oldest first):" + recent;
        result.frames = h.world().time.frameCount;
        return result;
    }

    // The first error logged since the last look; the log is emptied now and then.
    std::string NewError() {
        const auto& lines = engine::Log::Lines();
        for (size_t i = logSeen; i < lines.size(); ++i) {
            if (lines[i].level != engine::LogLevel::Error) continue;
            bool allowed = false;
            for (const std::string& part : options.allow)
                allowed = allowed || lines[i].text.find(part) != std::string::npos;
            if (!allowed) return lines[i].text;
            ++allowedErrors;
        }
        // Moving past the lines read keeps an allowed error from being counted again on the next
        // turn.
        logSeen = lines.size();
        if (logSeen > 5000) {
            // Emptying the log and resetting the index belong together: with the old index, new
            // lines would be skipped until the log had grown that long again.
            engine::Log::Clear();
            logSeen = 0;
        }
        return {};
    }

    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
    // The count must be at least 1, as the range would otherwise be invalid; callers check for an
    // empty list first.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    glm::vec2 AnyPoint() {
        // The braces fix the order of the two draws, x before y.
        return {Uniform(0.0f, static_cast<float>(h.engine().screen.width() - 1)),
                Uniform(0.0f, static_cast<float>(h.engine().screen.height() - 1))};
    }
    glm::vec2 AnyDelta(float reach) { return {Uniform(-reach, reach), Uniform(-reach, reach)}; }

    void Note(const std::string& action) {
        engine::Scene* scene = h.world().scenes.activeScene();
        history.push_back("frame " + std::to_string(h.world().time.frameCount) + " " +
                          (scene ? scene->name() : std::string("-")) + ": " + action);
        // Keeps the twelve newest actions.
        if (history.size() > 12) history.pop_front();
    }

    // One roll from 0 to 100 picks the action, each limit being the running total of the shares:
    // 45 for a target, 10 for any point, 11 for a drag and so on. A branch whose extra condition
    // fails passes its share down: with no targets a roll of 30 becomes a tap anywhere, and during
    // a level a roll of 87.5 becomes a wait.
    void Act(const std::vector<Target>& targets) {
        const float roll = Uniform(0.0f, 100.0f);
        if (roll < 45.0f && !targets.empty()) {
            const Target& t = targets[static_cast<size_t>(Pick(static_cast<int>(targets.size())))];
            // The path is read before the tap, which may destroy the object.
            Note("tap " + t.object->Path() + " at " + Point(t.point));
            h.TapAt(t.point);
        } else if (roll < 55.0f) {
            glm::vec2 at = AnyPoint();
            for (int i = 0; i < 10 && AvoidedAt(at); ++i) at = AnyPoint();
            // After the first point and ten more tries the turn is given up, with no note and no
            // time passed.
            if (AvoidedAt(at)) return;
            Note("tap at " + Point(at));
            h.TapAt(at);
        } else if (roll < 66.0f) {
            const glm::vec2 from =
                targets.empty() || Uniform(0.0f, 1.0f) < 0.3f
                    ? AnyPoint()
                    : targets[static_cast<size_t>(Pick(static_cast<int>(targets.size())))].point;
            // Only the start is tested, since that is where the press lands; the drag may end
            // anywhere.
            if (AvoidedAt(from)) return;
            const glm::vec2 delta = AnyDelta(700.0f);
            const float seconds = Uniform(0.05f, 0.6f);
            Note("drag from " + Point(from) + " by " + Point(delta));
            h.DragAt(from, delta, seconds);
        } else if (roll < 74.0f) {
            const glm::vec2 delta(Uniform(-400.0f, 400.0f), Uniform(-100.0f, 100.0f));
            Note("swipe " + Point(delta));
            h.Swipe(delta, Uniform(0.05f, 0.4f));
        } else if (roll < 77.0f) {
            const float scale = Uniform(0.4f, 2.5f);
            Note("pinch " + std::to_string(scale));
            h.Pinch(scale, Uniform(0.1f, 0.5f));
        } else if (roll < 81.0f) {
            Note("back");
            h.Back();
        } else if (roll < 87.0f) {
            // Needs no list of held items here: an empty bar turns into a short wait inside.
            DropSomething(targets);
        } else if (roll < 88.0f && !levels.empty() && !Level::instance && Game::instance) {
            // Reached only outside a level and once the game object exists.
            const int id = levels[static_cast<size_t>(Pick(static_cast<int>(levels.size())))];
            Note("start level " + std::to_string(id));
            Game::instance->GotoLevel(id);
            h.Frames(1);
        } else {
            const float seconds = Uniform(0.1f, 2.5f);
            Note("wait " + std::to_string(seconds));
            h.Wait(seconds);
        }
    }

    // Whether a press at the point would go to something avoided.
    bool AvoidedAt(glm::vec2 point) const {
        // Walks up through the parents, so a child of an avoided object is avoided too; a point
        // with nothing under it is not.
        for (const engine::GameObject* o = h.FirstUnder(point); o; o = o->parent())
            if (Avoided(o, options.avoid)) return true;
        return false;
    }

    // Drags a held item's picture out of the bar onto something tappable, or anywhere.
    void DropSomething(const std::vector<Target>& targets) {
        Inventory* bar = Inventory::instance;
        std::vector<InventoryItem*> held;
        if (bar)
            for (const auto& entry : bar->items)
                if (InventoryItem* item = entry.Get(); item && item->image.Get()) held.push_back(item);
        if (held.empty()) {
            Note("wait (nothing to drop)");
            h.Wait(0.2f);
            return;
        }
        InventoryItem* item = held[static_cast<size_t>(Pick(static_cast<int>(held.size())))];
        const glm::vec2 from =
            engine::RectTransform::Of(item->image.Get()->gameObject()).screenRect().center();
        const glm::vec2 to = targets.empty()
                                 ? AnyPoint()
                                 : targets[static_cast<size_t>(Pick(static_cast<int>(targets.size())))].point;
        Note("drop " + item->type + " from " + Point(from) + " at " + Point(to));
        // The drag takes an offset, not an end point: from 100,200 to 400,900 it is 300,700.
        h.DragAt(from, to - from, Uniform(0.1f, 0.6f));
    }

    harness::Harness& h;
    MonkeyOptions options;
    std::mt19937 random;
    std::vector<int> levels;
    std::deque<std::string> history;
    size_t logSeen = 0;

public:
    // Counted by NewError outside the result, so RunMonkey has to copy it over once Run has
    // returned, whether the run passed or failed.
    int allowedErrors = 0;
};

}  // namespace

MonkeyResult RunMonkey(harness::Harness& h, const MonkeyOptions& options, std::ostream& out) {
    MonkeyRun run(h, options);
    MonkeyResult result = run.Run(out);
    result.allowedErrors = run.allowedErrors;
    return result;
}

}  // namespace game
