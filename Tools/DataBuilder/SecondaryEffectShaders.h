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
