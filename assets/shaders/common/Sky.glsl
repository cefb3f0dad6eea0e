@flat
@color _Top #000000
@color _Bottom #000000
@float _Bokeh 0
@float _Aspect 1

// Soft discs, one to each cell of a slanted grid that rises slowly.
float Discs(vec2 point) {
    point = mat2(4.4, 1.8, -1.8, 4.4) * (point - vec2(0.0, uTime * 0.006));
    vec2 cell = floor(point);
    vec3 seed = fract(cell.x * vec3(0.137, 0.531, 0.379) + cell.y * vec3(0.713, 0.293, 0.617) + 0.2);
    vec3 chance = fract(seed * (seed.yzx * 37.0 + 11.0));
    float radius = 0.07 + 0.2 * chance.z;
    vec2 offset = point - cell - mix(vec2(radius), vec2(1.0 - radius), chance.xy);
    return clamp(6.0 - 6.0 * dot(offset, offset) / (radius * radius), 0.0, 1.0) * (0.5 + 0.7 * seed.x);
}

vec4 Sky() {
    vec4 gradient = mix(_Bottom, _Top, vUv.y);
    return Premultiplied(vec4(mix(gradient.rgb, vec3(1.0), _Bokeh * Discs(vUv * vec2(_Aspect, 1.0))), gradient.a));
}
