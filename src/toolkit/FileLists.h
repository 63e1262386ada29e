#pragma once
// The drive, directory and file lists of the file dialogs, over std::filesystem.
//
// Drives are the file-system roots a user can reach: "/" and the home folder. Paths are absolute,
// with "/" as separator and no trailing "/" (but for the root itself). Listings are sorted by name
// without regard to ASCII letter case; names beginning with "." (hidden) are not listed. A folder
// that cannot be read lists nothing; nothing here throws out of an event.
//
// The usual wiring, as in the classic dialogs:
//
//     Drive1.Change = [this] { Dir1.setPath(Drive1.drive()); };
//     Dir1.Change = [this] { File1.setPath(Dir1.path()); };
//     File1.setPattern("*.zrt");
//     File1.Click = [this] { Text1.setText(File1.fileName()); };

#include "toolkit/Control.h"
#include "toolkit/Controls.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirta::ui {

// "/" and the home folder ($HOME, when it names an existing folder other than "/").
std::vector<std::string> reachableDrives();

// The absolute form of a folder path (relative paths start from the current directory):
// "." and ".." resolved by name, no trailing "/" but for the root.
std::string normalFolderPath(std::string_view path);

// Whether a file name matches a pattern of the file list: one or more masks separated by ";",
// "*" any run of characters, "?" one character, ASCII letters in either case; "*.*" (or an empty
// pattern) matches every name.
bool matchesFilePattern(std::string_view name, std::string_view pattern);

// Properties the file lists report to observers, besides the common ones.
namespace fileprop {
constexpr std::string_view Drive = "Drive";
constexpr std::string_view Path = "Path";
constexpr std::string_view Pattern = "Pattern";
} // namespace fileprop

// ---------------------------------------------------------------------------------------------
// The drive list: a drop-down of the reachable roots. Choosing another drive fires Change.
class DriveListBox : public Control {
public:
    DriveListBox(Container& parent, std::string name);
    std::string_view kind() const override { return "DriveListBox"; }
    bool canFocus() const override { return true; }

    const std::vector<std::string>& items() const { return drives_; }
    int listCount() const { return static_cast<int>(drives_.size()); }
    // "" outside the list.
    const std::string& list(int index) const;
    int listIndex() const { return listIndex_; }
    // Chooses the drive at `index` (std::out_of_range outside the list).
    void setListIndex(int index);

    // The chosen root.
    const std::string& drive() const;
    // Chooses the drive that holds the path (the listed root that is its longest leading part);
    // fires Change when the drive changes.
    void setDrive(std::string_view path);
    // Replaces the list of roots (tests use a temporary folder); the drive that holds the current
    // directory is chosen, without Change.
    void setDrives(std::vector<std::string> roots);

    // The folder a drive opens in, its current folder: the program's current directory on the drive
    // that holds it (the longest listed root that does), the root on any other. Choosing another
    // drive and coming back so returns to the working folder, by mouse or by keys alike.
    std::string folder(int index) const;
    std::string folder() const { return folder(listIndex_); }

    // The drive a key moves the choice to from the drive at `from`: Up and Left the one above, Down
    // and Right the one below, Home the first, End the last; `from` for any other key.
    int indexAfterKey(int from, int keyCode) const;

    // The drive a character typed now chooses, as the search of a file dialog's list finds it
    // (`TypedSearch`, over the drives as shown); nullopt when none fits and the key beeps.
    std::optional<int> indexAfterTyping(int keyAscii) const;

    // A user's choice of the drive at `index`.
    Status userSelect(int index);
    void nativeKeyDown(int keyCode, int shift) override;
    // Typed characters search the drives; any other typed key (Enter, Space, Backspace) is refused
    // with a beep.
    void nativeKeyPress(int keyAscii) override;
    std::string shownText() const override { return drive(); }

private:
    std::vector<std::string> drives_;
    int listIndex_ = -1;
    TypedSearch search_;
};

// ---------------------------------------------------------------------------------------------
// The directory list: the open folder with the folders above it, and the folders inside it.
// Indices as the classic control counts them: -1 is the open folder, -2 the folder holding it, and
// so on up to the root; 0 to ListCount - 1 are the folders inside it. A click selects an entry
// (Click); a double click opens it (Path changes, Change fires).
class DirListBox : public Control {
public:
    DirListBox(Container& parent, std::string name);
    std::string_view kind() const override { return "DirListBox"; }
    bool canFocus() const override { return true; }

