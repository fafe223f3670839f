#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "tests/support/TestEngine.h"

namespace casebook::test {

// A real size-limited tmpfs mounted on a fresh folder, to fill, free and make read-only
// as a phone's storage does. Needs the right to mount (tests run as root); where that is
// missing, `mounted()` is false and `why()` says why, for GTEST_SKIP.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes = std::size_t{512} << 10);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    const std::filesystem::path& path() const { return dir_.path(); }
    std::filesystem::path operator/(const std::string& name) const { return dir_.path() / name; }

    // Writes a filler file until the disk refuses another byte.
    void Fill();
    // Removes the filler.
    void Free();
    // Remounts the whole disk read-only or writable again.
    void SetReadOnly(bool readOnly);

private:
    TempDir dir_;
    std::string options_;
    bool mounted_ = false;
    std::string why_;
};

// Makes one file read-only by bind-mounting it onto itself (root ignores permission
// bits); undone by the destructor.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::filesystem::path file);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    bool mounted() const { return mounted_; }
    // Makes the file writable again before the destructor would.
    void Release();

private:
    std::filesystem::path file_;
    bool mounted_ = false;
};

}  // namespace casebook::test
