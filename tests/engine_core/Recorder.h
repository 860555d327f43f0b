/*
 * Logs lifecycle callbacks as text, so that a test can check which ran, in what order and in which
 * frame. The overrides of Recorder pass their own name to Note, which appends one line to a
 * Journal that several recorders may share, and With later picks lines out by substring.
 */
#pragma once
// A component that writes every lifecycle call into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace enginetest {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string s) { lines.push_back(std::move(s)); }
    // Lines containing `fragment`, in order.
    std::vector<std::string> With(const std::string& fragment) const {
        std::vector<std::string> out;
        for (const auto& l : lines) {
            if (l.find(fragment) != std::string::npos) out.push_back(l);
        }
        return out;
    }
};

class Recorder : public engine::Component {
public:
    Recorder(Journal& j, std::string tag) : journal(&j), name(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what) {
        // A recorder tagged b that is destroyed in frame 2 writes "b:OnDestroy@2".
        journal->Add(name + ":" + what + "@" + std::to_string(GetTime().frameCount));
    }

    // Not owned: the journal has to outlive the component, its OnDestroy call included.
    Journal* journal;
    std::string name;
};

}  // namespace enginetest
