#pragma once
// The game's random operations. Every draw comes from the engine's shared
// generator, so a battle started with the same seed replays identically.
// Main thread only, like the generator.
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "foundation/EnumTraits.h"

class RND {
public:
    // An integer from v1 to v2 - 1, or to v2 when isIncludeV2; v1 when the range is empty.
    static int GetInt(int v1, int v2, bool isIncludeV2 = false);
    // A float from v1 to v2, both ends included.
    static float GetFloat(float v1, float v2);
    // GetFloat rounded to roundDigit decimals, halves to the even neighbour;
    // unrounded when roundDigit <= 0.
    static float GetFloatRounded(float v1, float v2, int roundDigit);

    // The value of T numbered by a random index below T's count of names.
    template <Constants::NamedEnum T>
    static T GetEnum() {
        return static_cast<T>(GetInt(0, static_cast<int>(Constants::EnumCount<T>)));
    }

    template <typename T>
    static T& GetListItem(std::vector<T>& list) {
        assert(!list.empty() && "random item of an empty list");
        return list[static_cast<std::size_t>(GetInt(0, static_cast<int>(list.size())))];
    }
    template <typename T>
    static const T& GetListItem(const std::vector<T>& list) {
        assert(!list.empty() && "random item of an empty list");
        return list[static_cast<std::size_t>(GetInt(0, static_cast<int>(list.size())))];
    }

    // Removes elements at random positions until `lenght` remain; the rest keep their order.
    template <typename T>
    static std::vector<T>& GetList(std::vector<T>& list, int lenght) {
        assert(lenght >= 0 && "negative list length");
        while (list.size() > static_cast<std::size_t>(lenght)) {
            auto at = static_cast<std::ptrdiff_t>(GetInt(0, static_cast<int>(list.size())));
            list.erase(list.begin() + at);
        }
        return list;
    }

    // In place. Each swap partner is drawn from the whole list, not only the
    // unshuffled part: the game's draws depend on exactly this sequence.
    template <typename T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int k = count - 1; k >= 1; --k) {
            int j = GetInt(0, count);
            using std::swap;
            swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(k)]);
        }
        return list;
    }

    // A point inside the unit circle.
    static engine::Vec2 V2();
    // A point inside the unit sphere; flat (z = 0) unless axisZEnable.
    static engine::Vec3 V3(bool axisZEnable);
    static engine::Quat Rotation();
    // A float from 0 to 1, both ends included.
    static float Value();
};
