// The pole under the other column skins: fluted.
@include common/Toon

vec4 Shade() {
    vec3 normal = Normal();
    return vec4(Toon() * (0.93 + 0.07 * sin(16.0 * atan(normal.x, normal.z))), 1.0);
}
