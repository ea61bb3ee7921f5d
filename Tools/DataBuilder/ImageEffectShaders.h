// The camera image effects' shaders: a colour lookup (plain and offset), a desaturation of squared
// strength, a colour inversion, two swirls, the accumulation blend, and the glow's down-sample,
// four-tap blur and composite, the adaptive contrast's four passes, the film grain (grey and colour)
// and the five-pass depth occlusion. The builder writes them as shader assets; tests draw with the same
// texts.
#pragma once
#include <string>
#include <vector>

class BuildObjectTable;
class BuildObjects;
class Object;
class Shader;

struct ImageEffectShaderText {
    std::string name;
    std::string text;
};

const std::vector<ImageEffectShaderText>& ImageEffectShaderTexts();
// The text of the named shader; empty for a name that is not one.
const std::string& FindImageEffectShaderText(const std::string& name);
// One shader asset per text; empty (logged) when one could not be made.
std::vector<Shader*> MakeImageEffectShaders(BuildObjects& objects);
// For the build's scenes: the effect shader or texture of that class and name in level 0's shared
// assets; null, logged, when there is none.
Object* FindImageEffectAsset(const BuildObjectTable& table, int classID, const std::string& name);
