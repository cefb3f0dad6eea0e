// Shallows and spreading rings round something that stands in the water, on a disc of radius 1.
@blend alpha

vec4 Shade() {
    float radius = length(vLocal.xz);
    float shallows = 0.3 * (1.0 - smoothstep(0.79, 0.81, radius));
    float age = fract(uTime * 0.35 + (vWorld.z - vLocal.z) * 0.17);
    float ring = 1.0 - smoothstep(0.012, 0.034, abs(radius - mix(0.72, 0.96, age)));
    return vec4(shallows + 0.55 * ring * (1.0 - age) * min(1.0, age * 6.0));
}
