// Band Cholesky kit against LAPACK's band Cholesky (dpbtrf + dpbtrs), single thread, on the largest
// model the kit holds (2406 equations, half bandwidth 200) and on a mid-sized one (600, 50).
// Two LAPACKs in one run: the reference one the program's build links, and OpenBLAS loaded at run
// time from its Debian folder (libopenblas0-serial or libopenblas0-pthread, pinned to one thread;
// ZIRTA_OPENBLAS names another file). Each LAPACK benchmark also times the kit on the same system
// and prints the ratio kit / LAPACK ("kit_ratio": below 1 the kit is faster).
// Each iteration restores the matrix and the loads (not timed) and then factorises and solves.

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "shared/BandSolverKit.h"

using zirta::shared::BandSolverKit;
using zirta::shared::BandStatus;

namespace {

constexpr int kStride = BandSolverKit::kMaxBand;

// A symmetric positive-definite band matrix (diagonally dominant), upper band by rows:
// band[(i - 1) * kStride + (c - 1)] is the entry of row i and column i + c - 1.
struct TestSystem {
  int n;
  int nb;
  std::vector<double> band;
  std::vector<double> loads;

  TestSystem(int n_, int nb_) : n(n_), nb(nb_), band(static_cast<std::size_t>(n_) * kStride, 0.0), loads(n_) {
    std::mt19937 random(2406);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    std::vector<double> rowSum(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
      for (int c = 2; c <= nb && i + c - 1 <= n; ++c) {
        const double v = value(random);
        band[static_cast<std::size_t>(i - 1) * kStride + (c - 1)] = v;
        rowSum[i] += std::fabs(v);
        rowSum[i + c - 1] += std::fabs(v);
      }
    }
    for (int i = 1; i <= n; ++i) {
      band[static_cast<std::size_t>(i - 1) * kStride] = rowSum[i] + 1.0;
      loads[i - 1] = 10.0 * value(random);
    }
  }
};

const TestSystem& testSystem(int n, int nb) {
  static const TestSystem large(BandSolverKit::kMaxEquations, BandSolverKit::kMaxBand);
  static const TestSystem medium(600, 50);
  return n == large.n && nb == large.nb ? large : medium;
}

void loadKit(BandSolverKit& kit, const TestSystem& system) {
  std::copy(system.band.begin(), system.band.end(), kit.MatrizRigidezGlobal.row(1));
  std::copy(system.loads.begin(), system.loads.end(), kit.VetorCargas.data());
}

bool kitSolve(BandSolverKit& kit, const TestSystem& system) {
  return kit.DecomposicaoCholeskyBanda(system.n, system.nb) == BandStatus::Ok &&
         kit.SubstituicaoCholeskyBanda(system.n, system.nb) == BandStatus::Ok;
}

void BM_KitFactoriseAndSolve(benchmark::State& state) {
  const TestSystem& system = testSystem(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  auto kit = std::make_unique<BandSolverKit>();
  for (auto _ : state) {
    state.PauseTiming();
    loadKit(*kit, system);
    state.ResumeTiming();
    if (!kitSolve(*kit, system)) {
      state.SkipWithError("kit refused the system");
      break;
    }
    benchmark::DoNotOptimize(kit->VetorCargas.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_KitFactoriseAndSolve)->Args({2406, 200})->Args({600, 50})->Unit(benchmark::kMillisecond);

void BM_KitSolveOnly(benchmark::State& state) {
  const TestSystem& system = testSystem(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  auto kit = std::make_unique<BandSolverKit>();
  loadKit(*kit, system);
  if (kit->DecomposicaoCholeskyBanda(system.n, system.nb) != BandStatus::Ok) {
    state.SkipWithError("kit refused the system");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(system.loads.begin(), system.loads.end(), kit->VetorCargas.data());
    state.ResumeTiming();
    kit->SubstituicaoCholeskyBanda(system.n, system.nb);
    benchmark::DoNotOptimize(kit->VetorCargas.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_KitSolveOnly)->Args({2406, 200})->Args({600, 50})->Unit(benchmark::kMicrosecond);

// The kit's own time for factorisation + substitution of the system, the fastest of a few runs,
// seconds: the base of the ratios printed by the LAPACK benchmarks.
double kitSeconds(const TestSystem& system) {
  auto kit = std::make_unique<BandSolverKit>();
  double best = 1e30;
  for (int run = 0; run < 15; ++run) {
    loadKit(*kit, system);
    const auto start = std::chrono::steady_clock::now();
    kitSolve(*kit, system);
    benchmark::DoNotOptimize(kit->VetorCargas.data());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

// Fortran LAPACK, hidden character lengths last.
using Dpbtrf = void (*)(const char*, const int*, const int*, double*, const int*, int*, std::size_t);
using Dpbtrs = void (*)(const char*, const int*, const int*, const int*, const double*, const int*, double*,
                        const int*, int*, std::size_t);

struct Lapack {
  Dpbtrf dpbtrf = nullptr;
  Dpbtrs dpbtrs = nullptr;
  bool usable() const { return dpbtrf && dpbtrs; }
};

// LAPACK's upper band storage, column-major: AB(kd + 1 + i - j, j) = A(i, j).
std::vector<double> lapackBand(const TestSystem& system) {
  const int kd = system.nb - 1;
  const int ldab = system.nb;
  std::vector<double> ab(static_cast<std::size_t>(ldab) * system.n, 0.0);
  for (int i = 1; i <= system.n; ++i) {
    for (int c = 1; c <= system.nb && i + c - 1 <= system.n; ++c) {
      const int j = i + c - 1;
      ab[static_cast<std::size_t>(j - 1) * ldab + (kd + i - j)] =
          system.band[static_cast<std::size_t>(i - 1) * kStride + (c - 1)];
    }
  }
  return ab;
}

void lapackSolve(const Lapack& lapack, const TestSystem& system, std::vector<double>& ab, std::vector<double>& b,
                 int& info) {
  const int n = system.n;
  const int kd = system.nb - 1;
  const int ldab = system.nb;
  const int nrhs = 1;
  lapack.dpbtrf("U", &n, &kd, ab.data(), &ldab, &info, 1);
  if (info == 0) {
    lapack.dpbtrs("U", &n, &kd, &nrhs, ab.data(), &ldab, b.data(), &n, &info, 1);
  }
}

void lapackFactoriseAndSolve(benchmark::State& state, const Lapack& lapack) {
  if (!lapack.usable()) {
    state.SkipWithError("this LAPACK is not installed");
    return;
  }
  const TestSystem& system = testSystem(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const std::vector<double> pristine = lapackBand(system);
  std::vector<double> ab(pristine.size());
  std::vector<double> b(system.n);
  double best = 1e30;
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(pristine.begin(), pristine.end(), ab.begin());
    std::copy(system.loads.begin(), system.loads.end(), b.begin());
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    int info = 0;
    lapackSolve(lapack, system, ab, b, info);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
    if (info != 0) {
      state.SkipWithError("dpbtrf/dpbtrs failed");
      break;
    }
  }

  // Both solvers must give the same displacements (to rounding).
  auto kit = std::make_unique<BandSolverKit>();
  loadKit(*kit, system);
  kitSolve(*kit, system);
  double largest = 0.0;
  double difference = 0.0;
  for (int i = 0; i < system.n; ++i) {
    largest = std::max(largest, std::fabs(b[i]));
    difference = std::max(difference, std::fabs(b[i] - kit->VetorCargas(i + 1)));
  }
  state.counters["rel_diff_vs_kit"] = difference / largest;
  // Fastest against fastest, so that a busy moment on the machine weighs on neither side.
  state.counters["kit_ratio"] = kitSeconds(system) / best;
}

extern "C" {
void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info,
             std::size_t uploLength);
void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab,
             double* b, const int* ldb, int* info, std::size_t uploLength);
}

Lapack referenceLapack() {
#ifdef ZIRTA_HAVE_LAPACK
  return {&dpbtrf_, &dpbtrs_};
#else
  return {};
#endif
}

// OpenBLAS from its own file, its symbols kept apart from the reference LAPACK's (DEEPBIND: its
// dpbtrf calls its own BLAS), with one thread.
Lapack openBlas() {
  std::vector<std::string> candidates;
  if (const char* named = std::getenv("ZIRTA_OPENBLAS")) {
    candidates.emplace_back(named);
  }
  candidates.emplace_back("/usr/lib/x86_64-linux-gnu/openblas-serial/libopenblas.so.0");
  candidates.emplace_back("/usr/lib/x86_64-linux-gnu/openblas-pthread/libopenblas.so.0");
  candidates.emplace_back("/usr/lib/aarch64-linux-gnu/openblas-serial/libopenblas.so.0");
  candidates.emplace_back("/usr/lib/aarch64-linux-gnu/openblas-pthread/libopenblas.so.0");
  for (const std::string& file : candidates) {
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
    if (!library) {
      continue;
    }
    if (auto threads = reinterpret_cast<void (*)(int)>(dlsym(library, "openblas_set_num_threads"))) {
      threads(1);
    }
    Lapack lapack{reinterpret_cast<Dpbtrf>(dlsym(library, "dpbtrf_")),
                  reinterpret_cast<Dpbtrs>(dlsym(library, "dpbtrs_"))};
    if (lapack.usable()) {
      return lapack;
    }
  }
  return {};
}

void BM_ReferenceLapackFactoriseAndSolve(benchmark::State& state) {
  static const Lapack lapack = referenceLapack();
  lapackFactoriseAndSolve(state, lapack);
}
BENCHMARK(BM_ReferenceLapackFactoriseAndSolve)->Args({2406, 200})->Args({600, 50})->Unit(benchmark::kMillisecond);

void BM_OpenBlasFactoriseAndSolve(benchmark::State& state) {
  static const Lapack lapack = openBlas();
  lapackFactoriseAndSolve(state, lapack);
}
BENCHMARK(BM_OpenBlasFactoriseAndSolve)->Args({2406, 200})->Args({600, 50})->Unit(benchmark::kMillisecond);

void BM_OpenBlasSolveOnly(benchmark::State& state) {
  static const Lapack lapack = openBlas();
  if (!lapack.usable()) {
    state.SkipWithError("OpenBLAS is not installed");
    return;
  }
  const TestSystem& system = testSystem(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::vector<double> ab = lapackBand(system);
  std::vector<double> b(system.loads);
  const int n = system.n;
  const int kd = system.nb - 1;
  const int ldab = system.nb;
  const int nrhs = 1;
  int info = 0;
  lapack.dpbtrf("U", &n, &kd, ab.data(), &ldab, &info, 1);
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(system.loads.begin(), system.loads.end(), b.begin());
    state.ResumeTiming();
    lapack.dpbtrs("U", &n, &kd, &nrhs, ab.data(), &ldab, b.data(), &n, &info, 1);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OpenBlasSolveOnly)->Args({2406, 200})->Args({600, 50})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
