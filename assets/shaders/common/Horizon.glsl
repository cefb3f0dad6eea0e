// For a camera's custom sky: where the camera is and looks, all filled in by the renderer.
@flat
@color _Top #000000
@color _Bottom #000000
@vector _Origin 0 0 0 0
@vector _Corner 0 0 1 0
@vector _Across 0 0 0 0
@vector _Upward 0 0 0 0
@vector _Fog 0 0 0 0
@include common/Scene

// The way through this pixel, one unit of depth long.
vec3 Sight() { return _Corner.xyz + vUv.x * _Across.xyz + vUv.y * _Upward.xyz; }

// The colour of something at this depth, faded into the camera's gradient.
vec3 Fogged(vec3 color, float depth) {
    return mix(color, mix(_Bottom.rgb, _Top.rgb, vUv.y), clamp((depth - _Fog.x) * _Fog.y, 0.0, 1.0));
}

// Lays what the camera drew over a colour.
vec4 BehindScene(vec3 color) { return SceneOver(vec4(color, 1.0)); }
