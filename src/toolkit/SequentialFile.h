#pragma once
// Sequential text files in the classic formats, for module data files and the tips file.
//
// Writing (`Write #`): fields separated by commas, a record ended by CR LF; a text field in double
// quotes, a double quote inside it written twice; a number as its plain decimal text with a point
// ("12.5", "-0.45", "3"), at most 15 significant digits. Files are written in UTF-8.
//
// Reading (`Input #`): leading blanks (spaces, tabs) are skipped; a field that begins with a
// double quote runs to the next lone double quote (a doubled quote inside it is one quote; line
// ends inside it belong to it), both quotes dropped, and anything after it up to the next comma or
// line end is passed over; any other field runs to the next comma or line end, trailing blanks
// dropped. The comma or line end (CR LF, LF or CR) after a field is consumed. A number field is
// read as the leading number of that text (the classic Val). `Line Input #` reads one line without
// its line end. Files are read as UTF-8, or as Windows-1252 when they are not valid UTF-8.
//
// Failures are returned as values, never thrown.
//
//     ui::SequentialWriter out;
//     if (out.open(path) != ui::FileStatus::Ok) ...
//     out.write({"Form30", 3, 12.5});          // "Form30",3,12.5<CR><LF>
//     out.close();
//
//     ui::SequentialReader in;
//     std::string key; double n;
//     if (in.open(path) == ui::FileStatus::Ok && in.input(key) == ui::FileStatus::Ok) ...

#include "toolkit/Canvas.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::ui {

enum class FileStatus {
    Ok,
    NotFound,    // no such file
    Unreadable,  // not a regular file (a folder, a pipe ...), or it cannot be opened or read
    CannotWrite, // the file cannot be created, opened for appending or written
    NotOpen,     // no file is open
    PastEnd,     // a read past the end of the file
};

// A short English description for logs and test messages.
std::string_view describe(FileStatus s);

// One field of `Write #`: a text or a number.
struct WriteItem {
    bool isNumber = false;
    std::string text;
    double number = 0;

    WriteItem(const char* t) : text(t) {}
    WriteItem(std::string t) : text(std::move(t)) {}
    WriteItem(std::string_view t) : text(t) {}
    WriteItem(double x) : isNumber(true), number(x) {}
    WriteItem(int x) : isNumber(true), number(x) {}
    WriteItem(long x) : isNumber(true), number(static_cast<double>(x)) {}
};

// The text `Write #` writes for a record (without the CR LF).
std::string writeRecord(const std::vector<WriteItem>& items);

// ---------------------------------------------------------------------------------------------
class SequentialWriter {
public:
    enum class Mode { Output, Append };

    SequentialWriter() = default;
    ~SequentialWriter();
    SequentialWriter(const SequentialWriter&) = delete;
    SequentialWriter& operator=(const SequentialWriter&) = delete;

    // Output creates the file or empties an existing one; Append writes after its end.
    FileStatus open(const std::filesystem::path& path, Mode mode = Mode::Output);
    bool isOpen() const { return out_.is_open(); }
    // Write #: one record.
    FileStatus write(const std::vector<WriteItem>& items);
    // Print #: the items as drawn (texts and numbers as given, n blanks, Column n continuing at
    // character column n, on the next line when the line is already past it), then CR LF unless
    // `continues` (the classic trailing ";").
    FileStatus print(const std::vector<PrintItem>& items, bool continues = false);
    // Flushes and closes; CannotWrite when the data could not all be written.
    FileStatus close();

private:
    FileStatus put(std::string_view s);
    std::ofstream out_;
    int column_ = 0; // characters since the last line end, for Print #
    bool failed_ = false;
};

// ---------------------------------------------------------------------------------------------
class SequentialReader {
public:
    // Reads the whole file (the files are small).
    FileStatus open(const std::filesystem::path& path);
    // Reads from a text instead of a file (already UTF-8).
    void openText(std::string text);
    void close();
    bool isOpen() const { return open_; }
    // Whether every character has been read.
    bool eof() const { return !open_ || pos_ >= text_.size(); }
    // Whether nothing but blanks, tabs and line ends is left to read (a final line end added by an
    // editor holds no field).
    bool onlyBlanksLeft() const;

    // Input #: one field. On failure the variable is left as it was.
    FileStatus input(std::string& field);
    FileStatus input(double& number);
    // Line Input #: one line, without its line end.
    FileStatus lineInput(std::string& line);
    // Whether the last field read began with a double quote and the file ended before its closing
    // quote (a writer always closes its quotes: the file was cut inside that field).
    bool lastFieldUnclosed() const { return lastFieldUnclosed_; }

private:
    void skipLineEnd();
    std::string text_;
    std::size_t pos_ = 0;
    bool open_ = false;
    bool lastFieldUnclosed_ = false;
};

} // namespace zirta::ui
