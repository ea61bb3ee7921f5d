// The camera image effects' shaders of the second script language: texts of our own, one pass per
// index the effect draws with.
#pragma once
#include <string>
#include <vector>

class BuildObjects;
class Shader;

// Passes: 0 simple composite, 1 extraction, 2 and 3 the blur across and down, 4 tinted
// composite, 5 the flash's stronger extraction.
std::string FlashGlowShaderText();
// One pass: the frame plus the tile's grain around mid grey, scaled by the amount; the frame is
// read at the tile's screen position, the grain at texture coordinates of unit 0.
std::string TiledGrainShaderText();
// One pass each: a three-tap blur along the offsets vector, and the frame plus what of the blurred
// copy exceeds the threshold, times the intensity.
std::string SimpleBlurShaderText();
std::string BlurCompositeShaderText();
// Passes: 0 screen blend of the shafts, 1 radial blur away from the sun, 2 bright sky from the
// depth texture, 3 bright sky from a sky image, 4 additive shafts. The clear shader paints black.
std::string SunShaftsShaderText();
std::string ShaftClearShaderText();
// One pass: the frame read through a sine wobble, across by the strength's x and down by its y.
std::string ScreenDistortionShaderText();
// Passes: 0 a plain copy for the half-size prepass, 1 the final mix towards grey by its amount.
std::string QuarterPrepassShaderText();
// Passes 0 and 1: an edge where depth or normal jump between diagonal neighbours of the camera's
// depth-and-normals texture, by depth and normals in pass 0 and by depth alone in pass 1.
std::string DepthNormalsEdgeShaderText();
// Edge smoothing, one shader per method: each pixel blends towards taps along the edge through it
// where its neighbourhood's contrast passes a threshold. Tuned: passes 0 and 1 (the wider taps),
// threshold and sharpness from the material. Two pass: 0 brightness into alpha, 1 and 2 (wider)
// the smoothing by that brightness.
std::string EdgeSmoothDefaultShaderText();
std::string EdgeSmoothAnisoShaderText();
std::string EdgeSmoothSecondShaderText();
std::string EdgeSmoothTunedShaderText();
std::string EdgeSmoothDirectShaderText();
std::string EdgeSmoothTwoPassShaderText();
// Bloom and lens flares (the blur is the simple blur's): four tinted mirrored ghosts added into the
// target; a darkening towards the borders by an amount; an additive copy by an intensity; the
// composite (0 added, 1 screen-blended over the image, 2 a four-tap downsample); the streaks
// (0 copy, 1 a smear along the offsets by the width, 2 the threshold cut, 3 the tint); the
// bright pass, boosted by its parameter.
std::string BloomGhostShaderText();
std::string BloomVignetteShaderText();
std::string BloomAddShaderText();
std::string BloomCompositeShaderText();
std::string BloomStretchShaderText();
std::string BloomBrightPassShaderText();
// Channel curves from a 256 x 4 lookup; the same blended by depth towards a second lookup by a
// 256 x 1 depth curve; the replacement of colours near one colour by another.
std::string CurveColorShaderText();
std::string CurveColorDepthShaderText();
std::string CurveSelectiveShaderText();
// Passes 0 fog by distance from the start thinned above the base height, 1 by distance alone,
// 2 by height alone, from the camera on; world positions come from the depth texture along the
// corner rays.
std::string HeightFogShaderText();
// The depth blur composite: the frame with its depth in alpha, and the frame mixed towards the
// blurred half-size copy by that depth times the intensity.
std::string DepthBlurDepthShaderText();
std::string DepthBlurCompositeShaderText();
// Passes: 0 foreground extraction, 1 final, 2 a plain copy, 3 foreground blur, 4 final showing
// the blurred parts in red, 5 focus, 6 background blur, 7 foreground apply.
std::string SimpleDepthOfFieldShaderText();
// Focus passes: 0 background final, 1 and 2 the foreground and background shown, 3 blur amount
// into alpha, 4 foreground final, 5 foreground blur amount, 6 downsample, 8 additive bokeh
// composite, 10 highlights taken out, 11 highlights kept; 7 and 9 plain copies. Blur passes:
// 0 background, 1 and 2 foreground, 3 the medium and low copies combined, 4 plain. Bokeh pass 0
// opens the sprite meshes.
std::string LayeredFocusShaderText();
std::string LayeredBlurShaderText();
std::string LayeredBokehShaderText();
// Height blur passes 0 and 1 weighted blurs, 2 the two inputs averaged. Composite passes: 0 and 2
// mix a layer by alpha, 1 and 4 the finals, 3 the blur amount above the reference into alpha
// (frustum quad), 5 the amount below it by depth (frustum quad), 6 downsample.
std::string HeightBlurShaderText();
std::string HeightBlurCompositeShaderText();

// Every effect shader, made as objects; empty (logged) when one could not be made.
std::vector<Shader*> MakeSecondaryEffectShaders(BuildObjects& objects);
