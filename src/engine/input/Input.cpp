#include "engine/input/Input.h"

#include <algorithm>
#include <cassert>

namespace engine {

Input::Input() {
    // Without a current engine time_ stays null: OnFrameStart then counts frames by itself and
    // NextTapCount returns 1.
    if (Engine* engine = Engine::CurrentOrNull()) time_ = &engine->GetTime();
}

Input::Input(Engine& engine) : time_(&engine.GetTime()) {}

size_t Input::Index(Key key) {
    int i = static_cast<int>(key);
    assert(i >= 0 && i < KEY_COUNT && "key out of range");
    return static_cast<size_t>(i);
}

// The reference points into touches_, which the next OnFrameStart clears and refills, so copy the
// Touch to keep it longer.
const Touch& Input::GetTouch(int index) const {
    assert(index >= 0 && index < TouchCount() && "touch index out of range");
    return touches_[static_cast<size_t>(index)];
}

const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& t : touches_) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

bool Input::AnyKey() const {
    for (size_t i = 1; i < held_.size(); ++i) {
        if (held_[i] || pressed_[i]) return true;
    }
    return false;
}

bool Input::AnyKeyDown() const {
    for (size_t i = 1; i < pressed_.size(); ++i) {
        if (pressed_[i]) return true;
    }
    return false;
}

void Input::CancelAll() {
    // The queues are emptied first so that no older event of a finger or key can hold back its
    // cancel or release. script_ is left alone and goes on feeding.
    incoming_.clear();
    deferred_.clear();
    for (const Finger& f : fingers_) {
        if (f.phase != TouchPhase::ENDED && f.phase != TouchPhase::CANCELLED) FingerCancel(f.id);
    }
    for (int i = 1; i < KEY_COUNT; ++i) {
        if (held_[static_cast<size_t>(i)]) KeyUp(static_cast<Key>(i));
    }
}

Input::Finger* Input::FindFinger(int fingerId) {
    for (Finger& f : fingers_) {
        if (f.id == fingerId) return &f;
    }
    return nullptr;
}

int Input::NextTapCount(Vec2 position) const {
    if (!lastTap_.valid || time_ == nullptr) return 1;
    // After a lift at 5.0 s with count 1, a landing at 5.2 s and 30 pixels away gives 2; at 50
    // pixels away the count starts again at 1.
    bool soon = time_->unscaledTime - lastTap_.realTime <= MULTI_TAP_SECONDS + Time::EPSILON;
    bool near = glm::length(position - lastTap_.position) <= MULTI_TAP_PIXELS;
    return soon && near ? lastTap_.count + 1 : 1;
}

bool Input::ApplyFinger(const InputEvent& e) {
    Finger* f = FindFinger(e.fingerId);
    switch (e.type) {
        case InputEvent::Type::FINGER_DOWN:
            if (f == nullptr) {
                Finger n;
                n.id = e.fingerId;
                n.position = e.position;
                n.phase = TouchPhase::BEGAN;
                n.tapCount = NextTapCount(e.position);
                n.changed = true;
                fingers_.push_back(n);
                return true;
            }
            // The same finger lifting and landing again waits until the old touch is gone.
            if (f->changed || f->phase == TouchPhase::ENDED || f->phase == TouchPhase::CANCELLED)
                return false;
            // A second down of a finger already down: the platform lost an up; treat it as a move.
            [[fallthrough]];
        case InputEvent::Type::FINGER_MOVE:
            if (f == nullptr) return true;  // a stray move of no known finger
            if (f->changed) {
                // A move merges only into another move. One that follows BEGAN in the same frame
                // must wait, or the touch would begin away from where the finger landed.
                if (f->phase != TouchPhase::MOVED) return false;
                f->delta += e.position - f->position;
                f->position = e.position;
                return true;
            }
            if (e.position == f->position) return true;
            f->delta = e.position - f->position;
            f->position = e.position;
            f->phase = TouchPhase::MOVED;
            f->changed = true;
            return true;
        case InputEvent::Type::FINGER_UP:
        case InputEvent::Type::FINGER_CANCEL:
            if (f == nullptr) return true;
            if (f->changed) return false;
            if (e.type == InputEvent::Type::FINGER_UP) {
                f->delta = e.position - f->position;
                f->position = e.position;
                f->phase = TouchPhase::ENDED;
            } else {
                f->phase = TouchPhase::CANCELLED;
            }
            f->changed = true;
            return true;
        default:
            return true;
    }
}

bool Input::ApplyKey(const InputEvent& e) {
    size_t k = Index(e.key);
    // Returning true drops the event; false would put it back in the queue every frame.
    if (e.key == Key::NONE) return true;
    if (keyChanged_[k]) return false;
    bool down = e.type == InputEvent::Type::KEY_DOWN;
    if (held_[k] == down) return true;  // key repeat, or an up of a key not held
    held_[k] = down;
    (down ? pressed_ : released_)[k] = true;
    keyChanged_[k] = true;
    return true;
}

void Input::OnFrameStart() {
    frame_ = time_ != nullptr ? time_->frameCount : frame_ + 1;
    script_.FeedFrame(frame_, *this);
    scrollDelta_ = scrollPending_;
    scrollPending_ = 0.0f;
    typedText_ = std::move(incomingText_);
    incomingText_.clear();
    if (recording_) {
        for (const InputEvent& e : incoming_)
            recorded_.At(frame_, e);
    }

    // Touches that ended last frame are gone now.
    for (const Finger& f : fingers_) {
        if (f.phase == TouchPhase::ENDED) {
            lastTap_ = {true, time_ != nullptr ? time_->unscaledTime : 0.0, f.position, f.tapCount};
        }
    }
    std::erase_if(fingers_, [](const Finger& f) {
        return f.phase == TouchPhase::ENDED || f.phase == TouchPhase::CANCELLED;
    });
    for (Finger& f : fingers_) {
        f.changed = false;
        f.delta = Vec2(0.0f);
    }
    pressed_.fill(false);
    released_.fill(false);
    keyChanged_.fill(false);

    // Held-back events come first; once one event of a finger (or key) waits, all
    // its later events wait behind it so their order is kept.
    std::deque<InputEvent> events;
    events.swap(deferred_);
    events.insert(events.end(), incoming_.begin(), incoming_.end());
    incoming_.clear();
    std::vector<int> waitingFingers;
    std::array<bool, KEY_COUNT> waitingKeys{};
    for (const InputEvent& e : events) {
        bool applied;
        if (e.IsFinger()) {
            bool waiting =
                std::find(waitingFingers.begin(), waitingFingers.end(), e.fingerId) != waitingFingers.end();
            applied = !waiting && ApplyFinger(e);
            if (!applied && !waiting) waitingFingers.push_back(e.fingerId);
        } else {
            size_t k = Index(e.key);
            applied = !waitingKeys[k] && ApplyKey(e);
            if (!applied) waitingKeys[k] = true;
        }
        if (!applied) deferred_.push_back(e);
    }

    touches_.clear();
    for (Finger& f : fingers_) {
        if (!f.changed) f.phase = TouchPhase::STATIONARY;
        touches_.push_back(Touch{f.id, f.position, f.delta, f.phase, f.tapCount});
    }
}

}  // namespace engine
