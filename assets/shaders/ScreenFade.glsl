// Covers what is behind it as "_FadeOut" goes from 0 to 1.
@blend alpha
@flat
@float _FadeOut 0

vec4 Shade() { return Picture() * clamp(_FadeOut, 0.0, 1.0); }
