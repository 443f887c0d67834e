#pragma once
// Base of a component with one live instance reached through its static `Inst`. The engine binds
// `Inst` just before the component's Awake and clears it just after its OnDestroy, so no component
// writes that block by hand. A second instance created while the first is alive does not take
// `Inst` (it is logged); components that must remove such a duplicate test IsInst() in Awake.
#include <string>

#include "core/Component.h"
#include "core/EngineLog.h"

namespace nebula {

template <class T>
class Singleton : public Component {
public:
    static inline T* Inst = nullptr;
    bool IsInst() const { return Inst == this; }

protected:
    void BindInstance(bool bind) override {
        if (bind) {
            if (!Inst) Inst = static_cast<T*>(this);
            else if (Inst != this) EngineLog::Warn("a second " + std::string(ClassName()) + " was created; the first stays Inst");
        } else if (Inst == this) {
            Inst = nullptr;
        }
    }
};

}  // namespace nebula
