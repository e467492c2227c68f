/*
 * Supplies the GLSL text the renderer compiles, in which a vertex source feeds a fragment source
 * through variables matched by name. The sky and screen vertex sources read no buffer: vertex
 * numbers 0, 1 and 2 give p = (0,0), (2,0), (0,2), so the clip corners (-1,-1), (3,-1), (-1,3)
 * make one triangle that covers the target. For the glow, the bright pass extracts what shines,
 * the blur spreads it and the composite adds it to the scene, so they run in that order. A renamed
 * uniform must be renamed where it is set too, because GL ignores a set on location -1 without an
 * error.
 */
#pragma once
// The renderer's GLSL 3.30 sources.

namespace engine::shaders {

// ---- lit surfaces ------------------------------------------------------------------------------
inline constexpr const char* kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec3 uNoiseScale;
out vec3 vNormal;
out vec2 vUv;
out vec3 vNoisePosition;
out vec3 vWorldPosition;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vNoisePosition = aPosition * uNoiseScale;
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

// Forward shading: the sun, up to kMaxLights point and spot lights chosen for the object, an
// optional highlight ("_SpecColor") and rim ("_RimColor"), then the fog.
inline constexpr int kMaxLights = 8;
// MAX_LIGHTS repeats kMaxLights, so change both together; uLightCount must not exceed them. A
// light's reach is 1 at its position and 0 at its range: at half the range xSq is 0.25 and the
// reach 0.5625 / 7.25, about 0.08. No cosine falls below -1, so a cone of -2 can mark a point
// light. uLightDirection is used as given and must have unit length. Back faces turn their normal
// round and are lit on the side seen, which needs GL's front-face setting to match the mesh
// winding. DISSOLVE has to be defined below the #version line, which GLSL wants first.
inline constexpr const char* kSurfaceFragment = R"(#version 330 core
#define MAX_LIGHTS 8
in vec3 vNormal;
in vec2 vUv;
in vec3 vNoisePosition;
in vec3 vWorldPosition;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uLightDirection;  // towards the sun
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEyePosition;
uniform int uLightCount;
uniform vec4 uLightPosition[MAX_LIGHTS];  // xyz, 1 / range squared
uniform vec4 uLightTint[MAX_LIGHTS];      // colour times intensity, cosine of the inner cone
uniform vec4 uLightCone[MAX_LIGHTS];      // spot direction, cosine of the outer cone (-2: a point light)
uniform int uSpecular;
uniform vec3 uSpecColor;
uniform float uShininess;
uniform int uRim;
uniform vec3 uRimColor;
uniform float uRimPower;
uniform vec4 uUvTransform;  // tiling, offset
uniform int uTextured;
uniform int uFlipTexture;  // a camera's picture has its rows from the bottom
uniform sampler2D uTexture;
uniform int uEmissionMapped;
uniform int uFlipEmissionMap;
uniform sampler2D uEmissionMap;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uDissolve;
uniform vec3 uDissolveEdge;
out vec4 fragColor;

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

// Smooth value noise in 0..1.
float Noise(vec3 p) {
    vec3 i = floor(p);
    vec3 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y),
               f.z);
}

