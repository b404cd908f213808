// Sight without red cones, after the model of Machado, Oliveira and Fernandes (2009).
const mat3 kSeen = mat3(0.152286, 1.052583, -0.204868,
                        0.114503, 0.786281, 0.099216,
                        -0.003882, -0.048116, 1.051998);

vec4 shade(vec2 at) { return mixChannels(picture(at), kSeen); }
