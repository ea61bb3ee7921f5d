// A property of a shader definition's Properties block, with its attributes and default.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Quillet {

enum ParserPropertyType {
    kParserPropertyColor = 0,
    kParserPropertyVector = 1,
    kParserPropertyFloat = 2,
    kParserPropertyRange = 3,
    kParserPropertyTexture = 4,
};

enum ParserPropertyFlags : uint32_t {
    kParserPropertyHideInInspector = 1u << 0,
    kParserPropertyPerRendererData = 1u << 1,
};

struct ParserTextureDefault {
    std::string matrixName;
    std::string defaultTextureName;
    int32_t dimension = 5;   // texture dimension code ("ANY")
    int32_t texGenMode = 0;  // none
};

struct ParserProperty {
    std::string name;
    std::string description;
    std::vector<std::string> attributes;  // every attribute but the two flag attributes
    int32_t type = kParserPropertyColor;
    uint32_t flags = 0;
    float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // range: default, minimum, maximum
    ParserTextureDefault textureDefault;
};

using ParserProperties = std::vector<ParserProperty>;
using ParserAttributes = std::vector<std::string>;

ParserTextureDefault NewTextureDefault();

// Each builds the property from the name, description and attributes and appends it.
void AddColorProperty(ParserProperties& properties, const std::string& name, const std::string& description,
                      const ParserAttributes& attributes, float r, float g, float b, float a);
void AddVectorProperty(ParserProperties& properties, const std::string& name, const std::string& description,
                       const ParserAttributes& attributes, float x, float y, float z, float w);
void AddFloatProperty(ParserProperties& properties, const std::string& name, const std::string& description,
                      const ParserAttributes& attributes, float value);
void AddRangeProperty(ParserProperties& properties, const std::string& name, const std::string& description,
                      const ParserAttributes& attributes, float value, float minimum, float maximum);
void AddTextureProperty(ParserProperties& properties, const std::string& name, const std::string& description,
                        const ParserAttributes& attributes, const ParserTextureDefault& textureDefault);

}  // namespace Quillet
