// Requests a hostile or broken client could send. None may change an entry it
// has no right to; every refusal is a fitting status with a one-line reason;
// the server keeps serving afterwards. Run on both backends.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ArenaTestSupport.h"
#include "arena/Rules.h"

namespace server_test {
namespace {

class HostileTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        owner = client->SignIn();
        attacker = client->SignIn();
        ASSERT_EQ(client->Conquer(owner, layout.targets[10], 10, 500, 7, "Owner").status, 200);
        before = client->Season().raw;
    }

    // The season as it was after the owner's conquest: nothing hostile changed it.
    void ExpectUnchanged() { EXPECT_EQ(client->Season().raw, before) << "a hostile request changed the season"; }

    static void ExpectRefusal(const Answer& a, int status, const std::string& what) {
        EXPECT_EQ(a.status, status) << what << ": " << a.raw;
        ASSERT_TRUE(a.body.is_object()) << what << ": " << a.raw;
        if (a.status != 409) {
            ASSERT_TRUE(a.body.contains("error")) << what << ": " << a.raw;
            EXPECT_FALSE(a.body["error"].get<std::string>().empty()) << what;
            EXPECT_EQ(a.body["error"].get<std::string>().find('\n'), std::string::npos) << what;
        }
    }

    json Body(json time = 100, int index = 10, json flag = 3, json name = "Attacker", json id = nullptr) const {
        return {{"COUNTRY_INDEX", index}, {"CONQUERED_TIME", std::move(time)}, {"HERO_FLAG_INDEX", std::move(flag)},
                {"HERO_NAME", std::move(name)}, {"DEVICE_ID", id.is_null() ? json(attacker.uid) : id}};
    }

    Player owner;
    Player attacker;
    std::string before;
};

TEST_P(HostileTest, ForgedIdentitiesAndTokensAreRefused) {
    const std::string path = ArenaClient::CountryPath(layout.targets[10]);
    const std::string forged = Body(1, 10, 3, "Owner", owner.uid).dump();
    const std::string wrongSecret = owner.uid + "." + std::string(64, 'a');
    const std::string foreign = std::string(32, 'b') + "." + std::string(64, 'c');
    struct Case {
        std::string what;
        std::string token;
        std::string body;
        int status;
    };
    for (const Case& c : std::vector<Case>{
             {"the owner's DEVICE_ID under the attacker's token", attacker.token, forged, 403},
             {"no token", "", Body(1).dump(), 401},
             {"garbage token", "%%%garbage%%%", Body(1).dump(), 401},
             {"the owner's uid with a wrong secret", wrongSecret, forged, 401},
             {"a well-formed token this arena never issued", foreign, Body(1).dump(), 401},
             {"the uid alone", owner.uid, forged, 401},
         }) {
        ExpectRefusal(client->Call("PUT", path, c.body, c.token), c.status, c.what);
    }
    // A token sent under another scheme is no token.
    ExpectRefusal(client->Call("PUT", path, forged, {}, {{"Authorization", "Basic " + owner.token}}), 401, "Basic");
    ExpectRefusal(client->Call("POST", "/v1/players/me/name", R"({"name":"Hijack"})", wrongSecret), 401, "rename");
    ExpectRefusal(client->Call("POST", "/v1/events", R"({"events":["c_x"]})", foreign), 401, "events");
    ExpectUnchanged();
}

TEST_P(HostileTest, ImpossibleTimesAndFieldsAreRefused) {
    const std::string path = ArenaClient::CountryPath(layout.targets[10]);
    struct Case {
        std::string what;
        std::string body;
        int status;
    };
    json unknownField = Body(1);
    unknownField["IS_ADMIN"] = true;
    json missing = Body(1);
    missing.erase("HERO_FLAG_INDEX");
    for (const Case& c : std::vector<Case>{
             {"time 0", Body(0).dump(), 400},
             {"time -5", Body(-5).dump(), 400},
             {"time -1 (the empty marker)", Body(-1).dump(), 400},
             {"time 10^12", Body(1000000000000LL).dump(), 400},
             {"time 2^64-1", R"({"COUNTRY_INDEX":10,"CONQUERED_TIME":18446744073709551615,"HERO_FLAG_INDEX":3,"HERO_NAME":"Attacker","DEVICE_ID":")" + attacker.uid + "\"}", 400},
             {"time 86401", Body(86401).dump(), 400},
             {"time 1.5", Body(1.5).dump(), 400},
             {"time 100.0", Body(100.0).dump(), 400},
             {"time as a string", Body("100").dump(), 400},
             {"time null", Body(json(nullptr)).dump().replace(0, 0, ""), 400},
             {"time true", Body(true).dump(), 400},
             {"index of another country", Body(100, 11).dump(), 400},
             {"index 100", Body(100, 100).dump(), 400},
             {"index -1", Body(100, -1).dump(), 400},
             {"flag -1", Body(100, 10, -1).dump(), 400},
             {"flag past the country list", Body(100, 10, layout.flagCount).dump(), 400},
             {"flag as text", Body(100, 10, "3").dump(), 400},
             {"an unknown field", unknownField.dump(), 400},
             {"a missing field", missing.dump(), 400},
             {"an array", "[" + Body(1).dump() + "]", 400},
             {"not JSON", "COUNTRY_INDEX=10&CONQUERED_TIME=1", 400},
             {"empty body", "", 400},
             {"a number", "1", 400},
         }) {
        ExpectRefusal(client->Call("PUT", path, c.body, attacker.token), c.status, c.what);
    }
    ExpectUnchanged();
}

