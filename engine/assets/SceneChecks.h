#pragma once
// Checks of a loaded scene that reading field by field cannot make: lists that go in pairs
// but differ in length, a control whose two limits leave it no room to move, and whatever a
// layer above adds (the game checks its items, sounds and gates). A component type declares
// its checks once, next to its fields; the scene loader runs them on every scene it loads and
// logs each problem as "file: object path: field: message". A problem never refuses the scene:
// the content plays with what it has, and the shipped scenes are held clean by a test.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

class Resources;

// What one run of the checks found.
class SceneCheckReport {
public:
    SceneCheckReport(std::string file, const Resources* resources)
        : file(std::move(file)), resources(resources) {}

    void Error(const GameObject& object, const std::string& field, const std::string& message);
    void Warning(const GameObject& object, const std::string& field, const std::string& message);

    const std::vector<std::string>& errors() const { return errorLines; }
    const std::vector<std::string>& warnings() const { return warningLines; }
    // The asset folder the scene came from, for checks that look for files (null in a bare test).
    const Resources* assets() const { return resources; }

private:
    std::string Line(const GameObject& object, const std::string& field, const std::string& message) const;
    std::string file;
    const Resources* resources;
    std::vector<std::string> errorLines;
    std::vector<std::string> warningLines;
};

class SceneChecks {
public:
    using ComponentCheck = std::function<void(const Component&, SceneCheckReport&)>;
    using SceneCheck = std::function<void(const Scene&, SceneCheckReport&)>;

    // The checks a component type declares; they apply to its subtypes as well.
    template <class T>
    class TypeChecks {
    public:
        TypeChecks(SceneChecks& owner, std::string typeName) : owner(owner), typeName(std::move(typeName)) {}

        // Two lists read side by side (an entry of one belongs to the entry of the other at the
        // same place) must be equally long.
        template <class A, class B, class C1, class C2>
        TypeChecks& SameLength(const std::string& fieldA, std::vector<A> C1::*a, const std::string& fieldB,
                               std::vector<B> C2::*b) {
            const std::string type = typeName;
            return Check([=](const T& c, SceneCheckReport& report) {
                const size_t na = (c.*a).size(), nb = (c.*b).size();
                if (na != nb)
                    report.Error(c.gameObject(), type + "." + fieldB,
                                 "has " + std::to_string(nb) + " entries but " + fieldA + " has " +
                                     std::to_string(na) + "; they are read in pairs");
            });
        }
        // A lower and an upper limit that must leave room between them (equal, or both zero,
        // makes a control that cannot move and a share that divides by nothing).
        template <class V, class C1, class C2>
        TypeChecks& Range(const std::string& fieldMin, V C1::*min, const std::string& fieldMax, V C2::*max) {
            const std::string type = typeName;
            return Check([=](const T& c, SceneCheckReport& report) {
                if (c.*min == c.*max)
                    report.Error(c.gameObject(), type + "." + fieldMax,
                                 "equals " + fieldMin + ": the limits leave no room to move");
            });
        }
        // A limit a share is measured against.
        template <class C1>
        TypeChecks& NonZero(const std::string& field, float C1::*value) {
            const std::string type = typeName;
            return Check([=](const T& c, SceneCheckReport& report) {
                if (c.*value == 0.0f)
                    report.Error(c.gameObject(), type + "." + field,
                                 "is 0, and progress is measured against it");
            });
        }
        // Anything else about one component.
        TypeChecks& Check(std::function<void(const T&, SceneCheckReport&)> check) {
            owner.componentChecks.push_back([check](const Component& c, SceneCheckReport& report) {
                if (const T* t = dynamic_cast<const T*>(&c)) check(*t, report);
            });
            return *this;
        }

    private:
        SceneChecks& owner;
        std::string typeName;  // the name messages give the fields
    };

    static SceneChecks& Instance();

    template <class T>
    TypeChecks<T> For(std::string typeName) {
        return TypeChecks<T>(*this, std::move(typeName));
    }
    // A check of the scene as a whole.
    void AddSceneCheck(SceneCheck check) { sceneChecks.push_back(std::move(check)); }

    // Runs every check on every component of the scene, inactive objects included.
    SceneCheckReport Run(const Scene& scene, const std::string& file, const Resources* resources) const;
    void Clear();

private:
    std::vector<ComponentCheck> componentChecks;
    std::vector<SceneCheck> sceneChecks;
};

}  // namespace engine
