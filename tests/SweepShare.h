#pragma once

namespace zirta {

// Whether this test build runs under the sanitizers, many times slower: the seeded sweeps over many
// models run whole in the release build and on a share of their cases here.
#if defined(ZIRTA_SANITIZED_BUILD)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif

} // namespace zirta