TEST_P(HostileTest, NamesAreCheckedAndSqlIsOnlyText) {
    const std::string path = ArenaClient::CountryPath(layout.targets[10]);
    for (const std::string& name : {std::string("ab"), std::string("   ab   "), std::string(17, 'x'),
                                    std::string("bad\x01name"), std::string("new\nline"), std::string("tab\there"),
                                    std::string("<b>bold</b>"), std::string("<color=red>"), std::string("del\x7fx"),
                                    std::string("c1\xc2\x85" "x"), std::string("line\xe2\x80\xa8sep")}) {
        ExpectRefusal(client->Call("PUT", path, Body(1, 10, 3, name).dump(), attacker.token), 400,
                      "name " + arena::Rules::Printable(name));
        ExpectRefusal(client->Call("POST", "/v1/players/me/name", json{{"name", name}}.dump(), attacker.token), 400,
                      "rename " + arena::Rules::Printable(name));
    }
    ExpectUnchanged();
    // Text that looks like SQL is stored as the text it is.
    const std::string sqlName = "x' OR '1'='1";
    const Answer a = client->Call("PUT", path, Body(400, 10, 3, sqlName).dump(), attacker.token);
    ASSERT_EQ(a.status, 200) << a.raw;
    const Answer renamed =
        client->Call("POST", "/v1/players/me/name", json{{"name", "'); DROP--"}}.dump(), attacker.token);
    EXPECT_EQ(renamed.status, 200) << renamed.raw;
    const json entries = client->Season().body["entries"];
    ASSERT_EQ(entries.size(), 100u);
    EXPECT_EQ(entries[10]["HERO_NAME"], "'); DROP--");
    EXPECT_EQ(entries[11]["HERO_NAME"], "");
    // Unicode names within the limits are fine.
    EXPECT_EQ(client->Call("POST", "/v1/players/me/name", json{{"name", "Zoë Ñandú 東京"}}.dump(), attacker.token).status,
              200);
}

TEST_P(HostileTest, UnknownSeasonsCountriesAndPathsAreNotFound) {
    const std::string body = Body(1).dump();
    struct Case {
        std::string method;
        std::string path;
    };
    for (const Case& c : std::vector<Case>{
             {"PUT", ArenaClient::CountryPath(layout.targets[10], "SEASON 1999")},
             {"GET", ArenaClient::SeasonPath("SEASON 1999")},
             {"PUT", ArenaClient::CountryPath("Atlantis")},
             {"PUT", ArenaClient::CountryPath(layout.targets[10] + "' OR '1'='1")},
             {"PUT", ArenaClient::CountryPath(layout.targets[10], "x'; DROP TABLE seasons;--")},
             {"GET", ArenaClient::SeasonPath("x'; DROP TABLE seasons;--")},
             {"GET", "/v1/seasons/..%2F..%2F..%2Fetc%2Fpasswd/countries"},
             {"GET", "/v1/seasons/../../../etc/passwd"},
             {"GET", "/../../etc/passwd"},
             {"PUT", "/v1/seasons/" + UrlEncode(kSeason) + "/countries/..%2F..%2Fconfig"},
             {"GET", "/v1/admin"},
             {"POST", "/v1/config"},
             {"PUT", "/v1/seasons/" + UrlEncode(kSeason) + "/countries"},
         }) {
        const Answer a = client->Call(c.method, c.path, body, attacker.token);
        EXPECT_TRUE(a.status == 404 || a.status == 400 || a.status == 405) << c.method << " " << c.path << ": " << a.status;
        EXPECT_TRUE(a.body.is_object() && a.body.contains("error")) << c.path << ": " << a.raw;
        EXPECT_EQ(a.raw.find("root:"), std::string::npos) << c.path;
    }
    ExpectUnchanged();
    EXPECT_EQ(client->Season().body["entries"].size(), 100u);
}

