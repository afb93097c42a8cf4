/*
 * Sends blocking requests over one connection kept between calls and copies each answer into plain
 * fields. Post encodes its fields and goes through PostRaw to Send, as Get does directly; Send
 * connects when needed, writes, reads and may try a second time. Raw and Write skip Send, so their
 * bytes go out once and unchanged. The socket and the read buffer belong together: Drop resets
 * both after an error or a closing answer, and the next call connects anew.
 */
#pragma once
// A keep-alive HTTP/1.1 client for loopback tests and the load benchmark (Boost.Beast, blocking).

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/FormParser.h"

namespace zdtest {

struct HttpReply {
    int status = 0;  // 0: no answer (connection failed or closed)
    std::string body;
    std::string retryAfter;
    std::string contentType;
    bool closed = false;  // the server asked to close the connection
};

using Fields = std::vector<std::pair<std::string, std::string>>;

// Keeps the order and any duplicates of the given pairs. Names and values are both encoded, so a
// separator inside a value cannot start another field.
inline std::string FormBody(const Fields& fields) {
    std::string body;
    for (const auto& [k, v] : fields) {
        if (!body.empty()) body += '&';
        body += zds::FormParser::Encode(k) + "=" + zds::FormParser::Encode(v);
    }
    return body;
}

class HttpClient {
public:
    explicit HttpClient(int serverPort) : port(serverPort), socket(ioc) {}

    HttpReply Post(const std::string& path, const Fields& fields) { return PostRaw(path, FormBody(fields)); }

    HttpReply PostRaw(const std::string& path, std::string body) {
        namespace http = boost::beast::http;
        http::request<http::string_body> req{http::verb::post, path, 11};
        req.set(http::field::host, "127.0.0.1");
        req.set(http::field::content_type, "application/x-www-form-urlencoded");
        req.body() = std::move(body);
        // Sets Content-Length from the body, so it has to come after the body is in place.
        req.prepare_payload();
        return Send(req);
    }

    HttpReply Get(const std::string& path, const char* method = "GET") {
        namespace http = boost::beast::http;
        http::request<http::string_body> req{http::string_to_verb(method), path, 11};
        req.set(http::field::host, "127.0.0.1");
        return Send(req);
    }

    // Writes bytes as they are and reads one answer (for malformed requests).
    HttpReply Raw(const std::string& bytes) {
        if (!Write(bytes)) return {};
        return Read();
    }

    // Reads no answer, so a test can send a request in parts and collect the reply with a later
    // Raw.
    bool Write(const std::string& bytes) {
        if (!Connect()) return false;
        boost::system::error_code ec;
        boost::asio::write(socket, boost::asio::buffer(bytes), ec);
        if (ec) Drop();
        return !ec;
    }

    // An open socket only means this side has not closed it; the server may have, which shows at
    // the next write or read.
    bool Connect() {
        if (socket.is_open()) return true;
        boost::system::error_code ec;
        socket.connect({boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)}, ec);
        buffer.clear();
        if (!ec) return true;
        // A failed connect can leave the socket open, and the next call would then take it for a
        // connection.
        socket.close(ec);
        return false;
    }

private:
    template <typename Request>
    HttpReply Send(Request& req) {
        // A kept connection the server has closed meanwhile is opened again once.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Taken before Connect, which opens the socket. An empty answer on a fresh connection
            // is final, while on a reused one it leads to the second attempt.
            const bool fresh = !socket.is_open();
            if (!Connect()) return {};
            boost::system::error_code ec;
            boost::beast::http::write(socket, req, ec);
            if (!ec) {
                // A HEAD answer may declare a length but carries no body; without the skip the
                // parser would wait for it.
                HttpReply r = Read(req.method() == boost::beast::http::verb::head);
                if (r.status != 0 || fresh) return r;
            }
            Drop();
        }
        return {};
    }

    HttpReply Read(bool head = false) {
        namespace http = boost::beast::http;
        http::response_parser<http::string_body> parser;
        parser.skip(head);
        parser.body_limit(64 << 20);
        boost::system::error_code ec;
        http::read(socket, buffer, parser, ec);
        if (ec) return Drop();
        auto& res = parser.get();
        HttpReply r;
        r.status = static_cast<int>(res.result_int());
        r.body = res.body();
        r.retryAfter = std::string(res[http::field::retry_after]);
        r.contentType = std::string(res[http::field::content_type]);
        r.closed = !res.keep_alive();
        if (r.closed) Drop();
        return r;
    }

    // Returns an empty reply, status 0, so a failing caller can close and return in one statement.
    HttpReply Drop() {
        boost::system::error_code ec;
        socket.close(ec);
        buffer.clear();
        return {};
    }

    int port;
    // Declared before the socket, which is built on it and must be destroyed first.
    boost::asio::io_context ioc;
    boost::asio::ip::tcp::socket socket;
    boost::beast::flat_buffer buffer;
};

}  // namespace zdtest
