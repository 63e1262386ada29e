/*
 * Covers a polygon with a grid of crossing bars and solves that grid under a uniform load for
 * deflections, moments and support reactions. The outline checks belong first, because the mesh
 * generator divides by side lengths and box sizes. geraMalhaPoligonal turns the outline and a
 * strip count into numbered nodes, bars and side lists, and calculaLajePoligonal solves that mesh.
 * The solver works in a band kit shared with other code, so loads and stiffness must be in place
 * before the supports are imposed, and the supports before decomposition and substitution. Node,
 * bar and side numbers start at 1 while the vectors start at 0, hence the many "- 1".
 */
#include "slabs/core/PolygonalSlab.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shared/BandSolverKit.h"
#include "shared/ConcreteModulus.h"
#include "shared/DisplayRounding.h"
#include "shared/ResultRange.h"
#include "slabs/core/Rounding.h"

namespace zirta::slabs {

namespace {

// Serves both as a length in metres, for coincident points, rows and columns, and as a plain
// number when direction cosines are compared.
constexpr double kTol = kPoligonalTolerancia;
constexpr double kNu = 0.2;                    // Poisson's ratio of concrete
constexpr double kPivotRelativo = 1e-10;       // a pivot below this share of its diagonal: a mechanism

struct Ponto {
  double x = 0;
  double y = 0;
  // True for a chord end on the outline, false for a crossing of two chords inside the slab. Bars
  // between two such ends are left out, and supports act on these nodes alone.
  bool contorno = false;
};

// Tests the two axes separately, so the tolerance region is a small square and not a circle.
bool coincide(double xa, double ya, double xb, double yb) {
  return std::fabs(xa - xb) < kTol && std::fabs(ya - yb) < kTol;
}

// The 6 replaces the real strip count. Passed back to divisoesDaFinura with RefinarMais, it would
// give 7.
RecusaMalha recusaTabelas() {
  return RecusaMalha{makeMessage(SlabMessageId::PolygonalCannotRefine, ""), 6, true, false};
}

enum class Passo { Aceita, Refaz, Estoura };

// Crossings of one grid line with the outline, sorted along the line and paired within it, so that
// a chord always joins an entry into the slab to the next exit, whatever vertex the outline starts at.
struct Corda {
  double fixo = 0;  // y of a horizontal chord, x of a vertical one
  double a = 0, b = 0;  // ends along the line, a < b
};

}  // namespace

double arredondaExibicaoPoligonal(double x) { return shared::arredondaExibicao(x, 100); }

// Sums the signed trapezoid between each side and the y axis. For the unit square (0,0), (1,0),
// (1,1), (0,1) the terms are 0, 1, 0, 0, so the area is 1; listed the other way round it is -1.
// The modulo closes the outline, and an empty list gives 0 without reaching it.
double areaPoligonal(const std::vector<VerticePoligonal>& v) {
  double a = 0;
  const size_t n = v.size();
  for (size_t i = 0; i < n; ++i) {
    const VerticePoligonal& p = v[i];
    const VerticePoligonal& q = v[(i + 1) % n];
    a += (p.x + q.x) * (q.y - p.y) / 2;
  }
  return a;
}

std::optional<Message> verificaFaixaPoligonal(const std::vector<VerticePoligonal>& v, const std::string& focus) {
  if (v.empty()) return std::nullopt;
  shared::FaixaResultados faixa = shared::faixaDesenhavel();
  double xmin = v[0].x, xmax = v[0].x, ymin = v[0].y, ymax = v[0].y;
  for (const VerticePoligonal& p : v) {
    faixa.add({p.x, p.y});
    xmin = std::min(xmin, p.x); xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y); ymax = std::max(ymax, p.y);
  }
  // The box sides are tested as well as the coordinates, since two vertices that pass singly can
  // lie up to twice as far apart.
  faixa.add({xmax - xmin, ymax - ymin});
  if (!faixa.mostravel()) return makeMessage(SlabMessageId::ResultTooLarge, focus);
  return std::nullopt;
}

std::optional<Message> VerificaSentidoPoligonal(const std::vector<VerticePoligonal>& v) {
  if (auto m = verificaFaixaPoligonal(v, "")) return m;
  // Written as a negated comparison so that a NaN area is refused too. An empty outline passes the
  // range test above and stops here with area 0.
  if (!(areaPoligonal(v) > 0)) return makeMessage(SlabMessageId::PolygonalBadOutline, "");
  return std::nullopt;
}

std::optional<Message> VerificaPoligonal(const std::vector<VerticePoligonal>& v) {
  if (auto m = verificaFaixaPoligonal(v, "Command4")) return m;
  if (!(areaPoligonal(v) > 0)) return makeMessage(SlabMessageId::PolygonalBadOutline, "Command4");
  // Compares all pairs, not just neighbours. Two equal neighbours would make a side of zero
  // length, by which the mesh generator divides to get the side's direction.
  for (size_t i = 0; i + 1 < v.size(); ++i)
    for (size_t j = i + 1; j < v.size(); ++j)
      if (coincide(v[i].x, v[i].y, v[j].x, v[j].y))
        return makeMessage(SlabMessageId::PolygonalRepeatedVertices, "Command4");
  return std::nullopt;
}

std::optional<Message> verificaNumeroVertices(int nv) {
  if (nv < 3) return makeMessage(SlabMessageId::PolygonalTooFewVertices, "Text6");
  if (nv > kPoligonalMaxVertices) return makeMessage(SlabMessageId::PolygonalTooManyVertices, "Text6");
  return std::nullopt;
}