TEST_P(HostileTest, OversizedDeepAndMalformedBodiesAreRefused) {
    const std::string path = ArenaClient::CountryPath(layout.targets[10]);
    std::string deep(5000, '[');
    deep += std::string(5000, ']');
    std::string nested = "{\"COUNTRY_INDEX\":10,\"x\":" + std::string(20, '[') + std::string(20, ']') + "}";
    const std::string badUtf8 = "{\"COUNTRY_INDEX\":10,\"CONQUERED_TIME\":100,\"HERO_FLAG_INDEX\":3,\"HERO_NAME\":\"ab\xff\xfe" "cd\",\"DEVICE_ID\":\"" + attacker.uid + "\"}";
    const std::string overlong = "{\"COUNTRY_INDEX\":10,\"CONQUERED_TIME\":100,\"HERO_FLAG_INDEX\":3,\"HERO_NAME\":\"a\xc0\xaf" "bc\",\"DEVICE_ID\":\"" +
                                 attacker.uid + "\"}";
    struct Case {
        std::string what;
        std::string body;
        int status;
    };
    for (const Case& c : std::vector<Case>{
             {"a body over the cap", std::string(64 * 1024, ' ') + Body(1).dump(), 413},
             {"a name of a megabyte", Body(1, 10, 3, std::string(1 << 20, 'A')).dump(), 413},
             {"5000 levels of arrays", deep, 400},
             {"20 levels inside an entry", nested, 400},
             {"invalid UTF-8", badUtf8, 400},
             {"overlong UTF-8", overlong, 400},
             {"a truncated object", Body(1).dump().substr(0, 30), 400},
         }) {
        ExpectRefusal(client->Call("PUT", path, c.body, attacker.token), c.status, c.what);
    }
    ExpectRefusal(client->Call("POST", "/v1/events", std::string(100000, '['), attacker.token), 413, "events cap");
    ExpectUnchanged();
}

TEST_P(HostileTest, EventBatchesAreBoundedAndNamed) {
    json tooMany = {{"events", json::array()}};
    for (int i = 0; i < 101; ++i) tooMany["events"].push_back("c_e" + std::to_string(i));
    for (const std::string& body :
         {tooMany.dump(), std::string(R"({"events":[]})"), std::string(R"({"events":["defeat"]})"),
          std::string(R"({"events":["c_Defeat"]})"), std::string(R"({"events":["c_"]})"),
          std::string(R"({"events":["c_a-b"]})"), json{{"events", {"c_" + std::string(65, 'a')}}}.dump(),
          std::string(R"({"events":[1]})"), std::string(R"({"events":"c_x"})"), std::string(R"({"names":["c_x"]})"),
          std::string(R"({"events":["c_x"],"extra":1})")}) {
        ExpectRefusal(client->Call("POST", "/v1/events", body, attacker.token), 400, body.substr(0, 40));
    }
    int stored = 0;
    server->Store().ExportEvents([&](const json&) { ++stored; });
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(client->Call("POST", "/v1/events", json{{"events", {"c_" + std::string(64, 'a')}}}.dump(), attacker.token)
                  .status,
              202);
}

TEST_P(HostileTest, FloodsAreLimitedPerAddressAndPlayer) {
    StopServer();
    StartServer(arena::Limits{5, 8});
    int created = 0;
    int limited = 0;
    for (int i = 0; i < 20; ++i) {
        const Answer a = client->Call("POST", "/v1/auth/anonymous", "{}");
        if (a.status == 201) ++created;
        if (a.status == 429) {
            ++limited;
            EXPECT_TRUE(a.body.contains("error"));
        }
    }
    EXPECT_EQ(created, 5);
    EXPECT_EQ(limited, 15);
    // Writes: the attacker's own valid-looking requests run out too.
    int refused = 0;
    for (int i = 0; i < 12; ++i) {
        if (client->Conquer(attacker, layout.targets[20], 20, 1000 - i).status == 429) ++refused;
    }
    EXPECT_EQ(refused, 4);
    // Reads are never limited, and the server still answers.
    EXPECT_EQ(client->Season().status, 200);
    EXPECT_EQ(client->Call("GET", "/health").status, 200);
}

TEST_P(HostileTest, SlowClientsThatNeverFinishAreCutAndOthersAreServed) {
    std::vector<int> sockets;
    for (int i = 0; i < 8; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(server->Port()));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        // Half a request line, and nothing more; or headers that promise a body never sent.
        const std::string part = i % 2 ? "PUT /v1/seasons/" : "PUT /v1/events HTTP/1.1\r\nContent-Length: 500\r\n\r\n{";
        ASSERT_GT(send(fd, part.data(), part.size(), 0), 0);
        sockets.push_back(fd);
    }
    // Others are served while the slow ones hang.
    EXPECT_EQ(client->Season().status, 200);
    EXPECT_EQ(client->Conquer(owner, layout.targets[10], 10, 450, 7, "Owner").status, 200);
    // The read timeout (1 s here) closes every slow connection.
    for (const int fd : sockets) {
        timeval tv{4, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        char buf[512];
        ssize_t n = 0;
        while ((n = recv(fd, buf, sizeof buf, 0)) > 0) {
        }
        EXPECT_EQ(n, 0) << "the server kept a slow connection open";
        close(fd);
    }
    EXPECT_EQ(client->Call("GET", "/health").status, 200);
}

INSTANTIATE_TEST_SUITE_P(Backends, HostileTest, ::testing::Values("sqlite", "postgresql"), BackendName);

}  // namespace
}  // namespace server_test
