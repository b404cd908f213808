// Sight without green cones, after the model of Machado, Oliveira and Fernandes (2009).
const mat3 kSeen = mat3(0.367322, 0.860646, -0.227968,
                        0.280085, 0.672501, 0.047413,
                        -0.011820, 0.042940, 0.968881);

vec4 shade(vec2 at) { return mixChannels(picture(at), kSeen); }
