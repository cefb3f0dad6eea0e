in vec3 vLocal; // in the mesh's own space
in vec3 vWorld; // on a canvas, in its units
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor; // the vertex's colour times the renderer's, not premultiplied
in float vClearness;

out vec4 oColor;

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
vec3 Normal() { return normalize(vNormal); }
vec3 ToEye() { return normalize(uEye - vWorld); }

// Textures are premultiplied. Pictures are kept at sizes that show at most about 1.4 texels to a pixel, where the
// nearest mip level is the finest. A bias would not need that, but a software rasteriser then chooses the level of
// each pixel on its own, which costs as much as the sampling.
vec4 Sample(sampler2D picture, vec2 uv) { return texture(picture, uv); }
// The sprite or main texture, tinted.
vec4 Picture() { return Sample(_MainTex, vUv * uPartHeld) * Premultiplied(vColor); }

vec4 Shade();

// The sky is laid behind the finished scene, so fading a pixel out is all that fog has to do.
void main() { oColor = Shade() * clamp(vClearness, 0.0, 1.0); }
