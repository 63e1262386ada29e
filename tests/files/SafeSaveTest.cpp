/*
 * Exercises gravaSubstituindo, which hands a callback a path to write to and puts the outcome in
 * the target's place only when the callback succeeds. Errors come back as a value holding the
 * message, so a result that tests false means success. Every test gets its own folder, made in
 * SetUp and deleted in TearDown, and judges the outcome by the files and contents that remain.
 */
#include "files/SafeSave.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zirta::files {
namespace {

namespace fs = std::filesystem;

class SafeSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id plus test name keeps tests running in parallel processes apart.
        dir = fs::temp_directory_path() / ("zirta-safesave-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static void write(const fs::path& p, const std::string& text)
    {
        std::ofstream out(p, std::ios::binary);
        out << text;
        // Streams do not throw by default, so a failed open, as in a missing folder, becomes an
        // exception here.
        if (!out)
            throw std::runtime_error("write failed");
    }
    static std::string read(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Counts direct children only: a folder with files inside is one entry.
    int entries() const { return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator())); }

    fs::path dir;
};

TEST_F(SafeSaveTest, ReplacesTargetWhenTheWritingSucceeds)
{
    const fs::path target = dir / "viga.zrt";
    write(target, "old");
    EXPECT_FALSE(gravaSubstituindo(target, [](const fs::path& t) { write(t, "new"); }));
    EXPECT_EQ(read(target), "new");
    EXPECT_EQ(entries(), 1); // no temporary file left behind
}

TEST_F(SafeSaveTest, FailedWritingLeavesTheOldFileIntact)
{
    const fs::path target = dir / "viga.zrt";
    write(target, "old contents");
    // The half-written text goes to the path passed in, so the throw leaves the target untouched
    // and its what() text becomes the result.
    const auto error = gravaSubstituindo(target, [](const fs::path& t) {
        write(t, "half");
        throw std::runtime_error("disk full");
    });
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "disk full");
    EXPECT_EQ(read(target), "old contents");
    EXPECT_EQ(entries(), 1);
}

TEST_F(SafeSaveTest, MissingFolderIsReportedNotThrown)
{
    const fs::path target = dir / "no-such-folder" / "viga.zrt";
    EXPECT_TRUE(gravaSubstituindo(target, [](const fs::path& t) { write(t, "x"); }));
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(SafeSaveTest, TargetThatIsAFolderIsNotReplaced)
{
    const fs::path target = dir / "pasta.zrt";
    fs::create_directory(target);
    write(target / "inside", "keep");
    EXPECT_TRUE(gravaSubstituindo(target, [](const fs::path& t) { write(t, "x"); }));
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(read(target / "inside"), "keep");
    EXPECT_EQ(entries(), 1);
}

TEST_F(SafeSaveTest, TemporaryNameAvoidsExistingFiles)
{
    const fs::path target = dir / "a.zrt";
    // Occupies a likely temporary name, so the function has to choose another.
    write(dir / "a.zrt.tmp", "someone else's");
    const fs::path temp = arquivoTemporario(target);
    EXPECT_EQ(temp.parent_path(), dir);
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_FALSE(gravaSubstituindo(target, [](const fs::path& t) { write(t, "mine"); }));
    EXPECT_EQ(read(dir / "a.zrt.tmp"), "someone else's");
    EXPECT_EQ(read(target), "mine");
}

} // namespace
} // namespace zirta::files
