// Ripples a liquid. Every wave fits the sprite's width a whole number of times, so liquids side by side join.

uniform float time;
uniform vec2 mouse_pos;
uniform vec2 resolution;
uniform float wave_amount;      // Waves across the sprite.
uniform float wave_distortion;  // The sprite's height is this many times a wave's.
uniform float wave_speed;

const float kTurn = 6.2831853;
const float kPhasePerPointerPixel = 0.002;

vec4 shade(vec2 at) {
  float phase = time * wave_speed + mouse_pos.x * kPhasePerPointerPixel;
  float waves = round(wave_amount);
  float swell = sin(at.x * waves * kTurn + phase) + 0.4 * sin(at.x * (2.0 * waves + 3.0) * kTurn - 1.3 * phase);
  float sway = sin(at.y * wave_amount + phase) * resolution.y / resolution.x;
  // The surface only dips: there is nothing above the sprite to draw a crest on.
  vec2 from = at + vec2(sway, swell - 1.4) / wave_distortion;
  return picture(from) * clamp(from.y / fwidth(at.y) + 0.5, 0.0, 1.0);
}
