#include "link/PortsFile.h"

#include "model/AtomicFileWriter.h"
#include "model/BankFilePaths.h"
#include "model/DataFolderFiles.h"

const char* const PortsFile::fileName = "vx7ports.dat";

namespace
{
constexpr size_t kShortestFile = 3;      // a file of 2 bytes or fewer is rewritten
constexpr size_t kLongestFile = 1 << 20; // read at most this much

int lastIndexOf (const juce::MemoryBlock& bytes, juce::uint8 value)
{
    for (int i = (int)bytes.getSize() - 1; i >= 0; --i)
        if ((juce::uint8)bytes[(size_t)i] == value)
            return i;
    return -1;
}

/** Whether bytes have the form the writer gives them: three names, each valid UTF-8 and ended
    by its own separator, the last one ending the file. */
bool isWrittenForm (const juce::MemoryBlock& bytes)
{
    const auto* data = static_cast<const juce::uint8*> (bytes.getData());
    const int size = (int)bytes.getSize();
    const juce::uint8 ends[] = {PortsFile::inputEnd, PortsFile::outputEnd, PortsFile::thirdEnd};
    int start = 0, found = 0;
    for (int i = 0; i < size; ++i)
    {
        const auto b = data[i];
        if (b != ends[0] && b != ends[1] && b != ends[2])
            continue;
        if (found == 3 || b != ends[found] ||
            ! juce::CharPointer_UTF8::isValidString (reinterpret_cast<const char*> (data + start), i - start))
            return false;
        ++found;
        start = i + 1;
    }
    return found == 3 && start == size;
}

juce::String textOf (const juce::MemoryBlock& bytes, int start, int end)
{
    if (end <= start)
        return {};
    // A name that is not valid UTF-8 is read byte by byte as Latin-1 text: a string holding invalid
    // UTF-8 would make later searches read past its end.
    const auto* text = static_cast<const char*> (bytes.getData()) + start;
    if (juce::CharPointer_UTF8::isValidString (text, end - start))
        return juce::String::fromUTF8 (text, end - start);
    juce::String latin1;
    latin1.preallocateBytes ((size_t)(end - start) * 2);
    for (int i = 0; i < end - start; ++i)
        latin1 += juce::String::charToString ((juce::juce_wchar) (juce::uint8)text[i]);
    return latin1;
}
} // namespace

juce::File portsFilePath()
{
    return applicationFolderFile (PortsFile::fileName);
}

juce::MemoryBlock PortsFile::encode (const juce::StringArray& portNames)
{
    juce::MemoryOutputStream out;
    const juce::uint8 ends[] = {inputEnd, outputEnd, thirdEnd};
    for (int i = 0; i < namesKept; ++i)
    {
        const auto utf8 = portNames[i].toUTF8();
        // An input name that is there but empty is written as one zero byte, which reads back as
        // empty: with nothing before its separator the file could not be read again. A missing
        // entry still writes nothing.
        if (i == 0 && portNames.size() > 0 && portNames[0].isEmpty())
            out.writeByte (0);
        out.write (utf8.getAddress(), utf8.sizeInBytes() - 1);
        out.writeByte ((char)ends[i]);
    }
    return out.getMemoryBlock();
}

bool PortsFile::decode (const juce::MemoryBlock& bytes, juce::StringArray& portNames)
{
    const int inputAt = lastIndexOf (bytes, inputEnd);
    const int outputAt = lastIndexOf (bytes, outputEnd);
    // Both separators must stand after the first byte, the input's before the output's: the
    // names of any other file cannot be cut, and the names in memory stay as they are.
    if (inputAt < 1 || outputAt < 1 || outputAt < inputAt)
        return false;
    while (portNames.size() < 2)
        portNames.add ("NONE");
    portNames.set (0, bytes[0] == 0 ? juce::String() : textOf (bytes, 0, inputAt));
    portNames.set (1, textOf (bytes, inputAt + 1, outputAt));
    return true;
}

bool PortsFile::save (const juce::StringArray& portNames)
{
    return AtomicFileWriter::writeBlock (portsFilePath(), encode (portNames));
}

void PortsFile::loadOrSave (juce::StringArray& portNames, int flag)
{
    if (portNames.size() <= 2)
        for (int i = 0; i < namesKept; ++i)
            portNames.add ("NONE");

    const auto file = portsFilePath();
    if (! file.existsAsFile())
        save (portNames);

    if (flag == 1)
    {
        save (portNames);
        return;
    }

    juce::MemoryBlock bytes;
    const auto read = DataFolderFiles::read (file, bytes, kLongestFile);
    if (read == DataFolderFiles::Result::unreadable)
        return; // the names stay; the file is kept aside before the next write
    if (read != DataFolderFiles::Result::read || bytes.getSize() < kShortestFile)
    {
        save (portNames);
        return;
    }
    // A file whose names cannot be cut, or that the writer would not have written, is kept
    // aside before the next write to its name.
    if (! decode (bytes, portNames) || ! isWrittenForm (bytes))
        DataFolderFiles::markUnreadable (file);
}
