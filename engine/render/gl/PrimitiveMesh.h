#pragma once
// The built-in shapes as meshes of unit extent, centred on the origin, so a renderer's size is
// simply its scale: box 1 x 1 x 1, sphere diameter 1, cylinder diameter 1 and height 1, plane
// 1 x 1 in x and z facing +y, quad 1 x 1 in x and y facing -z. A capsule's caps must stay
// round, so it is made for the height it is drawn at.
#include "engine/render/gl/MeshData.h"

namespace engine {

class PrimitiveMesh {
public:
    static MeshData Box();
    static MeshData Sphere(int segments = 32, int rings = 16);
    static MeshData Cylinder(int segments = 32);
    // Diameter 1, total height `height` (at least 1: below that it is a sphere).
    static MeshData Capsule(float height, int segments = 32, int rings = 16);
    static MeshData Plane();
    static MeshData Quad();
};

}  // namespace engine