std::variant<int, Message> divisoesDaFinura(FinuraMalha finura, int divisoesMalha) {
  switch (finura) {
    case FinuraMalha::Nenhuma: return makeMessage(SlabMessageId::PolygonalNoFineness, "List1");
    case FinuraMalha::Grossa: return 4;
    case FinuraMalha::Media: return 5;
    case FinuraMalha::Fina: return 6;
    // Continues from the last mesh: after 6 strips the next run starts with 7. A count below 3
    // means there is no mesh to start from.
    case FinuraMalha::RefinarMais:
      if (divisoesMalha >= 3) return divisoesMalha + 1;
      return makeMessage(SlabMessageId::PolygonalRefineWithoutStart, "List1");
  }
  // Reached when the value matches none of the enumerators, which a cast from a list index could
  // produce.
  return makeMessage(SlabMessageId::PolygonalNoFineness, "List1");
}

// Each pass of the loop builds a complete trial mesh, then returns it, refuses, or adds one strip
// in both directions and starts again. It needs a non-empty outline with positive area: v[0] is
// read at once, and lx and ly are divisors.
std::variant<MalhaPoligonal, RecusaMalha> geraMalhaPoligonal(const std::vector<VerticePoligonal>& v, int n) {
  const int nv = static_cast<int>(v.size());
  auto vert = [&](int s) -> const VerticePoligonal& { return v[static_cast<size_t>(s % nv)]; };
  double xmin = v[0].x, xmax = v[0].x, ymin = v[0].y, ymax = v[0].y;
  for (const VerticePoligonal& p : v) {
    xmin = std::min(xmin, p.x); xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y); ymax = std::max(ymax, p.y);
  }
  const double lx = xmax - xmin, ly = ymax - ymin;
  int nx, ny;
  // The longer side takes n strips and the shorter one its proportional share, to keep the cells
  // nearly square. A box of 6 m by 4 m with n = 6 gets 6 and 4 strips, both 1 m wide. The floor of
  // 3 keeps a narrow slab from having too few lines.
  if (lx >= ly) {
    nx = n;
    ny = std::max(3, arredondaPar(n * ly / lx));
  } else {
    ny = n;
    nx = std::max(3, arredondaPar(n * lx / ly));
  }
  // Rises by one with every repeated pass, whatever the cause, and so bounds the loop.
  int m = n;
  // Counts the passes repeated because of short bars; passes repeated because a line met a vertex
  // leave it alone.
  int tentativa = 1;
  auto tocaVertice = [&](double x, double y) {
    for (const VerticePoligonal& p : v)
      if (coincide(x, y, p.x, p.y)) return true;
    return false;
  };

  MalhaPoligonal g;
  g.vertices = v;
  for (;;) {
    // Spacings follow from the current counts, so they shrink with each repeated pass.
    const double dx = lx / nx, dy = ly / ny;
    const int divisoes = std::max(nx, ny);
    // This is what ends the loop when no line position suits the outline. The refusal reports the
    // strip count that went over the limit.
    if (m > kPoligonalMaxDivisoes)
      return RecusaMalha{makeMessage(SlabMessageId::PolygonalUnstableMesh, "List1"), divisoes, false, true};
    auto refaz = [&] { ++nx; ++ny; ++m; };

    // Crossings of the strip-centre lines with the sides, per line sorted along the line.
    bool vertice = false;
    int cruzamentos = 0;
    std::vector<Corda> horiz, vertic;
    for (int j = 1; j <= ny; ++j) {
      // Lines run through strip centres, so none lies on the edge of the bounding box. With ymin =
      // 0 and dy = 1 they are at 0.5, 1.5, 2.5 and so on.
      const double y = ymin + (j - 0.5) * dy;
      std::vector<double> xs;
      for (int s = 0; s < nv; ++s) {
        const VerticePoligonal& a = vert(s);
        const VerticePoligonal& b = vert(s + 1);
        // A side parallel to the line has no single crossing and would divide by zero. A line
        // lying along it still meets the neighbouring sides at their shared vertices.
        if (a.y == b.y) continue;
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
        const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) continue;
        // At a vertex the line meets two sides in one point, and the doubled crossing would upset
        // the entry and exit pairing. The whole pass is therefore dropped and the lines are moved
        // by refining.
        if (tocaVertice(x, y)) vertice = true;
        xs.push_back(x);
      }
      cruzamentos += static_cast<int>(xs.size());
      std::sort(xs.begin(), xs.end());
      // Crossings at 0, 2, 3 and 5 give the chords 0 to 2 and 3 to 5; the gap from 2 to 3 lies
      // outside the slab. A chord shorter than one spacing is dropped, so its strip of a narrow
      // corner gets no bar in this direction.
      for (size_t k = 0; k + 1 < xs.size(); k += 2)
        if (std::fabs(xs[k] - xs[k + 1]) >= dx) horiz.push_back({y, xs[k], xs[k + 1]});
    }
    if (vertice) { refaz(); continue; }
    if (cruzamentos > kPoligonalMaxCruzamentos) return recusaTabelas();
    // The count restarts from the ends of the horizontal chords that were kept, so dropped short
    // chords do not weigh on the limit tested after the vertical lines.
    cruzamentos = 2 * static_cast<int>(horiz.size());
    // The same procedure with the axes exchanged: vertical sides are skipped, and chords shorter
    // than dy are dropped.
    for (int i = 1; i <= nx; ++i) {
      const double x = xmin + (i - 0.5) * dx;
      std::vector<double> ys;
      for (int s = 0; s < nv; ++s) {
        const VerticePoligonal& a = vert(s);
        const VerticePoligonal& b = vert(s + 1);
        if (a.x == b.x) continue;
        if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) continue;
        const double y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
        if (tocaVertice(x, y)) vertice = true;
        ys.push_back(y);
      }
      cruzamentos += static_cast<int>(ys.size());
      std::sort(ys.begin(), ys.end());
      for (size_t k = 0; k + 1 < ys.size(); k += 2)
        if (std::fabs(ys[k] - ys[k + 1]) >= dy) vertic.push_back({x, ys[k], ys[k + 1]});
    }
    if (vertice) { refaz(); continue; }
    if (cruzamentos > kPoligonalMaxCruzamentos) return recusaTabelas();

    // Interior nodes: crossings of a horizontal and a vertical chord strictly inside both.
    std::vector<Ponto> pontos;
    for (const Corda& h : horiz) {
      pontos.push_back({h.a, h.fixo, true});
      pontos.push_back({h.b, h.fixo, true});
    }
    for (const Corda& c : vertic) {
      pontos.push_back({c.fixo, c.a, true});
      pontos.push_back({c.fixo, c.b, true});
    }
    // A point on both a horizontal and a vertical chord end is one node.
    std::vector<Ponto> contorno;
    // A point is skipped when an equal one comes later, so the last copy of each group stays.
    for (size_t k = 0; k < pontos.size(); ++k) {
      bool repetido = false;
      for (size_t l = k + 1; l < pontos.size() && !repetido; ++l)
        repetido = coincide(pontos[k].x, pontos[k].y, pontos[l].x, pontos[l].y);
      if (!repetido) contorno.push_back(pontos[k]);
    }
    if (static_cast<int>(contorno.size()) > kPoligonalMaxNosContorno) return recusaTabelas();
    std::vector<Ponto> nos = contorno;
    // The comparisons are strict, so a chord that merely ends on another one adds no interior node
    // on top of the boundary node already there.
    for (const Corda& h : horiz)
      for (const Corda& c : vertic)
        if (c.a < h.fixo && h.fixo < c.b && h.a < c.fixo && c.fixo < h.b) {
          nos.push_back({c.fixo, h.fixo, false});
          if (static_cast<int>(nos.size()) > kPoligonalMaxNos) return recusaTabelas();
        }

    // Numbering row by row from the bottom, by x within a row.
    std::stable_sort(nos.begin(), nos.end(), [](const Ponto& a, const Ponto& b) { return a.y < b.y; });
    for (size_t ini = 0; ini < nos.size();) {
      size_t fim = ini + 1;
      while (fim < nos.size() && std::fabs(nos[fim].y - nos[ini].y) < kTol) ++fim;
      std::stable_sort(nos.begin() + static_cast<long>(ini), nos.begin() + static_cast<long>(fim),
                       [](const Ponto& a, const Ponto& b) { return a.x < b.x; });
      ini = fim;
    }
    const int nn = static_cast<int>(nos.size());

    // Bars: to the next node of the row, and to the next node above in the column, never between two
    // boundary nodes (such a pair bridges a notch or runs along the outline).
    std::vector<BarraGrelha> bx, by;
    // Within a sorted row the next node is simply the next number, so the bar joins k + 1 and k +
    // 2 in 1-based numbering.
    for (int k = 0; k + 1 < nn; ++k)
      if (std::fabs(nos[k].y - nos[k + 1].y) < kTol && !(nos[k].contorno && nos[k + 1].contorno))
        bx.push_back({k + 1, k + 2});
    for (int k = 0; k + 1 < nn; ++k)
      for (int l = k + 1; l < nn; ++l)
        if (std::fabs(nos[l].x - nos[k].x) < kTol) {
          if (!(nos[k].contorno && nos[l].contorno)) by.push_back({k + 1, l + 1});
          // The search stops at the first node above even if no bar is made. Otherwise a bar could
          // jump over that node and cross a notch.
          break;
        }
    if (bx.size() + by.size() > static_cast<size_t>(kPoligonalMaxBarras)) return recusaTabelas();

    // Starts from the larger spacing, so an empty bar list leaves lmin equal to lref and does not
    // ask for a new pass.
    double lmin = std::max(dx, dy);
    const double lref = lmin;
    auto comprimento = [&](const BarraGrelha& b) {
      const Ponto& p = nos[static_cast<size_t>(b.inicial - 1)];
      const Ponto& q = nos[static_cast<size_t>(b.final - 1)];
      return std::hypot(q.x - p.x, q.y - p.y);
    };
    for (const BarraGrelha& b : bx) lmin = std::min(lmin, comprimento(b));
    for (const BarraGrelha& b : by) lmin = std::min(lmin, comprimento(b));
    // Very short bars are much stiffer than their neighbours, so the grid is moved when one falls
    // below a quarter of the larger spacing: with dx = 1 m and dy = 0.8 m, a bar of 0.2 m triggers
    // it. After two such attempts the mesh is taken as it is.
    if (0.25 * lref > lmin && tentativa < 3) {
      ++tentativa;
      refaz();
      continue;
    }

    // Accepted: the sides of the boundary nodes.
    g.nx = nx; g.ny = ny; g.dx = dx; g.dy = dy;
    g.xNo.clear(); g.yNo.clear(); g.indicadorContorno.clear(); g.contorno.clear();
    for (const Ponto& p : nos) {
      g.xNo.push_back(p.x);
      g.yNo.push_back(p.y);
      g.indicadorContorno.push_back(p.contorno ? 1 : 0);
    }
    g.nosDoLado.assign(static_cast<size_t>(nv), {});
    for (int k = 0; k < nn; ++k) {
      if (!nos[static_cast<size_t>(k)].contorno) continue;
      const double px = nos[static_cast<size_t>(k)].x, py = nos[static_cast<size_t>(k)].y;
      // On side s when the way to its end vertex runs in the side's direction and is shorter than
      // the side; a point that no side takes within the tolerance goes to the nearest side.
      int lado = -1;
      double menor = std::numeric_limits<double>::infinity();
      int maisProximo = 0;
      for (int s = 0; s < nv; ++s) {
        const VerticePoligonal& a = vert(s);
        const VerticePoligonal& b = vert(s + 1);
        const double L = std::hypot(b.x - a.x, b.y - a.y);
        const double c = (b.x - a.x) / L, sn = (b.y - a.y) / L;
        const double pb = std::hypot(b.x - px, b.y - py);
        // The first side that fits wins. The test pb > 0 leaves out a point at the side's own end
        // vertex and avoids dividing by zero.
        if (lado < 0 && pb > 0 && pb < L && std::fabs(c - (b.x - px) / pb) < kTol &&
            std::fabs(sn - (b.y - py) / pb) < kTol)
          lado = s;
        // Share of the side at which the point projects, held between 0 and 1 so that the distance
        // is taken to the side itself and not to its extension. Equal distances keep the lower
        // side number.
        const double t = std::clamp(((px - a.x) * c + (py - a.y) * sn) / L, 0.0, 1.0);
        const double dist = std::hypot(a.x + t * (b.x - a.x) - px, a.y + t * (b.y - a.y) - py);
        if (dist < menor) { menor = dist; maisProximo = s; }
      }
      if (lado < 0) lado = maisProximo;
      const VerticePoligonal& a = vert(lado);
      const VerticePoligonal& b = vert(lado + 1);
      const double L = std::hypot(b.x - a.x, b.y - a.y);
      // One entry per boundary node, so a node near a corner follows the support of a single side.
      // The loop runs in node order, which keeps this list and the side lists increasing.
      g.contorno.push_back({k + 1, lado + 1, (b.x - a.x) / L, (b.y - a.y) / L});
      std::vector<int>& lista = g.nosDoLado[static_cast<size_t>(lado)];
      lista.push_back(k + 1);
      if (static_cast<int>(lista.size()) > kPoligonalMaxNosPorLado) return recusaTabelas();
    }
    // x bars must come first, row by row: the solver uses barrasX as the dividing index and
    // expects consecutive bars of a row to be neighbours.
    g.barras = bx;
    g.barras.insert(g.barras.end(), by.begin(), by.end());
    g.barrasX = static_cast<int>(bx.size());
    g.barrasY = static_cast<int>(by.size());
    return g;
  }
}

