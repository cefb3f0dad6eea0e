// The pole of a theme: three tones, with a band that winds down it and turns with the tower.
@color _BandColor #FFFFFF
@include common/Toon

vec4 Shade() {
    float phase = atan(vLocal.x, vLocal.z) / 3.14159265 + vWorld.y / 14.0;
    float wave = abs(fract(phase) - 0.5) - 0.32;
    float band = clamp(wave / max(fwidth(vWorld.y) / 7.0, 1e-5) + 0.5, 0.0, 1.0);
    vec3 tones = Toon();
    return vec4(mix(tones, tones * _BandColor.rgb, band), 1.0);
}
