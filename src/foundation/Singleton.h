#pragma once
// Single instances of the game's long-lived owners (data owners, online clients).
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"

namespace detail {
// "GameData::HeroDataControl" -> "HeroDataControl".
inline std::string ShortTypeName(const std::type_info& info) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : info.name();
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
}  // namespace detail

// A lazily created single instance of T that survives scene loads. The first
// call finds an existing T in the loaded scenes, or makes an object named
// "<T> (Singleton)" with a T on it.
template <class T>
class Singleton : public engine::Component {
public:
    static T& Instance() {
        std::lock_guard<std::mutex> lock(Lock());
        T* cached = Cached().Get();
        if (cached != nullptr && !cached->GetGameObject().IsDestroying()) return *cached;
        engine::Engine& engine = engine::Engine::Current();
        T* found = engine.FindObjectOfType<T>(true);
        if (found == nullptr) {
            engine::Object& o = engine.CreateObject(TypeName() + " (Singleton)");
            found = &o.AddComponent<T>();
            engine.DontDestroyOnLoad(o);
        }
        Cached() = found;
        return *found;
    }

    static bool HasInstance() {
        std::lock_guard<std::mutex> lock(Lock());
        return static_cast<bool>(Cached());
    }

    static std::string TypeName() { return detail::ShortTypeName(typeid(T)); }

    bool IsDuplicate() const { return isDuplicate_; }

protected:
    // For owners that scenes also carry: the earliest live instance survives scene
    // loads and a later copy destroys its object. False for such a copy.
    bool KeepFirstInstance() {
        for (T* other : GetEngine().FindObjectsOfType<T>(true)) {
            if (other->IsDuplicate() || other->GetGameObject().IsDestroying()) continue;
            if (other != static_cast<T*>(this)) {
                isDuplicate_ = true;
                GetEngine().Destroy(&GetGameObject());
                return false;
            }
            break;
        }
        GetEngine().DontDestroyOnLoad(GetGameObject());
        return true;
    }

private:
    bool isDuplicate_ = false;

    static std::mutex& Lock() {
        static std::mutex m;
        return m;
    }
    static engine::Ref<T>& Cached() {
        static engine::Ref<T> ref;
        return ref;
    }
};

// One instance per scene (or, with persistent, per run): the first to wake
// registers itself as Instance and any later copy destroys its object.
template <class T>
class SceneSingleton : public engine::Component {
public:
    static T* Instance() { return Current().Get(); }

protected:
    explicit SceneSingleton(bool persistent = false) : persistent_(persistent) {}

    void Awake() override {
        T* existing = Current().Get();
        if (existing != nullptr && existing != static_cast<T*>(this) && !existing->GetGameObject().IsDestroying()) {
            isDuplicate_ = true;
            GetEngine().Destroy(&GetGameObject());
            return;
        }
        Current() = static_cast<T*>(this);
        if (persistent_) GetEngine().DontDestroyOnLoad(GetGameObject());
    }

    bool IsDuplicate() const { return isDuplicate_; }

private:
    static engine::Ref<T>& Current() {
        static engine::Ref<T> ref;
        return ref;
    }
    bool persistent_;
    bool isDuplicate_ = false;
};
