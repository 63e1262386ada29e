#pragma once
// Labels of drawings: the values a drawing writes beside its lines (a support moment, a span, a
// bar count) stand where the drawing puts them, unless the text would pass the picture's edge; then
// it is moved inwards just enough to lie whole on the surface, on screen and on a printed page
// alike (the text metrics are the same on both). The display list then holds every label whole,
// which `textsPastEdge` checks.

#include "toolkit/Canvas.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zirta::ui {

// Prints a label (one row, as Canvas::print) with its top-left corner at (x, y) in the canvas's
// scale, moved inwards just enough to lie whole on the surface: a label that would pass the right
// or the bottom edge ends at it, one that would start before the left or the top edge starts at it
// (a label wider than the surface starts at the left edge). Its box is its text less the trailing
// blanks, which draw nothing, one line high. A surface of no size moves nothing. The label stands
// on a knock-out (DrawOp::knockOut): a stretch of a diagram line, arrow or axis that runs on beyond
// it on both sides is hidden beneath its patch (`labelPatch`) rather than drawn through its digits,
// on screen, in the preview and on paper alike (the renderer draws knock-outs last). Where a label
// goes so that its patch hides no mark of the drawing is `LabelsApart`'s to choose.
void printLabel(Canvas& c, double x, double y, const std::vector<PrintItem>& items);
inline void printLabel(Canvas& c, double x, double y, std::initializer_list<PrintItem> items)
{
    printLabel(c, x, y, std::vector<PrintItem>(items));
}

// The labels of one drawing kept apart: every value a drawing prints must be read, so a label that
// would lie over one printed before it (two end moments at one floor, two shears at one support)
// is moved clear of it along the axis its drawing gives, by no more than that drawing allows (a
// member's end value stays on its own member). Titles and captions are kept at their places
// (printed before, or through `fixed`) and the values kept clear of them too. The
// boxes are the labels' inks (the text less its leading and trailing blanks, one line high), in
// twips, as `overlappingTexts` takes them; a label's patch (its ink and a blank either side along
// its row) may not meet another's ink, so two numbers on one row keep a blank between them.
// A label is kept clear of the drawing's marks as of the other labels: its patch covers no point
// symbol, no end or corner of a line (`drawingMarks` of what the canvas holds when it is printed,
// and the marks a drawing names through `mark` before it draws them), so that nothing a reader
// needs is hidden and no line stops against its figures; nor does one that starts with a figure
// stand where a stroke drawn before it runs on beneath it through the left side of its patch, or
// ends a blank or less before that side, within its minus band, which would show as a minus sign
// (`marksUnderValues`, "stub").
// Two fifths of a line of a value's font (5 pixels at 8 points): how much nearer its own point a
// value must stand than any other for a reader to pair it with its own, how near two points lie
// to be one spot, and the most of a leader that may run within a pixel of a line where it leaves
// its point. The placer and the checks of the drawings read it alike.
constexpr double kPlainlyApart = 0.4;

// Where a stroke showing before a value's first figure reads as a minus sign: anywhere from a
// third of the way down its figures to their baseline (the eye takes a dash two thirds down the
// figures for a minus as readily as one at their middle), twips below the top of its line
// `lineHeight` high; from half a pixel above that third, where the ink of a line of a pixel drawn
// just above it reaches into it.
struct MinusBand {
    double top, bottom;
};
MinusBand minusBand(double lineHeight);
// Whether a text's first character that draws is a figure or its decimal point, either separator: a
// stroke stopping against it reads as a minus sign the value has not (one that starts with its own
// minus keeps it).
bool startsWithFigure(std::string_view text);
// A straight stroke an operation draws, twips.
struct StrokeSegment {
    double x1, y1, x2, y2;
};
// The straight strokes an operation draws, as the drawings' checks read them: a line; a box's four
// sides; a circle or an arc as chords within two twips of it, with the radius a negative angle
// draws; none for a transparent pen, a text, a point or a picture.
std::vector<StrokeSegment> drawnStrokes(const DrawOp& op);

enum class LabelAxis { Vertical, Horizontal };

