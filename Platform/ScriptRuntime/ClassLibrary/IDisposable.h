// System.IDisposable: what `using` releases (enumerators, readers, writers and streams).
#pragma once

namespace System {
class IDisposable {
public:
    virtual ~IDisposable() {}
    virtual void Dispose() = 0;
};
}  // namespace System