void main() {
    vec2 uv = vUv * uUvTransform.xy + uUvTransform.zw;
    vec4 base = uColor;
    if (uTextured != 0) base *= texture(uTexture, uFlipTexture != 0 ? vec2(uv.x, 1.0 - uv.y) : uv);
    vec3 emission = uEmission;
    if (uEmissionMapped != 0)
        emission *= texture(uEmissionMap, uFlipEmissionMap != 0 ? vec2(uv.x, 1.0 - uv.y) : uv).rgb;
#ifdef DISSOLVE
    // Only this variant may discard: a shader that can throw pixels away is tested against
    // depth after it ran, which costs a software renderer every hidden pixel.
    if (uDissolve > 0.0) {
        if (uDissolve >= 1.0) discard;
        // Two octaves, stretched back to 0..1 so the amount reads as the share burnt away.
        float n = (Noise(vNoisePosition * 4.0) * 0.65 + Noise(vNoisePosition * 9.0) * 0.35);
        n = clamp((n - 0.2) / 0.6, 0.0, 1.0);
        if (n < uDissolve) discard;
        if (n < uDissolve + 0.05) emission += uDissolveEdge * 2.0;
    }
#endif
    vec3 normal = normalize(vNormal);
    if (!gl_FrontFacing) normal = -normal;
    vec3 toEye = uEyePosition - vWorldPosition;
    float eyeDistance = length(toEye);
    vec3 view = toEye / max(eyeDistance, 1e-5);
    float exponent = max(uShininess, 0.01) * 128.0;

    float sunFacing = max(dot(normal, uLightDirection), 0.0);
    vec3 diffuse = uLightColor * sunFacing;
    vec3 highlight = vec3(0.0);
    if (uSpecular != 0 && sunFacing > 0.0)
        highlight += uLightColor * pow(max(dot(normal, normalize(uLightDirection + view)), 0.0), exponent);
    for (int i = 0; i < uLightCount; ++i) {
        // Squared distances throughout: the fall-off needs no square root, the direction one
        // inverse square root, which a software renderer feels across eight lights a pixel.
        vec3 toLight = uLightPosition[i].xyz - vWorldPosition;
        float distanceSq = dot(toLight, toLight);
        float xSq = distanceSq * uLightPosition[i].w;
        if (xSq >= 1.0) continue;
        float reach = (1.0 - xSq) * (1.0 - xSq) / (1.0 + 25.0 * xSq);  // Light::ReachAt
        vec3 l = toLight * inversesqrt(max(distanceSq, 1e-10));
        if (uLightCone[i].w > -1.5) {
            // The cone: full light inside the inner angle, none beyond the outer one.
            float along = dot(-l, uLightCone[i].xyz);
            float t = clamp((along - uLightCone[i].w) / max(uLightTint[i].w - uLightCone[i].w, 1e-4), 0.0, 1.0);
            reach *= t * t * (3.0 - 2.0 * t);
        }
        float facing = max(dot(normal, l), 0.0);
        diffuse += uLightTint[i].rgb * (reach * facing);
        if (uSpecular != 0 && facing > 0.0)
            highlight += uLightTint[i].rgb * (reach * pow(max(dot(normal, normalize(l + view)), 0.0), exponent));
    }
    vec3 c = base.rgb * (uAmbient + diffuse) + emission;
    if (uSpecular != 0) c += uSpecColor * highlight;
    if (uRim != 0) c += uRimColor * pow(1.0 - max(dot(normal, view), 0.0), max(uRimPower, 0.01));
    if (uFog != 0) {
        float d = uFogDensity * eyeDistance;
        c = mix(uFogColor, c, exp(-d * d));
    }
    fragColor = vec4(c, base.a);
}
)";

// ---- the sky: behind everything, from the view direction ---------------------------------------
inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    // The full-screen triangle on the far plane, where only what nothing covers is left.
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The pixel is taken back to a world point on the far plane, and the eye is subtracted to get the
// direction, so uEyePosition must be the eye of the same view matrix. Looking along +z gives u =
// 0.5, along +x u = 0.75; straight up is v = 0 and the horizon v = 0.5. The clamp keeps a rounding
// error from handing acos a value outside its domain. The vertex stage puts the sky at depth 1, so
// against a depth buffer cleared to 1 the test must let equal depths pass.
inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vUv;
uniform mat4 uInverseViewProjection;
uniform vec3 uEyePosition;
uniform vec4 uSkyColor;  // the sky material's colour times its tint
uniform int uTextured;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uEyePosition);
    vec3 c = uSkyColor.rgb;
    if (uTextured != 0) {
        // Wrapped around the view: u around the horizon, v from the zenith down.
        vec2 uv = vec2(atan(direction.x, direction.z) / 6.2831853 + 0.5, acos(clamp(direction.y, -1.0, 1.0)) / 3.1415927);
        c *= texture(uTexture, uv).rgb;
    } else {
        // A little lighter towards the horizon, darker below it.
        c *= direction.y >= 0.0 ? mix(1.12, 0.9, direction.y) : mix(1.12, 0.7, -direction.y);
    }
    fragColor = vec4(c, 1.0);
}
)";

// ---- text standing in the scene: a texture of white lettering on a quad, tinted --------------------
inline constexpr const char* kWorldTextFragment = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 c = uColor * texture(uTexture, vUv);
    if (c.a <= 0.003) discard;
    fragColor = c;
}
)";

