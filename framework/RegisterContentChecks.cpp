/*
 * Declares rules for authored scene data and holds the helpers that test them.
 * RegisterContentChecks ties a lambda or a built-in rule to a component class; when a scene is
 * checked, the lambda reads the component's fields and passes names to the helpers, which write
 * errors or warnings into the given report. The sound helpers share one cached table of groups,
 * while item checks look up pictures and language files through the report's assets on each call.
 * Without assets those lookups are skipped silently, yet the rules that look only at fields still
 * run.
 */
#include "framework/RegisterContentChecks.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/Language.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneChecks.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Draggable.h"
#include "framework/Exit.h"
#include "framework/Interactable.h"
#include "framework/InventoryItem.h"
#include "framework/InventoryReactor.h"
#include "framework/ItemPlacement.h"
#include "framework/Level.h"
#include "framework/MainDoorView.h"
#include "framework/Rotator.h"
#include "framework/RotatorSoundsController.h"
#include "framework/SliderBase.h"
#include "framework/ThresholdReaction.h"
#include "framework/Touchable.h"

namespace game {

namespace {

// The sound groups of an asset folder with the names of their named variations, read once per
// folder. Keyed by the folder, not the loader: a later loader may stand where an earlier one
// stood and read another folder.
const std::map<std::string, std::set<std::string>>* SoundGroups(const engine::Resources* assets) {
    // The cache lives in function statics, so the returned pointer stays valid, but the table
    // behind it is cleared and refilled when a loader with another root comes along. Use the
    // result at once and don't keep references into it.
    static std::string readFrom;
    static bool read = false;
    static std::map<std::string, std::set<std::string>> groups;
    if (!assets) return nullptr;
    // The flag and the folder are recorded before the file is read, so a missing or malformed file
    // is not tried again for that folder. The table then stays empty, and every non-empty group
    // name checked against it is reported as unknown.
    if (!read || readFrom != assets->root()) {
        read = true;
        readFrom = assets->root();
        groups.clear();
        if (auto file = assets->ReadJson("audio/groups.json"); file && file->is_object())
            if (auto list = file->find("groups"); list != file->end() && list->is_array())
                for (const auto& group : *list) {
                    // Malformed entries are skipped one by one, so a bad entry doesn't hide the
                    // good ones after it.
                    if (!group.is_object() || !group.contains("name") || !group["name"].is_string()) continue;
                    // Indexing creates the entry even when the group lists no variations: the
                    // group then counts as existing, with an empty set. Two entries with the same
                    // name merge their variations.
                    std::set<std::string>& variations = groups[group["name"].get<std::string>()];
                    if (auto vars = group.find("variations"); vars != group.end() && vars->is_array())
                        for (const auto& v : *vars)
                            if (v.is_object() && v.contains("name") && v["name"].is_string())
                                variations.insert(v["name"].get<std::string>());
                }
    }
    return &groups;
}

// The level id of the scene the object is in, or -1 outside a level.
int LevelIdOf(const engine::GameObject& object) {
    // An object without a scene counts as outside a level. Otherwise the first Level found in the
    // order of the scene roots decides.
    const engine::Scene* scene = object.scene();
    if (!scene) return -1;
    for (const auto& root : scene->roots())
        if (const Level* level = root->GetComponentInChildren<Level>(true)) return level->id;
    return -1;
}

// Whether every language file of the asset folder has a line "key=...".
std::vector<std::string> LanguagesWithout(const engine::Resources& assets, const std::string& key) {
    // Collects the files that lack the key, in the order the folder lists them; an empty result
    // means that nothing is missing. The key must already have its first letter lowered, because
    // only the file's side is lowered below.
    std::vector<std::string> missing;
    for (const std::string& file : assets.ListFolder("Language", ".txt")) {
        std::optional<std::string> text = assets.ReadText(file);
        // A file that can't be read is passed over, so it is not reported as lacking the key.
        if (!text) continue;
        bool found = false;
        size_t start = 0;
        while (!found && start < text->size()) {
            size_t end = text->find('\n', start);
            // The last line may have no newline. The end is then the text's size, and the start
            // moves one past it, which ends the loop.
            if (end == std::string::npos) end = text->size();
            const std::string line = text->substr(start, end - start);
            const size_t eq = line.find('=');
            // Only the text before the first equals sign is compared, with nothing trimmed: for
            // the key "oldKey", the line "OldKey=Rusty key" matches, but "OldKey =Rusty key"
            // doesn't, because of the space. A line without an equals sign never matches.
            found = eq != std::string::npos && Language::FirstLetterToLower(line.substr(0, eq)) == key;
            start = end + 1;
        }
        if (!found) missing.push_back(file);
    }
    return missing;
}

// Tests one item type for a picture and for a name in each readable language file, and reports
// each gap as an error of its own: with no picture and two files lacking the name, the field gets
// three errors. An empty type passes.
void CheckItemType(engine::SceneCheckReport& report, const engine::GameObject& object,
                   const std::string& field, const std::string& itemType) {
    const engine::Resources* assets = report.assets();
    if (!assets || itemType.empty()) return;
    const int levelId = LevelIdOf(object);
    // The picture path is built from the level id, so outside a level only the names can be
    // tested.
    if (levelId >= 0) {
        const std::string picture = InventoryItem::PicturePath(levelId, itemType);
        if (!assets->Locate(picture, {".png", ".jpg", ".jpeg", ".bmp", ".tga"}))
            report.Error(object, field, "the item " + itemType + " has no picture (" + picture + ".png)");
    }
    // Lowered here once to meet what LanguagesWithout expects; the message shows this form, which
    // is how the line can be written in the file.
    const std::string key = Language::FirstLetterToLower(itemType);
    for (const std::string& file : LanguagesWithout(*assets, key))
        report.Error(object, field,
                     "the item " + itemType + " has no name in " + file + " (" + key + "=...)");
}

}  // namespace

// An empty name means no sound and passes. With assets present, the name must match a group
// exactly, including case.
void CheckSoundGroup(engine::SceneCheckReport& report, const engine::GameObject& object,
                     const std::string& field, const std::string& group) {
    if (group.empty()) return;
    const auto* groups = SoundGroups(report.assets());
    if (groups && !groups->contains(group))
        report.Error(object, field, "no sound group \"" + group + "\" in audio/groups.json");
}

// Needs both names: without a group there is nothing to look in, and without a variation nothing
// was asked for by name. A wrong group gives one error from CheckSoundGroup, not a second one
// here, so callers should check the group field as well.
void CheckSoundVariation(engine::SceneCheckReport& report, const engine::GameObject& object,
                         const std::string& field, const std::string& group, const std::string& variation) {
    if (group.empty() || variation.empty()) return;
    const auto* groups = SoundGroups(report.assets());
    if (!groups) return;
    const auto found = groups->find(group);
    if (found == groups->end()) return;  // the group's own field reports that
    if (!found->second.contains(variation))
        report.Error(object, field,
                     "the sound group \"" + group + "\" has no variation named \"" + variation +
                         "\" in audio/groups.json; nothing would play");
}

// Compares the tap's object with the animated object and each of its parents. For a path
// Room/Door/Handle with Handle animated, a tap on Handle, Door or Room is reported, while one on a
// sibling or a child of Handle is not.
void ReportTapRemovesTarget(engine::SceneCheckReport& report, const engine::Component& view,
                            const std::string& field, const Touchable* tap, const std::string& objectField,
                            const engine::GameObject* animated) {
    // A missing tap or animated object is no finding here. Other kinds of tap, and taps that keep
    // their object, can't match the case either.
    if (!tap || !animated || tap->touchableType != Touchable::TouchableType::Normal ||
        !tap->destroyAfterAction)
        return;
    for (const engine::GameObject* o = animated; o; o = o->parent()) {
        if (o != &tap->gameObject()) continue;
        report.Warning(
            view.gameObject(), field,
            "a Normal tap that removes its object " + tap->gameObject().Path() +
                " after the tap, which takes " + objectField + " (" + animated->Path() +
                ") with it; put the tap on an object of its own or set destroyAfterAction to false");
        // The tap sits on one object, so at most one step of the walk can match.
        return;
    }
}

// The flag is set before anything is declared, so a second call returns at once and no rule is
// declared twice, which could report the same finding twice.
void RegisterContentChecks() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::SceneChecks& checks = engine::SceneChecks::Instance();

