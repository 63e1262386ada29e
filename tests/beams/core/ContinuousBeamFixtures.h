#pragma once
// Continuous beams for the tests of the analysis, the deflection and the diagrams: a beam whose
// counts match its grids, its loads, and its calculation.

#include <gtest/gtest.h>

#include <array>
#include <variant>
#include <vector>

#include "beams/core/ContinuousBeam.h"
#include "shared/BandSolverKit.h"

namespace zirta::beams::testing {

// Ecs 25000 MPa and phi 1.5 give E = 10^7 kN/m2; an inertia of 10^6 cm4 gives EI = 10^5 kNm2. No
// loads and no initial end moments.
inline ContinuousBeamSnapshot continuousBeam(std::vector<std::array<double, 2>> spans,
                                             std::vector<std::array<double, 3>> supports)
{
    ContinuousBeamSnapshot s;
    s.fck = 25;
    s.ecs = 25000;
    s.phi = 1.5;
    s.spans = std::move(spans);
    s.supports = std::move(supports);
    s.vaos = static_cast<double>(s.spans.size());
    s.apoios = static_cast<double>(s.supports.size());
    s.initialMoments.assign(s.spans.size(), {0, 0});
    return s;
}

// The loads at the nodes, on the spans and on their segments, each count as its grid holds it.
inline void setLoads(ContinuousBeamSnapshot& s, std::vector<std::array<double, 3>> nodal,
                     std::vector<std::array<double, 4>> bar, std::vector<std::array<double, 4>> seg)
{
    s.nodalLoads = std::move(nodal);
    s.barLoads = std::move(bar);
    s.segments = std::move(seg);
    s.nodais = static_cast<double>(s.nodalLoads.size());
    s.barras = static_cast<double>(s.barLoads.size());
    s.segmentos = static_cast<double>(s.segments.size());
}

// The calculation of a beam the test expects to be accepted (a refusal fails the test).
inline ContinuousBeamCalculation calculated(const ContinuousBeamSnapshot& s)
{
    auto out = calculaVigaContinua(s, shared::bandSolverKit());
    if (auto* r = std::get_if<ContinuousBeamRefusal>(&out)) {
        ADD_FAILURE() << "refused: " << r->text;
        return {};
    }
    return std::get<ContinuousBeamCalculation>(out);
}

} // namespace zirta::beams::testing
