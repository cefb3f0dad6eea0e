// What the cameras drew, laid over what is behind it. Both are premultiplied.
@float _SmoothEdges 0

// Lightness, and a little of the difference between red and blue, so that an edge between two colours that
// are about as light, such as the rings against the sky, is found too.
const vec3 kLightness = vec3(0.8, 0.587, -0.386);

// Of the scene laid over what is behind it, given the lightness of that.
float Lightness(vec4 scene, float behind) { return dot(scene.rgb, kLightness) + behind * (1.0 - scene.a); }

// When the scene was drawn at one sample to a pixel, its stair-stepped edges are smoothed here. The lightness
// of the four diagonal neighbours tells which way an edge runs through a pixel, and the pixel becomes the
// average of the scene a little way along that edge on either side, as if it had been sampled there too; the
// flatter the edge, the farther. Where nothing changes there is no direction, and a pixel stays as it was
// drawn. Two filtered samples are all that it costs: on a software rasteriser each one is dear.
vec4 SmoothedScene(vec4 behind) {
    vec2 size = vec2(textureSize(_MainTex, 0)), texelSize = 1.0 / size;
    ivec2 texel = ivec2(vUv * size);
    vec4 middle = texelFetch(_MainTex, texel, 0);
    if (_SmoothEdges == 0.0) return middle;

    float back = dot(behind.rgb, kLightness);
    float upLeft = Lightness(texelFetch(_MainTex, texel + ivec2(-1, 1), 0), back);
    float upRight = Lightness(texelFetch(_MainTex, texel + ivec2(1, 1), 0), back);
    float downLeft = Lightness(texelFetch(_MainTex, texel + ivec2(-1, -1), 0), back);
    float downRight = Lightness(texelFetch(_MainTex, texel + ivec2(1, -1), 0), back);

    vec2 along = vec2(downLeft + downRight - upLeft - upRight, upRight + downRight - upLeft - downLeft);
    float damping = max((upLeft + upRight + downLeft + downRight) * (0.25 / 8.0), 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -8.0, 8.0) * (texelSize / 6.0);

    vec2 centre = (vec2(texel) + 0.5) * texelSize;
    return 0.5 * (texture(_MainTex, centre - along) + texture(_MainTex, centre + along));
}

vec4 SceneOver(vec4 behind) {
    vec4 scene = SmoothedScene(behind);
    return scene + behind * (1.0 - scene.a);
}
