// The UI toolkit's shaders, written as shader assets: each UI shader with its alpha-clip and
// soft-clip variants (found by name suffix), a premultiplied-alpha family, and the depth-only
// cut-out shader.
#pragma once
#include <string>
#include <vector>

class BuildObjectTable;
class BuildObjects;
class Shader;

struct UIShaderText {
    std::string name;
    std::string text;
};

const std::vector<UIShaderText>& UIShaderTexts();
// One shader asset per text; empty (logged) when one could not be made.
std::vector<Shader*> MakeUIShaders(BuildObjects& objects);
// At consecutive path IDs of the file.
bool PlaceUIShaders(BuildObjectTable& table, const std::vector<Shader*>& shaders, const std::string& file, int firstPathID);
