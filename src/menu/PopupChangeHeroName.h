#pragma once
// The rename popup: a text field, the change and close buttons and a message
// line. The change button is live only for a name that passes the name rule
// (trimmed, 3 to 16 printable characters) and differs from the current one.
// Changing asks the online records first (through renameOnline; without it
// the change is LOCAL), waits with "PLEASE WAIT.." and every control off, and
// gives up after a timeout so the player is never trapped; COMPLETE or LOCAL
// saves the name and closes, anything else says "TRY AGAIN LATER".
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "foundation/OtherEnums.h"

namespace engine {
class Button;
class Panel;
class Text;
class TextField;
class Widget;
}  // namespace engine

namespace Menu {

class PopupChangeHeroName : public engine::Component {
public:
    static constexpr double TIMEOUT_SECONDS = 10.0;

    // The online rename: calls back once with its result (any thread's answer
    // must be posted to the main thread by the caller).
    using RenameOnline =
        std::function<void(const std::string& name, std::function<void(Constants::ChangeNameResults)> done)>;
    RenameOnline renameOnline;
    // The game's online rename, bound once at start-up; used where a screen sets
    // no renameOnline of its own. Unbound, the name changes locally only.
    static RenameOnline& OnlineRename();
    // After the name was saved.
    std::function<void()> onRenamed;

    void Build(engine::Widget& root);
    void Show();
    void Close();
    bool IsOpen() const;
    bool IsWaiting() const { return waiting_; }

    void Update() override;

private:
    void InputNameControl(const std::string& text);
    void ChangeName();
    void Finish(uint64_t request, Constants::ChangeNameResults result);
    void SetButtons(bool isEnable);

    engine::Panel* blocker_ = nullptr;
    engine::TextField* field_ = nullptr;
    engine::Text* message_ = nullptr;
    engine::Button* change_ = nullptr;
    engine::Button* close_ = nullptr;
    std::string heroNameCurrent_;
    std::string pendingName_;
    bool waiting_ = false;
    double waitStarted_ = 0.0;
    uint64_t request_ = 0;
};

}  // namespace Menu
