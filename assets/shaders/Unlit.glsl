// The picture and colours as they are, blended, and faded by "_Alpha".
@blend alpha
@flat
@color _Color #FFFFFF
@float _Alpha 1

vec4 Shade() { return Picture() * Premultiplied(_Color) * _Alpha; }
