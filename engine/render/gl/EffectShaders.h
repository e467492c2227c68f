#pragma once
// GLSL 3.30 sources of the solid effects: asteroid rocks (instanced) and rope tubes, lit by
// the sun and the ambient light.

namespace engine::shaders {

inline constexpr const char* kSolidEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 aModel;  // rocks only: one a rock
uniform mat4 uViewProjection;
uniform int uInstanced;
out vec3 vNormal;
out vec4 vColor;
void main() {
    mat4 model = uInstanced != 0 ? aModel : mat4(1.0);
    // Rocks are scaled evenly, so the model's own turn serves the normals.
    vNormal = mat3(model) * aNormal;
    vColor = aColor;
    gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
}
)";

inline constexpr const char* kSolidEffectFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec3 normal = normalize(vNormal);
    if (!gl_FrontFacing) normal = -normal;
    float diffuse = max(dot(normal, uLightDirection), 0.0);
    fragColor = vec4(vColor.rgb * (uAmbient + uLightColor * diffuse), 1.0);
}
)";

}  // namespace engine::shaders