// Builds one 3 by 3 block per node; w is the same in both systems, so it keeps a plain 1. For a
// bar along y (c = 0, s = 1) the twist becomes theta_y and the bending slope becomes -theta_x.
// With c and s of a unit vector the matrix is orthogonal, so its transpose turns global
// displacements back into bar ones.
Matriz6 MatrizRotacao(double c, double s) {
  Matriz6 r{};
  for (int b = 0; b < 6; b += 3) {
    r[b][b] = c;
    r[b][b + 2] = -s;
    r[b + 2][b] = s;
    r[b + 2][b + 2] = c;
    r[b + 1][b + 1] = 1;
  }
  return r;
}

// Twist is independent of bending, so row 0 couples with column 3 alone. For L = 2 and EI = 1 the
// bending terms are a = 1.5, b = 1.5, c = 2 and d = 1. The length must be positive, as it is a
// divisor.
Matriz6 matrizLocalBarraGrelha(double L, double GJ, double EI) {
  Matriz6 k{};
  const double t = GJ / L, a = 12 * EI / (L * L * L), b = 6 * EI / (L * L), c = 4 * EI / L, d = c / 2;
  k[0][0] = t; k[0][3] = -t; k[3][3] = t;
  k[1][1] = a; k[1][2] = b; k[1][4] = -a; k[1][5] = b;
  k[2][2] = c; k[2][4] = -b; k[2][5] = d;
  k[4][4] = a; k[4][5] = -b;
  k[5][5] = c;
  // Only the upper triangle was filled; the lower one is copied from it.
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < i; ++j) k[i][j] = k[j][i];
  return k;
}

