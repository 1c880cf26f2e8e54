#include "link/BankStateBlob.h"

#include "link/PlugBank.h"

namespace
{
constexpr char bankTitle[] = "VX7___Plugin_Bank";
constexpr char version[] = "Version100";
static_assert (sizeof (bankTitle) - 1 + sizeof (version) - 1 == BankStateBlob::headerSize);
static_assert (BankStateBlob::size == BankStateBlob::headerSize + PlugBank::blockSize);
} // namespace

void BankStateBlob::append (const PlugBank& bank, juce::MemoryBlock& dest)
{
    dest.append (bankTitle, sizeof (bankTitle) - 1);
    dest.append (version, sizeof (version) - 1);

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
    if (data == nullptr || sizeInBytes <= headerSize)
        return;

    if (bank.recordBlock.getSize() < (size_t)PlugBank::blockSize)
        bank.recordBlock.setSize ((size_t)PlugBank::blockSize, true);

    const auto count = juce::jmin ((size_t)(sizeInBytes - headerSize), (size_t)PlugBank::blockSize);
    bank.recordBlock.copyFrom (static_cast<const char*> (data) + headerSize, 0, count);
}
