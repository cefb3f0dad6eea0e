// The picture and colours as they are, blended, over whatever stands in front: for words that must stay legible.
@blend alpha
@flat
@depth off
@color _Color #FFFFFF
@float _Alpha 1

vec4 Shade() { return Picture() * Premultiplied(_Color) * _Alpha; }
