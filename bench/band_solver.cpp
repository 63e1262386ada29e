// Band Cholesky kit against LAPACK's band Cholesky (dpbtrf + dpbtrs) on the largest model the
// kit holds: 2406 equations, half bandwidth 200. Each iteration restores the matrix and the
// loads (not timed) and then factorises and solves.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <random>
#include <vector>

#include "shared/BandSolverKit.h"

using zirta::shared::BandSolverKit;
using zirta::shared::BandStatus;

namespace {

constexpr int kN = BandSolverKit::kMaxEquations;
constexpr int kNb = BandSolverKit::kMaxBand;

// A symmetric positive-definite band matrix (diagonally dominant), upper band by rows:
// band[(i - 1) * kNb + (c - 1)] is the entry of row i and column i + c - 1.
struct TestSystem {
  std::vector<double> band;
  std::vector<double> loads;

  TestSystem() : band(static_cast<std::size_t>(kN) * kNb, 0.0), loads(kN) {
    std::mt19937 random(2406);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    std::vector<double> rowSum(kN + 1, 0.0);
    for (int i = 1; i <= kN; ++i) {
      for (int c = 2; c <= kNb && i + c - 1 <= kN; ++c) {
        const double v = value(random);
        band[static_cast<std::size_t>(i - 1) * kNb + (c - 1)] = v;
        rowSum[i] += std::fabs(v);
        rowSum[i + c - 1] += std::fabs(v);
      }
    }
    for (int i = 1; i <= kN; ++i) {
      band[static_cast<std::size_t>(i - 1) * kNb] = rowSum[i] + 1.0;
      loads[i - 1] = 10.0 * value(random);
    }
  }
};

const TestSystem& testSystem() {
  static const TestSystem system;
  return system;
}

void loadKit(BandSolverKit& kit, const TestSystem& system) {
  std::copy(system.band.begin(), system.band.end(), kit.MatrizRigidezGlobal.row(1));
  std::copy(system.loads.begin(), system.loads.end(), kit.VetorCargas.data());
}

void BM_KitFactoriseAndSolve(benchmark::State& state) {
  const TestSystem& system = testSystem();
  auto kit = std::make_unique<BandSolverKit>();
  for (auto _ : state) {
    state.PauseTiming();
    loadKit(*kit, system);
    state.ResumeTiming();
    if (kit->DecomposicaoCholeskyBanda(kN, kNb) != BandStatus::Ok ||
        kit->SubstituicaoCholeskyBanda(kN, kNb) != BandStatus::Ok) {
      state.SkipWithError("kit refused the system");
      break;
    }
    benchmark::DoNotOptimize(kit->VetorCargas.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_KitFactoriseAndSolve)->Unit(benchmark::kMillisecond);

void BM_KitSolveOnly(benchmark::State& state) {
  const TestSystem& system = testSystem();
  auto kit = std::make_unique<BandSolverKit>();
  loadKit(*kit, system);
  if (kit->DecomposicaoCholeskyBanda(kN, kNb) != BandStatus::Ok) {
    state.SkipWithError("kit refused the system");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(system.loads.begin(), system.loads.end(), kit->VetorCargas.data());
    state.ResumeTiming();
    kit->SubstituicaoCholeskyBanda(kN, kNb);
    benchmark::DoNotOptimize(kit->VetorCargas.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_KitSolveOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

#ifdef ZIRTA_HAVE_LAPACK

extern "C" {
// Fortran LAPACK, hidden character lengths last.
void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab,
             int* info, std::size_t uploLength);
void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab,
             const int* ldab, double* b, const int* ldb, int* info, std::size_t uploLength);
}

namespace {

// LAPACK's upper band storage, column-major: AB(kd + 1 + i - j, j) = A(i, j).
std::vector<double> lapackBand(const TestSystem& system) {
  const int kd = kNb - 1;
  const int ldab = kNb;
  std::vector<double> ab(static_cast<std::size_t>(ldab) * kN, 0.0);
  for (int i = 1; i <= kN; ++i) {
    for (int c = 1; c <= kNb && i + c - 1 <= kN; ++c) {
      const int j = i + c - 1;
      ab[static_cast<std::size_t>(j - 1) * ldab + (kd + i - j)] =
          system.band[static_cast<std::size_t>(i - 1) * kNb + (c - 1)];
    }
  }
  return ab;
}

void lapackSolve(std::vector<double>& ab, std::vector<double>& b, int& info) {
  const int n = kN;
  const int kd = kNb - 1;
  const int ldab = kNb;
  const int nrhs = 1;
  dpbtrf_("U", &n, &kd, ab.data(), &ldab, &info, 1);
  if (info == 0) {
    dpbtrs_("U", &n, &kd, &nrhs, ab.data(), &ldab, b.data(), &n, &info, 1);
  }
}

void BM_LapackFactoriseAndSolve(benchmark::State& state) {
  const TestSystem& system = testSystem();
  const std::vector<double> pristine = lapackBand(system);
  std::vector<double> ab(pristine.size());
  std::vector<double> b(kN);
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(pristine.begin(), pristine.end(), ab.begin());
    std::copy(system.loads.begin(), system.loads.end(), b.begin());
    state.ResumeTiming();
    int info = 0;
    lapackSolve(ab, b, info);
    if (info != 0) {
      state.SkipWithError("dpbtrf/dpbtrs failed");
      break;
    }
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }

  // Both solvers must give the same displacements (to rounding).
  auto kit = std::make_unique<BandSolverKit>();
  loadKit(*kit, system);
  kit->DecomposicaoCholeskyBanda(kN, kNb);
  kit->SubstituicaoCholeskyBanda(kN, kNb);
  double largest = 0.0;
  double difference = 0.0;
  for (int i = 0; i < kN; ++i) {
    largest = std::max(largest, std::fabs(b[i]));
    difference = std::max(difference, std::fabs(b[i] - kit->VetorCargas(i + 1)));
  }
  state.counters["rel_diff_vs_kit"] = difference / largest;
}
BENCHMARK(BM_LapackFactoriseAndSolve)->Unit(benchmark::kMillisecond);

void BM_LapackSolveOnly(benchmark::State& state) {
  const TestSystem& system = testSystem();
  std::vector<double> ab = lapackBand(system);
  std::vector<double> b(system.loads);
  const int n = kN;
  const int kd = kNb - 1;
  const int ldab = kNb;
  const int nrhs = 1;
  int info = 0;
  dpbtrf_("U", &n, &kd, ab.data(), &ldab, &info, 1);
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(system.loads.begin(), system.loads.end(), b.begin());
    state.ResumeTiming();
    dpbtrs_("U", &n, &kd, &nrhs, ab.data(), &ldab, b.data(), &n, &info, 1);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LapackSolveOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif  // ZIRTA_HAVE_LAPACK

BENCHMARK_MAIN();
