/*
 * Writes and reads text files of comma-separated fields, quoted texts and plain lines. The writer
 * sends everything through put(), which tracks the print column and remembers failures until
 * close() reports them. The reader loads and decodes the whole file on opening, after which
 * input() and lineInput() move one shared position through that text and can be mixed freely.
 */
#include "toolkit/SequentialFile.h"

#include "toolkit/ClassicText.h"
#include "toolkit/TextBlanks.h"
#include "toolkit/TextDecoding.h"

#include <sstream>
#include <system_error>

namespace zirta::ui {

std::string_view describe(FileStatus s)
{
    switch (s) {
    case FileStatus::Ok: return "ok";
    case FileStatus::NotFound: return "file not found";
    case FileStatus::Unreadable: return "file cannot be read";
    case FileStatus::CannotWrite: return "file cannot be written";
    case FileStatus::NotOpen: return "no file is open";
    case FileStatus::PastEnd: return "read past the end of the file";
    }
    return "unknown";
}

// Joins the items with commas, quoting texts but not numbers: the texts a"b and c become
// "a""b","c". Line breaks inside a text are written as they are, and input() reads them back
// because it looks only for the closing quote.
std::string writeRecord(const std::vector<WriteItem>& items)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ',';
        const WriteItem& item = items[i];
        if (item.isNumber) {
            out += classicNumberText(item.number);
            continue;
        }
        out += '"';
        for (char ch : item.text) {
            if (ch == '"')
                out += '"'; // a quote inside a text is written twice
            out += ch;
        }
        out += '"';
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Writing

SequentialWriter::~SequentialWriter()
{
    // The status is lost here; a caller who needs to know whether the data was written has to call
    // close() itself.
    if (isOpen())
        close();
}

FileStatus SequentialWriter::open(const std::filesystem::path& path, Mode mode)
{
    if (isOpen())
        close();
    failed_ = false;
    column_ = 0;
    out_.clear();
    // Binary mode keeps the "\r\n" written below from being translated on platforms that convert
    // line ends.
    out_.open(path, std::ios::binary | (mode == Mode::Append ? std::ios::app : std::ios::trunc));
    if (!out_.is_open()) {
        out_.clear();
        return FileStatus::CannotWrite;
    }
    return FileStatus::Ok;
}

FileStatus SequentialWriter::put(std::string_view s)
{
    if (!isOpen())
        return FileStatus::NotOpen;
    out_.write(s.data(), static_cast<std::streamsize>(s.size()));
    if (!out_) {
        // Remembered so that close() still reports the failure when the caller ignored this
        // result.
        failed_ = true;
        return FileStatus::CannotWrite;
    }
    // Columns count characters, not bytes: é takes two bytes in UTF-8 but moves the column by one.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char ch = s[i];
        if (ch == '\n' || ch == '\r')
            column_ = 0;
        else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80)
            ++column_; // a character starts at every byte that does not continue one
    }
    return FileStatus::Ok;
}

FileStatus SequentialWriter::write(const std::vector<WriteItem>& items)
{
    return put(writeRecord(items) + "\r\n");
}

// Writes the items in turn and stops at the first failure, leaving earlier items written. With
// continues set no line end follows, so the next call goes on at the current column.
FileStatus SequentialWriter::print(const std::vector<PrintItem>& items, bool continues)
{
    if (!isOpen())
        return FileStatus::NotOpen;
    for (const PrintItem& item : items) {
        FileStatus s = FileStatus::Ok;
        switch (item.kind) {
        case PrintItem::Kind::Text:
        case PrintItem::Kind::Number: s = put(item.text); break;
        case PrintItem::Kind::Blanks: s = put(std::string(static_cast<std::size_t>(std::max(0, item.count)), ' ')); break;
        case PrintItem::Kind::Column: {
            const int target = std::max(1, item.count) - 1; // columns count from 1
            // With the column at 12, a request for column 10 starts a new line and pads 9 blanks;
            // from 4 it pads 5 on the same line. The line end resets column_, which the padding
            // below relies on.
            if (column_ > target)
                s = put("\r\n");
            if (s == FileStatus::Ok && column_ < target)
                s = put(std::string(static_cast<std::size_t>(target - column_), ' '));
            break;
        }
        }
        if (s != FileStatus::Ok)
            return s;
    }
    return continues ? FileStatus::Ok : put("\r\n");
}

FileStatus SequentialWriter::close()
{
    if (!isOpen())
        return FileStatus::NotOpen;
    // Buffered data may fail only when it is really written, so the stream is checked after the
    // flush and again after closing.
    out_.flush();
    if (!out_)
        failed_ = true;
    out_.close();
    if (out_.fail())
        failed_ = true;
    // Drops the error flags so that the stream can be opened again; the result is already kept in
    // failed_.
    out_.clear();
    return failed_ ? FileStatus::CannotWrite : FileStatus::Ok;
}

