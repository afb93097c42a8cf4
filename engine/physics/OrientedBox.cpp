#include "engine/physics/OrientedBox.h"

#include <algorithm>
#include <cfloat>

#include "engine/physics/Contact.h"

namespace eng {

namespace {

// Off-axis parts below this count as zero: a 60-long floor turned by it moves its ends by less
// than a thousandth of a unit, and float noise of exact quarter turns stays well under it.
constexpr float kAlignedTolerance = 1e-5f;

Vec3 AnyPerpendicular(Vec3 v) {
    Vec3 other = std::fabs(v.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    return glm::normalize(glm::cross(v, other));
}

// Unit, orthogonal axes from the columns of a matrix that may carry scale (zero scale too).
glm::mat3 Orthonormal(Vec3 c0, Vec3 c1) {
    float l0 = glm::length(c0);
    Vec3 a0 = l0 > 0 ? c0 / l0 : Vec3(1, 0, 0);
    Vec3 p1 = c1 - a0 * glm::dot(c1, a0);
    float l1 = glm::length(p1);
    Vec3 a1 = l1 > 1e-12f ? p1 / l1 : AnyPerpendicular(a0);
    return glm::mat3(a0, a1, glm::cross(a0, a1));
}

// When every axis lies along a world axis, swap in the world axes and permute the extents.
void Canonicalize(OrientedBox& b) {
    int dominant[3];
    bool used[3] = {false, false, false};
    for (int i = 0; i < 3; ++i) {
        const Vec3 a = b.axes[i];
        int k = std::fabs(a.x) >= std::fabs(a.y) ? (std::fabs(a.x) >= std::fabs(a.z) ? 0 : 2)
                                                 : (std::fabs(a.y) >= std::fabs(a.z) ? 1 : 2);
        for (int j = 0; j < 3; ++j)
            if (j != k && std::fabs(a[j]) > kAlignedTolerance) {
                b.aligned = false;
                return;
            }
        if (used[k]) {
            b.aligned = false;
            return;
        }
        used[k] = true;
        dominant[i] = k;
    }
    Vec3 half = b.half;
    for (int i = 0; i < 3; ++i)
        b.half[dominant[i]] = half[i];
    b.axes = glm::mat3(1.0f);
    b.aligned = true;
}

// Radius of the box projected on a unit axis.
float Radius(const OrientedBox& b, Vec3 n) {
    return b.half.x * std::fabs(glm::dot(b.axes[0], n)) + b.half.y * std::fabs(glm::dot(b.axes[1], n)) +
           b.half.z * std::fabs(glm::dot(b.axes[2], n));
}

// The separating-axis candidates of a box pair: faces of b, faces of a, then edge crosses.
// Returns the count; `kind` is 0 for b's faces, 1 for a's, 2 for edges.
int CandidateAxes(const OrientedBox& a, const OrientedBox& b, Vec3* axes, int* kind, int* index) {
    int n = 0;
    for (int j = 0; j < 3; ++j) {
        axes[n] = b.axes[j];
        kind[n] = 0;
        index[n++] = j;
    }
    if (a.aligned && b.aligned) return n;  // same axes: nothing new
    for (int i = 0; i < 3; ++i) {
        axes[n] = a.axes[i];
        kind[n] = 1;
        index[n++] = i;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Vec3 c = glm::cross(a.axes[i], b.axes[j]);
            float len = glm::length(c);
            if (len < 1e-5f) continue;  // parallel edges: the face axes cover them
            axes[n] = c / len;
            kind[n] = 2;
            index[n++] = i * 3 + j;
        }
    return n;
}

struct Axis {
    Vec3 normal;  // from b toward a
    float depth;
    int kind;
    int index;
};

bool FindLeastAxis(const OrientedBox& a, const OrientedBox& b, Axis& best) {
    Vec3 axes[15];
    int kind[15], index[15];
    int n = CandidateAxes(a, b, axes, kind, index);
    Vec3 d = b.center - a.center;
    best.depth = FLT_MAX;
    best.kind = -1;
    for (int k = 0; k < n; ++k) {
        float dist = glm::dot(d, axes[k]);
        float depth = Radius(a, axes[k]) + Radius(b, axes[k]) - std::fabs(dist);
        if (depth < 0) return false;
        // b's faces win ties; a's faces must be clearly shallower, edges more so, or normals
        // would hop between nearly equal axes from one step to the next.
        float needed = kind[k] == 0   ? best.depth
                       : kind[k] == 1 ? best.depth * 0.99f - 1e-4f
                                      : best.depth * 0.95f - 1e-3f;
        if (best.kind < 0 || depth < needed) {
            best = {dist > 0 ? -axes[k] : axes[k], depth, kind[k], index[k]};
        }
    }
    return true;
}

// Clips a convex polygon against the half-space dot(p - origin, u) <= limit.
int ClipPolygon(const Vec3* in, int count, Vec3* out, Vec3 origin, Vec3 u, float limit) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        Vec3 p = in[i], q = in[(i + 1) % count];
        float dp = glm::dot(p - origin, u) - limit, dq = glm::dot(q - origin, u) - limit;
        if (dp <= 0) out[n++] = p;
        if ((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) out[n++] = p + (q - p) * (dp / (dp - dq));
    }
    return n;
}

Vec3 AabbOverlapCenter(const OrientedBox& a, const OrientedBox& b) {
    Bounds ba = a.Aabb(), bb = b.Aabb();
    return (glm::max(ba.min, bb.min) + glm::min(ba.max, bb.max)) * 0.5f;
}

}  // namespace

OrientedBox OrientedBox::Aligned(Vec3 center, Vec3 half) {
    OrientedBox b;
    b.center = center;
    b.half = half;
    return b;
}

OrientedBox OrientedBox::FromMatrix(const Mat4& m, Vec3 localCenter, Vec3 localSize) {
    OrientedBox b;
    b.center = Vec3(m * Vec4(localCenter, 1.0f));
    Vec3 c0(m[0]), c1(m[1]), c2(m[2]);
    Vec3 h = glm::abs(localSize) * 0.5f;
    b.half = Vec3(h.x * glm::length(c0), h.y * glm::length(c1), h.z * glm::length(c2));
    b.axes = Orthonormal(c0, c1);
    Canonicalize(b);
    return b;
}

Bounds OrientedBox::Aabb() const {
    if (aligned) return {center - half, center + half};
    Vec3 e = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {center - e, center + e};
}

bool OrientedBox::Contains(Vec3 p) const {
    Vec3 d = p - center;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(glm::dot(d, axes[i])) > half[i]) return false;
    return true;
}

