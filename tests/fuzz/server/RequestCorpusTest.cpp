// Runs the request fuzz target over real requests of the game and hostile variants of them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Content-Length is computed from the body, so an unedited seed is a complete request that reaches
// the handler.
std::string Request(const std::string& path, const std::string& body) {
    return "POST " + path +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::vector<std::string> Seeds() {
    // The posts come first because the entry keeps one store for the whole process: the list
    // requests after them can then return rows. The first name decodes to a tag, a semicolon and a
    // line break, which would break the four-field list lines if stored uncleaned. The last seed
    // is a bare form, not HTTP, for the entry's direct form check.
    return {
        Request("/PostScoreZD.php",
                "table=useZandeck&idUser=dev&name=%3Ccolor%3Dred%3EAnn%3B%0A&avatar=Null&score=500&country="
                "PK&win=1&"
                "lose=0&fail=0"),
        Request("/PostScoreZD.php",
                "table=useZandeck&idUser=dev2&name=B&avatar=https%3A%2F%2Fa.example%2Fb%3Bc.png&score=900&"
                "country=DE&"
                "win=0&lose=2&fail=0"),
        Request("/GetScoreZD.php", "table=useZandeck&limit=30"),
        Request("/GetScoreCountryZD.php", "table=useZandeck&limit=30&country=PK"),
        Request("/GetDataMultiplayerZD.php", "table=useZandeck&limit=100000"),
        Request("/GetMissions.php", "table=MissionsJexo"),
        Request("/GetChallenge.php", "table=ChallengeJexo"),
        "GET /avatars/001.png HTTP/1.1\r\nHost: x\r\n\r\n",
        "GET /inst/..%2f..%2fCMakeLists.txt HTTP/1.1\r\n\r\n",
        "GET /health HTTP/1.0\r\n\r\n",
        "POST /GetScoreZD.php HTTP/1.1\r\nTransfer-Encoding: "
        "chunked\r\n\r\n1a\r\ntable=useZandeck&limit=3\r\n0\r\n\r\n",
        "a=%zz&a=1&%=&&&==&b=" + std::string(1100, 'x'),
    };
}

TEST(RequestFuzzCorpus, SurvivesRealAndHostileRequests) {
    std::vector<std::string> all = Seeds();
    // A fixed starting value makes a given build repeat the same inputs, so a crash can be
    // reproduced.
    uint64_t lcg = 0x2545F4914F6CDD1Dull;
    auto next = [&] { return lcg = lcg * 6364136223846793005ull + 1442695040888963407ull; };
    const std::string hostile = "%;<>\r\n\0&=+/.\xff\xc3";
    for (const std::string& seed : Seeds()) {
        // Prefixes of 0, 7, 14 and so on bytes stand for requests cut off in transit.
        for (size_t cut = 0; cut < seed.size(); cut += 7)
            all.push_back(seed.substr(0, cut));
        // Twelve seeds with 400 variants each give 4800 edited inputs. Edits apply to the finished
        // text, so the declared length may no longer match the body.
        for (int i = 0; i < 400; ++i) {
            std::string s = seed;
            const int edits = 1 + static_cast<int>(next() % 6);
            // Erasing can empty the string, and the modulo by its size below would then divide by
            // zero.
            for (int e = 0; e < edits && !s.empty(); ++e) {
                const size_t at = next() % s.size();
                switch (next() % 4) {
                    case 0:
                        s[at] = hostile[next() % hostile.size()];
                        break;
                    case 1:
                        // A count running past the end is clamped by erase, so no bound check is
                        // needed.
                        s.erase(at, 1 + next() % 8);
                        break;
                    case 2:
                        s.insert(at, std::string(1 + next() % 40, static_cast<char>(next())));
                        break;
                    default:
                        // Repeats a piece of the request inside itself; substr returns a copy, so
                        // the insertion cannot disturb its own source.
                        s.insert(at, s.substr(next() % s.size(), 1 + next() % 30));
                        break;
                }
            }
            all.push_back(s);
        }
    }
    // The result is not compared, since the entry traps on a broken rule and returns 0 otherwise.
    for (const std::string& input : all)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    SUCCEED() << all.size() << " inputs";
}

}  // namespace
