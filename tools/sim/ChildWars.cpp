/*
 * Runs many copies of a program at once and collects what each prints. Start gives every child a
 * pipe for its stdout, and RunChildren polls the read ends in a single thread, refilling free
 * places as children end. End of output on a pipe is the sign to collect the exit status with Wait
 * and call onDone. Results are stored by entry index, so the order of finishing does not matter.
 */
#include "ChildWars.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

extern char** environ;

namespace sim {

namespace {

struct Running {
    pid_t pid = -1;
    int fd = -1;
    size_t index = 0;
};

// Starts one child with its stdout on a pipe; pid -1 when it could not start.
Running Start(const std::string& program, const std::vector<std::string>& arguments, size_t index) {
    Running run;
    run.index = index;
    int fds[2];
    // Close-on-exec keeps these descriptors out of the started programs. The copy that dup2 makes
    // on stdout does not carry the flag, so it survives.
    if (pipe2(fds, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<std::string> words;
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must stay unchanged until the spawn. The
    // list has to end with a null pointer.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or the pipe would never report end of file and the child
    // would never count as finished.
    close(fds[1]);
    if (error != 0) {
        close(fds[0]);
        return run;
    }
    run.pid = pid;
    run.fd = fds[0];
    return run;
}

// Retries when a signal interrupts the wait. A child ended by a signal has no exit code and gives
// -1.
int Wait(pid_t pid) {
    int raw = 0;
    while (waitpid(pid, &raw, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace

std::string SelfPath() {
    std::error_code ec;
    auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : path.string();
}

std::vector<ChildRun> RunChildren(const std::string& program, const std::vector<std::vector<std::string>>& entries,
                                  int jobs, const std::function<void(size_t, const ChildRun&)>& onDone) {
    std::vector<ChildRun> results(entries.size());
    std::vector<Running> running;
    size_t next = 0;
    const size_t limit = static_cast<size_t>(jobs < 1 ? 1 : jobs);
    auto finish = [&](const Running& r) {
        results[r.index].status = Wait(r.pid);
        if (onDone) onDone(r.index, results[r.index]);
    };
    while (next < entries.size() || !running.empty()) {
        while (next < entries.size() && running.size() < limit) {
            Running r = Start(program, entries[next], next);
            ++next;
            // The entry keeps its default status of -1 and empty output, is still reported, and
            // takes up no place among the running ones.
            if (r.pid < 0) {
                if (onDone) onDone(r.index, results[r.index]);
                continue;
            }
            running.push_back(r);
        }
        // Happens when all the remaining entries failed to start. Polling nothing without a
        // timeout would block forever.
        if (running.empty()) continue;
        std::vector<pollfd> polls;
        for (const Running& r : running) polls.push_back({r.fd, POLLIN, 0});
        if (poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        std::vector<Running> still;
        for (size_t i = 0; i < running.size(); ++i) {
            const Running& r = running[i];
            // Any event counts, not just POLLIN: a closed pipe may report only a hang-up, and the
            // read then returns 0.
            if (polls[i].revents == 0) {
                still.push_back(r);
                continue;
            }
            char buffer[65536];
            // Output is drained while the child runs, because a full pipe would block its writes.
            // One read per round gives every ready child a turn.
            const ssize_t n = read(r.fd, buffer, sizeof(buffer));
            if (n > 0) {
                results[r.index].out.append(buffer, static_cast<size_t>(n));
                still.push_back(r);
            } else if (n < 0 && errno == EINTR) {
                still.push_back(r);
            } else {
                // End of file or a read error. Waiting only now means that the child is no longer
                // held up by unread output.
                close(r.fd);
                finish(r);
            }
        }
        running = std::move(still);
    }
    // Only reached early when poll itself fails: no child is left behind.
    for (const Running& r : running) {
        // Closing before waiting matters: a child blocked on a full pipe then gets a write error
        // instead of stalling the wait.
        close(r.fd);
        finish(r);
    }
    return results;
}

}  // namespace sim
