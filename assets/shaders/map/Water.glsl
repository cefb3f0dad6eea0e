// The map's sea: a drifting net of light over a colour that zones cross-fade.
@color _OldColor #4FD3DE
@color _NewColor #4FD3DE
@float _ColorFade 0
@float _LevelNumber 0
@float _SeaLevel 0
@include common/Horizon

// Close enough to a sine of period 1, and much cheaper without a graphics card.
vec2 Wave(vec2 phase) {
    vec2 x = fract(phase) * 2.0 - 1.0;
    return 4.0 * x * (1.0 - abs(x));
}

vec4 Shade() {
    vec3 sight = Sight();
    float depth = (_SeaLevel - _Origin.y) / min(sight.y, -0.01);
    vec2 point = _Origin.xz + sight.xz * depth + vec2(mod(_LevelNumber, 16.0), 0.0);
    vec2 swell = Wave(point.yx * vec2(0.31, 0.37) + uTime * vec2(0.06, -0.05));
    vec2 ripple = Wave(point * vec2(0.43, 0.62) + swell * 0.19 + uTime * vec2(0.02, 0.07));
    float crest = ripple.x + ripple.y + 0.5 * swell.x;
    float net = clamp(1.25 - 4.5 * abs(crest - 0.9), 0.0, 1.0) * (0.6 + 0.4 * swell.y);
    vec3 water = mix(_OldColor.rgb, _NewColor.rgb, _ColorFade) * (0.975 + 0.014 * crest);
    return BehindScene(Fogged(mix(water, vec3(1.0), 0.13 * net), depth));
}
