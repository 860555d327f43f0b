#pragma once
// dynamic_cast with its answers remembered. With a single base subobject, whether an
// object is a T and where its T part lies depend only on its most derived type, so
// the answer found once per type serves every later object of that type; the full
// cast walks the type tree and compares type names at every call.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

namespace detail {

// Offsets of the target part by most derived type (open addressing on the type_info).
class CastAnswers {
public:
    static constexpr std::ptrdiff_t NOT_A_TARGET = PTRDIFF_MIN;

    // The remembered offset, or null when this type was never asked.
    const std::ptrdiff_t* Find(const std::type_info* type) const {
        if (slots_.empty()) return nullptr;
        const size_t mask = slots_.size() - 1;
        for (size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.type == type) return &s.offset;
            if (s.type == nullptr) return nullptr;
        }
    }
    void Add(const std::type_info* type, std::ptrdiff_t offset);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static size_t Hash(const std::type_info* type) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 32);
    }
    std::vector<Slot> slots_;
    size_t used_ = 0;
};

}  // namespace detail

// The same answer as dynamic_cast<T*>(p), for a From that appears once in every
// object it is asked about.
template <class T, class From>
T* CachedCast(From* p) {
    static_assert(std::is_polymorphic_v<From>);
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<From>>) {
        return p;
    } else {
        if (p == nullptr) return nullptr;
        thread_local detail::CastAnswers answers;
        const std::type_info* type = &typeid(*p);
        auto* bytes = reinterpret_cast<std::conditional_t<std::is_const_v<From>, const char*, char*>>(p);
        if (const std::ptrdiff_t* offset = answers.Find(type)) {
            return *offset == detail::CastAnswers::NOT_A_TARGET ? nullptr : reinterpret_cast<T*>(bytes + *offset);
        }
        T* t = dynamic_cast<T*>(p);
        answers.Add(type, t == nullptr ? detail::CastAnswers::NOT_A_TARGET
                                       : reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(p));
        return t;
    }
}

}  // namespace engine
