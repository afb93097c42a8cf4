// The two small services the game's promotion and analytics side asks for: the country of the
// caller's address, and the counting of analytics events.

#include "server/EventBatch.h"
#include "server/RequestHandler.h"
#include "server/ServerLog.h"
#include "server/Store.h"

namespace zds {

namespace {

HttpAnswer Text(int status, std::string body) {
    HttpAnswer a;
    a.status = status;
    a.body = std::move(body);
    return a;
}

}  // namespace

HttpAnswer RequestHandler::Geo(const HttpExchange& r) const {
    HttpAnswer a;
    a.contentType = "application/json";
    a.body = config.geo.Answer(r.peer);
    return a;
}

HttpAnswer RequestHandler::Events(const HttpExchange& r) {
    if (r.method != "POST") return Text(405, "Method not allowed");
    const EventBatch batch = EventBatch::Parse(r.body);
    if (batch.tooLarge) return Text(413, "Too large");
    if (!store.CountEvents(batch.events)) {
        ServerLog::Line("STORE: events not counted");
        return Text(503, "Store unavailable");
    }
    HttpAnswer a = Text(200, "Done " + std::to_string(batch.events.size()));
    if (batch.skipped) a.logNote = "skipped " + std::to_string(batch.skipped);
    return a;
}

}  // namespace zds