// ---------------------------------------------------------------------------------------------
// Reading

FileStatus SequentialReader::open(const std::filesystem::path& path)
{
    // Closing first means that any failure below leaves the reader closed rather than on the
    // previous file.
    close();
    std::error_code ec;
    const auto st = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(st))
        return FileStatus::NotFound;
    // A folder, a pipe or a device is no data file; reading a pipe would wait for a writer forever.
    if (!std::filesystem::is_regular_file(st))
        return FileStatus::Unreadable;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return FileStatus::Unreadable;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return FileStatus::Unreadable;
    openText(decodeTextBytes(buffer.str()));
    return FileStatus::Ok;
}

void SequentialReader::openText(std::string text)
{
    text_ = std::move(text);
    pos_ = 0;
    lastFieldUnclosed_ = false;
    open_ = true;
}

void SequentialReader::close()
{
    text_.clear();
    pos_ = 0;
    open_ = false;
}

// Takes one line end, be it CRLF, CR or LF; a following empty line stays to be read.
void SequentialReader::skipLineEnd()
{
    if (pos_ < text_.size() && text_[pos_] == '\r')
        ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n')
        ++pos_;
}

namespace {
bool isLineEnd(char ch) { return ch == '\r' || ch == '\n'; }
} // namespace

// Looks ahead without moving the position. A closed reader answers true, so a loop that reads
// until nothing is left ends.
bool SequentialReader::onlyBlanksLeft() const
{
    if (!open_)
        return true;
    for (std::size_t p = pos_; p < text_.size(); ++p)
        if (!isSpaceOrTab(text_[p]) && !isLineEnd(text_[p]))
            return false;
    return true;
}

// Reads one field and the delimiter after it. From the line "a""b" , 12 the first call gives a"b
// and the second 12. An empty line gives an empty field with Ok. On PastEnd neither the field nor
// the position changes, because the scan uses its own index.
FileStatus SequentialReader::input(std::string& field)
{
    if (!open_)
        return FileStatus::NotOpen;
    std::size_t p = pos_;
    while (p < text_.size() && isSpaceOrTab(text_[p]))
        ++p;
    if (p >= text_.size())
        return FileStatus::PastEnd;

    std::string value;
    bool unclosed = false;
    if (text_[p] == '"') {
        ++p;
        // Stays true when the text ends before a closing quote; the field then holds everything up
        // to the end.
        unclosed = true;
        while (p < text_.size()) {
            if (text_[p] == '"') {
                if (p + 1 < text_.size() && text_[p + 1] == '"') {
                    value += '"';
                    p += 2;
                    continue;
                }
                ++p; // the closing quote
                unclosed = false;
                break;
            }
            value += text_[p++];
        }
        // Whatever follows the closing quote up to the delimiter is passed over.
        while (p < text_.size() && text_[p] != ',' && !isLineEnd(text_[p]))
            ++p;
    } else {
        // Without an opening quote, quotes are ordinary characters, and trailing blanks are cut.
        const std::size_t start = p;
        while (p < text_.size() && text_[p] != ',' && !isLineEnd(text_[p]))
            ++p;
        value = text_.substr(start, p - start);
        while (!value.empty() && isSpaceOrTab(value.back()))
            value.pop_back();
    }
    pos_ = p;
    // Only one delimiter is consumed: after "a," at the end of a line, the next call returns an
    // empty field and takes the line end.
    if (pos_ < text_.size() && text_[pos_] == ',')
        ++pos_;
    else
        skipLineEnd();
    field = std::move(value);
    lastFieldUnclosed_ = unclosed;
    return FileStatus::Ok;
}

FileStatus SequentialReader::input(double& number)
{
    std::string field;
    const FileStatus s = input(field);
    // The number keeps its old value when no field could be read.
    if (s == FileStatus::Ok)
        number = val(field);
    return s;
}

// Returns the rest of the current line, with commas and quotes untouched. An empty line is Ok with
// "", while a final line end adds no further line: after "a\r\n" the second call gives PastEnd.
FileStatus SequentialReader::lineInput(std::string& line)
{
    if (!open_)
        return FileStatus::NotOpen;
    if (pos_ >= text_.size())
        return FileStatus::PastEnd;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !isLineEnd(text_[pos_]))
        ++pos_;
    line = text_.substr(start, pos_ - start);
    skipLineEnd();
    return FileStatus::Ok;
}

} // namespace zirta::ui
