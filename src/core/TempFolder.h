#pragma once

#include <string>

namespace spotkick {

/// An empty folder that goes, with all that was put into it, when this object does.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return folder; }

private:
    std::string folder;
};

} // namespace spotkick
