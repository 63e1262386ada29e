/*
 * Fills the drive, folder and file lists from the file system and turns keys and clicks into
 * choices. Folder paths pass through normalFolderPath before they are stored, so they can be
 * compared as plain strings. Folder contents are snapshots taken by listFolder when a folder is
 * opened or refreshed, and they can be out of date until the next read. Keys and clicks on the
 * drive and folder lists end in setListIndex or setPath, which store the new state first, then
 * tell observers, then fire the event. The lists do not know each other; event handlers carry a
 * path from one to the next.
 */
#include "toolkit/FileLists.h"

#include "toolkit/Application.h"
#include "toolkit/Encoding.h"
#include "toolkit/Form.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace zirta::ui {

namespace {

char32_t lowerAscii(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }

// Names in the order the lists show them: ASCII letter case ignored, then byte order.
bool nameLess(const std::string& a, const std::string& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The unsigned cast puts bytes from 0x80 up after all ASCII; as plain char they could be
        // negative and turn into huge values.
        const char32_t x = lowerAscii(static_cast<unsigned char>(a[i]));
        const char32_t y = lowerAscii(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    // Names that differ in case alone still need a fixed order, so their raw bytes decide: "A.txt"
    // comes before "a.txt".
    return a < b;
}

bool globMatch(const std::u32string& name, const std::u32string& mask)
{
    // Iterative match with one backtracking point per "*".
    std::size_t n = 0, m = 0, starMask = std::u32string::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == U'?' || lowerAscii(mask[m]) == lowerAscii(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == U'*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::u32string::npos) {
            // On a mismatch the latest "*" takes in one more character and the mask restarts just
            // behind it. With mask "*ab" and name "aab", the "*" is first empty, "b" fails against
            // the second "a", then the "*" takes the first "a" and "ab" matches.
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the mask can match only if it is all "*", each
    // standing for nothing.
    while (m < mask.size() && mask[m] == U'*')
        ++m;
    return m == mask.size();
}

bool isFolder(const std::string& path)
{
    // With an error code the test does not throw on a file-system error; a path that cannot be
    // examined counts as no folder.
    std::error_code ec;
    return fs::is_directory(fs::path(path), ec);
}

// The visible entries of a folder that are folders (wantFolders) or regular files, sorted. Any
// error while reading leaves the list empty.
std::vector<std::string> listFolder(const std::string& folder, bool wantFolders)
{
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(fs::path(folder), ec);
    if (ec)
        return {};
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            return {};
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.')
            continue;
        // A separate error code, so that one entry whose status cannot be read is skipped without
        // ending the whole listing.
        std::error_code sec;
        const fs::file_status st = it->status(sec); // follows links
        if (sec)
            continue;
        if (wantFolders ? fs::is_directory(st) : fs::is_regular_file(st))
            names.push_back(std::move(name));
    }
    // A failed increment turns the iterator into the end iterator, so the loop can stop with the
    // error still set. Without this check a partly read folder would pass for a complete one.
    if (ec)
        return {};
    std::sort(names.begin(), names.end(), nameLess);
    return names;
}

std::string joinPath(const std::string& folder, const std::string& name)
{
    return folder.size() > 0 && folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string currentFolder()
{
    std::error_code ec;
    const fs::path p = fs::current_path(ec);
    return ec ? std::string("/") : normalFolderPath(p.string());
}

// Whether `root` is `path` or a folder holding it.
bool holds(const std::string& root, const std::string& path)
{
    // "/" already ends in the separator, so the general test below, which looks for one after the
    // root, would not work for it.
    if (root == "/")
        return !path.empty() && path[0] == '/';
    // The separator after the root must be there, or "/home/al" would seem to hold "/home/alice".
    return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                            path[root.size()] == '/');
}

// The root of `roots` that holds `path` (the longest that does), -1 when none does.
int holdingRoot(const std::vector<std::string>& roots, const std::string& path)
{
    int found = -1;
    std::size_t best = 0;
    // Roots can be nested: with "/" and "/home/ann" listed, "/home/ann/work" lies in both, and the
    // second wins with length 9 against 1.
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (holds(roots[i], path) && (found < 0 || roots[i].size() > best)) {
            best = roots[i].size();
            found = static_cast<int>(i);
        }
    return found;
}

} // namespace

std::vector<std::string> reachableDrives()
{
    std::vector<std::string> out{"/"};
    if (const char* home = std::getenv("HOME"); home && *home) {
        const std::string h = normalFolderPath(home);
        // A home folder of "/" is left out because the list already starts with it.
        if (h != "/" && isFolder(h))
            out.push_back(h);
    }
    return out;
}

std::string normalFolderPath(std::string_view path)
{
    fs::path p{std::string(path)};
    // An empty path means the current directory.
    if (p.empty())
        p = ".";
    if (p.is_relative()) {
        std::error_code ec;
        fs::path base = fs::current_path(ec);
        // When the current directory cannot be read, the relative path is taken from the root, so
        // the result is still absolute.
        p = ec ? fs::path("/") / p : base / p;
    }
    // Works on the text alone, so the folder need not exist and links are not followed.
    // "/a/b/../c/" becomes "/a/c/", and the loop below takes off the last "/"; its size test keeps
    // the root from becoming empty.
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s.empty() ? std::string("/") : s;
}

bool matchesFilePattern(std::string_view name, std::string_view pattern)
{
    // Matching runs on code points, so that "?" stands for one character even where UTF-8 needs
    // several bytes.
    const std::u32string n = utf8ToUtf32(name);
    std::size_t start = 0;
    bool any = false;
    // The bound includes the size itself, so an empty pattern and a trailing ";" give an empty
    // last mask, which is skipped. "*.txt; *.zrt" is tried as "*.txt" and then as "*.zrt", the
    // blank trimmed.
    while (start <= pattern.size()) {
        const std::size_t semi = pattern.find(';', start);
        std::string_view mask = pattern.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start);
        while (!mask.empty() && mask.front() == ' ')
            mask.remove_prefix(1);
        while (!mask.empty() && mask.back() == ' ')
            mask.remove_suffix(1);
        if (!mask.empty()) {
            any = true;
            // "*.*" is taken on its own because globMatch would demand a dot, and names without
            // one must match too.
            if (mask == "*.*" || globMatch(n, utf8ToUtf32(mask)))
                return true;
        }
        if (semi == std::string_view::npos)
            break;
        start = semi + 1;
    }
    return !any; // an empty pattern matches everything
}