    // Rotator divides its progress by maxAngle minus minAngle, so the two limits are declared as a
    // pair; with 30 and 30 the progress would stay 0.
    checks.For<Rotator>("Rotator").Range("minAngle", &Rotator::minAngle, "maxAngle", &Rotator::maxAngle);
    checks.For<SliderBase>("Slider")
        .Range("startPosition", &SliderBase::startPosition, "endPosition", &SliderBase::endPosition)
        .Check([](const SliderBase& s, engine::SceneCheckReport& report) {
            // The field names in these calls are plain strings used for the report. Renaming a
            // member doesn't change them, so keep both in step by hand.
            CheckSoundGroup(report, s.gameObject(), "Slider.startSound", s.startSound);
            CheckSoundGroup(report, s.gameObject(), "Slider.sectorSound", s.sectorSound);
            CheckSoundGroup(report, s.gameObject(), "Slider.stopSound", s.stopSound);
            CheckSoundGroup(report, s.gameObject(), "Slider.reactSound", s.reactSound);
        });
    // The two lists are read in pairs, so an entry added to one needs its partner at the same
    // index in the other.
    checks.For<Exit>("Exit").SameLength("preFinalViews", &Exit::preFinalViews, "finalViewDelays",
                                        &Exit::finalViewDelays);
    // An exit is opened by play; authored open, the level could be left at once. The main
    // door's spot is held to the same rule below, with the door.
    checks.For<Interactable>("Interactable")
        .Check([](const Interactable& i, engine::SceneCheckReport& report) {
            if (i.reactionType == Interactable::ReactionType::Exit && i.isEnabled)
                report.Error(i.gameObject(), "Interactable.isEnabled",
                             "an exit must be authored disabled; play enables it when the door opens");
        });
    checks.For<Touchable>("Touchable").Check([](const Touchable& t, engine::SceneCheckReport& report) {
        // A touchable can name several item types, and each is tested by itself. All findings
        // carry the same field name, so the item type in the message tells them apart.
        for (const std::string& itemType : t.itemId)
            CheckItemType(report, t.gameObject(), "Touchable.itemId", itemType);
        CheckSoundGroup(report, t.gameObject(), "Touchable.soundId", t.soundId);
    });
    checks.For<InventoryReactor>("InventoryReactor")
        .Check([](const InventoryReactor& r, engine::SceneCheckReport& report) {
            CheckItemType(report, r.gameObject(), "InventoryReactor.itemId", r.itemId);
        });
    checks.For<ItemPlacement>("ItemPlacement")
        .Check([](const ItemPlacement& p, engine::SceneCheckReport& report) {
            CheckSoundGroup(report, p.gameObject(), "ItemPlacement.sound", p.sound);
        });
    checks.For<Draggable>("Draggable").Check([](const Draggable& d, engine::SceneCheckReport& report) {
        CheckSoundGroup(report, d.gameObject(), "Draggable.stopSound", d.stopSound);
    });
    checks.For<MainDoorView>("MainDoorView")
        .Check([](const MainDoorView& v, engine::SceneCheckReport& report) {
            // Only the door object is compared here, as the thing the view animates. If the view
            // comes to move another object that the tap could remove, that object needs a call of
            // its own.
            ReportTapRemovesTarget(report, v, "MainDoorView.doorTap", v.doorTap.Get(), "door", v.door.Get());
            CheckSoundGroup(report, v.gameObject(), "MainDoorView.unlockSound", v.unlockSound);
            CheckSoundGroup(report, v.gameObject(), "MainDoorView.openSound", v.openSound);
            // The door's room spot opens the door's view; authored on, the door could be
            // opened before its lock is done.
            if (const Interactable* spot = v.interactable.Get(); spot && spot->isEnabled)
                report.Error(spot->gameObject(), "Interactable.isEnabled",
                             "the main door's spot (of " + v.gameObject().Path() +
                                 ") must be authored disabled; play enables it when the door is unlocked");
        });
    checks.For<ThresholdReaction>("ThresholdReaction")
        .Check([](const ThresholdReaction& t, engine::SceneCheckReport& report) {
            CheckSoundGroup(report, t.gameObject(), "ThresholdReaction.sound", t.sound);
            const BaseComponent* control = t.control.Get();
            // Without an authored control, the object's own components are searched. The loop
            // doesn't stop at a match, so the last rotator or slider in component order is the one
            // examined.
            if (!control)
                for (const auto& c : t.gameObject().components())
                    if (auto* b = dynamic_cast<const BaseComponent*>(c.get());
                        b && (dynamic_cast<const Rotator*>(b) || dynamic_cast<const SliderBase*>(b)))
                        control = b;
            // The type is tested again because an authored control skips the search above and may
            // be some other BaseComponent.
            if (!control ||
                (!dynamic_cast<const Rotator*>(control) && !dynamic_cast<const SliderBase*>(control)))
                report.Error(t.gameObject(), "ThresholdReaction.control",
                             "names no rotator or slider; nothing reacts");
            if (const auto* r = dynamic_cast<const Rotator*>(control)) {
                // Only the limit at the chosen end matters. With limits of -90 and 0, End::Max is
                // an error, since maxAngle is 0, while the other end passes with -90. Sliders skip
                // this test.
                const bool max = t.end == ThresholdReaction::End::Max;
                if ((max ? r->maxAngle : r->minAngle) == 0.0f)
                    report.Error(t.gameObject(), "ThresholdReaction.end",
                                 std::string("the rotator's ") + (max ? "maxAngle" : "minAngle") +
                                     " is 0, and the share is measured against it");
            }
            // A call needs both a target and an operation name; with either one left out there is
            // nothing to look up.
            if (const engine::Component* target = t.callTarget.Get(); target && !t.callOperation.empty()) {
                const engine::ComponentType* type = engine::ComponentRegistry::Instance().TypeOf(*target);
                // A target whose type the registry doesn't know is passed over, since there is no
                // list of operations to compare with.
                if (type && !type->operations.contains(t.callOperation))
                    report.Error(t.gameObject(), "ThresholdReaction.callOperation",
                                 target->gameObject().Path() + " (" + target->typeName() +
                                     ") has no operation " + t.callOperation);
            }
        });
    checks.For<RotatorSoundsController>("RotatorSoundsController")
        .Check([](const RotatorSoundsController& r, engine::SceneCheckReport& report) {
            CheckSoundGroup(report, r.gameObject(), "RotatorSoundsController.sectorSound", r.sectorSound);
            CheckSoundGroup(report, r.gameObject(), "RotatorSoundsController.stopSound", r.stopSound);
            CheckSoundGroup(report, r.gameObject(), "RotatorSoundsController.snapSound", r.snapSound);
            CheckSoundGroup(report, r.gameObject(), "RotatorSoundsController.reactSound", r.reactSound);
            // Each variation is looked up within the group of the same sound, so the pairs must
            // not be mixed: a name that exists only in stopSound's group is an error for
            // sectorSound.
            CheckSoundVariation(report, r.gameObject(), "RotatorSoundsController.sectorSoundVariation",
                                r.sectorSound, r.sectorSoundVariation);
            CheckSoundVariation(report, r.gameObject(), "RotatorSoundsController.stopSoundVariation",
                                r.stopSound, r.stopSoundVariation);
            CheckSoundVariation(report, r.gameObject(), "RotatorSoundsController.snapSoundVariation",
                                r.snapSound, r.snapSoundVariation);
            CheckSoundVariation(report, r.gameObject(), "RotatorSoundsController.reactSoundVariation",
                                r.reactSound, r.reactSoundVariation);
        });
}

}  // namespace game
