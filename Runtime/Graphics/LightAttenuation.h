// The falloff of point and spot lights over the squared distance divided by the squared range,
// which the built-in attenuation texture samples.
#pragma once

float LightAttenuation(float u);
