#pragma once
// Text measurement. Widths come from fixed advance-width tables of an Arial-compatible face
// (Liberation Sans has Arial's metrics), so label sizes and report columns are the same in tests
// and on screen. Every font name measures as that face; bold has its own widths.

#include "toolkit/Types.h"

#include <string_view>

namespace zirta::ui {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Advance width of a UTF-8 text, in twips.
    virtual double textWidth(const Font& font, std::string_view utf8) const = 0;
    // Height of one line of text (ascent + descent), in twips.
    virtual double lineHeight(const Font& font) const = 0;
    // Width of the font's average character, in twips: the width of one print column.
    virtual double averageCharWidth(const Font& font) const = 0;
};

// The deterministic default.
class ArialMetrics : public TextMetrics {
public:
    double textWidth(const Font& font, std::string_view utf8) const override;
    double lineHeight(const Font& font) const override;
    double averageCharWidth(const Font& font) const override;

    // Advance width of one character in font units (2048 to the em).
    static int advance(char32_t c, bool bold);
    static constexpr int unitsPerEm = 2048;
    // Ascent + descent of the face, in font units.
    static constexpr int ascent = 1854;
    static constexpr int descent = 434;
    // Average character width, in font units: the weighted average of the lower-case letters and
    // the blank by their frequency in English text (the classic OS/2 formula; 904 is Arial's).
    static constexpr int averageWidth = 904;
    static constexpr int averageWidthBold = 980;
};

// Forwards to another metrics object that may be replaced later; canvases keep a pointer to one
// of these so that replacing the application's metrics reaches them.
class ForwardingTextMetrics : public TextMetrics {
public:
    explicit ForwardingTextMetrics(const TextMetrics* target) : target_(target) {}
    void setTarget(const TextMetrics* target) { target_ = target; }
    double textWidth(const Font& font, std::string_view utf8) const override { return target_->textWidth(font, utf8); }
    double lineHeight(const Font& font) const override { return target_->lineHeight(font); }
    double averageCharWidth(const Font& font) const override { return target_->averageCharWidth(font); }

private:
    const TextMetrics* target_;
};

// One shared instance of the default, for canvases that belong to no application.
const TextMetrics& defaultTextMetrics();

} // namespace zirta::ui
