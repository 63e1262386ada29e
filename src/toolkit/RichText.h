#pragma once
// A small reader of rich-text (RTF) documents, enough to show the help pages: paragraphs of runs
// with bold, italic, underline, font name and size, and colour.
//
// Read: groups and the character properties they scope (\b \i \ul \ulnone \fs \f \cf \plain),
// paragraph alignment and indents (\ql \qc \qr \qj \li \fi \pard), \par, \line, \tab, \page, table
// cells and rows as tabs and paragraph breaks, \'hh characters (Windows-1252), \uN characters with
// the \ucN fallback count (surrogate pairs joined), the named punctuation symbols, and the font and
// colour tables. Skipped: every group marked {\* ...}, the style sheet, the document information,
// pictures, headers, footers, footnotes, field instructions (a field shows its result), objects
// and the other tables; \binN data; unknown control words.

#include "toolkit/Types.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::ui {

// A stretch of text with one set of character properties.
struct RichRun {
    std::string text;        // UTF-8; "\n" is a line break inside the paragraph, "\t" a tab
    std::string fontName;    // "" when the document names no font
    double fontSize = 12;    // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<Color> color; // nullopt: the viewer's text colour

    // Whether two runs carry the same properties (and can be merged).
    bool sameLook(const RichRun& o) const
    {
        return fontName == o.fontName && fontSize == o.fontSize && bold == o.bold && italic == o.italic &&
               underline == o.underline && color == o.color;
    }
};

enum class ParagraphAlignment { Left, Center, Right, Justify };

struct RichParagraph {
    std::vector<RichRun> runs;
    ParagraphAlignment alignment = ParagraphAlignment::Left;
    double leftIndent = 0;      // twips
    double firstLineIndent = 0; // twips, relative to the left indent
    std::string text() const;
};

struct RichDocument {
    std::vector<RichParagraph> paragraphs;
    // The paragraphs' texts joined by "\n".
    std::string text() const;
};

// Reads an RTF text (7-bit, with \'hh and \uN escapes; stray 8-bit bytes are taken as
// Windows-1252). Malformed input never throws: unbalanced braces are tolerated.
RichDocument parseRichText(std::string_view rtf);

// A plain text as a document: one paragraph per line (CRLF, LF or CR ends a line). Valid UTF-8 is
// taken as such; anything else as Windows-1252.
RichDocument plainTextDocument(std::string_view text);

// Reads a file: RTF when it begins with "{\rtf", otherwise plain text. nullopt when the file is
// missing, is not a regular file or cannot be read.
std::optional<RichDocument> readRichTextFile(const std::filesystem::path& path);

} // namespace zirta::ui
