// The handle of an asset bundle: assets delivered together, outside the build's own files.
#pragma once
#include "Managed/OrvexEngine/Object.h"

namespace OrvexEngine {

class AssetBundle final : public Object {
    ORVEX_SCRIPT_CLASS(AssetBundle);
public:
    void ctor() {}
};

}  // namespace OrvexEngine
