#version 120

varying float depth;

void main()
{
    gl_FragColor = vec4(vec3(depth / WHITE_DEPTH), 1.0);
}
