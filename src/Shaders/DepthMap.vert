#version 120

uniform mat4 worldViewProj;
uniform mat4 worldView;
uniform float depthScale;
// Bound but not read: OpenGL has no texel offset, and the range differs from one pass to the next.
uniform vec4 texelOffsets;
uniform vec4 depthRange;

attribute vec4 vertex;

varying float depth;

void main()
{
    gl_Position = worldViewProj * vertex;
    depth = -(worldView * vertex).z * depthScale;
}