// ---------------------------------------------------------------------------------------------
// DriveListBox

DriveListBox::DriveListBox(Container& parent, std::string name) : Control(parent, std::move(name))
{
    setForeColor(colors::windowText);
    setBackColor(colors::windowBackground);
    setDrives(reachableDrives());
}

const std::string& DriveListBox::list(int index) const
{
    // The result is a reference, so the empty answer has to outlive the call.
    static const std::string empty;
    if (index < 0 || index >= listCount())
        return empty;
    return drives_[static_cast<std::size_t>(index)];
}

const std::string& DriveListBox::drive() const { return list(listIndex_); }

void DriveListBox::setDrives(std::vector<std::string> roots)
{
    drives_.clear();
    for (const std::string& r : roots)
        drives_.push_back(normalFolderPath(r));
    // The list is never left empty, so index 0 below is valid even when no root holds the current
    // directory.
    if (drives_.empty())
        drives_.push_back("/");
    // The drive holding the current directory: the longest listed root that holds it.
    const std::string here = currentFolder();
    listIndex_ = 0;
    std::size_t best = 0;
    for (std::size_t i = 0; i < drives_.size(); ++i)
        if (holds(drives_[i], here) && drives_[i].size() >= best) {
            best = drives_[i].size();
            listIndex_ = static_cast<int>(i);
        }
    // Whatever the search has gathered belongs to the old list, so it is dropped.
    search_.reset();
    changed(prop::Items);
    changed(fileprop::Drive);
}

void DriveListBox::setListIndex(int index)
{
    if (index < 0 || index >= listCount())
        throw std::out_of_range(path() + ".ListIndex: invalid index " + std::to_string(index));
    if (index == listIndex_)
        return;
    // The index is stored before anyone is told, so a Change handler that reads drive() gets the
    // new root. Choosing the same drive again has already returned above and fires nothing.
    listIndex_ = index;
    changed(prop::ListIndex);
    changed(fileprop::Drive);
    Change();
}

