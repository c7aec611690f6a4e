// A bitmap shows its image; a fill or a line shows its colour on the paper of the atlas page.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D textureSampler;

varying vec2 texturePlace;
varying vec4 tint;

void main() {
    gl_FragColor = texture2D(textureSampler, texturePlace) * tint;
}
