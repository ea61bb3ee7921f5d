// The render state of one pass: its literal or property-driven values, the programs of its six
// slots, and the device state objects made from it, one cache entry per property-value key.
#pragma once
#include <cstdint>

#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/GfxDevice/Quillet/FloatOrProperty.h"

class Shader;
struct BlendStateDesc;
struct DepthStateDesc;
struct RasterStateDesc;
struct StencilStateDesc;
struct BlendStateObject;
struct ChannelBindingSet;
struct DepthStateObject;
struct PropertyNamesSet;
struct RasterStateObject;
struct StencilStateObject;

namespace Quillet {

class Program;
class PropertySheet;
struct ParserState;

// Property ids in order of first reference, without repeats.
using PropertyIdList = dynamic_array<int32_t>;

enum { kPassProgramSlotCount = 6 };

// One stencil test: comparison and the three operations.
struct PassStencilSet {
    FloatOrProperty comparison;
    FloatOrProperty pass;
    FloatOrProperty fail;
    FloatOrProperty zFail;
};

class PassState {
public:
    struct DeviceStates {
        uint32_t key;
        const BlendStateObject* blend;
        const DepthStateObject* depth;
        const RasterStateObject* raster;
        const StencilStateObject* stencil;
    };
    enum StencilFace { kStencilBoth = 0, kStencilFrontFace = 1, kStencilBackFace = 2, kStencilFaceCount = 3 };

    PassState();
    ~PassState();
    PassState(const PassState&) = delete;
    PassState& operator=(const PassState&) = delete;

    // Fills the state from a parsed state block, recording the properties the fixed-function
    // values read, and makes the first cache entry from the global properties.
    void InitFromParse(const ParserState& state, PropertyIdList& subShaderProperties, PropertyNamesSet& passProperties);
    // Attaches a built program to a slot; returns its flags, 0 when nothing was attached.
    uint32_t AttachProgram(int slot, Program* program, Shader* shader);
    void ReleasePrograms();
    void EnsureDeviceStates(uint32_t key, const PropertySheet* sheet);
    // The four device descriptions of the state with every value resolved against the sheet.
    void ResolveDeviceStates(const PropertySheet* sheet, BlendStateDesc& blend, DepthStateDesc& depth,
                             RasterStateDesc& raster, StencilStateDesc& stencil) const;
    // Fills stateProperties and keyPerDraw, and adds stateProperties to the shader's list.
    void CollectStateProperties(const PropertySheet* defaultProperties, PropertyIdList& shaderProperties);
    bool IsSupported() const;
    bool HasShadowPrograms() const;
    // Sets the state on the device for one draw; the vertex program's channel assignments or null.
    const ChannelBindingSet* Apply(uint32_t key, const PropertySheet* sheet, Shader* shader);

    dynamic_array<DeviceStates> deviceStates{kMemShader};
    FloatOrProperty alphaTestReference;
    FloatOrProperty shininess;
    VectorOrProperty color;
    VectorOrProperty diffuse;
    VectorOrProperty ambient;
    VectorOrProperty specular;
    VectorOrProperty emission;
    FloatOrProperty stencilReference;
    bool lighting = false;
    bool separateSpecular = false;
    FloatOrProperty fogStart;
    FloatOrProperty fogEnd;
    FloatOrProperty fogDensity;
    VectorOrProperty fogColor;
    int32_t fogMode = 0;
    int32_t colorMaterial = 0;
    Program* programs[kPassProgramSlotCount] = {};
    bool rejected = false;
    PropertyIdList stateProperties{kMemShader};
    bool keyPerDraw = false;
    FloatOrProperty blendSource;
    FloatOrProperty blendDestination;
    FloatOrProperty blendSourceAlpha;
    FloatOrProperty blendDestinationAlpha;
    FloatOrProperty blendOperation;
    FloatOrProperty blendOperationAlpha;
    FloatOrProperty colorMask;
    FloatOrProperty alphaTestFunction;
    FloatOrProperty alphaToMask;
    FloatOrProperty zWrite;
    FloatOrProperty zTest;
    FloatOrProperty cullMode;
    FloatOrProperty offsetUnits;
    FloatOrProperty offsetFactor;
    FloatOrProperty stencilReadMask;
    FloatOrProperty stencilWriteMask;
    PassStencilSet stencil[kStencilFaceCount];
};

// Vector-or-property copies normalise: a whole-vector reference clears the components.
VectorOrProperty NormalizeVectorOrProperty(const VectorOrProperty& value);

// Records an ordinary property (not -1, not a built-in) a pass reads: into the pass's set, where
// only a new id adds its size, and into the sub-shader's list unless there.
void RecordReferencedProperty(int32_t id, uint32_t size, PropertyNamesSet& passProperties,
                              PropertyIdList& subShaderProperties);
// A whole-vector reference counts 16 bytes, else each component that names a property 4.
void RecordReferencedVector(const VectorOrProperty& value, PropertyNamesSet& passProperties,
                            PropertyIdList& subShaderProperties);

}  // namespace Quillet
