#pragma once
// Wars played side by side, each by a child copy of the simulator: the game's
// data owners, the shared random generator and the engine's current instance
// are process-wide, so two wars never share a process. Every war is the same
// `war ... --json` a user would run, so its result does not depend on how many
// run at once.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace sim {

struct ChildRun {
    int status = -1;  // the exit status; -1 when it could not start or was killed
    std::string out;  // all it wrote on stdout
};

// The path of the running simulator, for starting copies of it.
std::string SelfPath();

// Runs `program arguments...` for every entry, at most `jobs` at a time; results
// come back in the order of the entries. `onDone` is called in the calling thread
// as each finishes. Children inherit stderr.
std::vector<ChildRun> RunChildren(const std::string& program, const std::vector<std::vector<std::string>>& entries,
                                  int jobs, const std::function<void(size_t index, const ChildRun&)>& onDone = {});

}  // namespace sim
