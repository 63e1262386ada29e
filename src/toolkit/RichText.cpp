/*
 * Turns RTF source, or plain text, into a RichDocument of paragraphs and runs. Parser walks the
 * source once: run() splits it into braces, control words and characters, apply() changes the
 * current State, and text goes through character() and emit(), which sends it to a table, drops it
 * or adds it to the current paragraph. An opening brace saves the State and a closing one restores
 * it, while the font and colour tables, the pending fallback count and the unfinished paragraph
 * belong to the whole parse. The tables have to come before the text that uses them, because
 * emit() looks up fonts and colours at once. readRichTextFile() picks between the RTF and plain
 * readers by the first bytes.
 */
#include "toolkit/RichText.h"

#include "toolkit/Encoding.h"
#include "toolkit/TextDecoding.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

namespace zirta::ui {

std::string RichParagraph::text() const
{
    std::string out;
    for (const RichRun& r : runs)
        out += r.text;
    return out;
}

std::string RichDocument::text() const
{
    std::string out;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        // The separator goes between paragraphs only, so a single paragraph yields no "\n" and an
        // empty paragraph still shows as an empty line.
        if (i > 0)
            out += '\n';
        out += paragraphs[i].text();
    }
    return out;
}

namespace {

// Where emit() sends a character: into the paragraph, nowhere, into a font name, or to the colour
// table, where only ';' counts.
enum class Destination { Text, Skip, FontTable, ColorTable };

// What a group scopes: the destination, the character and paragraph properties, the count of
// fallback characters after \uN.
struct State {
    Destination dest = Destination::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // -1 means no \f has been seen in this scope; emit() then uses defaultFont_.
    int font = -1;
    // Twice the size in points: 24 gives 12-point text.
    int halfPoints = 24;
    int color = 0;
    int unicodeSkip = 1;
    ParagraphAlignment alignment = ParagraphAlignment::Left;
    int leftIndent = 0;
    int firstIndent = 0;
};

// Destinations whose contents are not part of the text.
bool isSkippedDestination(std::string_view word)
{
    // Whole words are compared, so each variant of header and footer needs its own entry. A
    // destination left out here, and not marked with \*, would let its contents run into the shown
    // text.
    static constexpr std::array<std::string_view, 39> words = {
        "stylesheet", "info",      "pict",       "header",     "headerl",   "headerr",  "headerf",
        "footer",     "footerl",   "footerr",    "footerf",    "footnote",  "fldinst",  "object",
        "xe",         "tc",        "listtable",  "listoverridetable",       "rsidtbl",  "themedata",
        "colorschememapping",      "datastore",  "latentstyles",            "generator", "nonshppict",
        "filetbl",    "revtbl",    "pgdsctbl",   "xmlnstbl",   "author",    "title",    "subject",
        "keywords",   "comment",   "doccomm",    "operator",   "company",   "bkmkstart", "bkmkend"};
    for (std::string_view w : words)
        if (w == word)
            return true;
    return false;
}

// Holds a view of the source, which must outlive the parser. One instance parses one document,
// since run() moves the result out.
class Parser {
public:
    explicit Parser(std::string_view src) : s_(src) {}

    RichDocument run()
    {
        while (i_ < s_.size()) {
            const char ch = s_[i_];
            if (ch == '{') {
                ++i_;
                // The group starts with a copy of the outer properties, so changes inside it
                // vanish at the closing brace.
                stack_.push_back(st_);
                pendingSkip_ = 0;
                // {\* ...}: a destination a reader may ignore when it does not know it.
                if (s_.substr(i_, 2) == "\\*") {
                    i_ += 2;
                    // Set after the push, so that the matching brace brings the outer destination
                    // back.
                    st_.dest = Destination::Skip;
                }
            } else if (ch == '}') {
                ++i_;
                endGroup();
            } else if (ch == '\\') {
                ++i_;
                controlWord();
            } else if (ch == '\r' || ch == '\n') {
                ++i_; // line ends of the file are not text
            } else {
                ++i_;
                const auto b = static_cast<unsigned char>(ch);
                // ASCII bytes are their own code points; higher ones are mapped, for instance 0x93
                // to U+201C, the left double quote.
                character(b < 0x80 ? static_cast<char32_t>(b) : cp1252ToUnicode(b));
            }
        }
        // Text after the last \par would otherwise be lost, since a paragraph is stored only when
        // it ends.
        finishParagraph(true);
        return std::move(doc_);
    }

private:
    void endGroup()
    {
        // Keeps a last font name that has no closing ';'. It must run before the State is
        // restored, while the destination still tells that this is the font table.
        if (st_.dest == Destination::FontTable && !fontName_.empty())
            storeFont();
        if (stack_.empty())
            return; // an unbalanced brace: tolerated
        st_ = stack_.back();
        stack_.pop_back();
        pendingSkip_ = 0;
    }

