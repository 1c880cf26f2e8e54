/*
 * Makes a named pipe guarded by a watchdog thread, and sparse files, for tests. After a grace
 * second the watchdog opens the pipe for writing without blocking every 50 ms. Each success means
 * a reader was blocked in open, which that open releases, so it sets waited. readerWaited stops
 * and joins the thread through the shared lock and condition variable; the destructor calls it
 * before it removes the pipe.
 */
#include "SpecialFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr auto readerGrace = std::chrono::seconds (1);
constexpr auto pollInterval = std::chrono::milliseconds (50);
} // namespace

PipeWithoutWriter::PipeWithoutWriter (const juce::File& path) : pipe (path)
{
    // A leftover file or pipe at the path would make mkfifo fail.
    pipe.deleteFile();
    if (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0644) != 0)
        throw std::runtime_error ("no named pipe at " + pipe.getFullPathName().toStdString());
    watchdog = std::thread (
        [this]
        {
            std::unique_lock<std::mutex> l (lock);
            // Returns at once if stopped within the first second, so a quick test never touches
            // the pipe.
            if (wake.wait_for (l, readerGrace, [this] { return stopped; }))
                return;
            while (! stopped)
            {
                // Opening for writing without waiting succeeds only while a reader has it open.
                const int fd = ::open (pipe.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                {
                    waited = true;
                    ::close (fd);
                }
                // Waiting releases the lock, so readerWaited can set stopped and wake the thread
                // at once.
                wake.wait_for (l, pollInterval, [this] { return stopped; });
            }
        });
}

PipeWithoutWriter::~PipeWithoutWriter()
{
    readerWaited();
    pipe.deleteFile();
}

bool PipeWithoutWriter::readerWaited()
{
    {
        const std::lock_guard<std::mutex> l (lock);
        stopped = true;
    }
    wake.notify_all();
    if (watchdog.joinable())
        watchdog.join();
    // Reading waited here is race-free because the thread has ended.
    return waited;
}

juce::File makeSparseFile (const juce::File& file, const juce::MemoryBlock& head, juce::int64 size)
{
    file.deleteFile();
    // truncate extends the file with a hole up to size; a size below head's length cuts the head
    // short.
    if (! file.create() || ! file.appendData (head.getData(), head.getSize()) ||
        ::truncate (file.getFullPathName().toRawUTF8(), (off_t)size) != 0)
        throw std::runtime_error ("cannot size " + file.getFullPathName().toStdString());
    return file;
}
