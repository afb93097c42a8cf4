#pragma once
// Rate limits by key (a device, an address): each key has a bucket refilled at a steady rate,
// and a request that finds it empty is told how long to wait. Buckets live in this process
// only; several processes behind a balancer each apply the limit on their own.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zds {

class TokenBuckets {
public:
    using Clock = std::chrono::steady_clock;

    // `perSecond` tokens are added each second up to `burst`; a rate of 0 turns the limit off.
    TokenBuckets(double perSecond, double burst);

    // 0 when the request may go on (a token is taken), else the whole seconds to wait (>= 1).
    int64_t Take(std::string_view key, Clock::time_point now = Clock::now());
    bool Enabled() const { return rate > 0; }

private:
    struct Bucket {
        double tokens;
        Clock::time_point at;
    };
    static constexpr size_t kShards = 16;
    // A shard that grows past this forgets its refilled buckets, so spoofed keys cost bounded memory.
    static constexpr size_t kMaxKeysPerShard = 1 << 16;
    struct Shard {
        std::mutex mutex;
        std::unordered_map<std::string, Bucket> buckets;
    };

    void Prune(Shard& shard, Clock::time_point now);

    double rate;
    double burst;
    Shard shards[kShards];
};

}  // namespace zds
