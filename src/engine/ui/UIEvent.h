#pragma once
// A list of handlers called in the order they were added. Handlers may add or
// remove handlers while being called: the call goes to the list as it was.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Handler handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    void RemoveAllListeners() { handlers_.clear(); }
    size_t ListenerCount() const { return handlers_.size(); }
    bool Empty() const { return handlers_.empty(); }

    void Invoke(Args... args) const {
        auto copy = handlers_;
        for (const auto& h : copy)
            h.second(args...);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace engine