    // Reads what follows a backslash: one symbol, or letters with an optional signed number. In
    // "\li-360 Text" the word is "li", the parameter -360, and the blank is swallowed, so the text
    // starts at "T". A backslash at the very end of the source is ignored.
    void controlWord()
    {
        if (i_ >= s_.size())
            return;
        const char ch = s_[i_];
        const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
        if (!letter) {
            ++i_;
            controlSymbol(ch);
            return;
        }
        const std::size_t start = i_;
        while (i_ < s_.size() && ((s_[i_] >= 'a' && s_[i_] <= 'z') || (s_[i_] >= 'A' && s_[i_] <= 'Z')))
            ++i_;
        const std::string_view word = s_.substr(start, i_ - start);
        bool hasParam = false;
        long param = 0;
        bool negative = false;
        // A minus sign belongs to the word only when a digit follows; otherwise it stays in the
        // source as text.
        if (i_ < s_.size() && s_[i_] == '-' && i_ + 1 < s_.size() && s_[i_ + 1] >= '0' && s_[i_ + 1] <= '9') {
            negative = true;
            ++i_;
        }
        while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') {
            hasParam = true;
            // Stops the value from growing past 999999999, which fits an int, while the loop still
            // consumes the remaining digits so that they don't turn up as text.
            if (param < 100000000)
                param = param * 10 + (s_[i_] - '0');
            ++i_;
        }
        if (negative)
            param = -param;
        if (i_ < s_.size() && s_[i_] == ' ')
            ++i_; // the delimiting blank belongs to the control word
        apply(word, hasParam, static_cast<int>(param));
    }

    void controlSymbol(char ch)
    {
        switch (ch) {
        case '\\':
        case '{':
        case '}': character(static_cast<unsigned char>(ch)); break;
        // U+00A0 is the no-break space.
        case '~': character(0x00A0); break;
        case '_': character(U'-'); break;
        case '-': break; // optional hyphen
        case '\'': hexCharacter(); break;
        case '\r':
        case '\n': paragraph(); break;
        case '*': st_.dest = Destination::Skip; break;
        default: break;
        }
    }

    // Reads two hex digits: \'e9 gives 14 * 16 + 9 = 233, which is é. With a bad digit or the end
    // of the source no character is produced, and the offending character is left for run() to
    // read.
    void hexCharacter()
    {
        int value = 0;
        for (int k = 0; k < 2; ++k) {
            if (i_ >= s_.size())
                return;
            const char h = s_[i_];
            int digit;
            if (h >= '0' && h <= '9')
                digit = h - '0';
            else if (h >= 'a' && h <= 'f')
                digit = h - 'a' + 10;
            else if (h >= 'A' && h <= 'F')
                digit = h - 'A' + 10;
            else
                return;
            value = value * 16 + digit;
            ++i_;
        }
        character(cp1252ToUnicode(value));
    }

