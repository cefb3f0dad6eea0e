// The pole under the first column skin.
@include common/Toon

vec4 Shade() { return vec4(Toon(), 1.0); }
