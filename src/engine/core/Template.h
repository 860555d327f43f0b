#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Object;

// A recipe for an object hierarchy (what an editor would call a prefab).
// Engine::Instantiate creates the root, lets `build` add components and
// children, then places the root and wakes the whole hierarchy.
struct Template {
    std::string name;
    std::function<void(Object& root)> build;
};

using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef MakeTemplate(std::string name, std::function<void(Object& root)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

}  // namespace engine
