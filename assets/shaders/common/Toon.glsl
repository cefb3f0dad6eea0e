@color _ColorMain #0E7284
@color _MidColor #17AAAC
@color _SpecColor #5CE8D6
@color _Color #FFFFFF
@include common/ThreeTone

// The third tone tints flat tops and catches their bevels in full.
vec3 Toon() {
    vec3 normal = Normal();
    float shine = smoothstep(0.2, 0.75, normal.y) - 0.62 * smoothstep(0.88, 1.0, normal.y);
    return ThreeTone(normal, _ColorMain.rgb, _MidColor.rgb, _SpecColor.rgb, shine) * _Color.rgb * vColor.rgb;
}
