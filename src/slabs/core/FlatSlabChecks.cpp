#include "slabs/core/FlatSlabChecks.h"

#include <algorithm>
#include <cmath>

#include "shared/ConcreteModulus.h"

namespace zirta::slabs {
namespace {

constexpr double kFolga = 1e-9;  // m

// Checks of the columns common to both buttons, after the one on the slab outline.
void verificaPilares(CheckList& list, const std::vector<PilarLajeLisa>& pilares) {
  using enum SlabMessageId;
  const std::size_t n = pilares.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (pilaresNaMesmaPosicao(pilares[i], pilares[j])) {
        list.stop(FlatColumnsSamePosition);
        return;
      }
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (pilaresSobrepostos(pilares[i], pilares[j])) {
        list.stop(FlatColumnsOverlap);
        return;
      }
  for (const auto& p : pilares) {
    if (p.hx <= 0 || p.hy <= 0) {
      list.stop(FlatColumnZeroSide);
      return;
    }
    // Smallest column side and section of NBR-6118 (19 cm, 360 cm2): the user may go on.
    if (p.hx < 19 || p.hy < 19) list.ask(FlatColumnSideBelow19, {});
    if (p.hx * p.hy < 360) list.ask(FlatColumnAreaBelow360, {});
  }
}

// A column stands inside the slab when its centre does and its whole section does too (centres and
// spans in m, sides in cm): a section across an edge would be a force partly outside the plate, which
// the series turn into a load of the other sign. A section that reaches an edge exactly (within 1e-9 m
// of binary slack) is inside; a side that is not positive is left to the zero-side check.
bool interno(const PilarLajeLisa& p, double lx, double ly) {
  if (!(p.x > 0 && p.x < lx && p.y > 0 && p.y < ly)) return false;
  const double ax = std::max(p.hx, 0.0) / 200;  // half sides, m
  const double ay = std::max(p.hy, 0.0) / 200;
  return p.x - ax >= -kFolga && p.x + ax <= lx + kFolga && p.y - ay >= -kFolga && p.y + ay <= ly + kFolga;
}

}  // namespace

bool pilaresNaMesmaPosicao(const PilarLajeLisa& a, const PilarLajeLisa& b) {
  return std::abs(a.x - b.x) < 0.01 - kFolga && std::abs(a.y - b.y) < 0.01 - kFolga;
}

bool pilaresSobrepostos(const PilarLajeLisa& a, const PilarLajeLisa& b) {
  return std::abs(a.x - b.x) < (a.hx + b.hx) / 200 - kFolga && std::abs(a.y - b.y) < (a.hy + b.hy) / 200 - kFolga;
}

CheckList verificaLajeLisa(const EntradaLajeLisa& in) {
  using enum SlabMessageId;
  CheckList list;
  if (checkFck(list, in.fck, "Text1")) return list;
  if (in.ecs <= 0) return list.stop(EcsNotPositive, "Text2"), list;
  // A typed modulus outside 0.7 to 1.3 times the CEB/90 secant modulus of fck is probably a slip.
  const double eRef = shared::ecsInicial(in.fck, shared::FormulaModulo::Ceb90);
  if (in.ecs < 0.7 * eRef || in.ecs > 1.3 * eRef) list.ask(EcsOutOfRange, "Text2");
  if (in.phi > 5) list.ask(CreepTooHigh, "Text3");
  if (in.h <= 0) return list.stop(ThicknessNotPositive, "Text4"), list;
  if (in.h < 16) list.ask(FlatThicknessBelow16, "Text4");  // smallest flat-slab thickness of NBR-6118
  if (in.lx <= 0) return list.stop(LxNotPositive, "Text5"), list;
  if (in.ly <= 0) return list.stop(LyNotPositive, "Text6"), list;
  if (in.g <= 0) return list.stop(GNotPositive, "Text8"), list;
  if (in.q <= 0) return list.stop(QNotPositive, "Text9"), list;
  if (in.n <= 0) return list;
  if (in.n > kLajeLisaMaxPilares || in.linhasGrade != in.n || static_cast<int>(in.pilares.size()) != in.n)
    return list.stop(FlatColumnCountChanged), list;
  for (const auto& p : in.pilares)
    if (!interno(p, in.lx, in.ly)) return list.stop(FlatColumnOutsideSlab), list;
  verificaPilares(list, in.pilares);
  return list;
}

CheckList verificaPilaresLajeLisa(double lx, double ly, const std::vector<PilarLajeLisa>& pilares) {
  CheckList list;
  for (const auto& p : pilares)
    if (!interno(p, lx, ly)) return list.stop(SlabMessageId::FlatColumnNotInterior), list;
  verificaPilares(list, pilares);
  return list;
}

}  // namespace zirta::slabs
