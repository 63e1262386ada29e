#pragma once

// Band Cholesky solver kit of the structural analyses.
//
// The stiffness matrix of a structure is kept as the upper half of a band: entry (i, c) of
// MatrizRigidezGlobal holds the matrix entry of row i and column i + c - 1 (c = 1 is the
// diagonal). Element matrices are added into the band, restrained degrees of freedom are
// imposed, and the system is solved by a Cholesky factorisation A = U^T U of the band followed
// by a forward and a back substitution. The kit knows nothing of the structure: it sees node
// numbers, degrees of freedom and numbers.
//
// Numbering: the global degree of freedom of component k (1 to ndof) of node N is
// (N - 1) x ndof + k, nodes counted from 1; the local degree of freedom of component k of the
// element's i-th node is (i - 1) x ndof + k. All indices below are 1-based.
//
// Every routine checks the limits of the arrays before it touches them and refuses the call
// (returning the reason, writing nothing) when the data would not fit.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zirta::shared {

enum class BandStatus {
  Ok,
  Singular,              // a pivot that is zero, negative or not a number
  TooFewEquations,       // n < 2
  TooManyEquations,      // n > 2406
  BandOutOfRange,        // half bandwidth nb < 1 or nb > 200
  IncidencesOutOfRange,  // element number < 1, or more than 2000 incidence entries
  RestraintsOutOfRange,  // nr < 0 or nr > 120
  ElementOutOfRange,     // nne < 1, ndof < 1 or nne x ndof > 12
  NodeOutOfRange,        // a degree of freedom outside the equations, or beyond the band
};

// A 1-based vector of fixed length. Element access is checked (std::out_of_range).
template <typename T>
class KitVector {
 public:
  explicit KitVector(int length) : data_(static_cast<std::size_t>(length)) {}

  T& operator()(int i) { return data_.at(static_cast<std::size_t>(i - 1)); }
  const T& operator()(int i) const { return data_.at(static_cast<std::size_t>(i - 1)); }

  int length() const { return static_cast<int>(data_.size()); }
  void fill(T value) { data_.assign(data_.size(), value); }
  // Entry 1 at index 0.
  T* data() { return data_.data(); }
  const T* data() const { return data_.data(); }

 private:
  std::vector<T> data_;
};

// A 1-based matrix of fixed size, stored row by row. Element access is checked
// (std::out_of_range).
class KitMatrix {
 public:
  KitMatrix(int rows, int cols)
      : rows_(rows), cols_(cols), data_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols)) {}

  double& operator()(int i, int j) { return data_[index(i, j)]; }
  double operator()(int i, int j) const { return data_[index(i, j)]; }

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  void fill(double value) { data_.assign(data_.size(), value); }
  // Entry (i, 1); the row's entries follow one another. Row i must be in range.
  double* row(int i) { return data_.data() + index(i, 1); }
  const double* row(int i) const { return data_.data() + index(i, 1); }

 private:
  std::size_t index(int i, int j) const;

  int rows_;
  int cols_;
  std::vector<double> data_;
};

struct BandSolverKit {
  static constexpr int kMaxEquations = 2406;   // rows of the band
  static constexpr int kMaxBand = 200;         // stored band columns, diagonal included
  static constexpr int kMaxIncidences = 2000;  // element x node entries
  static constexpr int kMaxRestraints = 120;
  static constexpr int kMaxElementDof = 12;    // nodes per element x degrees of freedom per node
  static constexpr int kMaxNodes = 500;        // nodes of the frame models (coordinates)

  KitMatrix MatrizRigidezGlobal{kMaxEquations, kMaxBand};   // upper band; the factor U after
                                                            // DecomposicaoCholeskyBanda
  KitVector<double> VetorCargas{kMaxEquations};             // loads; the solution after
                                                            // SubstituicaoCholeskyBanda
  KitMatrix MatrizBarra{kMaxElementDof, kMaxElementDof};    // element matrix, global axes
  KitVector<std::int16_t> IncidenciaBarras{kMaxIncidences}; // nodes of element e: entries
                                                            // (e - 1) nne + 1 to e nne
  KitVector<std::int16_t> NoApoio{kMaxRestraints};          // node of each restraint
  KitVector<std::int16_t> CodigoApoio{kMaxRestraints};      // component (1 to ndof) restrained
  KitVector<double> CoordenadaX{kMaxNodes};                 // node coordinates of the frame
  KitVector<double> CoordenadaY{kMaxNodes};                 // models, m (not used here)

  // nb = (largest difference of node numbers within one element + 1) x ndof; ndof when there
  // is no element. nb receives the computed value also when it is refused for exceeding 200.
  BandStatus CalculaSemiBanda(int& nb, int nne, int ne, int ndof) const;

  // Adds MatrizBarra of element e into the upper band (entries on or above the diagonal). An
  // element whose nodes run against the global order is mirrored through the symmetry of its
  // matrix.
  BandStatus AcumulaMatrizBarra(int e, int nne, int ndof);

  // For each restraint r = 1 to nr, clears the row and column of its degree of freedom in the
  // band and puts 1 on the diagonal: the equation becomes displacement = load, so a zero load
  // gives a zero displacement. The loads are not touched.
  BandStatus ImpoeApoios(int n, int nr, int nb, int ndof);

  // Factorises the band in place into U (A = U^T U), row by row, without pivoting. A pivot that
  // is not positive gives Singular at once; the rows from the failing one on are left as they
  // were.
  BandStatus DecomposicaoCholeskyBanda(int n, int nb);

  // Solves U^T y = F and U x = y with the factor in place; VetorCargas receives x. The factor
  // stays and may serve further load vectors.
  BandStatus SubstituicaoCholeskyBanda(int n, int nb);

  // Every array to zero.
  void clear();
};

// The program's kit, shared by the analyses (one calculation at a time). Created on first use.
BandSolverKit& bandSolverKit();

// Clears the program's kit if it has been created.
void resetBandSolverKit();

}  // namespace zirta::shared
