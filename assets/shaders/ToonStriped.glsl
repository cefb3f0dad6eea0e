// Three tones under diagonal stripes, so that danger does not differ by hue alone. The colour's alpha is
// the stripes' strength, and their width is in the mesh's units.
@color _StripeColor #7A0A3266
@float _StripeWidth 1.1
@include common/Toon

vec4 Shade() {
    float phase = dot(vLocal, vec3(0.707, 0.5, 0.707)) / (2.0 * _StripeWidth);
    float wave = abs(fract(phase) - 0.5) - 0.25;
    float stripe = clamp(wave / max(fwidth(phase), 1e-5) + 0.5, 0.0, 1.0);
    return vec4(mix(Toon(), _StripeColor.rgb, stripe * _StripeColor.a), 1.0);
}
