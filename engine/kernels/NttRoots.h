#pragma once
// The roots of unity of the transforms, shared by every thread: per prime and direction one
// table of the stages below kSubLength, one array for each stage up to kTableLength, and two
// small tables per stage above from which that stage's twiddles are made in runs. Each is
// made under a lock when first needed, at the size it needs, and only read after.

#include <cstddef>

#include "NttTransforms.h"

namespace quorvel::kernels::ntt {

// roots[m + j] = w^j (w^-j with `inverse`) for the root w of order 2m, for all m < length;
// length <= kSubLength.
template <class Pr>
const Residue* TableRoots(std::size_t length, bool inverse);

// w[j] = the twiddles of the stage with half-length m, j < m; kSubLength <= m < kTableLength.
template <class Pr>
const Residue* StageRoots(std::size_t m, bool inverse);

// w[0..kTwiddleRun) = the twiddles j = begin, begin + 1, ... of the stage with half-length m
// (w^j or w^-j, w of order 2m), canonical; kTableLength <= m < kMaxLength and begin a multiple
// of kTwiddleRun.
template <class Pr>
void StageTwiddles(Residue* w, std::size_t m, std::size_t begin, bool inverse);

// R^2 / length: one Montgomery product with it removes the factor length of the inverse
// transform and the R^-1 left by the pointwise product.
template <class Pr>
Residue InverseScale(std::size_t length);

}  // namespace quorvel::kernels::ntt
