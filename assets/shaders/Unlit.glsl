// The picture and colours as they are, blended.
@blend alpha
@color _Color #FFFFFF

vec4 Shade() { return Picture() * Premultiplied(_Color); }