// The mark a value stands by (a plotted point, a diagram's peak or jump): its centre and how far it
// reaches either way, its pen's half width included, in the canvas's scale.
struct LabelMark {
    double x = 0, y = 0, reach = 0;
    // Whether a label farther than a line from its mark, or nearer another, must be tied to it by
    // a leader (where its mark is shut in, one across the lines in its way:
    // `LabelsApart::setLeadersMayCross`; else left out, or tied as the last resort:
    // `LabelsApart::setLeadersMayRunOn`). A drawing whose labels stand in crowded rows, where
    // leaders find no way between them (the support moments of twenty short spans), lets such a
    // label stand untied where no leader finds its way, at the nearest place nearer its own mark
    // than any other labelled mark and touching none (farther than a line from it only where no
    // leader across reaches it either); never written nearer another mark, where a reader pairs it
    // with that one.
    bool tiedWhenFar = true;
    // Whether the labels of values that share the mark's spot may stack round it untied, each within
    // as many lines of it as values stand there (the two corners of a small jump of a shear
    // diagram). A drawing whose labels stand among other points' labels (a crowd of plotted
    // situations, where a stack's second row may stand past another point's label) keeps each label
    // within a line of its mark, or ties it by a leader.
    bool stacksOnSpot = true;
    // Whether the label takes its rule's place alone, or the nearest to it within its range (a
    // pixel apart), tied to its mark by a leader where a reader would not pair it with the mark
    // otherwise (a place the drawing chose for it: a row of the values of a run of short spans
    // fanned out clear of the diagram); where no such place is clear, touching no other mark, with
    // a leader that reaches it, nothing is printed, and the drawing places the label otherwise.
    bool atRuleAlone = false;
};

// Where a label may go when something is in the way at its rule's place: along `axis` by an offset
// between `least` and `most`, and beside that, across the axis, by one between `acrossLeast` and
// `acrossMost` (the canvas's scale; the rule's place itself is always tried first). A label without
// a mark moves along its axis where it can, beside it only where it cannot. A label that stands by
// a mark of its drawing (`by`) may also take any place round that mark (beside it, above, below,
// on either side), and is placed where a reader pairs it with its own mark alone: within a line of
// it (of as many as share its spot, `stacksOnSpot`) and plainly nearer to it than to any other mark a
// value stands by (`LabelsApart::valueMark`). Where no such place is clear, it takes the nearest
// clear place in its range that touches no other such mark and whose leader passes beside every
// other such mark and crosses no other value, leader or solid line of the drawing (beyond its own
// mark, beneath which a line may pass), and is tied to its mark by that leader: a thin line of its
// colour from the mark to a pixel short of its patch, as map labels are. A leader a reader cannot
// see ties nothing: it lies along no line of the drawing, solid or dashed, nor along another leader
// (within a pixel of one over no more than two fifths of a line, where it leaves its mark beside
// one, and clear of them over two fifths of a line at least). Nor does it run on from a line that
// meets its mark: it leaves the mark turned by 20 degrees at least from the way each line ending
// there runs on beyond it, and from both ways of one passing through it (a diagram's line, an axis,
// a grid line, another leader of its spot), or the line seems to reach the value. The leader goes
// to the nearest point of the patch; where no place's leader may go so, places round the mark at
// more angles and distances are tried, the leader going to the nearest point or to a corner or the
// middle of the side facing the mark, and last the places as far either way across as its range
// allows, on the rows of the places tried first. Where no leader finds its way from any of those
// (a mark shut in by the lines meeting there or by the values round it), the places of the picture
// within ten lines of the mark, beyond its range too, the nearest first: it takes the nearest one a
// leader reaches. The lines it knows are those drawn before it: a drawing that ties its labels
// draws its lines first. Its rule's place is kept where nothing is in the way and a reader pairs it
// with its mark alone.
struct LabelRange {
    LabelAxis axis = LabelAxis::Vertical;
    double least = 0, most = 0;
    double acrossLeast = 0, acrossMost = 0;
    std::optional<LabelMark> by;
};

