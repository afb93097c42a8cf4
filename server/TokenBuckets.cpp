/*
 * Limits requests per key with token buckets spread over separately locked shards, so keys in
 * different shards do not wait for each other. Tokens are worked out from the elapsed time when a
 * key returns; no timer runs.
 */
#include "server/TokenBuckets.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zds {

// Below 1 a bucket could never hold the whole token a request costs.
TokenBuckets::TokenBuckets(double perSecond, double most) : rate(perSecond), burst(std::max(1.0, most)) {
}

int64_t TokenBuckets::Take(std::string_view key, Clock::time_point now) {
    if (rate <= 0) return 0;
    Shard& shard = shards[std::hash<std::string_view>{}(key) % kShards];
    std::lock_guard lock(shard.mutex);
    if (shard.buckets.size() >= kMaxKeysPerShard) Prune(shard, now);
    auto [it, fresh] = shard.buckets.try_emplace(std::string(key), Bucket{burst, now});
    Bucket& b = it->second;
    if (!fresh) {
        const double elapsed = std::chrono::duration<double>(now - b.at).count();
        // A time earlier than the last one adds nothing rather than taking tokens away.
        b.tokens = std::min(burst, b.tokens + std::max(0.0, elapsed) * rate);
        b.at = now;
    }
    if (b.tokens >= 1.0) {
        b.tokens -= 1.0;
        return 0;
    }
    // With 0.25 tokens at 0.5 per second, 0.75 / 0.5 = 1.5 is rounded up to 2.
    return std::max<int64_t>(1, static_cast<int64_t>(std::ceil((1.0 - b.tokens) / rate)));
}

void TokenBuckets::Prune(Shard& shard, Clock::time_point now) {
    // A refilled bucket equals a new one, so forgetting it changes no answer.
    std::erase_if(shard.buckets, [&](const auto& entry) {
        const double elapsed = std::chrono::duration<double>(now - entry.second.at).count();
        return entry.second.tokens + elapsed * rate >= burst;
    });
    // Every bucket still in use: drop them all rather than grow without bound.
    if (shard.buckets.size() >= kMaxKeysPerShard) shard.buckets.clear();
}

}  // namespace zds
