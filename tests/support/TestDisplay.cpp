#include "support/TestDisplay.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace
{
/** The display of the slot CTest gave ("id:d<n>,slots:1"), or an empty string. */
std::string allocatedDisplay()
{
    const char* given = std::getenv ("CTEST_RESOURCE_GROUP_0_DISPLAYS");
    const char* pool = std::getenv ("VX7_TEST_DISPLAYS");
    if (given == nullptr || pool == nullptr)
        return {};
    int index = -1;
    if (std::sscanf (given, "id:d%d", &index) != 1 || index < 0)
        return {};
    std::istringstream names (pool);
    std::vector<std::string> displays;
    for (std::string name; names >> name;)
        displays.push_back (name);
    return index < (int)displays.size() ? displays[(size_t)index] : std::string();
}
} // namespace

void takeTestDisplay()
{
    const char* lockPath = std::getenv ("VX7_DISPLAY_LOCK");
    if (lockPath == nullptr)
        return; // not a whole-window test

    const auto display = allocatedDisplay();
    if (! display.empty())
    {
        ::setenv ("DISPLAY", display.c_str(), 1);
        return;
    }

    // One display for every whole-window test: one at a time. The descriptor stays open (and
    // out of the applications the test starts) until the process ends.
    const int fd = ::open (lockPath, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 || ::flock (fd, LOCK_EX) != 0)
        std::fprintf (stderr, "test: the display lock %s could not be taken (%s); running anyway\n", lockPath,
                      std::strerror (errno));
}