// Forms R k R^T in two steps, first k R^T and then R times that, so the result acts on global
// displacements.
Matriz6 MatrizRigidezBarraGrelha(double xi, double yi, double xj, double yj, double GJ, double EI) {
  const double L = std::hypot(xj - xi, yj - yi);
  const Matriz6 k = matrizLocalBarraGrelha(L, GJ, EI);
  const Matriz6 r = MatrizRotacao((xj - xi) / L, (yj - yi) / L);
  Matriz6 kt{}, out{};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int m = 0; m < 6; ++m) kt[i][j] += k[i][m] * r[j][m];
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int m = 0; m < 6; ++m) out[i][j] += r[i][m] * kt[m][j];
  return out;
}

namespace {

// Clears row and column d and puts 1 on the diagonal, which keeps the matrix symmetric. Element
// (i, j) with j >= i is stored at (i, j - i + 1), so column d is reached through the rows above
// it. The displacement becomes zero only if the caller also clears the load of d.
void restringe(shared::BandSolverKit& kit, int d, int neq, int nb) {
  for (int i = std::max(1, d - nb + 1); i <= d; ++i) kit.MatrizRigidezGlobal(i, d - i + 1) = 0;
  for (int j = d + 1; j <= std::min(d + nb - 1, neq); ++j) kit.MatrizRigidezGlobal(d, j - d + 1) = 0;
  kit.MatrizRigidezGlobal(d, 1) = 1;
}

using M3 = std::array<std::array<double, 3>, 3>;

M3 produto(const M3& a, const M3& b) {
  M3 c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
  return c;
}

}  // namespace

