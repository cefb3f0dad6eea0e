// Light that adds to whatever is behind it.
@blend add
@flat
@cull none
@color _Color #FFFFFF
@float _Alpha 1

vec4 Shade() { return Picture() * Premultiplied(_Color) * _Alpha; }