    void apply(std::string_view w, bool hasParam, int p)
    {
        // A toggle without a number switches on, and so does any number but 0: \b and \b1 start
        // bold, \b0 ends it.
        const bool on = !hasParam || p != 0;
        // Handled ahead of the destination tests because the bytes may contain braces or
        // backslashes; even in a skipped picture they must be jumped over, or the group nesting
        // would break.
        if (w == "bin") {
            // Binary data of p bytes follows.
            i_ += static_cast<std::size_t>(std::max(0, p));
            // A count larger than the rest of the source ends the parse instead of leaving the
            // position out of range.
            if (i_ > s_.size())
                i_ = s_.size();
            return;
        }
        if (w == "fonttbl") {
            st_.dest = Destination::FontTable;
            return;
        }
        if (w == "colortbl") {
            st_.dest = Destination::ColorTable;
            colorSet_ = false;
            return;
        }
        if (isSkippedDestination(w)) {
            st_.dest = Destination::Skip;
            return;
        }
        if (st_.dest == Destination::Skip)
            return;
        if (st_.dest == Destination::FontTable) {
            if (w == "f" && hasParam) {
                // A new \f starts another entry, so a name still unfinished is stored under the
                // previous number first.
                if (!fontName_.empty())
                    storeFont();
                tableFont_ = p;
            }
            return;
        }
        if (st_.dest == Destination::ColorTable) {
            // Components are only collected here; the entry is added when emit() meets the ';'.
            int* component = w == "red" ? &red_ : w == "green" ? &green_ : w == "blue" ? &blue_ : nullptr;
            if (component) {
                *component = p;
                colorSet_ = true;
            }
            return;
        }

        // Character properties.
        if (w == "b")
            st_.bold = on;
        else if (w == "i")
            st_.italic = on;
        else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash")
            st_.underline = on;
        else if (w == "ulnone")
            st_.underline = false;
        else if (w == "fs" && hasParam && p > 0)
            st_.halfPoints = p;
        else if (w == "f" && hasParam)
            st_.font = p;
        else if (w == "deff" && hasParam)
            defaultFont_ = p;
        else if (w == "cf" && hasParam)
            st_.color = p;
        else if (w == "plain") {
            st_.bold = st_.italic = st_.underline = false;
            st_.font = -1;
            st_.halfPoints = 24;
            st_.color = 0;
        } else if (w == "uc" && hasParam)
            st_.unicodeSkip = std::max(0, p);
        else if (w == "u" && hasParam)
            unicodeCharacter(p);
        // Paragraph properties.
        else if (w == "pard") {
            // Paragraph properties carry over from one \par to the next until this resets them.
            st_.alignment = ParagraphAlignment::Left;
            st_.leftIndent = st_.firstIndent = 0;
        } else if (w == "ql")
            st_.alignment = ParagraphAlignment::Left;
        else if (w == "qc")
            st_.alignment = ParagraphAlignment::Center;
        else if (w == "qr")
            st_.alignment = ParagraphAlignment::Right;
        else if (w == "qj")
            st_.alignment = ParagraphAlignment::Justify;
        else if (w == "li" && hasParam)
            st_.leftIndent = p;
        else if (w == "fi" && hasParam)
            st_.firstIndent = p;
        // Breaks and symbols.
        else if (w == "par" || w == "page" || w == "sect" || w == "row")
            paragraph();
        else if (w == "line")
            character(U'\n');
        else if (w == "tab" || w == "cell")
            character(U'\t');
        else if (w == "emdash")
            character(0x2014);
        else if (w == "endash")
            character(0x2013);
        else if (w == "bullet")
            character(0x2022);
        else if (w == "lquote")
            character(0x2018);
        else if (w == "rquote")
            character(0x2019);
        else if (w == "ldblquote")
            character(0x201C);
        else if (w == "rdblquote")
            character(0x201D);
        else if (w == "emspace")
            character(0x2003);
        else if (w == "enspace")
            character(0x2002);
        else if (w == "qmspace")
            character(0x2005);
        // Anything else is not needed to show the text.
    }

    void unicodeCharacter(int p)
    {
        char32_t c = static_cast<char32_t>(p < 0 ? p + 65536 : p);
        const int skip = st_.unicodeSkip;
        if (c >= 0xD800 && c <= 0xDBFF) {
            // Nothing is emitted yet; the value waits for its low half. It is kept in a member
            // because fallback characters may stand between the two.
            highSurrogate_ = c;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            // A low half without a high one before it is dropped, so no lone surrogate reaches the
            // UTF-8 output.
            if (highSurrogate_)
                emit(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (c - 0xDC00));
            highSurrogate_ = 0;
        } else {
            highSurrogate_ = 0;
            emit(c);
        }
        // Set after emit(), which doesn't look at the count, so the character itself is kept and
        // only its substitutes go.
        pendingSkip_ = skip; // the fallback characters that follow stand for the same character
    }

    // A text character from the source (a byte or \'hh): dropped while fallback characters of
    // \uN are pending.
    void character(char32_t c)
    {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        emit(c);
    }

