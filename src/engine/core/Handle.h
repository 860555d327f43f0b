#pragma once
// Weak handles: an index into one table plus a generation. A handle to
// something already destroyed resolves to null, never to garbage. Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Handled;

class HandleTable {
public:
    static uint32_t Acquire(Handled* target);
    static void Release(uint32_t index);
    // Inline: every Ref asks it, many times a frame.
    static Handled* Resolve(uint32_t index, uint32_t generation) {
        const std::vector<Slot>& slots = Slots();
        if (index >= slots.size()) return nullptr;
        const Slot& s = slots[index];
        return s.generation == generation ? s.target : nullptr;
    }
    static uint32_t Generation(uint32_t index);
    static size_t LiveCount();

private:
    struct Slot {
        Handled* target = nullptr;
        uint32_t generation = 1;
    };
    // Never destroyed: an engine held by a static (a bench's scene, a tool's cache)
    // may be torn down after other statics are gone.
    static std::vector<Slot>& Slots() {
        static auto* slots = new std::vector<Slot>();
        return *slots;
    }
};

// Base of everything a Ref can point at (objects, components).
class Handled {
public:
    Handled() : handleIndex_(HandleTable::Acquire(this)) {}
    Handled(const Handled&) : handleIndex_(HandleTable::Acquire(this)) {}
    Handled& operator=(const Handled&) { return *this; }
    virtual ~Handled() { HandleTable::Release(handleIndex_); }

    uint32_t HandleIndex() const { return handleIndex_; }
    uint32_t HandleGeneration() const { return HandleTable::Generation(handleIndex_); }

private:
    uint32_t handleIndex_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT(google-explicit-constructor): handles stand in for pointers
        if (target != nullptr) {
            index_ = target->HandleIndex();
            generation_ = target->HandleGeneration();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        Handled* h = HandleTable::Resolve(index_, generation_);
        return h == nullptr ? nullptr : static_cast<T*>(h);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return index_ == o.index_ && generation_ == o.generation_; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { index_ = NONE; }

private:
    static constexpr uint32_t NONE = 0xffffffffu;
    uint32_t index_ = NONE;
    uint32_t generation_ = 0;
};

}  // namespace engine
