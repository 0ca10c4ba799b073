#version 120

uniform sampler2D depthMap;
uniform sampler2D image;
uniform float textured; // 1 or 0
uniform float contrastPower;
uniform float scale;
uniform float delta;

varying vec4 tint;
varying vec2 uv;
varying vec3 screen;
varying float depth;

// The default size of a particle.
const float FADE_DISTANCE = 50.0;

float fade()
{
    float scene = texture2D(depthMap, screen.xy / screen.z * 0.5 + 0.5).r;
    if (scene >= 1.0)
        return 1.0;

    float gap = scene * WHITE_DEPTH - depth;
    float share = min((gap * scale + delta) / FADE_DISTANCE, 1.0);
    return share > 0.0 ? min(pow(share, contrastPower), 1.0) : 0.0;
}

void main()
{
    vec4 result = tint * mix(vec4(1.0), texture2D(image, uv), textured);
    gl_FragColor = vec4(result.rgb, result.a * fade());
}
