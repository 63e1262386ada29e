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

// A beam of the spans given (m, inertia 360000 cm4 each) on simple supports, either end fixed where
// asked, each span under its own uniform load (kN/m) over its whole length, calculated.
inline ContinuousBeamCalculation uniformlyLoaded(const std::vector<double>& vaos, const std::vector<double>& q,
                                                 bool fixedLeft, bool fixedRight)
{
    std::vector<std::array<double, 2>> spans;
    std::vector<std::array<double, 3>> supports;
    std::vector<std::array<double, 4>> loads;
    for (std::size_t i = 0; i < vaos.size(); ++i) {
        spans.push_back({vaos[i], 360000});
        loads.push_back({static_cast<double>(i + 1), 0, vaos[i], q[i]});
    }
    for (std::size_t j = 1; j <= vaos.size() + 1; ++j) {
        const bool fixed = (j == 1 && fixedLeft) || (j == vaos.size() + 1 && fixedRight);
        supports.push_back({static_cast<double>(j), fixed ? 2.0 : 1.0, 0});
    }
    ContinuousBeamSnapshot s = continuousBeam(spans, supports);
    setLoads(s, {}, {}, loads);
    return calculated(s);
}

} // namespace zirta::beams::testing
