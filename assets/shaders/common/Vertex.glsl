layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aTint;
layout(location = 5) in mat4 aModel;

out vec3 vLocal, vWorld, vNormal;
out vec2 vUv;
out vec4 vColor;
out float vClearness;

// A further pass over the same mesh must land on the same depths.
invariant gl_Position;

vec3 Displace(vec3 position);
// Hands on what the pixels read of the uniforms; made for each shader.
void PassConstants();

void main() {
    vec4 world = aModel * vec4(Displace(aPosition), 1.0);
    mat3 axes = mat3(aModel);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));

    vLocal = aPosition;
    vWorld = world.xyz;
    vNormal = normalize(axes * (aNormal / max(squaredScale, 1e-8)));
    vUv = aUv;
    vColor = aColor * aTint;
    vClearness = dot(world, uFogPlane);
    gl_Position = uViewProjection * world;
    PassConstants();
}