bool OrientedBox::ContainsStrictly(Vec3 p) const {
    Vec3 d = p - center;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(glm::dot(d, axes[i])) >= half[i]) return false;
    return true;
}

float OrientedBox::DistanceSq(Vec3 p) const {
    Vec3 d = p - center;
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
        float excess = std::fabs(glm::dot(d, axes[i])) - half[i];
        if (excess > 0) sum += excess * excess;
    }
    return sum;
}

OrientedBox OrientedBox::Transformed(const glm::mat3& rot, Vec3 pos) const {
    OrientedBox b = *this;
    b.center = pos + rot * center;
    b.axes = rot * axes;
    Canonicalize(b);
    return b;
}

OrientedBox OrientedBox::InFrame(const glm::mat3& rot, Vec3 pos) const {
    glm::mat3 inv = glm::transpose(rot);
    OrientedBox b = *this;
    b.center = inv * (center - pos);
    b.axes = inv * axes;
    Canonicalize(b);
    return b;
}

bool Overlaps(const OrientedBox& a, const OrientedBox& b) {
    if (a.aligned && b.aligned) {
        Vec3 d = glm::abs(b.center - a.center), r = a.half + b.half;
        return d.x <= r.x && d.y <= r.y && d.z <= r.z;
    }
    Vec3 axes[15];
    int kind[15], index[15];
    int n = CandidateAxes(a, b, axes, kind, index);
    Vec3 d = b.center - a.center;
    for (int k = 0; k < n; ++k)
        if (std::fabs(glm::dot(d, axes[k])) > Radius(a, axes[k]) + Radius(b, axes[k])) return false;
    return true;
}

bool OverlapRange(const OrientedBox& a, const OrientedBox& b, Vec3 dir, float& lo, float& hi) {
    Vec3 axes[15];
    int kind[15], index[15];
    int n = CandidateAxes(a, b, axes, kind, index);
    Vec3 d = b.center - a.center;
    lo = -FLT_MAX;
    hi = FLT_MAX;
    for (int k = 0; k < n; ++k) {
        float dist = glm::dot(d, axes[k]);
        float r = Radius(a, axes[k]) + Radius(b, axes[k]);
        float speed = glm::dot(dir, axes[k]);
        // Overlap along this axis needs |dist - t * speed| <= r.
        if (std::fabs(speed) < 1e-7f) {
            if (std::fabs(dist) > r) return false;
            continue;
        }
        float t1 = (dist - r) / speed, t2 = (dist + r) / speed;
        if (t1 > t2) std::swap(t1, t2);
        lo = std::max(lo, t1);
        hi = std::min(hi, t2);
        if (lo > hi) return false;
    }
    return true;
}

bool LeastPenetrationAxis(const OrientedBox& a, const OrientedBox& b, Vec3& axis, float& depth) {
    Axis best;
    if (!FindLeastAxis(a, b, best)) return false;
    axis = best.normal;
    depth = best.depth;
    return true;
}