void DriveListBox::setDrive(std::string_view path)
{
    // When no listed root holds the path, the choice stays as it was and no error is raised.
    const int found = holdingRoot(drives_, normalFolderPath(path));
    if (found >= 0)
        setListIndex(found);
}

Status DriveListBox::userSelect(int index)
{
    std::string why;
    if (!acceptsInput(&why))
        return Status::fail(why);
    if (index < 0 || index >= listCount())
        return Status::fail(path() + " has no drive " + std::to_string(index));
    DispatchScope scope;
    setFocus();
    // Asked a second time because moving the focus may have changed whether the control takes
    // input. If it no longer does, the choice stays, yet the click counts as done.
    if (acceptsInput())
        setListIndex(index);
    return Status::done();
}

std::string DriveListBox::folder(int index) const
{
    const std::string here = currentFolder();
    // With "/" and "/home/ann" listed and "/home/ann/work" as the current directory, index 1 gives
    // "/home/ann/work" and index 0 gives "/".
    return index == holdingRoot(drives_, here) ? here : list(index);
}

int DriveListBox::indexAfterKey(int from, int keyCode) const
{
    // The arrow keys stop at the first and last drive and do not wrap round.
    const int last = listCount() - 1;
    switch (keyCode) {
    case keys::Up:
    case keys::Left: return std::max(from - 1, 0);
    case keys::Down:
    case keys::Right: return std::min(from + 1, last);
    case keys::Home: return 0;
    case keys::End: return last;
    default: return from;
    }
}

void DriveListBox::nativeKeyDown(int keyCode, int shift)
{
    // A key pressed with Alt leaves the choice alone.
    if (shift & keys::AltMask)
        return;
    const int target = indexAfterKey(listIndex_, keyCode);
    if (target != listIndex_ && target >= 0 && target < listCount())
        setListIndex(target);
}

std::optional<int> DriveListBox::indexAfterTyping(int keyAscii) const
{
    // Only asks where the character would lead; nativeKeyPress is what makes the choice, through
    // search_.type.
    return search_.find(drives_, listIndex_, keyAscii, app().clock().now());
}

void DriveListBox::nativeKeyPress(int keyAscii)
{
    // The time is read once, so both search calls below judge the key by the same moment.
    const std::int64_t now = app().clock().now();
    if (search_.searches(keyAscii, now)) {
        if (const std::optional<int> target = search_.type(drives_, listIndex_, keyAscii, now)) {
            if (*target != listIndex_)
                setListIndex(*target);
            // A character that leads to the drive already chosen is accepted too: no event, but no
            // beep either.
            return;
        }
    }
    // No drive fits, or a key the list takes nothing from (Enter, Space, Backspace): refused.
    app().beep();
}

// ---------------------------------------------------------------------------------------------
// DirListBox

DirListBox::DirListBox(Container& parent, std::string name) : Control(parent, std::move(name))
{
    setForeColor(colors::windowText);
    setBackColor(colors::windowBackground);
    path_ = currentFolder();
    subfolders_ = listFolder(path_, true);
}

bool DirListBox::setPath(std::string_view folder)
{
    const std::string p = normalFolderPath(folder);
    if (!isFolder(p))
        return false;
    // Compared before path_ is overwritten. Opening the same folder again rereads it and resets
    // the selection, but fires no Change. As p is a separate string, the argument may even be a
    // view of path_ itself.
    const bool moved = p != path_;
    path_ = p;
    subfolders_ = listFolder(path_, true);
    listIndex_ = -1;
    search_.reset();
    changed(prop::Items);
    changed(prop::ListIndex);
    if (moved) {
        changed(fileprop::Path);
        Change();
    }
    return true;
}

void DirListBox::refresh()
{
    subfolders_ = listFolder(path_, true);
    search_.reset();
    // The selection is kept by number, not by name. Negative indices stay valid because path_ is
    // unchanged; an index past the new end falls back to the open folder.
    if (listIndex_ >= listCount())
        listIndex_ = -1;
    changed(prop::Items);
}

