#version 120

uniform mat4 worldViewProj;
uniform mat4 worldView;
uniform float depthScale;
uniform float flipping; // -1 when drawing to a texture, 1 in a window
// Bound but not read: the range differs from one pass to the next.
uniform vec4 depthRange;

attribute vec4 vertex;
attribute vec2 uv0;
#ifndef FIXED_FUNCTION
attribute vec4 colour;
#endif

varying vec4 tint;
varying vec2 uv;
varying vec3 screen;
varying float depth;

void main()
{
    gl_Position = worldViewProj * vertex;
    screen = vec3(gl_Position.x, -flipping * gl_Position.y, gl_Position.w);
    depth = -(worldView * vertex).z * depthScale;
    uv = uv0;
#ifdef FIXED_FUNCTION
    tint = gl_Color; // White for a mesh without colours, where an attribute would be black.
#else
    tint = colour;
#endif
}