int ClipContact(const OrientedBox& a, const OrientedBox& b, ContactPoint* out) {
    Axis axis;
    if (!FindLeastAxis(a, b, axis)) return 0;
    const Vec3 n = axis.normal;  // from b toward a
    if (axis.kind == 2) {
        out[0] = {AabbOverlapCenter(a, b), n};
        return 1;
    }
    // The reference face lies on the box that owns the axis, facing the other box.
    const OrientedBox& ref = axis.kind == 0 ? b : a;
    const OrientedBox& inc = axis.kind == 0 ? a : b;
    const Vec3 refN = axis.kind == 0 ? n : -n;
    const int ri = axis.index;
    const Vec3 refC = ref.center + refN * ref.half[ri];
    const int u = (ri + 1) % 3, v = (ri + 2) % 3;

    // The incident face: the one of the other box that faces the reference face most.
    int ii = 0;
    float bestDot = -1;
    for (int i = 0; i < 3; ++i) {
        float dd = std::fabs(glm::dot(inc.axes[i], refN));
        if (dd > bestDot) {
            bestDot = dd;
            ii = i;
        }
    }
    Vec3 incN = glm::dot(inc.axes[ii], refN) > 0 ? -inc.axes[ii] : inc.axes[ii];
    Vec3 incC = inc.center + incN * inc.half[ii];
    int iu = (ii + 1) % 3, iv = (ii + 2) % 3;
    Vec3 eu = inc.axes[iu] * inc.half[iu], ev = inc.axes[iv] * inc.half[iv];
    Vec3 poly[8] = {incC + eu + ev, incC - eu + ev, incC - eu - ev, incC + eu - ev};
    Vec3 tmp[8];
    int count = 4;
    count = ClipPolygon(poly, count, tmp, refC, ref.axes[u], ref.half[u]);
    count = ClipPolygon(tmp, count, poly, refC, -ref.axes[u], ref.half[u]);
    count = ClipPolygon(poly, count, tmp, refC, ref.axes[v], ref.half[v]);
    count = ClipPolygon(tmp, count, poly, refC, -ref.axes[v], ref.half[v]);

    // Keep the points at or behind the reference face, moved onto it.
    Vec3 kept[8];
    float depth[8];
    int k = 0;
    Vec3 sum(0.0f);
    for (int i = 0; i < count; ++i) {
        float s = glm::dot(poly[i] - refC, refN);
        if (s > 1e-5f) continue;
        kept[k] = poly[i] - refN * s;
        depth[k] = -s;
        sum += kept[k++];
    }
    if (k == 0) {
        out[0] = {AabbOverlapCenter(a, b), n};
        return 1;
    }
    Vec3 centre = sum / static_cast<float>(k);

    int chosen[4];
    int m = 0;
    if (k <= 4) {
        for (int i = 0; i < k; ++i)
            chosen[m++] = i;
    } else {
        // The extremes along the reference face's two directions, then the deepest others.
        bool taken[8] = {};
        auto take = [&](int i) {
            if (!taken[i] && m < 4) {
                taken[i] = true;
                chosen[m++] = i;
            }
        };
        int hiU = 0, loU = 0, hiV = 0, loV = 0;
        for (int i = 1; i < k; ++i) {
            float pu = glm::dot(kept[i], ref.axes[u]), pv = glm::dot(kept[i], ref.axes[v]);
            if (pu > glm::dot(kept[hiU], ref.axes[u])) hiU = i;
            if (pu < glm::dot(kept[loU], ref.axes[u])) loU = i;
            if (pv > glm::dot(kept[hiV], ref.axes[v])) hiV = i;
            if (pv < glm::dot(kept[loV], ref.axes[v])) loV = i;
        }
        take(hiU);
        take(loU);
        take(hiV);
        take(loV);
        while (m < 4) {
            int deepest = -1;
            for (int i = 0; i < k; ++i)
                if (!taken[i] && (deepest < 0 || depth[i] > depth[deepest])) deepest = i;
            take(deepest);
        }
        std::sort(chosen, chosen + m);
    }
    for (int i = 0; i < m; ++i)
        out[i] = {kept[chosen[i]], n};
    out[m] = {centre, n};
    return m + 1;
}

bool RayIntersect(const OrientedBox& box, Vec3 origin, Vec3 dir, float maxT, float& t, Vec3& normal) {
    Vec3 d = origin - box.center;
    float tmin = -FLT_MAX, tmax = FLT_MAX;
    int enter = -1;
    float enterSign = 1;
    bool strictlyInside = true;
    for (int i = 0; i < 3; ++i) {
        float o = glm::dot(d, box.axes[i]), s = glm::dot(dir, box.axes[i]), h = box.half[i];
        if (std::fabs(o) >= h) strictlyInside = false;
        if (std::fabs(s) < 1e-12f) {
            if (std::fabs(o) > h) return false;
            continue;
        }
        float inv = 1.0f / s;
        float t1 = (-h - o) * inv, t2 = (h - o) * inv;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
            tmin = t1;
            enter = i;
            enterSign = s > 0 ? -1.0f : 1.0f;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (strictlyInside || enter < 0 || tmin < 0 || tmin > maxT) return false;
    t = tmin;
    normal = box.axes[enter] * enterSign;
    return true;
}

}  // namespace eng
