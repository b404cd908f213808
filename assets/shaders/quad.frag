#version 330 core
// Stands before every shader, which defines `shade`. All colours have their alpha premultiplied.

uniform sampler2D page;

in vec2 point;
in vec4 tint;
flat in vec4 region;
flat in float smoothing;

out vec4 result;

// The tinted colour of what is being drawn, at a point from (0, 0), its top left, to (1, 1).
vec4 picture(vec2 at) {
  vec2 texel = region.xy + clamp(at, 0.0, 1.0) * region.zw;
  // Without smoothing an enlarged texel stays flat, but for the one pixel that its edge runs through.
  vec2 blend = clamp(fwidth(texel), max(smoothing, 0.001), 1.0);
  vec2 edge = floor(texel + 0.5);
  texel = edge + clamp((texel - edge) / blend, -0.5, 0.5);
  return texture(page, texel / vec2(textureSize(page, 0))) * tint;
}

// Mixes the channels as amounts of light. `rows` is written row by row.
vec4 mixChannels(vec4 colour, mat3 rows) {
  vec3 light = pow(colour.rgb / max(colour.a, 0.001), vec3(2.2));
  return vec4(pow(clamp(light * rows, 0.0, 1.0), vec3(1.0 / 2.2)) * colour.a, colour.a);
}

vec4 shade(vec2 at);

void main() { result = shade(point); }
