@color _Color #FFFFFF
@color _Emission #000000
@float _Gloss 0.35
@include common/ThreeTone

// Works the three tones out from one colour. Shade is deeper and a little cooler, never grey.
vec3 Lit(vec3 base) {
    vec3 normal = Normal();
    vec3 shade = base * mix(base, vec3(1.0), 0.6) * vec3(0.78, 0.68, 0.86);
    vec3 color = ThreeTone(normal, shade, base, vec3(1.0), 0.17 * Sunlit(normal));
    return mix(color, vec3(1.0), _Gloss * Glint(normal, ToEye())) + _Emission.rgb;
}