class LabelsApart {
public:
    // Keeps clear of every text already on the canvas (a caption printed before the values).
    explicit LabelsApart(Canvas& c);
    // Prints a label at its place (moved inwards at the edge as printLabel) and keeps its box.
    void fixed(double x, double y, const std::vector<PrintItem>& items);
    void fixed(double x, double y, const std::string& text) { fixed(x, y, std::vector<PrintItem>{PrintItem(text)}); }
    // Prints a label at the place nearest to its rule's place (after the edge's move) whose box lies
    // clear of every box kept and whole on the surface, moved along `axis` by an offset between
    // `least` and `most` (the canvas's scale units; the rule's place itself is always tried first).
    // When no place in that range is clear, prints nothing and returns false: the value is left out
    // rather than written over another. It stands on no leader drawn before it (to a label placed
    // by its mark), which would seem to tie it as well.
    bool print(double x, double y, const std::vector<PrintItem>& items, LabelAxis axis, double least, double most);
    bool print(double x, double y, const std::string& text, LabelAxis axis, double least, double most)
    {
        return print(x, y, std::vector<PrintItem>{PrintItem(text)}, axis, least, most);
    }
    // The same, moved as `range` allows: beside its rule's place, or round the mark it stands by.
    // Among the clear places it takes the nearest to its rule's place (without a mark) or to its
    // mark; where it moves across its axis as well as along it, the distance is the straight one.
    bool print(double x, double y, const std::vector<PrintItem>& items, const LabelRange& range);
    bool print(double x, double y, const std::string& text, const LabelRange& range)
    {
        return print(x, y, std::vector<PrintItem>{PrintItem(text)}, range);
    }
    // Prints a value fanned out clear of its drawing (`fannedOutPlaces`) at its place (x, y), else
    // at the nearest place to it by up to half its width along its row or up to a line farther from
    // the drawing (`above` its point: up), a pixel apart, where another value, mark or leader stands
    // in the way or no leader reaches the place; tied to `mark` by a leader
    // (`LabelMark::atRuleAlone`). False, printing nothing, where no such place serves.
    bool printFanned(double x, double y, const std::vector<PrintItem>& items, bool above, LabelMark mark);
    // A mark the drawing draws after its labels: a point symbol or a line's end at (x, y), reaching
    // `radius` either way (its pen's half width included), in the canvas's scale. No label printed
    // from here on covers it.
    void mark(double x, double y, double radius);
    // A mark a value of this drawing stands by (a plotted situation, a support's peak), drawn before
    // or after its label: no label covers it (as `mark`), and a label printed by another mark stands
    // nearer its own mark than this one, or is tied to its own by a leader.
    void valueMark(double x, double y, double radius);
    // The labels printed from here on lie with their patches between `left` and `right` (the
    // canvas's scale) across the picture, moved inwards as at its edges: a panel of a picture
    // whose separators no value may cut. Without it, the whole width.
    void setRoom(double left, double right);
    // Whether a label by a mark that no leader turned off the lines meeting there can reach, and
    // that would otherwise be left out, is tied by a leader that runs on from one of them (on by
    // default: a value tied so is read, one left out is not). A drawing with a better last resort of
    // its own (the situations diagram prints a label no place took before the rays in its way)
    // turns it off while it tries that.
    void setLeadersMayRunOn(bool may) { mayRunOn_ = may; }
    // Whether the label printed last was tied so: a drawing that tries its labels in several orders
    // counts it against the order.
    bool lastRanOn() const { return lastRanOn_; }
    // Whether a label by a mark shut in by the lines, values and points round it (every straight way
    // out of it, turned off the lines meeting there and not back along one that ends there, crosses
    // a line, a value or another point within two lines of its label, or, for a label with no place
    // to stand at untied, ends where it finds no room), which no leader reaches otherwise, is
    // tied by a leader that crosses the lines in its way plainly (by 30 degrees at least, clear of
    // their ends, passing on beyond them) rather than standing farther than a line from its mark
    // untied, tied by a leader running on from a line, or left out (on by default); and whether the
    // label printed last was tied so. `leadersAcrossLines` lets such a leader pass by the same
    // measure, with room, on the finished image.
    void setLeadersMayCross(bool may) { mayCross_ = may; }
    bool lastCrossed() const { return lastCrossed_; }
    // Whether, for such a label, a way out ends where it finds no room also where a line of the
    // drawing passes through the label's place at its end (as `leadersAcrossLines` measures); off
    // by default: the ways between the vertical pieces of a frame's beam level over short bays,
    // 70 twips apart, each end against the next piece, leave a value there no way but running on
    // from the piece that ends at its point. A drawing that tries its labels in many orders keeps
    // the narrower measure where the leaders across it lets in close more ways than they open.
    void setRoomClearOfLines(bool on) { roomClearOfLines_ = on; }
    // Whether a label that would be left out even so (no leader reaching its mark from any place
    // within ten lines of it, running on or across) takes the nearest place of the whole picture
    // that a leader reaches, crossing the lines in its way plainly (`lastCrossed`) or running on from
    // one (`lastRanOn`); off by default: a drawing that tries its labels in several orders turns it
    // on for the orders tried last, where every other order left a value out.
    void setLeadersMayReachFar(bool may) { mayReachFar_ = may; }
    // Whether such a label that no leader reaches even so takes, last, the nearest place of the
    // whole picture whose leader crosses a line near the joint of two of its pieces (a diagram's
    // slope drawn in pieces runs on through them), else stands stacked against the label of a
    // value of its spot that a leader ties (on the row above or below it, or beside it), that one
    // leader tying the pair, as a stack round a point is read as that point's values; off by
    // default: a drawing that tries its labels in several orders turns it on where every other
    // order left a value out. And whether the label printed last stands stacked so.
    void setLeftOutMayJoin(bool may) { mayJoin_ = may; }
    bool lastStacked() const { return lastStacked_; }
    // Whether a label that would stand farther than a line from its mark untied takes the nearest
    // place of the whole picture a leader reaches, one that crosses no line and turns off every line
    // meeting at the mark; off by default, for the same drawings, in their orders tried last.
    void setFarUntiedMayReachFar(bool may) { farUntiedMayReachFar_ = may; }
    // Whether the label printed last stands by its mark untied and farther from it than a line (of
    // as many lines as values share its spot, `LabelMark::stacksOnSpot`): a drawing that tries its
    // labels in several orders counts it against the order, as a reader pairs such a value with no
    // point.
    bool lastFarUntied() const { return lastFarUntied_; }
    // How far (twips) beyond a value's minus band a line is kept from its left side, either way, and
    // a line's end beyond the two blanks before its first figure along the row: a pixel of the
    // canvas by default, as the screen's rows and columns, a line set up to half a pixel off its
    // place and a value's baseline on the edge of a row, would show a line kept clear by the band
    // alone in it (a continuous beam's slope on the top row of " 38.03"); more where a drawing's
    // small figures are painted a pixel taller than their height (the frame's full height).
    void setMinusBandReach(double twips) { minusReach_ = twips; }

private:
    struct Box {
        double left, top, right, bottom;
    };
    struct Leader {
        double x1, y1, x2, y2;
        int width = 1; // its pen, pixels
    };
    // A label measured at its rule's place, twips: its ink along its row from its start, its size,
    // and its start moved inwards at the picture's edge and into its panel.
    struct Measured {
        double inkL, inkR, width, height, tx, ty;
        bool figureFirst; // its first character that draws is a figure (or its decimal point)
    };
    // Measures a label for a print; none when it was printed at its rule's place as it stands (the
    // metrics give it no ink, or it is wider or higher than the picture).
    std::optional<Measured> measured(double x, double y, const std::vector<PrintItem>& items);
    void keep(std::size_t fromOp);
    void refreshMarks();
    void refreshLines();
    // The strokes drawn so far that reach into a window, twips; and whether one of them stops
    // against the first figure of a label whose patch starts at `left`, its line at `top`.
    std::vector<Leader> strokesWithin(double left, double top, double right, double bottom) const;
    bool stopsAgainst(const std::vector<Leader>& strokes, double left, double top, double height, double blank) const;
    // A value's minus band, twips below the top of its line `height` high, widened by the reach
    // set (`setMinusBandReach`): where this placer keeps lines off it.
    MinusBand keptBand(double height) const;
    // Whether a leader would stop so against a value printed before it, or join the strokes before
    // one in a run that reads as its minus.
    bool stopsAgainstAValue(const Leader& leader) const;
    bool joinsARunAgainst(const Leader& leader, double left, double top, double height, double blank) const;
    double insideRoomX(double tx, double inkFrom, double inkTo, double width) const;
    Canvas& c_;
    std::vector<Box> kept_;
    std::vector<Box> marks_;     // of the operations drawn so far
    std::vector<Box> points_;    // the point symbols among them
    std::vector<Box> named_;     // through mark()
    std::vector<Box> values_;    // through valueMark(), also in named_
    // A leader drawn to a label placed away from its mark (twips): its line, how far from its start
    // its mark hides it, the stretch it may run beside a line, its operation, and the parts of it
    // that lie beside the lines drawn so far (fractions of its length from its start).
    struct Tie {
        Leader line;
        double hidden, stretch;
        std::size_t op;
        std::vector<std::pair<double, double>> along;
    };
    std::vector<Tie> leaders_;
    struct ByMark {
        Box label;
        double x, y; // the mark it stands by, twips
    };
    std::vector<ByMark> byMarks_; // the labels printed by a mark
    std::size_t marksOf_ = 0;    // how many operations marks_ was found in
    // A stroke drawn so far (a line, a box's side, a chord of a circle or an arc), twips.
    struct Stroke {
        double x1, y1, x2, y2;
        int width;      // its pen, pixels
        bool solid;     // not dashed
        bool point;     // of a point symbol, which no leader reads as a line
        std::size_t op; // the operation that draws it
    };
    std::vector<Stroke> lines_;
    std::size_t linesOf_ = 0;    // how many operations lines_ was found in
    std::optional<std::pair<double, double>> room_; // twips
    bool mayRunOn_ = true;
    bool lastRanOn_ = false;
    bool mayCross_ = true;
    bool roomClearOfLines_ = false;
    bool mayReachFar_ = false;
    bool farUntiedMayReachFar_ = false;
    bool lastCrossed_ = false;
    bool mayJoin_ = false;
    bool lastStacked_ = false;
    bool lastFarUntied_ = false;
    double minusReach_;
};

