#include "backend/sdl/SdlInput.h"

#include <algorithm>

namespace engine {

// The lower limit of 1 keeps FromWindow from dividing by zero when a window reports no size.
void SdlInput::SetScreen(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight) {
    pixelWidth_ = std::max(1, pixelWidth);
    pixelHeight_ = std::max(1, pixelHeight);
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
}

// Scales window units to pixels. With an 800x600 window of 1600x1200 pixels, (100, 50) becomes
// (200, 1100).
Vec2 SdlInput::FromWindow(float x, float y) const {
    float sx = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
    float sy = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
    // SDL counts from the top; the engine from the bottom.
    return {x * sx, static_cast<float>(pixelHeight_) - y * sy};
}

// SDL gives touches as fractions of the window, so no window size is needed: (0.25, 0.25) on
// 1600x1200 pixels becomes (400, 900).
Vec2 SdlInput::FromTouch(float x, float y) const {
    return {x * static_cast<float>(pixelWidth_), (1.0f - y) * static_cast<float>(pixelHeight_)};
}

// Finds the engine's number for an SDL finger, keyed by device and finger together. Only a new
// touch passes create; for the other events an unknown finger gives -1 and is ignored.
int SdlInput::FingerFor(SDL_TouchID touch, SDL_FingerID finger, bool create) {
    auto key = std::make_pair(touch, finger);
    if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The lowest engine finger not in use, so ids stay small as on a phone.
    int id = 1;
    // With 1 and 3 in use the search stops at 2. The map holds only the few fingers now touching,
    // so scanning it for each candidate is cheap.
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& kv) { return kv.second == id; }))
        ++id;
    fingers_[key] = id;
    return id;
}

// Scancodes name places on the keyboard, not letters, so the W, A, S, D block stays where it is on
// other layouts. The range cases rely on Key listing its letters, digits 1 to 9 and function keys
// in SDL's order; inserting a value inside such a run would shift the keys after it.
std::optional<Key> SdlInput::MapKey(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::DIGIT_1) + (code - SDL_SCANCODE_1));
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    }
    switch (code) {
        // SDL places 0 after 9, outside the range handled above.
        case SDL_SCANCODE_0:
            return Key::DIGIT_0;
        case SDL_SCANCODE_UP:
            return Key::UP;
        case SDL_SCANCODE_DOWN:
            return Key::DOWN;
        case SDL_SCANCODE_LEFT:
            return Key::LEFT;
        case SDL_SCANCODE_RIGHT:
            return Key::RIGHT;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::ESCAPE;
        case SDL_SCANCODE_SPACE:
            return Key::SPACE;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::RETURN;
        case SDL_SCANCODE_TAB:
            return Key::TAB;
        case SDL_SCANCODE_BACKSPACE:
            return Key::BACKSPACE;
        case SDL_SCANCODE_LSHIFT:
            return Key::LEFT_SHIFT;
        case SDL_SCANCODE_RSHIFT:
            return Key::RIGHT_SHIFT;
        case SDL_SCANCODE_LCTRL:
            return Key::LEFT_CTRL;
        case SDL_SCANCODE_RCTRL:
            return Key::RIGHT_CTRL;
        case SDL_SCANCODE_LALT:
            return Key::LEFT_ALT;
        case SDL_SCANCODE_RALT:
            return Key::RIGHT_ALT;
        default:
            return std::nullopt;
    }
}

// Letters and arrows share one flag for each direction. The flags are only recorded here;
// EndEvents acts on them.
void SdlInput::SetSteer(Key key, bool down) {
    switch (key) {
        case Key::W:
        case Key::UP:
            steerUp_ = down;
            break;
        case Key::S:
        case Key::DOWN:
            steerDown_ = down;
            break;
        case Key::A:
        case Key::LEFT:
            steerLeft_ = down;
            break;
        case Key::D:
        case Key::RIGHT:
            steerRight_ = down;
            break;
        default:
            break;
    }
}

void SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches come as finger events; SDL's mouse copies of them are skipped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            input_.FingerDown(MOUSE_FINGER,
                              FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEWHEEL:
            input_.Scroll(static_cast<float>(e.wheel.y) * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            input_.FingerMove(MOUSE_FINGER,
                              FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                break;
            mouseDown_ = false;
            input_.FingerUp(MOUSE_FINGER,
                            FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN: {
            int id = FingerFor(e.tfinger.touchId, e.tfinger.fingerId, true);
            input_.FingerDown(id, FromTouch(e.tfinger.x, e.tfinger.y));
            break;
        }
        case SDL_FINGERMOTION: {
            int id = FingerFor(e.tfinger.touchId, e.tfinger.fingerId, false);
            if (id >= 0) input_.FingerMove(id, FromTouch(e.tfinger.x, e.tfinger.y));
            break;
        }
        case SDL_FINGERUP: {
            int id = FingerFor(e.tfinger.touchId, e.tfinger.fingerId, false);
            if (id >= 0) {
                input_.FingerUp(id, FromTouch(e.tfinger.x, e.tfinger.y));
                fingers_.erase(std::make_pair(e.tfinger.touchId, e.tfinger.fingerId));
            }
            break;
        }
        case SDL_TEXTINPUT:
            input_.TypeText(e.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat != 0) break;
            std::optional<Key> key = MapKey(e.key.keysym.scancode);
            if (!key) break;
            bool down = e.type == SDL_KEYDOWN;
            if (down) {
                input_.KeyDown(*key);
            } else {
                input_.KeyUp(*key);
            }
            SetSteer(*key, down);
            break;
        }
        default:
            break;
    }
}

void SdlInput::EndEvents() {
    if (!steerWithKeys) {
        // Steering was turned off with the stick still held; without this lift the engine would
        // keep a finger down for good.
        if (stickDown_) {
            stickDown_ = false;
            input_.FingerUp(VIRTUAL_FINGER, stickPosition_);
        }
        return;
    }
    // Opposite keys cancel out: left and right together give 0, the same as neither.
    Vec2 dir(static_cast<float>(steerRight_) - static_cast<float>(steerLeft_),
             static_cast<float>(steerUp_) - static_cast<float>(steerDown_));
    Vec2 centre(stickCentre.x * static_cast<float>(pixelWidth_),
                stickCentre.y * static_cast<float>(pixelHeight_));
    if (glm::length2(dir) > 0.0f) {
        // The finger lands on the centre first and moves out afterwards, so the engine sees a drag
        // that starts from the middle of the stick.
        if (!stickDown_) {
            stickDown_ = true;
            stickPosition_ = centre;
            input_.FingerDown(VIRTUAL_FINGER, centre);
        }
        // Measured against the shorter side, so the reach stays the same when the screen is
        // turned. Normalizing gives diagonals that same length: a reach of 120 pixels goes about
        // 85 right and 85 up.
        float reach = stickReach * static_cast<float>(std::min(pixelWidth_, pixelHeight_));
        Vec2 target = centre + glm::normalize(dir) * reach;
        // A direction held steady sends no further moves, though a resize changes the target and
        // so does send one.
        if (target != stickPosition_) {
            stickPosition_ = target;
            input_.FingerMove(VIRTUAL_FINGER, target);
        }
    } else if (stickDown_) {
        stickDown_ = false;
        input_.FingerUp(VIRTUAL_FINGER, stickPosition_);
    }
}

// The engine cancels its touches first, then the local records are cleared to match. A steering
// key still held does nothing until it is pressed anew, because its repeats are skipped.
void SdlInput::Release() {
    input_.CancelAll();
    fingers_.clear();
    mouseDown_ = false;
    steerUp_ = steerDown_ = steerLeft_ = steerRight_ = false;
    stickDown_ = false;
}

}  // namespace engine
