/*
 * Picks a method by name and argument fit, converts the boxed arguments into raw slots, makes the
 * call and boxes by-ref results back. Binding scores the overloads that accept the arguments by
 * their number of exact matches, then by how derived their class is. The slots object owns the
 * unboxed values for the length of the call and keeps a reference to the caller's argument vector,
 * which must stay alive and unresized until then. A call that starts from an already chosen method
 * skips the scoring, so the slots check each argument again.
 */
#include "Platform/ScriptRuntime/Calls/ReflectionInvoke.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <cstring>

namespace { namespace ORVEX_FILE_ID {

// A range test: the numeric kinds must stay contiguous in the enum, and Widens compares them by
// order as well.
bool IsNumeric(ScriptKind k) { return k >= ScriptKind::Char && k <= ScriptKind::R8; }

// The primitive widenings the default binder accepts.
bool Widens(ScriptKind from, ScriptKind to) {
    // Equal kinds pass before the numeric test, so a non-numeric kind fits itself and nothing
    // else.
    if (from == to) return true;
    if (!IsNumeric(from) || !IsNumeric(to)) return false;
    // The open-ended comparisons below stop at R8, because IsNumeric has already bounded the
    // target.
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

// An argument that needs no widening or up-cast for the parameter: the default binder prefers
// the overload with the most of them (Min(1, 2) takes the int form over the float one).
bool MatchesExactly(const ScriptParam& p, const ScriptObject* arg) {
    if (!arg) return false;
    const ScriptClass* ak = arg->GetClass();
    if (IsReferenceKind(p.kind) || p.kind == ScriptKind::ValueType) return p.resolveClass && ak == p.resolveClass();
    return ak->isValueType && ak->kind == p.kind;
}

// A null for a value parameter is refused here, so binding by name never chooses such an overload,
// while StoreBoxedValue turns null into the default when the method was bound beforehand.
bool Accepts(const ScriptParam& p, const ScriptObject* arg) {
    ScriptClass* pk = p.resolveClass ? p.resolveClass() : nullptr;
    if (IsReferenceKind(p.kind)) return IsAssignable(pk, arg);
    if (!arg) return false;
    const ScriptClass* ak = arg->GetClass();
    if (p.kind == ScriptKind::ValueType) return ak == pk;
    // An enum argument fits a numeric parameter its underlying integer widens to.
    return ak->isValueType && Widens(ak->StorageKind(), p.kind);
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

// Signed kinds are sign-extended and unsigned ones zero-extended by the return conversion; a U8
// passes through with its bits unchanged.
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

[[noreturn]] void RaiseNotConvertible(const ScriptObject* value, const ScriptClass* target) {
    RaiseSystemException("ArgumentException",
                         FormatExceptionMessage("Object type %s cannot be converted to target type: %s",
                                                value->GetClass()->GetFullName().c_str(), target ? target->GetFullName().c_str() : "?"));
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
    size_t bestExact = 0;
    // A call by name invokes methods only: a constructor run again on a live object would
    // build its state (and any native object behind it) a second time over the first.
    if (name == ".ctor") return nullptr;
    // Parents are searched even after a fit, because an exact overload there can still beat a
    // widening one on the derived class.
    for (ScriptClass* k = klass; k; k = k->parent) {
        for (const auto& m : k->methods) {
            if (m->name != name || m->isStatic == instance || m->params.size() != args.size()) continue;
            bool fits = true;
            size_t exact = 0;
            for (size_t i = 0; i < args.size() && fits; ++i) {
                fits = Accepts(m->params[i], args[i].Object());
                exact += MatchesExactly(m->params[i], args[i].Object());
            }
            if (!fits) continue;
            // With one boxed I4 argument, a parent's F(I4) scores 1 and beats a derived F(R4) that
            // scores 0. On equal scores the deeper class wins, so an override hides the method it
            // replaces; a full tie keeps the first found.
            const bool closer = !best || exact > bestExact ||
                                (exact == bestExact && Depth(m->declaringClass) > Depth(best->declaringClass));
            if (closer) { best = m.get(); bestExact = exact; }
        }
    }
    return best;
}

ScriptRef<ScriptObject> LoadBoxedValue(ScriptKind kind, ScriptClass* klass, const void* address) {
    using namespace ORVEX_FILE_ID;
    if (IsReferenceKind(kind)) return *static_cast<const ScriptRef<ScriptObject>*>(address);
    // A given class wins over the kind, so an enum value is boxed as its enum and not as the bare
    // integer.
    return Orvex::Script::BoxValue(klass ? klass : Orvex::Script::GetPrimitiveClass(kind), address);
}

// Cases go from most to least direct: reference, null, same class, then widening. A mismatch
// raises before the target is written.
void StoreBoxedValue(ScriptKind kind, ScriptClass* klass, ScriptObject* value, void* address) {
    using namespace ORVEX_FILE_ID;
    if (!klass) klass = Orvex::Script::GetPrimitiveClass(kind);
    auto refuse = [&] { RaiseNotConvertible(value, klass); };
    if (IsReferenceKind(kind)) {
        if (!IsAssignable(klass, value)) refuse();
        *static_cast<ScriptRef<ScriptObject>*>(address) = ScriptRef<ScriptObject>::FromObject(value);
        return;
    }
    const size_t size = klass->valueSize;
    if (!value) {
        // The type's default: a value built in zeroed storage.
        std::unique_ptr<uint64_t[]> fresh(new uint64_t[size / 8 + 1]());
        // The buffer has at least one word and is aligned for 8-byte fields. The class's
        // constructor runs on the zeroed bytes, so a default that is not all zeros comes out
        // right.
        if (klass->construct) klass->construct(fresh.get());
        if (klass->copyValue) klass->copyValue(address, fresh.get());
        else std::memcpy(address, fresh.get(), size);
        if (klass->destroyValue) klass->destroyValue(fresh.get());
        return;
    }
    const ScriptClass* from = value->GetClass();
    // Stays null for a reference object, which the widening branch then refuses.
    const void* data = from->isValueType ? UnboxAddress(value, from) : nullptr;
    if (from == klass) {
        if (klass->copyValue) klass->copyValue(address, data);
        else std::memcpy(address, data, size);
        return;
    }
    // An enum on either side is its underlying integer; a structure widens to nothing.
    const ScriptKind to = klass->StorageKind();
    if (!data || !Widens(from->StorageKind(), to)) refuse();
    uint64_t widened = 0;
    Widen(from->StorageKind(), data, to, &widened);
    // A boxed U1 of 200 stored as I4 leaves 200 in the 8-byte buffer, and its low four bytes, C8
    // 00 00 00, are the I4. Copying all eight would overrun a smaller target.
    std::memcpy(address, &widened, size);
}

// Expects no more arguments than the method has parameters, since each argument indexes its
// parameter directly.
BoxedArguments::BoxedArguments(const ScriptMethod& method, std::vector<ScriptRef<ScriptObject>>& args)
    : m_Method(method), m_Args(args), m_Slots(args.size()), m_Values(args.size()) {
    using namespace ORVEX_FILE_ID;
    for (size_t i = 0; i < args.size(); ++i) {
        const ScriptParam& p = method.params[i];
        if (IsReferenceKind(p.kind)) {
            ScriptClass* k = p.resolveClass ? p.resolveClass() : nullptr;
            if (!IsAssignable(k, args[i].Object())) RaiseNotConvertible(args[i].Object(), k);
            // By-ref passes the address of the vector's own element, so the callee replaces the
            // caller's reference in place; by value passes the object pointer itself.
            m_Slots[i] = p.byRef ? static_cast<void*>(&args[i]) : static_cast<void*>(args[i].Object());
            continue;
        }
        ScriptClass* k = p.resolveClass ? p.resolveClass() : Orvex::Script::GetPrimitiveClass(p.kind);
        // By-ref or not, a value gets private storage, so the callee does not write into the
        // caller's box.
        m_Values[i].reset(new uint64_t[k->valueSize / 8 + 1]());
        if (k->construct) k->construct(m_Values[i].get());
        StoreBoxedValue(p.kind, k, args[i].Object(), m_Values[i].get());
        m_Slots[i] = m_Values[i].get();
    }
}

BoxedArguments::~BoxedArguments() {
    for (size_t i = 0; i < m_Values.size(); ++i) {
        if (!m_Values[i]) continue;
        const ScriptParam& p = m_Method.params[i];
        ScriptClass* k = p.resolveClass ? p.resolveClass() : nullptr;
        if (k && k->destroyValue) k->destroyValue(m_Values[i].get());
    }
}

void BoxedArguments::WriteBack() {
    for (size_t i = 0; i < m_Values.size(); ++i) {
        const ScriptParam& p = m_Method.params[i];
        // Only value parameters need this, as by-ref references were already written into the
        // vector. The entry gets a new box, and the one the caller passed in keeps its old value.
        if (p.byRef && m_Values[i]) m_Args[i] = LoadBoxedValue(p.kind, p.resolveClass ? p.resolveClass() : nullptr, m_Values[i].get());
    }
}

ScriptRef<ScriptObject> InvokeMember(ScriptClass* klass, const std::string& name, ScriptObject* self,
                                     std::vector<ScriptRef<ScriptObject>>& args) {
    const ScriptMethod* method = BindMethod(klass, name, self != nullptr, args);
    if (!method)
        RaiseSystemException("MissingMethodException",
                             FormatExceptionMessage("Method not found: '%s.%s'.", klass->GetFullName().c_str(), name.c_str()));
    return InvokeBound(method, self, args);
}

ScriptRef<ScriptObject> InvokeBound(const ScriptMethod* method, ScriptObject* self, std::vector<ScriptRef<ScriptObject>>& args) {
    // The override is looked up first, so the slots are laid out from the parameters of the method
    // that really runs.
    if (self) method = self->GetClass()->FindVirtualOverride(method);
    BoxedArguments slots(*method, args);
    ScriptRef<ScriptObject> exception;
    ScriptRef<ScriptObject> result = Invoke(method, self, slots.Slots(), &exception);
    // The exception leaves before WriteBack, so by-ref values of a failed call are dropped; by-ref
    // references the callee had already replaced stay replaced.
    if (exception) throw ScriptException(ScriptRef<System::Exception>::FromObject(exception.Object()));
    slots.WriteBack();
    return result;
}