    const std::string& path() const { return path_; }
    // Opens a folder (absolute, or relative to the current directory). Returns false, changing
    // nothing, when it is not an existing folder. Fires Change when the path changes; the selection
    // goes back to the open folder (-1). A folder that cannot be read shows no folders inside.
    bool setPath(std::string_view folder);
    // Reads the open folder again.
    void refresh();

    // The folders inside the open one.
    int listCount() const { return static_cast<int>(subfolders_.size()); }
    // The full path of an entry; "" outside -(depth + 1) .. ListCount - 1.
    std::string list(int index) const;
    // How many folders are above the open one (the root has none).
    int depth() const;

    int listIndex() const { return listIndex_; }
    // Selects an entry (std::out_of_range outside the entries); fires Click when it changes.
    void setListIndex(int index);

    // What a renderer shows, top to bottom: the root, the folders down to the open one, then the
    // folders inside it.
    struct Entry {
        int index;          // the ListIndex of the entry
        std::string path;
        std::string label;  // the folder's own name ("/" for the root)
        int level;          // indentation: 0 for the root
        bool open;          // on the path to the open folder (open folder included)
    };
    std::vector<Entry> entries() const;

    // A user's click on an entry: selects it and fires Click.
    Status userSelect(int index);
    // A user's double click on an entry: opens it.
    Status userOpen(int index);

    // The keys reach every folder a click or a double click reaches. The entry a key moves the
    // choice to from the entry `from` (entries in the order shown, the root first): Up and Left the
    // one above, Down and Right the one below, Home the root, End the last, Page Up and Page Down a
    // list's height less one row; `from` for any other key.
    int indexAfterKey(int from, int keyCode) const;
    // The folder a typed key opens with the entry `from` chosen: Enter and Space that entry, as a
    // double click does (a folder above the open one too); Backspace the folder holding the open
    // one. "" when the key opens nothing (another key, the open folder itself, Backspace at the root).
    std::string folderOpenedBy(int from, int keyAscii) const;
    // The entry a character typed now chooses, as the search of a file dialog's list finds it
    // (`TypedSearch`, over the folders' own names in the order shown, the root as "/"); nullopt
    // when none fits and the key beeps.
    std::optional<int> indexAfterTyping(int keyAscii) const;
    void nativeKeyDown(int keyCode, int shift) override;
    // Typed characters search the folders; Enter, Space and Backspace open what `folderOpenedBy`
    // says; a key that opens nothing is refused with a beep.
    void nativeKeyPress(int keyAscii) override;
    std::string shownText() const override { return list(listIndex_); }

private:
    bool validIndex(int index) const { return index >= -(depth() + 1) && index < listCount(); }
    std::vector<std::string> labels() const;
    std::string path_;
    std::vector<std::string> subfolders_; // names
    int listIndex_ = -1;
    TypedSearch search_;
};

// ---------------------------------------------------------------------------------------------
// The file list: the files of one folder that match the pattern. Selecting works as in any list
// box (ListIndex, Click); changing the path or the pattern lists again with nothing selected.
// Typed characters search the names as in every list box (`TypedSearch`).
class FileListBox : public ListBox {
public:
    FileListBox(Container& parent, std::string name);
    std::string_view kind() const override { return "FileListBox"; }

    const std::string& path() const { return path_; }
    // Lists another folder (absolute, or relative to the current directory). Returns false,
    // changing nothing, when it is not an existing folder. Fires PathChange when it changes.
    bool setPath(std::string_view folder);
    const std::string& pattern() const { return pattern_; }
    // Fires PatternChange when it changes.
    void setPattern(std::string pattern);
    // Reads the folder again (ListIndex -1).
    void refresh();

    // The selected file's name ("" when none).
    std::string fileName() const { return text(); }

    Event<void()> PathChange;
    Event<void()> PatternChange;

private:
    std::string path_;
    std::string pattern_ = "*.*";
};

} // namespace zirta::ui
