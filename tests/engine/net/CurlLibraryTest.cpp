/*
 * Checks that libcurl is opened at run time with working functions, that asking again gives the
 * same instance, and that files which are not libcurl are refused with a reason.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "tests/support/TestEngine.h"

namespace {

using engine::CurlLibrary;

TEST(CurlLibraryTest, LibcurlOpensWithEveryFunctionAndOtherFilesAreRefused) {
    std::string error;
    const CurlLibrary* curl = CurlLibrary::Get(&error);
    ASSERT_TRUE(curl) << error;
    EXPECT_EQ(CurlLibrary::Get(), curl) << "opened once";
    // The functions are libcurl's own: a handle is made, answers and goes.
    CURL* easy = curl->easyInit();
    ASSERT_TRUE(easy);
    // Only sets an option; no transfer is started, so the test needs no network.
    EXPECT_EQ(curl->easySetopt(easy, CURLOPT_URL, "http://127.0.0.1:1/"), CURLE_OK);
    EXPECT_STREQ(curl->easyStrerror(CURLE_OK), "No error");
    curl->easyCleanup(easy);

    casebook::test::TempDir dir;
    std::ofstream(dir / "text.so") << "not a shared library";
    Dl_info sqlite{};
    // Finds the file this SQLite function was loaded from: a binary that is real but is not
    // libcurl.
    ASSERT_TRUE(dladdr(reinterpret_cast<void*>(&sqlite3_libversion), &sqlite) && sqlite.dli_fname);
    struct Refused {
        std::string file;
        const char* reason;
    };
    for (const Refused& r :
         {Refused{(dir / "missing.so").string(), "No such file"}, Refused{(dir / "text.so").string(), "text.so"},
          Refused{sqlite.dli_fname, "not a libcurl"}}) {
        std::string reason;
        EXPECT_EQ(CurlLibrary::Load(r.file, &reason), nullptr) << r.file;
        // The three files fail in different ways: not there, not a library, and a wrong one.
        EXPECT_NE(reason.find(r.reason), std::string::npos) << reason;
    }
}

}  // namespace