int DirListBox::depth() const
{
    // The root holds one "/" but has nothing above it. In any other normal path the separators
    // count the folders above: "/home/ann" has depth 2.
    if (path_ == "/")
        return 0;
    return static_cast<int>(std::count(path_.begin(), path_.end(), '/'));
}

std::string DirListBox::list(int index) const
{
    if (!validIndex(index))
        return {};
    if (index >= 0)
        return joinPath(path_, subfolders_[static_cast<std::size_t>(index)]);
    // -1 the open folder, -2 its parent ...
    std::string p = path_;
    // Cuts one name off per step. For "/home/ann" and index -3, the first step gives "/home" and
    // the second finds the slash at 0 and gives "/". The range check above stops the walk from
    // going past the root.
    for (int k = -1; k > index; --k) {
        const std::size_t slash = p.rfind('/');
        p = slash == 0 ? std::string("/") : p.substr(0, slash);
    }
    return p;
}

void DirListBox::setListIndex(int index)
{
    if (!validIndex(index))
        throw std::out_of_range(path() + ".ListIndex: invalid index " + std::to_string(index));
    if (index == listIndex_)
        return;
    // Stored before Click fires, so that a handler reads the new entry. Click comes for changes
    // made by code as well as by the user.
    listIndex_ = index;
    changed(prop::ListIndex);
    Click();
}

std::vector<DirListBox::Entry> DirListBox::entries() const
{
    std::vector<Entry> out;
    const int d = depth();
    // Runs from the root down to the open folder. For "/home/ann" the depth is 2, so the indices
    // -3, -2, -1 get levels 0, 1, 2, and the folders inside get level 3.
    for (int index = -(d + 1); index <= -1; ++index) {
        const std::string p = list(index);
        const std::size_t slash = p.rfind('/');
        out.push_back({index, p, p == "/" ? p : p.substr(slash + 1), d + 1 + index, true});
    }
    for (int i = 0; i < listCount(); ++i)
        out.push_back({i, list(i), subfolders_[static_cast<std::size_t>(i)], d + 1, false});
    return out;
}

Status DirListBox::userSelect(int index)
{
    std::string why;
    if (!acceptsInput(&why))
        return Status::fail(why);
    if (!validIndex(index))
        return Status::fail(path() + " has no entry " + std::to_string(index));
    DispatchScope scope;
    setFocus();
    if (!acceptsInput())
        return Status::done();
    // A click on the entry already chosen must still fire Click, which setListIndex leaves out
    // when nothing changes.
    if (index == listIndex_)
        Click();
    else
        setListIndex(index);
    return Status::done();
}

Status DirListBox::userOpen(int index)
{
    std::string why;
    if (!acceptsInput(&why))
        return Status::fail(why);
    if (!validIndex(index))
        return Status::fail(path() + " has no entry " + std::to_string(index));
    DispatchScope scope;
    setFocus();
    if (!acceptsInput())
        return Status::done();
    // The path is fixed before anything is read again, since the same index may name another
    // folder after a refresh.
    const std::string target = list(index);
    if (!setPath(target)) {
        // The folder went away since it was listed: show what is there now.
        refresh();
        return Status::fail("folder " + target + " cannot be opened");
    }
    return Status::done();
}

int DirListBox::indexAfterKey(int from, int keyCode) const
{
    const int first = -(depth() + 1);
    const int last = listCount() - 1;
    const double line = app().textMetrics().lineHeight(font());
    const double border = 2 * app().screen().twipsPerPixelY;
    // Rows that fit between the borders, less one, and at least 1. With height 2000, border 30 and
    // line height 200, 1940 / 200 gives 9 full rows and a page of 8.
    const int page = line > 0 ? std::max(1, static_cast<int>((height() - 2 * border) / line) - 1) : 1;
    int target = from;
    switch (keyCode) {
    case keys::Up:
    case keys::Left: target = from - 1; break;
    case keys::Down:
    case keys::Right: target = from + 1; break;
    case keys::Home: target = first; break;
    case keys::End: target = last; break;
    case keys::PageUp: target = from - page; break;
    case keys::PageDown: target = from + page; break;
    default: return from;
    }
    // The open folder, -1, is always an entry, so first is at most -1 and last at least -1, and
    // the bounds given to clamp are in order even without subfolders.
    return std::clamp(target, first, last);
}

