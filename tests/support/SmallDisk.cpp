/*
 * Mounts a tmpfs of a chosen size on a temporary folder and bind-mounts single files over
 * themselves, so that tests meet real disk-full and read-only errors. Both classes remember
 * whether their mount succeeded and unmount only then.
 */
#include "tests/support/SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace casebook::test {

SmallDisk::SmallDisk(std::size_t bytes) : options_("size=" + std::to_string(bytes)) {
    if (::mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, options_.c_str()) != 0) {
        why_ = std::string("cannot mount a tmpfs (") + std::strerror(errno) + "); run the tests as root";
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH works even while files on the disk are open, where a plain unmount would fail as
    // busy.
    if (mounted_) ::umount2(dir_.path().c_str(), MNT_DETACH);
}

void SmallDisk::Fill() {
    const int fd = ::open((dir_.path() / ".filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    std::vector<char> block(4096, 'f');
    // Whole blocks fill the disk quickly; the single bytes after them use up a remainder too small
    // for a block.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

void SmallDisk::Free() {
    std::error_code ec;
    std::filesystem::remove(dir_.path() / ".filler", ec);
}

void SmallDisk::SetReadOnly(bool readOnly) {
    ::mount(nullptr, dir_.path().c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), options_.c_str());
}

ReadOnlyFile::ReadOnlyFile(std::filesystem::path file) : file_(std::move(file)) {
    if (::mount(file_.c_str(), file_.c_str(), nullptr, MS_BIND, nullptr) != 0) return;
    mounted_ = true;
    // Linux ignores the read-only flag when a bind mount is created, so it takes this second call.
    // If that is refused, the bind mount is undone and mounted() is false.
    if (::mount(nullptr, file_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) Release();
}

ReadOnlyFile::~ReadOnlyFile() { Release(); }

void ReadOnlyFile::Release() {
    if (mounted_) ::umount2(file_.c_str(), MNT_DETACH);
    mounted_ = false;
}

}  // namespace casebook::test