    // The single exit for decoded characters, whose destination decides their fate. For text it
    // builds the look from the current State and starts a new run only when that look differs from
    // the last run's, so "a\b b" makes two runs and "a\b\b0 b" one.
    void emit(char32_t c)
    {
        switch (st_.dest) {
        case Destination::Skip: return;
        case Destination::FontTable:
            if (c == U';')
                storeFont();
            else
                fontName_ += codePointToUtf8(c);
            return;
        case Destination::ColorTable:
            if (c == U';') {
                // Every ';' adds an entry, even without components, to keep the numbering right:
                // ";\red255;" makes entry 0 empty and entry 1 red.
                colors_.push_back(colorSet_ ? std::optional<Color>(rgb(red_, green_, blue_)) : std::nullopt);
                red_ = green_ = blue_ = 0;
                colorSet_ = false;
            }
            return;
        case Destination::Text: break;
        }
        RichRun look;
        look.bold = st_.bold;
        look.italic = st_.italic;
        look.underline = st_.underline;
        look.fontSize = st_.halfPoints / 2.0;
        // An unknown font number leaves the name empty.
        const int f = st_.font >= 0 ? st_.font : defaultFont_;
        if (auto it = fonts_.find(f); it != fonts_.end())
            look.fontName = it->second;
        // Colour 0 and numbers beyond the table leave the colour unset, so the viewer's own text
        // colour applies.
        if (st_.color > 0 && static_cast<std::size_t>(st_.color) < colors_.size())
            look.color = colors_[static_cast<std::size_t>(st_.color)];
        auto& runs = current_.runs;
        if (runs.empty() || !runs.back().sameLook(look)) {
            look.text.clear();
            runs.push_back(std::move(look));
        }
        runs.back().text += codePointToUtf8(c);
        hasContent_ = true;
    }

    // Files the collected name under the last \f number, without its outer blanks. An empty name,
    // or one before any \f, is discarded; a repeated number replaces the earlier name.
    void storeFont()
    {
        std::string name = fontName_;
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        while (!name.empty() && name.front() == ' ')
            name.erase(0, 1);
        if (tableFont_ >= 0 && !name.empty())
            fonts_[tableFont_] = name;
        fontName_.clear();
    }

    void paragraph()
    {
        if (st_.dest != Destination::Text)
            return;
        // A paragraph break ends the fallback too, so a leftover count can't eat the start of the
        // next paragraph.
        pendingSkip_ = 0;
        finishParagraph(false);
    }

    void finishParagraph(bool atEnd)
    {
        // A source that ends with \par gets no extra empty paragraph, whereas two \par in a row do
        // keep the empty one between them.
        if (atEnd && !hasContent_)
            return;
        // Alignment and indents are those in force at the end of the paragraph, so a \qc in
        // mid-paragraph centres all of it.
        current_.alignment = st_.alignment;
        current_.leftIndent = st_.leftIndent;
        current_.firstLineIndent = st_.firstIndent;
        doc_.paragraphs.push_back(std::move(current_));
        // A moved-from paragraph has no dependable contents, so the next one starts from a fresh
        // value.
        current_ = RichParagraph{};
        hasContent_ = false;
    }

    std::string_view s_;
    std::size_t i_ = 0;
    State st_;
    std::vector<State> stack_;
    int pendingSkip_ = 0;
    char32_t highSurrogate_ = 0;
    // Font table.
    std::map<int, std::string> fonts_;
    // The number from the last \f in the font table; -1 until there is one.
    int tableFont_ = -1;
    std::string fontName_;
    int defaultFont_ = 0;
    // Colour table (entry 0 is usually the automatic colour).
    std::vector<std::optional<Color>> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;
    // Output.
    RichDocument doc_;
    RichParagraph current_;
    bool hasContent_ = false;
};

} // namespace

RichDocument parseRichText(std::string_view rtf) { return Parser(rtf).run(); }

RichDocument plainTextDocument(std::string_view bytes)
{
    const std::string text = decodeTextBytes(bytes);
    RichDocument doc;
    std::size_t start = 0;
    // The bound includes text.size(), where substr() is still valid and gives the empty rest after
    // a final line end.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // "a\n" therefore gives one paragraph and an empty text none, while "a\n\nb" gives three,
        // the middle one without runs.
        if (end == std::string::npos && line.empty())
            break;
        RichParagraph p;
        if (!line.empty()) {
            RichRun run;
            run.text = line;
            p.runs.push_back(std::move(run));
        }
        doc.paragraphs.push_back(std::move(p));
        if (end == std::string::npos)
            break;
        // CRLF is stepped over as one line end; taken singly, it would add an empty paragraph
        // after each line.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return doc;
}

std::optional<RichDocument> readRichTextFile(const std::filesystem::path& path)
{
    std::error_code ec;
    // The error_code overload reports a bad path as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    const std::string bytes = buffer.str();
    std::size_t lead = 0;
    // A UTF-8 byte order mark and leading blanks are passed over only to find the RTF signature;
    // plain text is handed on with all its bytes.
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        lead = 3;
    while (lead < bytes.size() && (bytes[lead] == ' ' || bytes[lead] == '\r' || bytes[lead] == '\n' || bytes[lead] == '\t'))
        ++lead;
    if (bytes.compare(lead, 5, "{\\rtf") == 0)
        return parseRichText(std::string_view(bytes).substr(lead));
    return plainTextDocument(bytes);
}

} // namespace zirta::ui
