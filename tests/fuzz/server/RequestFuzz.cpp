// Fuzz target: the bytes a client may send, through the request-line and header parser with the
// server's bounds, the form parser, text cleaning, file lookup and the request handler over a
// real SQLite store. Nothing may crash, and every answer must keep the shapes clients rely on.
// For a real fuzzing run:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. -DZD_SERVER_WWW_DIR='"server/www"'
//       tests/fuzz/server/RequestFuzz.cpp server/*.cpp -lsqlite3 -lpq -I/usr/include/postgresql
//       -o /tmp/fuzz_server   (leave server/Main.cpp out)
//   /tmp/fuzz_server -max_len=20000

#include <unistd.h>

#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/http.hpp>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "server/FormParser.h"
#include "server/RequestHandler.h"
#include "server/Store.h"
#include "server/TextCleaner.h"

namespace {

namespace http = boost::beast::http;

struct Fixture {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zd-fuzz-server-" + std::to_string(getpid()));
    zds::ServerConfig config;
    std::unique_ptr<zds::Store> store;
    std::unique_ptr<zds::RequestHandler> handler;
    Fixture() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        config.dataDir = dir;
        config.promoDir = std::filesystem::path(ZD_SERVER_WWW_DIR) / "promo";
        config.avatarDir = std::filesystem::path(ZD_SERVER_WWW_DIR) / "avatars";
        config.postInterval = 0;
        config.addressRate = 0;
        store = zds::Store::Open(config.StoreUrl(), 1);
        if (!store) __builtin_trap();
        handler = std::make_unique<zds::RequestHandler>(config, *store);
    }
    ~Fixture() { std::filesystem::remove_all(dir); }
};

void CheckForm(std::string_view body) {
    const auto form = zds::FormParser::Parse(body);
    if (form.outcome != zds::FormParser::Outcome::ok) return;
    if (form.fields.size() > zds::FormParser::kMaxFields) __builtin_trap();
    std::string again;
    for (const auto& [k, v] : form.fields) {
        // Only the replay field may be larger than a field.
        const size_t most = k == zds::FormParser::kReplayField ? zds::FormParser::kMaxReplayField
                                                               : zds::FormParser::kMaxFieldBytes;
        if (k.size() > zds::FormParser::kMaxFieldBytes || v.size() > most) __builtin_trap();
        const std::string name = zds::TextCleaner::Name(v);
        for (char c : name)
            if (c == ';' || c == '<' || c == '>' || c == '\n' || c == '\r') __builtin_trap();
        const std::string avatar = zds::TextCleaner::Avatar(v);
        if (avatar != "Null" && (avatar != v || avatar.find(';') != std::string::npos)) __builtin_trap();
        if (!again.empty()) again += '&';
        again += zds::FormParser::Encode(k) + "=" + zds::FormParser::Encode(v);
    }
    // Encoding what was read and reading it again gives the same fields.
    const auto round = zds::FormParser::Parse(again);
    if (again.size() <= zds::FormParser::kMaxBody && round.fields != form.fields) __builtin_trap();
}

void CheckAnswer(std::string_view method, std::string_view target, const zds::HttpAnswer& a) {
    if (a.status < 200 || a.status > 599) __builtin_trap();
    if (method != "POST") return;
    const std::string_view path = target.substr(0, target.find('?'));
    const bool list =
        path == "/GetScoreZD.php" || path == "/GetScoreCountryZD.php" || path == "/GetDataMultiplayerZD.php";
    if (!list || a.body == "null") return;
    if (a.status != 200) __builtin_trap();  // a refused list reads "null"
    // Every list line has exactly four fields: name, avatar, score and the verified mark.
    size_t start = 0;
    while (start < a.body.size()) {
        size_t end = a.body.find('\n', start);
        if (end == std::string::npos) end = a.body.size();
        const std::string_view line(a.body.data() + start, end - start);
        if (std::count(line.begin(), line.end(), ';') != 3) __builtin_trap();
        if (line.back() != '0' && line.back() != '1') __builtin_trap();
        start = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture fixture;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckForm(bytes);

    http::request_parser<http::string_body> parser;
    parser.header_limit(8 * 1024);
    parser.body_limit(zds::FormParser::kMaxBody);
    parser.eager(true);
    boost::beast::error_code ec;
    size_t used = 0;
    while (used < size && !parser.is_done()) {
        const size_t n = parser.put(boost::asio::buffer(data + used, size - used), ec);
        if (ec == http::error::need_more) break;
        if (ec) return 0;
        if (n == 0) break;
        used += n;
    }
    if (!parser.is_done()) {
        if (!parser.got_some()) return 0;
        parser.put_eof(ec);
        if (ec || !parser.is_done()) return 0;
    }
    const auto& req = parser.get();
    if (req.body().size() > zds::FormParser::kMaxBody) __builtin_trap();
    CheckForm(req.body());
    const zds::HttpExchange exchange{req.method_string(), req.target(), req.body(), "127.0.0.1"};
    CheckAnswer(req.method_string(), req.target(), fixture.handler->Handle(exchange));
    return 0;
}
