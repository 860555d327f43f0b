#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Engine;

// The objects of one loaded scene. The engine keeps the active scene and one
// persistent scene for objects that survive scene loads.
class Scene {
public:
    Scene(Engine& engine, int buildIndex, std::string name)
        : engine_(&engine), buildIndex_(buildIndex), name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int BuildIndex() const { return buildIndex_; }
    const std::string& Name() const { return name_; }
    Engine& GetEngine() const { return *engine_; }

    // Every object of the scene, roots and children, in creation order.
    const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }
    std::vector<Object*> RootObjects() const;
    // First active object with the tag, in creation order.
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    // First active object with the name.
    Object* Find(std::string_view name) const;

private:
    friend class Engine;
    Engine* engine_;
    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<Object>> objects_;
};

}  // namespace engine
