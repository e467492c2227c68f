#pragma once
// Smooth 2D gradient noise for camera shake and other wobble. Deterministic: the same point always
// gives the same value, on every machine and every run.

namespace engine {

// Perlin noise in 0..1 (quintic fade, fixed permutation). Exactly 0.5 at every integer lattice
// point, so a noise clock starting at 0 starts with no offset. NaN for a non-finite coordinate.
float Perlin(float x, float y);

// Perlin remapped to -1..1; -1 when the noise is not finite.
float Perlin11(float x, float y);

}  // namespace engine
