#pragma once

#include <sys/mount.h>

#include <filesystem>
#include <string>

// A small tmpfs mounted over a folder while the object lives, where the system
// permits it (as root): a real disk that fills up, or that is read-only.
class SmallFileSystem
{
public:
    SmallFileSystem(const std::filesystem::path& folder, int kibibytes)
        : folder_(folder)
    {
        std::filesystem::create_directories(folder);
        const std::string size = "size=" + std::to_string(kibibytes) + "k";
        mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
    }

    ~SmallFileSystem()
    {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }

    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }

    bool makeReadOnly() { return ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};
