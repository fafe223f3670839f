/*
 * Stores level pictures as entries of zip archives, ten levels to an archive, and reads them back.
 * PathFor and EntryFor split a level id into archive and entry, so level 23 is Level_003a.jpg in
 * pack_002. Put and Get open the archive, handle one entry and close it again, so nothing is held
 * between calls.
 */
#include "PicturePack.h"

#include "LevelTypes.h"

#include <zip.h>

#include <cstdio>
#include <cstring>

namespace levelgen {

namespace {

constexpr time_t FIXED_TIME = 1262304000;  // 2010-01-01: keeps rebuilt packs byte-identical

std::string Number(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

}  // namespace

std::filesystem::path PicturePack::PathFor(const std::filesystem::path& assets, int levelId) {
    return assets / "StreamingAssets" / "AssetBundles" / "pictures" / ("pack_" + Number((levelId - 1) / 10));
}

std::string PicturePack::EntryFor(int levelId) { return "Level_" + Number((levelId - 1) % 10 + 1) + "a.jpg"; }

void PicturePack::Put(const std::filesystem::path& pack, const std::string& entry,
                      const std::vector<unsigned char>& bytes) {
    // zip_open can create the archive but not the folders above it.
    std::filesystem::create_directories(pack.parent_path());
    int error = 0;
    zip_t* archive = zip_open(pack.string().c_str(), ZIP_CREATE, &error);
    if (archive == nullptr) {
        throw LevelError("cannot open picture pack '" + pack.string() + "' (libzip error " + std::to_string(error) +
                         ")");
    }
    // libzip reads the buffer when the archive is closed, so it gets its own copy to free.
    void* copy = std::malloc(bytes.size());
    std::memcpy(copy, bytes.data(), bytes.size());
    // The final 1 hands the copy to the source, which frees it from then on.
    zip_source_t* source = zip_source_buffer(archive, copy, bytes.size(), 1);
    zip_int64_t index = source ? zip_file_add(archive, entry.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
    // A failed add leaves the source with the caller, and freeing it frees the copy too; without a
    // source the copy is still ours to free.
    if (index < 0) {
        if (source) {
            zip_source_free(source);
        } else {
            std::free(copy);
        }
        std::string message = zip_strerror(archive);
        zip_discard(archive);
        throw LevelError("cannot add '" + entry + "' to picture pack '" + pack.string() + "': " + message);
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), FIXED_TIME, 0);
    // The new entry reaches the disk in this close; when it fails the archive stays open and has
    // to be discarded. The message is copied first because its text belongs to the archive.
    if (zip_close(archive) != 0) {
        std::string message = zip_strerror(archive);
        zip_discard(archive);
        throw LevelError("cannot write picture pack '" + pack.string() + "': " + message);
    }
}

std::optional<std::vector<unsigned char>> PicturePack::Get(const std::filesystem::path& pack,
                                                           const std::string& entry) {
    int error = 0;
    zip_t* archive = zip_open(pack.string().c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr) {
        return std::nullopt;
    }
    zip_stat_t stat;
    std::optional<std::vector<unsigned char>> out;
    if (zip_stat(archive, entry.c_str(), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        zip_file_t* file = zip_fopen(archive, entry.c_str(), 0);
        if (file != nullptr) {
            std::vector<unsigned char> bytes(stat.size);
            // A short read leaves the result empty instead of returning part of a picture.
            if (zip_fread(file, bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size)) {
                out = std::move(bytes);
            }
            zip_fclose(file);
        }
    }
    zip_close(archive);
    return out;
}

}  // namespace levelgen