// A value to fan out clear of its drawing: its point (the canvas's scale), its text, and whether it
// is written above its point (else below).
struct FannedLabel {
    double px = 0, py = 0;
    std::string text;
    bool above = true;
};
// Where the values of a crowd of points (a run of short spans) stand fanned out clear of their
// drawing, each to be tied to its point (`LabelMark::atRuleAlone`): each label's top-left corner, the
// canvas's scale, in the order given. Those written above their points stand in a row above every
// line of the drawing over the stretch they span, those below in a row below, `linesClear` lines of
// the font clear of it (room for the labels of the points beneath a row); along a row in the order
// of their points, each centred on its point where the others leave room, else moved along as
// little as keeps a blank between each two (the least squares of the moves, the order kept), the row
// moved in whole at the picture's edges; the labels moved together stand at their own height. Only
// the lines between `top` and `bottom` (twips) count: a picture of two diagrams fans each over its
// own. A row that would pass the top or the bottom stands against it; a label with no line of the
// drawing over its stretch has no place. With `rows` above 1, each side's labels are taken in turn,
// in the order of their points, into that many rows from the drawing out, each a line farther than
// the labels of the rows inside it that it spans: a crowd no row holds, each label's leader running
// down between the labels of the rows inside.
std::vector<std::optional<std::pair<double, double>>> fannedOutPlaces(const Canvas& c,
                                                                      const std::vector<FannedLabel>& labels,
                                                                      int linesClear, double top, double bottom,
                                                                      int rows = 1);