// ---- particles, lines and bolts: world-space vertices with their own colours --------------------
inline constexpr const char* kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The texture coordinates must run 0 to 1 across the quad, so that d is 0 in the middle and 1
// where the circle touches the sides; the corners lie beyond it and are discarded. A particle is
// solid up to d = 0.5 and at half its alpha at 0.75, while a halo is already down to a quarter at
// 0.5. With uRound 0 the vertex colour passes unchanged, as lines need. Only alpha fades, not the
// colour, so the blend function has to weigh the colour by source alpha for the soft edge to show.
inline constexpr const char* kEffectFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform int uRound;  // 1 particles: a soft disc across the quad; 2 halos: a glow fading from the middle
out vec4 fragColor;
void main() {
    float alpha = vColor.a;
    if (uRound == 1) {
        float d = length(vUv * 2.0 - 1.0);
        alpha *= 1.0 - smoothstep(0.5, 1.0, d);
        if (alpha <= 0.003) discard;
    } else if (uRound == 2) {
        float d = clamp(length(vUv * 2.0 - 1.0), 0.0, 1.0);
        alpha *= (1.0 - d) * (1.0 - d);
        if (alpha <= 0.003) discard;
    }
    fragColor = vec4(vColor.rgb, alpha);
}
)";

// ---- full-screen passes --------------------------------------------------------------------------
inline constexpr const char* kScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    // One triangle over the whole target, no buffers needed.
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kBrightPassFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uSourceTexel;
uniform float uThreshold;
out vec4 fragColor;
void main() {
    // Four bilinear taps cover the 4 x 4 source pixels under this one, so small bright
    // things do not flicker in and out of the smaller picture.
    vec3 c = (texture(uSource, vUv + uSourceTexel * vec2(-1, -1)).rgb + texture(uSource, vUv + uSourceTexel * vec2(1, -1)).rgb +
              texture(uSource, vUv + uSourceTexel * vec2(-1, 1)).rgb + texture(uSource, vUv + uSourceTexel * vec2(1, 1)).rgb) * 0.25;
    float brightness = max(c.r, max(c.g, c.b));
    // A soft knee a quarter of a unit wide, so the glow does not switch on at a hard edge.
    float knee = 0.25;
    float soft = clamp(brightness - uThreshold + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee + 1e-4);
    float share = max(soft, brightness - uThreshold) / max(brightness, 1e-4);
    fragColor = vec4(c * share, 1.0);
}
)";

// Blurs along one axis per run, so a round glow takes two runs, one with a horizontal and one with
// a vertical uStep, the second reading what the first wrote. The weights add up to 1, which keeps
// the overall brightness. The source needs linear filtering: an offset of 1.3846 splits its weight
// of 0.3162 into 0.1946 for the first texel and 0.1216 for the second. A run must not write to the
// texture it samples, since GL leaves the result of such a loop undefined.
inline constexpr const char* kBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;  // one texel along the blur direction, scaled by the spread
out vec4 fragColor;
void main() {
    // A nine-tap Gaussian in five fetches: each outer fetch lands between two texels so the
    // bilinear filter weighs them both.
    vec3 sum = texture(uSource, vUv).rgb * 0.2270270;
    sum += texture(uSource, vUv + uStep * 1.3846154).rgb * 0.3162162;
    sum += texture(uSource, vUv - uStep * 1.3846154).rgb * 0.3162162;
    sum += texture(uSource, vUv + uStep * 3.2307692).rgb * 0.0702703;
    sum += texture(uSource, vUv - uStep * 3.2307692).rgb * 0.0702703;
    fragColor = vec4(sum, 1.0);
}
)";