std::string DirListBox::folderOpenedBy(int from, int keyAscii) const
{
    // The parent is entry -2, which exists only below the root. Backspace ignores the chosen
    // entry.
    if (keyAscii == chars::Backspace)
        return depth() > 0 ? list(-2) : std::string();
    // Entry -1 is the folder already open, so there is nothing to open.
    if ((keyAscii == chars::Enter || keyAscii == chars::Space) && validIndex(from) && from != -1)
        return list(from);
    return {};
}

void DirListBox::nativeKeyDown(int keyCode, int shift)
{
    if (shift & keys::AltMask)
        return;
    const int target = indexAfterKey(listIndex_, keyCode);
    // Moving only selects, and so fires Click; folders are opened from nativeKeyPress.
    if (target != listIndex_ && validIndex(target))
        setListIndex(target);
}

std::vector<std::string> DirListBox::labels() const
{
    std::vector<std::string> out;
    // The labels keep the order of entries(), which the conversion between place and index in the
    // two typing methods relies on.
    for (Entry& e : entries())
        out.push_back(std::move(e.label));
    return out;
}

// Entries by their place in the order shown: the root is place 0, ListIndex -(depth + 1).
std::optional<int> DirListBox::indexAfterTyping(int keyAscii) const
{
    const int first = -(depth() + 1);
    // The search counts places from 0, so indices are shifted by first. In "/home/ann" first is
    // -3: the open folder, -1, is place 2, and place 3 becomes index 0, the first folder inside.
    const std::optional<int> place = search_.find(labels(), listIndex_ - first, keyAscii, app().clock().now());
    return place ? std::optional<int>(*place + first) : std::nullopt;
}

void DirListBox::nativeKeyPress(int keyAscii)
{
    // The search has first claim on the key. A character it takes never reaches folderOpenedBy,
    // and if no label fits, the key beeps and opens nothing.
    if (search_.searches(keyAscii, app().clock().now())) {
        const int first = -(depth() + 1);
        const std::optional<int> place = search_.type(labels(), listIndex_ - first, keyAscii, app().clock().now());
        if (!place) {
            app().beep();
            return;
        }
        if (*place + first != listIndex_)
            setListIndex(*place + first);
        return;
    }
    const std::string target = folderOpenedBy(listIndex_, keyAscii);
    if (target.empty()) {
        // A key that opens nothing (Enter or Space on the open folder, Backspace at the root, a
        // control key): refused.
        app().beep();
        return;
    }
    if (!setPath(target))
        refresh(); // the folder went away since it was listed: show what is there now
}

// ---------------------------------------------------------------------------------------------
// FileListBox

FileListBox::FileListBox(Container& parent, std::string name) : ListBox(parent, std::move(name))
{
    // The pattern is still "*.*" here, so the first listing shows every visible regular file of
    // the current directory.
    path_ = currentFolder();
    refresh();
}

bool FileListBox::setPath(std::string_view folder)
{
    const std::string p = normalFolderPath(folder);
    if (!isFolder(p))
        return false;
    const bool moved = p != path_;
    path_ = p;
    // The files are listed before PathChange fires, so a handler finds the new folder's names. The
    // same path again rereads the folder without the event.
    refresh();
    if (moved) {
        changed(fileprop::Path);
        PathChange();
    }
    return true;
}

void FileListBox::setPattern(std::string pattern)
{
    // Setting the same pattern does not read the folder again; refresh() does that.
    if (pattern == pattern_)
        return;
    pattern_ = std::move(pattern);
    refresh();
    changed(fileprop::Pattern);
    PatternChange();
}

void FileListBox::refresh()
{
    // The old names go first, so a folder that cannot be read ends up as an empty list. The new
    // names come sorted from listFolder and are added in that order.
    clear();
    for (std::string& name : listFolder(path_, false))
        if (matchesFilePattern(name, pattern_))
            addItem(std::move(name));
}

} // namespace zirta::ui