// The values `fanned` (indices of `labels`), and after them, in the order of `labels`, every other
// value written on the same side of its point whose point lies among theirs (within a label's width
// of the outermost, along the canvas's x): the values of their run, whose labels and leaders stand
// in the way of the fan's leaders otherwise.
std::vector<std::size_t> runMates(const Canvas& c, const std::vector<FannedLabel>& labels,
                                  const std::vector<std::size_t>& fanned);

// The pairs of texts of an image whose inks (each text less its leading and trailing blanks, one
// line high) overlap, in drawing order: two values printed on one spot cannot be read.
std::vector<std::pair<std::string, std::string>> overlappingTexts(const std::vector<DrawOp>& ops,
                                                                  const TextMetrics& metrics);
std::vector<std::pair<std::string, std::string>> overlappingTexts(const Canvas& c);

// A text's ink box, twips from the surface's corner: after its leading blanks to its last character
// that draws, one line high (the box `LabelsApart` keeps and `overlappingTexts` compares), or nullopt
// for a text of blanks alone. A knocked-out text's patch covers it.
struct InkBox {
    double left, top, right, bottom;
};
std::optional<InkBox> inkBox(const DrawOp& text, const TextMetrics& metrics);
// How far the point (x, y) lies from the box (twips; 0 inside it).
double distanceToBox(double x, double y, const InkBox& b);

