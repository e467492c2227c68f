/*
 * Scatters rocks over a ring from a seeded random stream and turns the ring over time. Layout
 * keeps a copy of the fields it used, and both Update and Rocks compare that copy with the live
 * fields, so a change is caught by whichever runs first. The turn stays out of the layout and
 * enters only in RockMatrix, so turning the belt never rebuilds the rocks.
 */
#include "engine/render/AsteroidBelt.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

AsteroidBelt::Fields AsteroidBelt::Current() const {
    return {asteroidCount, innerRadius,       outerRadius,       radiusBias,
            thickness,     asteroidRadiusMin, asteroidRadiusMax, seed};
}

const std::vector<AsteroidBelt::Rock>& AsteroidBelt::Rocks() {
    if (!(Current() == laidOut)) Layout();
    return rocks;
}

void AsteroidBelt::Layout() {
    // The raw fields are kept, not the clamped ones, so an out-of-range count still compares equal
    // next time and causes no further layout.
    laidOut = Current();
    ++layouts;
    const int count = std::clamp(asteroidCount, 0, MaxAsteroids);
    // A bias of zero or below would put every rock on the outer edge (or nowhere).
    const float bias = std::isfinite(radiusBias) ? std::max(radiusBias, 0.01f) : 1.0f;
    Random random(seed);
    rocks.assign(static_cast<size_t>(count), Rock{});
    for (Rock& rock : rocks) {
        // Six draws a rock, always all six, so rock i is the same whatever the other fields.
        const float around = random.Range(0.0f, 360.0f);
        const float across = random.Value();
        const float height = random.Range(-0.5f, 0.5f);
        const float size = random.Value();
        const glm::vec3 tilt(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), 1.0f);
        // With radii 4 and 6 and a bias of 2, a draw of 0.5 gives 4 + 2 * 0.25 = 4.5, where an
        // even spread gives 5.
        const float distance = innerRadius + (outerRadius - innerRadius) * std::pow(across, bias);
        const float a = glm::radians(around);
        rock.position = {std::cos(a) * distance, height * thickness, std::sin(a) * distance};
        rock.radius = glm::mix(asteroidRadiusMin, asteroidRadiusMax, size);
        rock.axis = glm::normalize(tilt);
        rock.angle = around * 3.0f;
    }
}

// Read from the last step back: the unit sphere is scaled, tilted, moved to its place in the ring,
// turned with the belt, then placed by the object.
glm::mat4 AsteroidBelt::RockMatrix(const Rock& rock) const {
    glm::mat4 m = transform().localToWorldMatrix();
    m = glm::rotate(m, glm::radians(turned), glm::vec3(0.0f, 1.0f, 0.0f));
    m = glm::translate(m, rock.position);
    m = glm::rotate(m, glm::radians(rock.angle), rock.axis);
    return glm::scale(m, glm::vec3(std::max(rock.radius, 0.0f)));
}

void AsteroidBelt::Update() {
    turned = std::fmod(turned + speed * Time::Current().deltaTime, 360.0f);
    if (!(Current() == laidOut)) Layout();
}

}  // namespace engine
