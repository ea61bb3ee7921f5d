#include "Platform/ScriptRuntime/Calls/ReflectionInvoke.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

#include <cstring>

namespace { namespace ORVEX_FILE_ID {

bool IsNumeric(ScriptKind k) { return k >= ScriptKind::Char && k <= ScriptKind::R8; }

// The primitive widenings the default binder accepts.
bool Widens(ScriptKind from, ScriptKind to) {
    if (from == to) return true;
    if (!IsNumeric(from) || !IsNumeric(to)) return false;
    switch (from) {
        case ScriptKind::Char: return to == ScriptKind::U2 || to >= ScriptKind::I4;
        case ScriptKind::I1: return to == ScriptKind::I2 || to == ScriptKind::I4 || to == ScriptKind::I8 || to >= ScriptKind::R4;
        case ScriptKind::U1: return to >= ScriptKind::I2 && to != ScriptKind::Char;
        case ScriptKind::I2: return to == ScriptKind::I4 || to == ScriptKind::I8 || to >= ScriptKind::R4;
        case ScriptKind::U2: return to >= ScriptKind::I4;
        case ScriptKind::I4: return to == ScriptKind::I8 || to >= ScriptKind::R4;
        case ScriptKind::U4: return to >= ScriptKind::I8;
        case ScriptKind::I8: case ScriptKind::U8: return to >= ScriptKind::R4;
        case ScriptKind::R4: return to == ScriptKind::R8;
        default: return false;
    }
}

bool Accepts(const ScriptParam& p, const ScriptObject* arg) {
    ScriptClass* pk = p.resolveClass ? p.resolveClass() : nullptr;
    if (IsReferenceKind(p.kind)) return IsAssignable(pk, arg);
    if (!arg) return false;
    const ScriptClass* ak = arg->GetClass();
    if (p.kind == ScriptKind::ValueType) return ak == pk;
    return ak->isValueType && Widens(ak->kind, p.kind);
}

double ReadAsDouble(ScriptKind k, const void* v) {
    switch (k) {
        case ScriptKind::Char: case ScriptKind::U2: return *static_cast<const uint16_t*>(v);
        case ScriptKind::I1: return *static_cast<const int8_t*>(v);
        case ScriptKind::U1: return *static_cast<const uint8_t*>(v);
        case ScriptKind::I2: return *static_cast<const int16_t*>(v);
        case ScriptKind::I4: return *static_cast<const int32_t*>(v);
        case ScriptKind::U4: return *static_cast<const uint32_t*>(v);
        case ScriptKind::I8: return static_cast<double>(*static_cast<const int64_t*>(v));
        case ScriptKind::U8: return static_cast<double>(*static_cast<const uint64_t*>(v));
        case ScriptKind::R4: return *static_cast<const float*>(v);
        default: return *static_cast<const double*>(v);
    }
}

int64_t ReadAsInteger(ScriptKind k, const void* v) {
    switch (k) {
        case ScriptKind::Char: case ScriptKind::U2: return *static_cast<const uint16_t*>(v);
        case ScriptKind::I1: return *static_cast<const int8_t*>(v);
        case ScriptKind::U1: return *static_cast<const uint8_t*>(v);
        case ScriptKind::I2: return *static_cast<const int16_t*>(v);
        case ScriptKind::I4: return *static_cast<const int32_t*>(v);
        case ScriptKind::U4: return *static_cast<const uint32_t*>(v);
        default: return *static_cast<const int64_t*>(v);
    }
}

// Writes a widened value of kind `to` into `out` (8 bytes).
void Widen(ScriptKind from, const void* value, ScriptKind to, void* out) {
    if (to == ScriptKind::R4) { const float f = static_cast<float>(ReadAsDouble(from, value)); std::memcpy(out, &f, 4); }
    else if (to == ScriptKind::R8) { const double d = ReadAsDouble(from, value); std::memcpy(out, &d, 8); }
    else { const int64_t i = ReadAsInteger(from, value); std::memcpy(out, &i, 8); }   // little-endian: the low bytes lead
}

int Depth(const ScriptClass* k) {
    int depth = 0;
    for (; k; k = k->parent) ++depth;
    return depth;
}

}}  // namespace ::ORVEX_FILE_ID

const ScriptMethod* BindMethod(ScriptClass* klass, const std::string& name, bool instance,
                               const std::vector<ScriptRef<ScriptObject>>& args) {
    using namespace ORVEX_FILE_ID;
    const ScriptMethod* best = nullptr;
    for (ScriptClass* k = klass; k; k = k->parent) {
        for (const auto& m : k->methods) {
            if (m->name != name || m->isStatic == instance || m->params.size() != args.size()) continue;
            bool fits = true;
            for (size_t i = 0; i < args.size() && fits; ++i) fits = Accepts(m->params[i], args[i].Object());
            if (fits && (!best || Depth(m->declaringClass) > Depth(best->declaringClass))) best = m.get();
        }
    }
    return best;
}

ScriptRef<ScriptObject> InvokeMember(ScriptClass* klass, const std::string& name, ScriptObject* self,
                                     std::vector<ScriptRef<ScriptObject>>& args) {
    using namespace ORVEX_FILE_ID;
    const ScriptMethod* method = BindMethod(klass, name, self != nullptr, args);
    if (!method)
        RaiseSystemException("MissingMethodException",
                             FormatExceptionMessage("Method not found: '%s.%s'.", klass->GetFullName().c_str(), name.c_str()));
    if (self) method = self->GetClass()->FindVirtualOverride(method);
    std::vector<void*> slots(args.size());
    std::vector<uint64_t> widened(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        const ScriptParam& p = method->params[i];
        if (IsReferenceKind(p.kind)) {
            slots[i] = p.byRef ? static_cast<void*>(&args[i]) : static_cast<void*>(args[i].Object());
            continue;
        }
        ScriptObject* box = args[i].Object();
        void* data = UnboxAddress(box, box->GetClass());
        if (box->GetClass()->kind != p.kind && p.kind != ScriptKind::ValueType) {
            Widen(box->GetClass()->kind, data, p.kind, &widened[i]);
            data = &widened[i];
        }
        slots[i] = data;
    }
    ScriptRef<ScriptObject> exception;
    ScriptRef<ScriptObject> result = Invoke(method, self, slots.data(), &exception);
    if (exception) throw ScriptException(ScriptRef<System::Exception>::FromObject(exception.Object()));
    return result;
}