// Replaces K by P K P + t t^T and the load f by P f, for this node's three equations. The added
// term gives the removed slope a unit stiffness with no load, so it solves to zero and the matrix
// can still be factorised. Unknowns stay in global axes, so nothing has to be turned back after
// the solution. The vector (c, s) must have unit length.
void GiraEixosNoContorno(shared::BandSolverKit& kit, int no, double c, double s, int nb, int nn) {
  // P projects out the slope along the side t = (c, s): in global components that slope is
  // -s theta_x + c theta_y, the third component of the side axes.
  const std::array<double, 3> t{-s, 0, c};
  M3 p{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) p[i][j] = (i == j ? 1.0 : 0.0) - t[i] * t[j];
  const int base = 3 * (no - 1);
  {
    // The three loads are copied first, because each new value needs all the old ones.
    std::array<double, 3> f{kit.VetorCargas(base + 1), kit.VetorCargas(base + 2), kit.VetorCargas(base + 3)};
    for (int i = 0; i < 3; ++i) {
      double v = 0;
      for (int j = 0; j < 3; ++j) v += p[i][j] * f[static_cast<size_t>(j)];
      kit.VetorCargas(base + i + 1) = v;
    }
  }
  // The half band is a multiple of 3, so it spans n node blocks, the node's own included.
  const int n = nb / 3;
  for (int k = 0; k < n && no + k <= nn; ++k) {
    M3 b{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        if (k == 0) {
          // Only the upper triangle of the diagonal block is stored, so the lower elements are
          // read from their mirror places.
          const int r = std::min(i, j), q = std::max(i, j);
          b[i][j] = kit.MatrizRigidezGlobal(base + r + 1, q - r + 1);
        } else {
          b[i][j] = kit.MatrizRigidezGlobal(base + i + 1, 3 * k + j - i + 1);
        }
      }
    // The node's own block is projected on both sides. Blocks to its right belong to its rows
    // alone and are projected from the left.
    M3 nova = k == 0 ? produto(p, produto(b, p)) : produto(p, b);
    if (k == 0)
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) nova[i][j] += t[i] * t[j];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        // Elements below the diagonal have no place in the band; their column index would fall
        // below 1.
        if (k == 0 && j < i) continue;
        kit.MatrizRigidezGlobal(base + i + 1, 3 * k + j - i + 1) = nova[i][j];
      }
  }
  // Blocks of lower-numbered nodes hold this node's columns, so they are projected from the right.
  // The range starts at the first node whose band still reaches this one.
  for (int o = std::max(1, no - n + 1); o < no; ++o) {
    const int ob = 3 * (o - 1);
    M3 b{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) b[i][j] = kit.MatrizRigidezGlobal(ob + i + 1, base + j - (ob + i) + 1);
    const M3 nova = produto(b, p);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) kit.MatrizRigidezGlobal(ob + i + 1, base + j - (ob + i) + 1) = nova[i][j];
  }
}

// Changes the assembled band in place, so it must run after the last bar is added and before the
// decomposition. Nodes on free sides are left untouched.
void ImpoeCondicoesContorno(shared::BandSolverKit& kit, const MalhaPoligonal& m,
                            const std::vector<double>& tipoLado, int neq, int nb) {
  for (const NoContorno& e : m.contorno) {
    const double codigo = tipoLado[static_cast<size_t>(e.lado - 1)];
    const int base = 3 * (e.no - 1);
    if (codigo == 0) {
      restringe(kit, base + 2, neq, nb);
      GiraEixosNoContorno(kit, e.no, e.cosseno, e.seno, nb, m.numeroNos());
      kit.VetorCargas(base + 2) = 0;
    } else if (codigo == 1) {
      for (int k = 1; k <= 3; ++k) {
        restringe(kit, base + k, neq, nb);
        kit.VetorCargas(base + k) = 0;
      }
    }
  }
}

// A stop ends the checks at once, while a question is recorded and the checks go on. The order
// matters: fck is tested first because the reference modulus is computed from it.
CheckList verificaLajePoligonal(const DadosLajePoligonal& d) {
  using enum SlabMessageId;
  CheckList list;
  if (checkFck(list, d.fck, "Text1")) return list;
  if (d.ecs <= 0) return list.stop(EcsNotPositive, "Text2"), list;
  // A typed modulus outside 0.7 to 1.3 times the CEB/90 secant modulus of fck is probably a slip.
  const double eRef = shared::ecsInicial(d.fck, shared::FormulaModulo::Ceb90);  // MPa
  // With a reference of 30000 MPa, values from 21000 to 39000 MPa raise no question.
  if (d.ecs < 0.7 * eRef || d.ecs > 1.3 * eRef) list.ask(EcsOutOfRange, "Text2");
  if (d.phi > 5) list.ask(CreepTooHigh, "Text3");
  if (d.g <= 0) return list.stop(GNotPositive, "Text4"), list;
  if (d.q <= 0) return list.stop(QNotPositive, "Text5"), list;
  if (d.h <= 0) return list.stop(ThicknessNotPositive, "Text7"), list;
  if (d.h < 7) list.ask(ThicknessBelowMinimum, "Text7");
  if (d.rigidezTorcao <= 0) return list.stop(PolygonalTorsionNotPositive, "Text8"), list;
  if (d.rigidezTorcao > 1) return list.stop(PolygonalTorsionAboveOne, "Text8"), list;
  return list;
}

