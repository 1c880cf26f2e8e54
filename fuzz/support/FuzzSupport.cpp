#include "support/FuzzSupport.h"

#include "model/BankFilePaths.h"
#include "model/DataFolderFiles.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace juce
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace
{
juce::File seedFolder;
// In memory where the machine has it: every file write of the application is flushed to disk,
// which would cost each input milliseconds.
char home[] = "/dev/shm/vx7fuzz-XXXXXX";
char diskHome[] = "/tmp/vx7fuzz-XXXXXX";

void removeHome()
{
    juce::File (home).deleteRecursively();
}
} // namespace

namespace fuzzsupport
{
juce::File applicationFolder()
{
    auto folder = ::applicationFolder();
    folder.createDirectory();
    // Each input is a run of its own: nothing recorded of the files before it, and the files that
    // an earlier input's writes kept aside are gone.
    DataFolderFiles::reset();
    for (const auto& kept :
         folder.findChildFiles (juce::File::findFiles, false, juce::String ("*") + DataFolderFiles::asideSuffix + "*"))
        kept.deleteFile();
    return folder;
}

void drainMessages()
{
    for (int i = 0; i < 10000 && juce::dispatchNextMessageOnSystemQueue (true); ++i)
    {
    }
}

bool sameMemory (const void* a, const void* b, size_t size) noexcept
{
    // The C library's own memcmp, found past the sanitizer's interceptor of that name.
    using Compare = int (*) (const void*, const void*, size_t);
    static const Compare compare = []
    {
        auto* found = reinterpret_cast<Compare> (dlsym (RTLD_NEXT, "memcmp"));
        return found != nullptr ? found : static_cast<Compare> (&std::memcmp);
    }();
    return compare (a, b, size) == 0;
}

void addSeed (const juce::String& name, const juce::MemoryBlock& bytes)
{
    if (seedFolder != juce::File())
        seedFolder.getChildFile (name).replaceWithData (bytes.getData(), bytes.getSize());
}

void require (bool condition, const char* what)
{
    if (! condition)
    {
        std::fprintf (stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}
} // namespace fuzzsupport

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    // A private HOME: the application folder and every file in it live in a temporary folder.
    if (mkdtemp (home) == nullptr)
    {
        if (mkdtemp (diskHome) == nullptr)
            std::abort();
        std::strcpy (home, diskHome);
    }
    std::atexit (removeHome);
    setenv ("HOME", home, 1);
    unsetenv ("XDG_CONFIG_HOME");
    unsetenv ("DISPLAY"); // nothing here opens a window

    static auto* gui = new juce::ScopedJuceInitialiser_GUI(); // lives for the whole run
    juce::ignoreUnused (gui);

    if (auto* seeds = std::getenv ("VX7_FUZZ_SEEDS"))
    {
        seedFolder = juce::File (juce::String (seeds));
        seedFolder.createDirectory();
        writeFuzzSeeds();
        fuzzsupport::drainMessages();
        removeHome();
        std::_Exit (0);
    }
    return 0;
}
