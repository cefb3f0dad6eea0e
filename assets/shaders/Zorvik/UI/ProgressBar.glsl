// A rounded bar with a border, for an image without a sprite. Roundness and border are fractions of its height.
@blend alpha
@flat
@cull none
@color _MainColor #FFFFFF
@color _StartColor #FFFFFF
@color _EndColor #FFFFFF
@color _BackColor #000000
@float _Gradient 0
@float _Roundness 0.5
@float _BorderSize 0.15
@float _FillAmount 1
@vector _Size 1 1 0 0

// How much of the pixel at `point` a rounded box covers.
float Cover(vec2 point, vec2 low, vec2 high, float radius) {
    vec2 extent = max(high - low, 0.0) * 0.5;
    radius = clamp(radius, 0.0, min(extent.x, extent.y));
    vec2 beyond = abs(point - low - extent) - extent + radius;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
    return clamp(-outside / max(fwidth(point.y), 1e-4), 0.0, 1.0);
}

vec4 Shade() {
    vec2 size = abs(_Size.xy), point = vUv * size;
    float border = _BorderSize * size.y, radius = _Roundness * size.y;
    vec2 low = vec2(border), high = size - border;
    vec2 filledTo = vec2(mix(low.x, high.x, clamp(_FillAmount, 0.0, 1.0)), high.y);

    // Without a gradient the whole fill takes the colour of its tip.
    vec4 fill = mix(_StartColor, _EndColor, mix(clamp(_FillAmount, 0.0, 1.0), vUv.x, _Gradient));
    vec4 color = mix(vec4(_MainColor.rgb, 1.0), Premultiplied(_BackColor), Cover(point, low, high, radius - border));
    color = mix(color, Premultiplied(fill), Cover(point, low, filledTo, radius - border));
    return color * Cover(point, vec2(0.0), size, radius) * vColor.a;
}
