// Three authored tones: for rings and the pole.
@include common/Toon

vec4 Shade() { return vec4(Toon(), 1.0); }
