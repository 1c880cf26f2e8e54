/*
 * Writes and reads the processor's bank state as a header followed by one record block. append
 * always emits headerSize + blockSize bytes, cutting or zero-padding the bank's block to fit. read
 * skips the header without checking it and copies at most blockSize bytes into the block, which it
 * first extends to full size. The asserts tie the header strings and the total size to the
 * constants declared with the blob.
 */
#include "link/BankStateBlob.h"

#include "link/PlugBank.h"

#include <cstring>

namespace
{
// sizeof counts the terminator, so the 18-byte array gives 17 characters.
constexpr auto titleLength = sizeof (BankStateBlob::title) - 1;
constexpr auto versionLength = sizeof (BankStateBlob::version) - 1;
static_assert (titleLength + versionLength == BankStateBlob::headerSize);
static_assert (BankStateBlob::size == BankStateBlob::headerSize + PlugBank::blockSize);
} // namespace

bool BankStateBlob::startsWithHeader (const void* data, size_t sizeInBytes)
{
    const auto* bytes = static_cast<const char*> (data);
    return sizeInBytes >= (size_t)headerSize && std::memcmp (bytes, title, titleLength) == 0 &&
           std::memcmp (bytes + titleLength, version, versionLength) == 0;
}

void BankStateBlob::append (const PlugBank& bank, juce::MemoryBlock& dest)
{
    dest.append (title, titleLength);
    dest.append (version, versionLength);

    // A 1000-byte block is copied whole, and then zero bytes follow up to blockSize.
    const auto held = juce::jmin (bank.recordBlock.getSize(), (size_t)PlugBank::blockSize);
    dest.append (bank.recordBlock.getData(), held);

    if (held < (size_t)PlugBank::blockSize)
    {
        const auto start = dest.getSize();
        dest.setSize (start + (size_t)PlugBank::blockSize - held, true);
    }
}

void BankStateBlob::read (PlugBank& bank, const void* data, int sizeInBytes)
{
    // A null pointer, or a size of 27 or less, leaves the bank untouched.
    if (data == nullptr || sizeInBytes <= headerSize)
        return;

    if (bank.recordBlock.getSize() < (size_t)PlugBank::blockSize)
        bank.recordBlock.setSize ((size_t)PlugBank::blockSize, true);

    // For example, 527 bytes give 500 bytes of records; block bytes past those keep their old
    // contents.
    const auto count = juce::jmin ((size_t)(sizeInBytes - headerSize), (size_t)PlugBank::blockSize);
    bank.recordBlock.copyFrom (static_cast<const char*> (data) + headerSize, 0, count);
}