// uSameSize may be set only when both sizes match and the viewport starts at (0, 0), because
// gl_FragCoord then names the scene texel directly; on a larger target it would fetch outside the
// texture, which is undefined. At an intensity of 0 the bloom fetch is skipped, so uBloom's
// content does not matter. The glow is added before the clamp: a scene value of 0.9 with a bloom
// of 0.3 at intensity 0.5 comes to 1.05 and ends as 1. Alpha is written as 1 whatever the scene
// held.
inline constexpr const char* kCompositeFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform float uBloomIntensity;  // 0: no bloom this frame
uniform vec3 uBloomColor;
uniform int uSameSize;          // scene and target match: read texels, no filtering
out vec4 fragColor;
void main() {
    vec3 c = uSameSize != 0 ? texelFetch(uScene, ivec2(gl_FragCoord.xy), 0).rgb : texture(uScene, vUv).rgb;
    if (uBloomIntensity > 0.0) c += texture(uBloom, vUv).rgb * uBloomColor * uBloomIntensity;
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// ---- the canvas ----------------------------------------------------------------------------------
inline constexpr const char* kCanvasVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;  // 0..1
uniform mat4 uProjection;
uniform vec4 uRect;    // x, y, width, height in pixels, y up
uniform vec4 uUvRect;  // u, v of the bottom-left corner, then the u and v spans
out vec2 vUv;
out vec2 vLocal;
void main() {
    vLocal = aCorner;
    vUv = uUvRect.xy + aCorner * uUvRect.zw;
    gl_Position = uProjection * vec4(uRect.xy + aCorner * uRect.zw, 0.0, 1.0);
}
)";

// Filling is judged on vLocal, the place in the rectangle, so the part of the texture shown does
// not affect it. Take radial 90 from origin 0 at amount 0.5: the point (1, 0.2) lies at about 11
// degrees, within the 45 allowed counter-clockwise, but clockwise it counts as 79 and is hidden.
// The mod brings negative angles back into 0..360: for radial 360 from the bottom, a point to the
// right gives 0 - 270, which becomes 90 and shows from amount 0.25. Angles are measured in the
// unit square, so on a wide rectangle 45 degrees still runs along the diagonal.
inline constexpr const char* kCanvasFragment = R"(#version 330 core
in vec2 vUv;
in vec2 vLocal;
uniform vec4 uColor;
uniform int uTextured;
uniform sampler2D uTexture;
uniform int uFillMethod;  // -1 none, 0 horizontal, 1 vertical, 2 radial 90, 3 radial 180, 4 radial 360
uniform float uFillAmount;
uniform int uFillOrigin;
uniform int uFillClockwise;
out vec4 fragColor;

bool Shown(vec2 p) {
    if (uFillMethod < 0 || uFillAmount >= 1.0) return true;
    if (uFillAmount <= 0.0) return false;
    if (uFillMethod == 0) return uFillOrigin == 1 ? p.x >= 1.0 - uFillAmount : p.x <= uFillAmount;
    if (uFillMethod == 1) return uFillOrigin == 1 ? p.y >= 1.0 - uFillAmount : p.y <= uFillAmount;
    // Radial: a centre, the angle where the swept range starts (counter-clockwise) and its span.
    vec2 centre;
    float start;
    float span;
    int o = uFillOrigin & 3;
    if (uFillMethod == 2) {
        span = 90.0;
        if (o == 0) { centre = vec2(0, 0); start = 0.0; }
        else if (o == 1) { centre = vec2(0, 1); start = -90.0; }
        else if (o == 2) { centre = vec2(1, 1); start = 180.0; }
        else { centre = vec2(1, 0); start = 90.0; }
    } else if (uFillMethod == 3) {
        span = 180.0;
        if (o == 0) { centre = vec2(0.5, 0); start = 0.0; }
        else if (o == 1) { centre = vec2(0, 0.5); start = -90.0; }
        else if (o == 2) { centre = vec2(0.5, 1); start = 180.0; }
        else { centre = vec2(1, 0.5); start = 90.0; }
    } else {
        span = 360.0;
        centre = vec2(0.5);
        // From the origin's edge: bottom, right, top, left.
        start = o == 0 ? 270.0 : o == 1 ? 0.0 : o == 2 ? 90.0 : 180.0;
    }
    vec2 d = p - centre;
    float angle = degrees(atan(d.y, d.x));
    float swept = uFillClockwise != 0 ? (start + span - angle) : (angle - start);
    swept = mod(swept, 360.0);
    return swept <= uFillAmount * span;
}

void main() {
    if (!Shown(vLocal)) discard;
    vec4 c = uColor;
    if (uTextured != 0) c *= texture(uTexture, vUv);
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

}  // namespace engine::shaders