// The room a value keeps from its drawing along its row: a blank of its font (3 pixels at 8
// points). A line that runs on beneath a value stops this far from its figures, not against them
// where a stub would read as a minus sign.
double labelMargin(const TextMetrics& metrics, const Font& font);

// A value's patch: its ink box widened by `labelMargin` on either side along its row, one line
// high; nullopt for a text of blanks alone. What lies under it is hidden when the value stands on
// a knock-out, so no mark of the drawing may lie there.
std::optional<InkBox> labelPatch(const DrawOp& text, const TextMetrics& metrics);

// The patches of an image's knock-outs, in drawing order: each knocked-out text with ink and its
// patch (`labelPatch`), widened to the left over the blanks between it and the knocked-out text it
// continues on its row (the items of one label: " 4 ", "(R=", " 10.06 ", ")"), so that no line shows
// between the items of a label either.
std::vector<std::pair<const DrawOp*, InkBox>> knockOutPatches(const std::vector<DrawOp>& ops,
                                                             const TextMetrics& metrics);

// The values of an image struck through by its own lines: each text that holds a digit and stands
// on no knock-out, with the first operation drawn through its figures (a "line" of the drawing,
// an arrow's stroke, a "box" edge, a "circle" or an "arc"), as (text, operation), in drawing
// order. The figures lie along the text's ink, from the height of a capital down to the baseline;
// a pen is as wide as its pixels on screen. Lines through the blanks of the line above or below a
// value, through its leading or past its ends, strike nothing. Pictures painted on the image
// (a drawing on a report page) are searched on their own.
std::vector<std::pair<std::string, std::string>> linesThroughValues(const std::vector<DrawOp>& ops,
                                                                    const TextMetrics& metrics);
std::vector<std::pair<std::string, std::string>> linesThroughValues(const Canvas& c);

// The marks of a drawing a value may not hide, each a box in twips with what it is: a point
// symbol ("point": a full circle up to 150 twips in radius, a dot, a zero-length line of a pen of 3
// pixels or more), the end of a line ("end": a line, an arc or a box's side that no other line
// continues there, a tick, an arrow's tail), the peak of a curve ("peak": the joint of two lines
// turning by less than 30 degrees that both leave it upwards, downwards, leftwards or rightwards:
// the top of a deflected span's hump, a parabola's extreme) and a corner ("corner": two lines
// turning by 30 degrees or more, a diagram's peak at a support or its jump, an arrowhead's tip,
// three lines meeting, a box's corner). A curve runs on through its other joints, and a straight
// line drawn in pieces through all of them. Each box holds its pen's half width; transparent pens
// draw nothing.
struct DrawingMark {
    InkBox box;
    const char* what;
};
std::vector<DrawingMark> drawingMarks(const std::vector<DrawOp>& ops);

// The values of an image that hide a mark of their own drawing, or stand with a line ending
// against their figures: each text that holds a digit whose patch (`labelPatch`, knocked out or
// not) meets a mark (by more than a 64th of a twip, to which the line ends meeting at a joint place
// it), as (text, what the mark is), in drawing order, one per text; and each
// knocked-out text whose first character that draws is a figure (or its decimal point) with a
// stroke of its drawing that runs on beneath it through the left side of its patch (`knockOutPatches`),
// or ends with its pen touching that side or a blank or less before it, within its minus band
// (`minusBand`: from a third of the way down its figures to their baseline), where no other patch
// hides that end, as (text, "stub"): the stroke shows its end a
// blank before the first figure and reads as a
// minus sign the value has not (" 335.8" on a floor's jump line read "-335.8"; a value that starts
// with its own minus keeps its sign). Pictures painted on the image are searched on their own.
std::vector<std::pair<std::string, std::string>> marksUnderValues(const std::vector<DrawOp>& ops,
                                                                  const TextMetrics& metrics);
std::vector<std::pair<std::string, std::string>> marksUnderValues(const Canvas& c);

