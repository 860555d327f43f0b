#pragma once
// Connects the battle's and the data owners' online doors to the online
// clients. Call once the data owners are ready (their start-up clears the
// data doors); calling again is harmless.
namespace Online {

class OnlineHooks {
public:
    static void Bind();
};

}  // namespace Online
