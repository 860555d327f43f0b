#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/TypeCast.h"

namespace {

struct Base {
    virtual ~Base() = default;
    int base = 1;
};
struct Middle : Base {
    int middle = 2;
};
struct Leaf final : Middle {
    int leaf = 3;
};
struct Other : Base {};
// Reached only by a cross cast; ahead of Base in one type, after it in the other.
struct Listener {
    virtual ~Listener() = default;
    double listener = 4.0;
};
struct BaseFirst : Base, Listener {};
struct ListenerFirst : Listener, Middle {};
template <class T>
struct Numbered : Base {};  // many types, so the table of answers has to grow

template <class T>
void ExpectSameAsDynamicCast(const std::vector<std::unique_ptr<Base>>& objects, const std::string& target) {
    for (int round = 0; round < 2; ++round) {  // the second round is answered from memory
        for (size_t i = 0; i < objects.size(); ++i) {
            Base* p = objects[i].get();
            const Base* cp = p;
            EXPECT_EQ(engine::CachedCast<T>(p), dynamic_cast<T*>(p)) << target << ", object " << i << ", round " << round;
            EXPECT_EQ(engine::CachedCast<const T>(cp), dynamic_cast<const T*>(cp)) << target << ", object " << i;
        }
    }
}

template <int... N>
void AddNumbered(std::vector<std::unique_ptr<Base>>& objects, std::integer_sequence<int, N...>) {
    (objects.push_back(std::make_unique<Numbered<std::integral_constant<int, N>>>()), ...);
}

}  // namespace

TEST(TypeCast, AnswersWhatDynamicCastAnswersForEveryTypeAndTargetAskedInAnyOrder) {
    std::vector<std::unique_ptr<Base>> objects;
    objects.push_back(std::make_unique<Base>());
    objects.push_back(std::make_unique<Middle>());
    objects.push_back(std::make_unique<Leaf>());
    objects.push_back(std::make_unique<Other>());
    objects.push_back(std::make_unique<BaseFirst>());
    objects.push_back(std::make_unique<ListenerFirst>());
    AddNumbered(objects, std::make_integer_sequence<int, 80>());
    // Two objects of each of the first types: the remembered answer must serve another object.
    objects.push_back(std::make_unique<Leaf>());
    objects.push_back(std::make_unique<ListenerFirst>());
    objects.push_back(std::make_unique<BaseFirst>());
    objects.push_back(nullptr);

    ExpectSameAsDynamicCast<Base>(objects, "Base");
    ExpectSameAsDynamicCast<Middle>(objects, "Middle");
    ExpectSameAsDynamicCast<Leaf>(objects, "Leaf");
    ExpectSameAsDynamicCast<Other>(objects, "Other");
    ExpectSameAsDynamicCast<Listener>(objects, "Listener");
    ExpectSameAsDynamicCast<BaseFirst>(objects, "BaseFirst");
    ExpectSameAsDynamicCast<ListenerFirst>(objects, "ListenerFirst");
    ExpectSameAsDynamicCast<Numbered<std::integral_constant<int, 41>>>(objects, "Numbered<41>");

    // The part found is the object's own, read and written through.
    auto* cross = engine::CachedCast<Listener>(objects[5].get());
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->listener, 4.0);
    auto* back = engine::CachedCast<ListenerFirst>(objects[objects.size() - 3].get());
    ASSERT_NE(back, nullptr);
    back->middle = 7;
    EXPECT_EQ(static_cast<Middle*>(back)->middle, 7);
}
