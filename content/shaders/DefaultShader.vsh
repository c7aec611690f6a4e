// Positions arrive in clip space, and colours premultiplied.
attribute vec2 position;
attribute vec2 textureCoords;
attribute vec4 color;

varying vec2 texturePlace;
varying vec4 tint;

void main() {
    texturePlace = textureCoords;
    tint = color;
    gl_Position = vec4(position, 0.0, 1.0);
}
