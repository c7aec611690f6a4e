// As the default shader, and also finds each vertex in the mask's picture.
attribute vec2 position;
attribute vec2 textureCoords;
attribute vec4 color;

// From clip space to the mask's texture: a scale in xy, then a shift in zw.
uniform vec4 maskPlacement;

varying vec2 texturePlace;
varying vec2 maskPlace;
varying vec4 tint;

void main() {
    texturePlace = textureCoords;
    maskPlace = position * maskPlacement.xy + maskPlacement.zw;
    tint = color;
    gl_Position = vec4(position, 0.0, 1.0);
}
