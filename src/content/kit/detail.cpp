#include "content/kit/detail.h"

#include <algorithm>
#include <cmath>

namespace Content::Kit {

namespace {
thread_local float t_share = 1;  // builders run on one thread at a time; each keeps its own scope
}  // namespace

DetailScope::DetailScope(float share) : m_outer(t_share) { t_share = std::clamp(share, 0.1f, 1.0f); }
DetailScope::~DetailScope() { t_share = m_outer; }

float DetailShare() { return t_share; }

int SidesAt(int sides) {
    if (t_share >= 1 || sides <= 5) return sides;
    return std::max(5, int(std::lround(float(sides) * t_share)));
}

}  // namespace Content::Kit
