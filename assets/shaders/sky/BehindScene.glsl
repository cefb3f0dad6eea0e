// What the cameras drew, laid over the sky.
@include common/Sky

vec4 Shade() {
    vec4 scene = texelFetch(_MainTex, ivec2(vUv * vec2(textureSize(_MainTex, 0))), 0);
    return scene + Sky() * (1.0 - scene.a);
}