// Expects a mesh from geraMalhaPoligonal, one entry in tipoLado per side, and data that passed
// verificaLajePoligonal, since the loads, the modulus and the thickness must be positive. Results
// are gathered in a local object, so a refusal returns its message and no partial results.
std::variant<ResultadosLajePoligonal, Message> calculaLajePoligonal(const MalhaPoligonal& m,
                                                                    const DadosLajePoligonal& d) {
  using enum SlabMessageId;
  ResultadosLajePoligonal r;
  const int nn = m.numeroNos();
  const int nbar = m.numeroBarras();
  const int neq = 3 * nn;
  const double h = d.h / 100;       // m
  const double ecs = 1000 * d.ecs;  // kN/m2
  r.vertices = m.vertices;
  r.xNo = m.xNo;
  r.yNo = m.yNo;
  r.barras = m.barras;
  r.barrasX = m.barrasX;
  r.passoX = m.dx;
  r.passoY = m.dy;

  std::vector<double> L(static_cast<size_t>(nbar));
  double somaL = 0;
  int difMax = 0;
  for (int j = 0; j < nbar; ++j) {
    const BarraGrelha& b = m.barras[static_cast<size_t>(j)];
    L[static_cast<size_t>(j)] = std::hypot(m.xNo[static_cast<size_t>(b.final - 1)] - m.xNo[static_cast<size_t>(b.inicial - 1)],
                                           m.yNo[static_cast<size_t>(b.final - 1)] - m.yNo[static_cast<size_t>(b.inicial - 1)]);
    somaL += L[static_cast<size_t>(j)];
    difMax = std::max(difMax, std::abs(b.final - b.inicial));
  }
  // Without a bar the load has nowhere to go: the grid is no structure.
  if (nbar == 0 || !(somaL > 0)) return makeMessage(PolygonalSingular, "");
  // An element can join nodes difMax apart, three equations each: difMax = 7 gives 24. The limit
  // of 199 thus admits a difference of 65 (198) but not 66 (201). Both size limits are tested
  // before anything is written to the kit.
  const int nb = 3 * (difMax + 1);
  if (nb > kPoligonalMaxSemiBanda) return makeMessage(PolygonalBandTooWide, "List1");
  if (neq > shared::BandSolverKit::kMaxEquations) return makeMessage(PolygonalBandTooWide, "List1");

  // The whole load (g + q) A spread evenly over the total bar length.
  const double area = areaPoligonal(m.vertices);
  // For 24 m2 under 5 kN/m2 and 40 m of bars, each metre of bar carries 3 kN.
  r.cargaBarra = (d.g + d.q) * area / somaL;
  const double qb = r.cargaBarra;

  // An x bar stands for a strip of width dy and a y bar for one of width dx. Assembly and force
  // recovery both use this function, so the forces match the stiffness that was solved.
  auto rigidez = [&](int j, double& EI, double& GJ) {
    const BarraGrelha& b = m.barras[static_cast<size_t>(j)];
    const bool barraX = std::fabs(m.yNo[static_cast<size_t>(b.inicial - 1)] - m.yNo[static_cast<size_t>(b.final - 1)]) < kTol;
    const double largura = barraX ? m.dy : m.dx;
    EI = ecs * largura * h * h * h / (12 * (1 - kNu * kNu));  // plate strip, kNm2
    GJ = (1 - kNu) * EI * d.rigidezTorcao;
  };
  auto rotacao = [&](int j) {
    const BarraGrelha& b = m.barras[static_cast<size_t>(j)];
    const double lj = L[static_cast<size_t>(j)];
    return MatrizRotacao((m.xNo[static_cast<size_t>(b.final - 1)] - m.xNo[static_cast<size_t>(b.inicial - 1)]) / lj,
                         (m.yNo[static_cast<size_t>(b.final - 1)] - m.yNo[static_cast<size_t>(b.inicial - 1)]) / lj);
  };

  shared::BandSolverKit& kit = shared::bandSolverKit();
  // The kit may hold an earlier problem, and the bar loads are added to what is there.
  for (int i = 1; i <= neq; ++i) kit.VetorCargas(i) = 0;
  for (int j = 0; j < nbar; ++j) {
    const BarraGrelha& b = m.barras[static_cast<size_t>(j)];
    // The mesh limit of 600 nodes keeps the numbers within 16 bits.
    kit.IncidenciaBarras(2 * j + 1) = static_cast<std::int16_t>(b.inicial);
    kit.IncidenciaBarras(2 * j + 2) = static_cast<std::int16_t>(b.final);
    const double lj = L[static_cast<size_t>(j)];
    // Equivalent end loads of a uniformly loaded bar in its own axes: half the load at each end
    // and opposite end moments, with no torque. They are turned to global axes before being added
    // to the nodes.
    const std::array<double, 6> F{0, qb * lj / 2, qb * lj * lj / 12, 0, qb * lj / 2, -qb * lj * lj / 12};
    const Matriz6 R = rotacao(j);
    for (int i = 0; i < 6; ++i) {
      double gi = 0;
      for (int k = 0; k < 6; ++k) gi += R[static_cast<size_t>(i)][static_cast<size_t>(k)] * F[static_cast<size_t>(k)];
      const int no = i < 3 ? b.inicial : b.final;
      kit.VetorCargas(3 * (no - 1) + i % 3 + 1) += gi;
    }
  }
  // Clears just the places inside the triangle; near the last equation the rows of the band are
  // shorter.
  for (int i = 1; i <= neq; ++i)
    for (int c = 1; c <= std::min(nb, neq - i + 1); ++c) kit.MatrizRigidezGlobal(i, c) = 0;
  for (int j = 0; j < nbar; ++j) {
    const BarraGrelha& b = m.barras[static_cast<size_t>(j)];
    double EI, GJ;
    rigidez(j, EI, GJ);
    const Matriz6 k = MatrizRigidezBarraGrelha(m.xNo[static_cast<size_t>(b.inicial - 1)], m.yNo[static_cast<size_t>(b.inicial - 1)],
                                               m.xNo[static_cast<size_t>(b.final - 1)], m.yNo[static_cast<size_t>(b.final - 1)], GJ, EI);
    // MatrizBarra holds one bar at a time, so it is accumulated before the next bar overwrites it.
    for (int p = 0; p < 6; ++p)
      for (int q = 0; q < 6; ++q) kit.MatrizBarra(p + 1, q + 1) = k[static_cast<size_t>(p)][static_cast<size_t>(q)];
    kit.AcumulaMatrizBarra(j + 1, 2, 3);
  }
  ImpoeCondicoesContorno(kit, m, d.tipoLado, neq, nb);

  // A mechanism (every side free, or a part of the grid without support) leaves a pivot that is
  // zero up to the rounding of the elimination: compare each pivot with its own diagonal.
  std::vector<double> diagonal(static_cast<size_t>(neq));
  // Kept aside because the decomposition overwrites the band with its factor.
  for (int i = 1; i <= neq; ++i) diagonal[static_cast<size_t>(i - 1)] = kit.MatrizRigidezGlobal(i, 1);
  if (kit.DecomposicaoCholeskyBanda(neq, nb) != shared::BandStatus::Ok) return makeMessage(PolygonalSingular, "");
  for (int i = 1; i <= neq; ++i) {
    const double u = kit.MatrizRigidezGlobal(i, 1);
    // The factor's diagonal is the square root of the pivot, hence u * u. A diagonal of 1e6 needs
    // a pivot of at least 1e-4, and the negated form also refuses NaN.
    if (!(u * u >= kPivotRelativo * diagonal[static_cast<size_t>(i - 1)])) return makeMessage(PolygonalSingular, "");
  }
  if (kit.SubstituicaoCholeskyBanda(neq, nb) != shared::BandStatus::Ok) return makeMessage(PolygonalSingular, "");
  r.deslocamentos.resize(static_cast<size_t>(neq));
  // The substitution leaves the displacements in the load vector.
  for (int i = 1; i <= neq; ++i) r.deslocamentos[static_cast<size_t>(i - 1)] = kit.VetorCargas(i);

  // Bar end forces: torque, shear, moment (positive sagging) at each end, the fixed-end part of the
  // bar load removed.
  r.esforcos.resize(static_cast<size_t>(nbar));
  for (int j = 0; j < nbar; ++j) {
    const BarraGrelha& b = m.barras[static_cast<size_t>(j)];
    double EI, GJ;
    rigidez(j, EI, GJ);
    const double lj = L[static_cast<size_t>(j)];
    const Matriz6 k = matrizLocalBarraGrelha(lj, GJ, EI);
    const Matriz6 R = rotacao(j);
    std::array<double, 6> dg{}, u{}, f{};
    for (int i = 0; i < 3; ++i) {
      dg[static_cast<size_t>(i)] = r.deslocamentos[static_cast<size_t>(3 * (b.inicial - 1) + i)];
      dg[static_cast<size_t>(i + 3)] = r.deslocamentos[static_cast<size_t>(3 * (b.final - 1) + i)];
    }
    // Uses R with its indices exchanged, that is its transpose, to bring the node displacements
    // into bar axes.
    for (size_t i = 0; i < 6; ++i)
      for (size_t q = 0; q < 6; ++q) u[i] += R[q][i] * dg[q];
    for (size_t i = 0; i < 6; ++i)
      for (size_t q = 0; q < 6; ++q) f[i] += k[i][q] * u[q];
    // The sign changes bring both ends to one convention, so that neighbouring bars can be
    // compared. If a bar does not move at all, with 3 kN/m over 2 m, the shears are 3 and -3 kN
    // and both moments are -1 kNm.
    r.esforcos[static_cast<size_t>(j)] = {f[0], qb * lj / 2 - f[1], f[2] - qb * lj * lj / 12,
                                          -f[3], f[4] - qb * lj / 2, -f[5] - qb * lj * lj / 12};
  }
  r.esforcosMedios = r.esforcos;
  // Joins the end values of bar a with the start values of bar b: moments of 4 and 6 both become
  // 5. It reads the unaveraged forces and writes to the copy, so the order of the calls does not
  // matter.
  auto media = [&](int a, int b) {
    for (size_t c = 0; c < 3; ++c) {
      const double v = (r.esforcos[static_cast<size_t>(a)][3 + c] + r.esforcos[static_cast<size_t>(b)][c]) / 2;
      r.esforcosMedios[static_cast<size_t>(a)][3 + c] = v;
      r.esforcosMedios[static_cast<size_t>(b)][c] = v;
    }
  };
  for (int j = 0; j + 1 < m.barrasX; ++j)
    if (m.barras[static_cast<size_t>(j)].final == m.barras[static_cast<size_t>(j + 1)].inicial) media(j, j + 1);
  // The next y bar of a column need not follow directly, so it is searched for. Its first node is
  // the higher-numbered end of bar a, so it comes later in the list.
  for (int a = m.barrasX; a < nbar; ++a)
    for (int b = a + 1; b < nbar; ++b)
      if (m.barras[static_cast<size_t>(b)].inicial == m.barras[static_cast<size_t>(a)].final) media(a, b);

  r.momentoMaximoBarra.resize(static_cast<size_t>(nbar));
  r.reacaoNodal.assign(static_cast<size_t>(nn), 0);
  for (int j = 0; j < nbar; ++j) {
    const auto& e = r.esforcosMedios[static_cast<size_t>(j)];
    r.momentoMaximoBarra[static_cast<size_t>(j)] = std::max(e[2], e[5]);
    // Adds the shear at a bar's start and subtracts that at its end. Where two bars in line meet,
    // the averaged shears are equal and cancel, which leaves the reactions at the outer ends of
    // the chords.
    r.reacaoNodal[static_cast<size_t>(m.barras[static_cast<size_t>(j)].inicial - 1)] += e[1];
    r.reacaoNodal[static_cast<size_t>(m.barras[static_cast<size_t>(j)].final - 1)] -= e[4];
  }

  // Central point: crossing of the middle grid column and row (of two middle lines, the even one).
  double vxmin = m.vertices[0].x, vymin = m.vertices[0].y;
  for (const VerticePoligonal& p : m.vertices) { vxmin = std::min(vxmin, p.x); vymin = std::min(vymin, p.y); }
  const int ic = arredondaPar((m.nx + 1) / 2.0), jc = arredondaPar((m.ny + 1) / 2.0);
  const double xc = vxmin + (ic - 0.5) * m.dx, yc = vymin + (jc - 0.5) * m.dy;
  auto noCentral = [&](int no) {
    return coincide(m.xNo[static_cast<size_t>(no - 1)], m.yNo[static_cast<size_t>(no - 1)], xc, yc);
  };
  // Slots are largest, smallest and central moment. Starting from zero, the largest is never
  // negative and the smallest never positive, and the central value stays 0 if no bar ends at that
  // point.
  double mx[3] = {0, 0, 0}, my[3] = {0, 0, 0};
  for (int j = 0; j < nbar; ++j) {
    const BarraGrelha& b = m.barras[static_cast<size_t>(j)];
    const auto& e = r.esforcosMedios[static_cast<size_t>(j)];
    const bool barraX = std::fabs(m.yNo[static_cast<size_t>(b.inicial - 1)] - m.yNo[static_cast<size_t>(b.final - 1)]) < kTol;
    double* v = barraX ? mx : my;
    std::optional<int>& barraMax = barraX ? r.barraMomentoMaximoX : r.barraMomentoMaximoY;
    // The strict comparison keeps the first bar when several share the maximum, and leaves the bar
    // number empty if no moment is positive.
    if (r.momentoMaximoBarra[static_cast<size_t>(j)] > v[0]) {
      v[0] = r.momentoMaximoBarra[static_cast<size_t>(j)];
      barraMax = j + 1;
    }
    v[1] = std::min({v[1], e[2], e[5]});
    // Two bars of the same direction meeting at the centre carry the same averaged moment, so it
    // makes no difference which one writes last.
    if (noCentral(b.inicial)) v[2] = e[2];
    if (noCentral(b.final)) v[2] = e[5];
  }
  // Bar moments are in kNm for a whole strip; dividing by the strip width gives kNm/m, dy for x
  // bars and dx for y bars.
  r.mxMax = arredondaExibicaoPoligonal(mx[0] / m.dy);
  r.mxMin = arredondaExibicaoPoligonal(mx[1] / m.dy);
  r.mxCentro = arredondaExibicaoPoligonal(mx[2] / m.dy);
  r.myMax = arredondaExibicaoPoligonal(my[0] / m.dx);
  r.myMin = arredondaExibicaoPoligonal(my[1] / m.dx);
  r.myCentro = arredondaExibicaoPoligonal(my[2] / m.dx);

  // Final deflection: elastic under g + q scaled to the quasi-permanent g + 0.3 q, times 1 + phi.
  double wmax = r.deslocamentos[1];
  for (int k = 0; k < nn; ++k) wmax = std::max(wmax, r.deslocamentos[static_cast<size_t>(3 * k + 1)]);
  // With g = 4, q = 2 and phi = 2 the factor is 4.6 / 6 times 3, or 2.3; the 1000 turns metres
  // into millimetres.
  r.flecha = arredondaExibicaoPoligonal(1000 * wmax * (d.g + 0.3 * d.q) / (d.g + d.q) * (1 + d.phi));

  const int nv = static_cast<int>(m.vertices.size());
  // A side without nodes keeps an empty value here and 0 in the unrounded list, so it can be told
  // apart from a side whose reaction is zero.
  r.reacaoLado.assign(static_cast<size_t>(nv), std::nullopt);
  r.reacaoLadoBruta.assign(static_cast<size_t>(nv), 0);
  for (int s = 0; s < nv; ++s) {
    const auto& nos = m.nosDoLado[static_cast<size_t>(s)];
    if (nos.empty()) continue;
    const VerticePoligonal& a = m.vertices[static_cast<size_t>(s)];
    const VerticePoligonal& b = m.vertices[static_cast<size_t>((s + 1) % nv)];
    double soma = 0;
    for (int no : nos) soma += r.reacaoNodal[static_cast<size_t>(no - 1)];
    // The node reactions are spread over the full length of the side, not just the part between
    // its outer nodes.
    const double rs = soma / std::hypot(b.x - a.x, b.y - a.y);
    r.reacaoLadoBruta[static_cast<size_t>(s)] = rs;
    r.reacaoLado[static_cast<size_t>(s)] = arredondaExibicaoPoligonal(rs);
  }
  // Absurd outlines (a square of hundreds of kilometres) give moments that the grids could write only
  // with an exponent: refused as in the rectangular slabs, the earlier results kept.
  shared::FaixaResultados faixa = shared::faixaEmDigitos();
  // Tests the rounded values, the ones meant for display, once they are all known.
  faixa.add({r.mxMax, r.mxMin, r.mxCentro, r.myMax, r.myMin, r.myCentro, r.flecha});
  for (const std::optional<double>& rs : r.reacaoLado) faixa.add(rs);
  if (!faixa.mostravel()) return makeMessage(ResultTooLarge, "Text7");
  return r;
}

}  // namespace zirta::slabs
