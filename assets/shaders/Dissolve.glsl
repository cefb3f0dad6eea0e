// A flash of colour that is gone when "_Transparency" reaches 0.
@blend alpha
@color _Color #FFF3C4
@float _Transparency 0.9

vec4 Shade() { return Premultiplied(vec4(_Color.rgb, _Transparency)); }
