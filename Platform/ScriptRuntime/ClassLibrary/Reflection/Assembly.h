// System.Reflection.Assembly: a loaded image and its types in the image's own order.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Orvex::Script { class Image; }
namespace System { class Type; }

namespace System::Reflection {

class Assembly final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Assembly);
public:
    static ScriptRef<Assembly> For(Orvex::Script::Image* image);
    // Every loaded image in load order (the core library first), as the domain lists them.
    static ScriptRef<ScriptArrayOf<ScriptRef<Assembly>>> GetLoadedAssemblies();
    ScriptRef<ScriptString> get_FullName();
    // The image's declared classes in registration order; array and generic instance classes
    // made on use are not its own types.
    ScriptRef<ScriptArrayOf<ScriptRef<Type>>> GetTypes();
    // Null when the image has no such type.
    ScriptRef<Type> GetType(const ScriptRef<ScriptString>& name);
private:
    Orvex::Script::Image* m_Image;
};

}  // namespace System::Reflection
