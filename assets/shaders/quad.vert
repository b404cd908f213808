#version 330 core

uniform vec2 targetSize;

layout(location = 0) in vec2 cornerPixel;
layout(location = 1) in vec2 cornerPoint;
layout(location = 2) in vec4 cornerRegion;
layout(location = 3) in vec4 cornerTint;
layout(location = 4) in float cornerSmoothing;

out vec2 point;
out vec4 tint;
flat out vec4 region;
flat out float smoothing;

void main() {
  point = cornerPoint;
  tint = cornerTint;
  region = cornerRegion;
  smoothing = cornerSmoothing;
  gl_Position = vec4(cornerPixel / targetSize * 2.0 - 1.0, 0.0, 1.0);
}
