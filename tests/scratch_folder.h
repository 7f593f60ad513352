#pragma once
// An empty data folder of the running test's own, removed again when the test ends: a folder per test and process
// left behind on every run fills the disk.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace test {

class ScratchFolder {
public:
    /// Named after the prefix, the process and the running test, so parallel runs never share one.
    explicit ScratchFolder(const std::string& prefix) {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            prefix + "-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');  // a parameterised test's name would nest folders
        m_path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string String() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

}  // namespace test