// The labels of an image tied to their marks by a leader that crosses a solid line of its drawing,
// that lies along a line, or that runs on from a line meeting its mark. A leader (as `LabelsApart`
// draws one) is a solid line one pixel wide drawn just before the label it ties, from its mark to a
// pixel short of the label's patch. It may cross a dashed line (a grid), pass beside point symbols
// (a point is no line), share its start with the lines that leave its mark, and meet a line beneath
// the point symbol it starts from (nothing of it shows there); a leader across any other solid
// line, box side, arc, outline or leader reads as a stroke of the drawing, but for one whose point
// is shut in (every straight way out of it, turned off the lines meeting there and not back along
// one that ends there, crosses a solid line, a leader, another text's patch or another point symbol
// within two lines of its label, or ends where the label finds no room, a line passing through the
// label's place there or another text's patch in it) that crosses each solid line plainly, by 30
// degrees at least and a pixel and a half at least from its ends and from its own: no leader could
// have kept clear of them, and the reader sees it pass over them. A leader within a pixel of a
// line, solid or dashed, or of another leader (a pixel or less between their strokes), but where it
// crosses the line plainly, over more than two fifths of its label's line beyond the point it
// starts from, or over so much that less than that shows clear of every line, lies along it: a
// reader cannot see it (a leader up a shear diagram's jump, along the axis a point stands on). A
// leader that leaves its point turned by less than 20 degrees from the way a line meeting there
// runs on beyond it (a line, solid or dashed, box side, arc or other leader that ends within its
// point symbol, or a pixel, of the point runs on straight beyond its end; one passing through it,
// both ways) continues that line: the line seems to reach the value. As (the label's first text,
// what it crosses: "line", "box", "arc", "circle" or "leader"; or "along " and what it lies along
// most: "along line", "along leader"...; or "continues " and what it runs on from: "continues
// line", "continues leader"...), in drawing order, one per label, a crossing before a lying along
// and that before a running on. Pictures painted on the image are searched on their own.
// `roomClearOfLines` false: a way out of a point ends where it finds no room only where the label's
// place there meets another text's patch, a line passing through it aside (the narrower measure a
// drawing may rank its own placings by, as `LabelsApart::setRoomClearOfLines`).
std::vector<std::pair<std::string, std::string>> leadersAcrossLines(const std::vector<DrawOp>& ops,
                                                                    const TextMetrics& metrics,
                                                                    bool roomClearOfLines = true);
std::vector<std::pair<std::string, std::string>> leadersAcrossLines(const Canvas& c, bool roomClearOfLines = true);

// The texts of the canvas's image that do not lie whole on its surface (each text's box as
// printLabel takes it), in drawing order.
std::vector<std::string> textsPastEdge(const Canvas& c);
// The same for an image (a printed page) measured with `metrics`.
std::vector<std::string> textsPastEdge(const CanvasImage& image, const TextMetrics& metrics);

// The operations of the canvas's image placed where no point is (a coordinate, a radius or a size
// that is not finite: a value beyond the range of numbers, or a scale that overflowed), described
// one a line in drawing order ("line", "text \"12\"").
std::vector<std::string> placesNotFinite(const Canvas& c);
std::vector<std::string> placesNotFinite(const std::vector<DrawOp>& ops);

// A drawing stands whole on its canvas when every operation has a place and every text lies whole
// on the surface. printLabel moves a label inwards, so a label that still passes an edge is wider
// (or higher) than the picture itself: its value cannot be written there without losing digits
// (a storey height of 1E+308 read from a file, a 309-digit figure).
bool standsWhole(const Canvas& c);

// A canvas to try a drawing on before it is shown: the surface, scale, text metrics and drawing
// state of `like`, and an empty image. The results staging step draws every staged drawing on one
// first and refuses, with its module's "too large" message, values whose drawing does not stand
// whole (app/ResultStaging.h).
std::unique_ptr<Canvas> trialCanvas(const Canvas& like);

// Whether a one-row control `width` twips wide, which draws its text `marginPixels` in from each
// side (a grid cell 3, a one-line box 4: its frame and margins), holds `text` whole in `font`: a
// result written where it cannot stand whole is elided and shows another number.
bool textStandsWhole(const TextMetrics& metrics, const Font& font, std::string_view text, double width,
                     double marginPixels, double twipsPerPixel = 15);

} // namespace zirta::ui
