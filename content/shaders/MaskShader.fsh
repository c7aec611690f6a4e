// Masks are drawn in any colour, so only their alpha counts.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D baseTextureSampler;
uniform sampler2D maskTextureSampler;

varying vec2 texturePlace;
varying vec2 maskPlace;
varying vec4 tint;

void main() {
    float coverage = texture2D(maskTextureSampler, maskPlace).a;
    gl_FragColor = texture2D(baseTextureSampler, texturePlace) * tint * coverage;
}
