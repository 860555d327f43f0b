#pragma once
// Games against a real arena on loopback: each game is a data run over its own
// folder; the arena is the one the game embeds, over an SQLite file that
// outlives a restart of the arena.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "arena/EmbeddedArena.h"
#include "data/DataTestSupport.h"
#include "data/DefaultDataControl.h"
#include "engine/net/HttpClient.h"
#include "online/ArenaDB.h"
#include "online/OnlineControl.h"
#include "online/OnlineHooks.h"

namespace online_test {

using namespace std::chrono_literals;

inline engine::HttpTimeouts ShortTimeouts() {
    engine::HttpTimeouts t;
    t.connect = 400ms;
    t.read = 400ms;
    return t;
}

class OnlineTest : public data_test::DataTest {
protected:
    void TearDown() override {
        Stop();
        arena_.reset();
    }

    // The arena over the file in the fixture's own folder (kept across restarts).
    std::string StartArena() {
        arena::EmbeddedOptions options;
        options.databaseFile = arenaFolder_.Path() / "arena.sqlite";
        options.season = "SEASON 2022";
        std::string error;
        arena_ = arena::EmbeddedArena::Start(options, error);
        EXPECT_TRUE(arena_ != nullptr) << error;
        return arena_ ? arena_->Url() : std::string();
    }
    void StopArena() { arena_.reset(); }

    // A game over `folder` (the fixture's own when empty), pointed at the URL.
    void StartGame(const std::string& url, const std::filesystem::path& folder = {},
                   GameData::DataSetup setup = {}) {
        Stop();
        if (folder.empty()) {
            Start(std::move(setup));
        } else {
            run_ = std::make_unique<data_test::DataRun>(folder, std::move(setup));
            ASSERT_TRUE(run_->Result().Ok()) << run_->Result().error;
        }
        Connect(url);
    }
    void Connect(const std::string& url) {
        Online::OnlineSetup setup;
        setup.baseUrl = url;
        setup.serverKey = "embedded";
        setup.timeouts = timeouts_;
        setup.firstRetry = 50ms;
        Online::OnlineControl::Setup(run_->Engine(), setup);
        Online::OnlineHooks::Bind();
    }

    // Frames as the game runs them, until `done` or the limit; the longest
    // frame's wall time is kept (the main thread must never wait on the network).
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 5000ms) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            const auto before = std::chrono::steady_clock::now();
            run_->Engine().Tick(1.0f / 60.0f);
            longestFrame_ = std::max(longestFrame_, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                        std::chrono::steady_clock::now() - before));
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // LoadData to the end; the number of calls of its callback in *calls.
    bool Load(int* calls = nullptr) {
        int count = 0;
        bool result = false;
        Online::ArenaDB::Instance().LoadData([&](bool loaded) {
            ++count;
            result = loaded;
        });
        EXPECT_TRUE(PumpUntil([&] { return count > 0; }, 8000ms));
        // A second call would come within a few frames.
        for (int i = 0; i < 5; ++i) run_->Engine().Tick(1.0f / 60.0f);
        if (calls != nullptr) *calls = count;
        EXPECT_LE(count, 1);
        return result;
    }

    Online::ConquestResult Conquer(int country, int time) {
        Online::ConquestResult got;
        bool done = false;
        Online::ArenaDB::Instance().HeroConqueredCountry(country, time, [&](const Online::ConquestResult& r) {
            got = r;
            done = true;
        });
        EXPECT_TRUE(PumpUntil([&] { return done; }, 8000ms));
        return got;
    }

    std::unique_ptr<arena::EmbeddedArena> arena_;
    data_test::TempFolder arenaFolder_;
    std::chrono::milliseconds longestFrame_{0};
    // The game's own: a real arena on a busy machine may take a while to hash a token.
    engine::HttpTimeouts timeouts_;
};

}  // namespace online_test
