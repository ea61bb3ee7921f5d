/*
 * Builds the property records of a shader definition and appends them in call order. The Add
 * functions leave the shared parts to AppendProperty and then store what their type needs: up to
 * four numbers, or a texture default. Names are not compared, so adding one twice gives two
 * records.
 */
#include "Runtime/Shaders/Quillet/ParserProperty.h"

#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Quillet;

// The record with its flag attributes taken out; the caller stores the type's values.
ParserProperty& AppendProperty(ParserProperties& properties, const std::string& name, const std::string& description,
                               const ParserAttributes& attributes, int32_t type) {
    ParserProperty property;
    property.name = name;
    property.description = description;
    property.type = type;
    property.attributes.reserve(attributes.size());
    for (const std::string& attribute : attributes) {
        // The two flag attributes are matched without regard to case and become bits; the rest
        // keep their order. For example, "hideininspector" and "Gamma" give the HideInInspector
        // flag and an attribute list holding just "Gamma".
        if (StrICmp(attribute.c_str(), "HideInInspector") == 0)
            property.flags |= kParserPropertyHideInInspector;
        else if (StrICmp(attribute.c_str(), "PerRendererData") == 0)
            property.flags |= kParserPropertyPerRendererData;
        else
            property.attributes.push_back(attribute);
    }
    properties.push_back(std::move(property));
    // The reference points into the vector, and the next append may move the records. Callers
    // therefore use it at once and do not keep it.
    return properties.back();
}

void SetValues(ParserProperty& property, float a, float b, float c, float d) {
    property.values[0] = a;
    property.values[1] = b;
    property.values[2] = c;
    property.values[3] = d;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Quillet {

// Starts with empty names, dimension 5 and no texture generation, ready for the caller to change.
ParserTextureDefault NewTextureDefault() { return ParserTextureDefault(); }

void AddColorProperty(ParserProperties& properties, const std::string& name, const std::string& description,
                      const ParserAttributes& attributes, float r, float g, float b, float a) {
    using namespace ORVEX_FILE_ID;
    SetValues(AppendProperty(properties, name, description, attributes, kParserPropertyColor), r, g, b, a);
}

void AddVectorProperty(ParserProperties& properties, const std::string& name, const std::string& description,
                       const ParserAttributes& attributes, float x, float y, float z, float w) {
    using namespace ORVEX_FILE_ID;
    SetValues(AppendProperty(properties, name, description, attributes, kParserPropertyVector), x, y, z, w);
}

void AddFloatProperty(ParserProperties& properties, const std::string& name, const std::string& description,
                      const ParserAttributes& attributes, float value) {
    using namespace ORVEX_FILE_ID;
    // A float uses only the first slot; the others are set to zero.
    SetValues(AppendProperty(properties, name, description, attributes, kParserPropertyFloat), value, 0.0f, 0.0f, 0.0f);
}

void AddRangeProperty(ParserProperties& properties, const std::string& name, const std::string& description,
                      const ParserAttributes& attributes, float value, float minimum, float maximum) {
    using namespace ORVEX_FILE_ID;
    // The default comes first, then the limits: value 0.5 in a range from 0 to 1 is stored as
    // {0.5, 0, 1, 0}. The numbers are kept as given.
    SetValues(AppendProperty(properties, name, description, attributes, kParserPropertyRange), value, minimum, maximum,
              0.0f);
}

void AddTextureProperty(ParserProperties& properties, const std::string& name, const std::string& description,
                        const ParserAttributes& attributes, const ParserTextureDefault& textureDefault) {
    using namespace ORVEX_FILE_ID;
    // The four numbers stay at zero for a texture, whose default is copied into its own record.
    AppendProperty(properties, name, description, attributes, kParserPropertyTexture).textureDefault = textureDefault;
}

}  // namespace Quillet
